// The hand-off of a message to the desktop's mail client. The program uses
// xdg-email; tests install a fake that records what it was given.
#pragma once

#include <string>
#include <vector>

#include "platform/MailMessage.h"

namespace varnel {

class IMailLauncher {
 public:
  virtual ~IMailLauncher() = default;
  // Opens the mail client's compose window with the message; false when no
  // mail client took it.
  virtual bool HandToMailClient(const MailMessage& message) = 0;
  // The name of the desktop's default mail client; "" when none is set.
  virtual std::string DefaultClientName() = 0;
};

// Installs the launcher (not owned; nullptr restores xdg-email).
void SetMailLauncher(IMailLauncher* launcher);
IMailLauncher& MailLauncher();

// The xdg-email argument list for a message: subject, body, one --attach
// per attachment, then the recipient when it is a plain address (no
// leading "-", no "?", "&", blanks or control characters).
std::vector<std::string> XdgEmailArguments(const MailMessage& message);

// The name of the default handler of mailto: links in the desktop's
// mimeapps.list files (the Name of its desktop entry, else its file name);
// "" when none is set.
std::string DefaultMailtoHandlerName();

}  // namespace varnel
