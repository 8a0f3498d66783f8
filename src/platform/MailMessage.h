// A message handed to the user's mail client: the client shows it and the
// user sends it.
#pragma once

#include <string>
#include <vector>

namespace varnel {

struct EmailAttachment {
  std::string name;  // the name the file goes out under
  std::string path;  // the file's full path
};

struct MailMessage {
  std::string recipient;
  std::string subject;
  std::string body;  // lines ended by CR LF or LF
  std::vector<EmailAttachment> attachments;
};

}  // namespace varnel
