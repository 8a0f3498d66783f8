// A mail message as a MIME document (an .eml file that any mail program
// opens as a draft): headers in ASCII, the body as UTF-8 text in
// quoted-printable form, each attachment in base64. Header texts cannot
// carry line breaks into the headers: they become blanks.
#pragma once

#include <string>
#include <string_view>

#include "platform/MailMessage.h"

namespace varnel {

std::string EncodeBase64(std::string_view bytes);
// Lines of at most 76 characters, CR LF line breaks, soft breaks "=".
std::string EncodeQuotedPrintable(std::string_view text);
// A header text: as it is when plain ASCII, else as UTF-8 encoded words.
std::string EncodeHeaderText(std::string_view text);

// The message with the attachments' contents; an attachment whose file
// cannot be read is left out and counted in `skipped` (when given).
std::string ComposeMimeMessage(const MailMessage& message, int* skipped = nullptr);

}  // namespace varnel
