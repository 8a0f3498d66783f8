#include "platform/ErrorReportEmail.h"

#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/ProgramVersion.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/modMVEmailClient.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

std::string ComposeErrorReportBody(const std::string& reportText, const DateTime& when) {
  return reportText + kCrLf + kCrLf + "Build code: " + FormatProgramVersion() + kCrLf + kCrLf +
         "Date: " + FormatDateTime(when, "dd mmm yyyy") + " " + FormatDateTime(when, "hh:mm");
}

std::vector<EmailAttachment> ErrorReportAttachments(bool includeProjectData) {
  std::vector<EmailAttachment> attachments;
  const std::string log = GetErrorLogFilePathAndName();
  if (FileExists(log)) attachments.push_back({GetFileNameFromPath(log), log});
  if (includeProjectData) {
    const std::string copy = SaveProjectForErrorReport();
    if (FileExists(copy)) attachments.push_back({GetFileNameFromPath(copy), copy});
  }
  return attachments;
}

int32_t EmailErrorReport(const std::string& reportText, bool includeProjectData) {
  int32_t result = kEmailFailed;
  try {
    const std::string body = ComposeErrorReportBody(reportText, Now());
    const EmailSettings& settings = CurrentEmailSettings();
    result = SendEmail(settings.messaging, settings.resolveName, kSupportEmailAddress,
                       ProgramTitle() + " Error Report", body,
                       ErrorReportAttachments(includeProjectData));
  } catch (...) {
    result = kEmailFailed;
  }
  if (result != kEmailHandedOver) {
    ShowMessage(ProgramTitle(),
                "Cannot prepare the error notification email. Please copy the information and "
                "send to Marivolta by separate email.",
                MessageButtons::Ok, MessageIcon::Critical);
  }
  return result;
}

}  // namespace varnel
