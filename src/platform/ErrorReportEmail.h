// The e-mail of the error report window: the report text (with any edits
// the user made), the build code and the date go to the maker's support
// address with the error log and, when asked, a rescue copy of the project.
#pragma once

#include <string>
#include <vector>

#include "core/Clock.h"
#include "platform/MailMessage.h"

namespace varnel {

// The body: the report, the line "Build code: " and the version, and
// "Date: " with the date "dd mmm yyyy" and the time "hh:mm".
std::string ComposeErrorReportBody(const std::string& reportText, const DateTime& when);

// The attachments: the error log when it exists, and the rescue copy
// (written now) when `includeProjectData` and it exists.
std::vector<EmailAttachment> ErrorReportAttachments(bool includeProjectData);

// Sends the report with the current e-mail settings; for any result but 1
// shows "Cannot prepare the error notification email. ..." Returns the
// result of the send.
int32_t EmailErrorReport(const std::string& reportText, bool includeProjectData);

}  // namespace varnel
