// The e-mail client of the program: a message with attachments is handed to
// the user's mail client, which shows it; the user sends it. Nothing is sent
// unseen.
//
// The three messaging methods the settings name (0 "MAPI/Control", 1
// "MAPI/Direct", 2 "MAPI/CDO") are kept, stored and offered as before, but
// all of them deliver the same way here: the message goes to the desktop's
// mail client through the installed IMailLauncher (xdg-email). When no mail
// client takes it, the message is saved as an .eml file (on the desktop, or
// in the temporary folder) and a box says where, so the user can open and
// send it from any mail program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "platform/MailMessage.h"

namespace varnel {

// Messaging methods.
inline constexpr int32_t kEmailMethodNotDefined = -1;
inline constexpr int32_t kEmailMethodMapiControl = 0;
inline constexpr int32_t kEmailMethodMapiDirect = 1;
inline constexpr int32_t kEmailMethodMapiCdo = 2;

// Results of a send.
inline constexpr int32_t kEmailHandedOver = 1;
inline constexpr int32_t kEmailFailed = -1;
inline constexpr int32_t kEmailAttachmentSkipped = -2;
inline constexpr int32_t kEmailCancelled = -3;
inline constexpr int32_t kEmailMethodUnknown = 0;

// Addresses: the maker's support desk, the stand-in for a missing recipient,
// and the address of the test message.
inline constexpr const char* kSupportEmailAddress = "support@marivolta.example";
inline constexpr const char* kPlaceholderEmailAddress = "recipient@marivolta.example";
inline constexpr const char* kTestEmailAddress = "email.test@marivolta.example";

// "MAPI/Control", "MAPI/Direct", "MAPI/CDO", else "Not Defined".
std::string EmailMethodLabel(int32_t method);

// The method in use and whether recipients' names are resolved, filled from
// the settings at start-up and after the options window's OK.
struct EmailSettings {
  int32_t messaging = kEmailMethodNotDefined;
  bool resolveName = false;
};
const EmailSettings& CurrentEmailSettings();
void SetCurrentEmailSettings(const EmailSettings& settings);

// Reads EmailMessaging and EmailResolveName below the key (trimmed):
// "MAPIControl" 0, "MAPIDirect" 1, "MAPICDO" 2; any other text takes the
// method and flag of GetDefaultEmailClient. The flag is "Yes" exactly.
void GetEmailSettings(const std::string& keyPath, int32_t& method, bool& resolveName);
// Stores "MAPIControl", "MAPIDirect", "MAPICDO" or "NotDefined" and "Yes"/"No".
void SaveEmailSettings(const std::string& keyPath, int32_t method, bool resolveName);

// The recommendation for the desktop's default mail client.
void GetDefaultEmailClient(std::string& clientName, int32_t& method, std::string& methodLabel,
                           bool& resolveName);

// Hands the message to the mail client. Method -1 takes the default client's
// method; methods other than 0 to 2 send nothing (result 0). A blank
// recipient, subject or body is replaced by the placeholder address,
// "Emailing from: " and the program title, or one blank. An attachment whose
// path is empty or names no file is left out (result -2, the rest still goes);
// one without a name goes out under its file name.
int32_t SendEmail(int32_t method, bool resolveName, const std::string& recipient,
                  const std::string& subject, const std::string& body,
                  const std::vector<EmailAttachment>& attachments);

// Shows the recommended settings and asks whether to take them and send a
// test message; on Yes the outputs take the recommendation and the test
// runs. Returns the answer.
MessageAnswer RecommendEmailSettings(std::string& clientName, int32_t& method, bool& resolveName);

// Writes "EmailAttachmentTestFile.txt" on the desktop (left there), sends the
// test message with it and asks how it went; after a failed test of method 2
// it offers method 1, which then becomes the caller's method.
void TestEmailSettings(int32_t& method, bool& resolveName);

}  // namespace varnel
