#include "platform/modMVEmailClient.h"

#include <filesystem>

#include "core/AtomicFile.h"
#include "core/modMVAllData.h"
#include "platform/AsciiText.h"
#include "platform/MailLauncher.h"
#include "platform/MimeMessage.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";

EmailSettings gSettings;

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

// A file name made from the subject: no folder separators or characters
// that file managers stumble on, at most about 60 bytes, never empty.
std::string FileNameFromSubject(const std::string& subject) {
  std::string name;
  for (const char c : subject) {
    const auto u = static_cast<unsigned char>(c);
    const bool awkward = u < 32 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += awkward ? '_' : c;
  }
  name = std::string(TrimBlanks(name));
  if (name.size() > 60) {
    size_t cut = 60;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  if (name.empty() || name.front() == '.') name = "Message" + name;
  return name;
}

// Saves the message as an .eml file on the desktop, else in the temporary
// folder, never over an existing file. The path, or "" when nothing could be
// written; `skipped` counts attachments that could not be read.
std::string SaveMessageAsFile(const MailMessage& message, int& skipped) {
  const std::string name = FileNameFromSubject(message.subject);
  for (const std::string& folder : {GetDesktopFolder(), GetTempFolder()}) {
    if (!FolderExists(folder)) continue;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
      const std::string path =
          folder + name + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".eml";
      if (std::filesystem::exists(path, ec)) continue;
      if (WriteFileAtomically(path, ComposeMimeMessage(message, &skipped))) return path;
      break;
    }
  }
  return {};
}

}  // namespace

std::string EmailMethodLabel(int32_t method) {
  switch (method) {
    case kEmailMethodMapiControl: return "MAPI/Control";
    case kEmailMethodMapiDirect: return "MAPI/Direct";
    case kEmailMethodMapiCdo: return "MAPI/CDO";
    default: return "Not Defined";
  }
}

const EmailSettings& CurrentEmailSettings() { return gSettings; }
void SetCurrentEmailSettings(const EmailSettings& settings) { gSettings = settings; }

void GetEmailSettings(const std::string& keyPath, int32_t& method, bool& resolveName) {
  const std::string messaging(TrimBlanks(GetRegistryString(keyPath, "EmailMessaging")));
  if (messaging == "MAPIControl") {
    method = kEmailMethodMapiControl;
  } else if (messaging == "MAPIDirect") {
    method = kEmailMethodMapiDirect;
  } else if (messaging == "MAPICDO") {
    method = kEmailMethodMapiCdo;
  } else {
    std::string clientName, label;
    GetDefaultEmailClient(clientName, method, label, resolveName);
    return;
  }
  resolveName = TrimBlanks(GetRegistryString(keyPath, "EmailResolveName")) == "Yes";
}

void SaveEmailSettings(const std::string& keyPath, int32_t method, bool resolveName) {
  CreateRegistryKey(keyPath);
  const char* messaging = "NotDefined";
  if (method == kEmailMethodMapiControl) messaging = "MAPIControl";
  if (method == kEmailMethodMapiDirect) messaging = "MAPIDirect";
  if (method == kEmailMethodMapiCdo) messaging = "MAPICDO";
  SaveRegistryString(keyPath, "EmailMessaging", messaging, true);
  SaveRegistryString(keyPath, "EmailResolveName", resolveName ? "Yes" : "No", true);
}

void GetDefaultEmailClient(std::string& clientName, int32_t& method, std::string& methodLabel,
                           bool& resolveName) {
  struct Known {
    const char* name;
    int32_t method;
    bool resolveName;
  };
  static constexpr Known kKnown[] = {
      {"Microsoft Outlook", kEmailMethodMapiCdo, false},
      {"Outlook Express", kEmailMethodMapiControl, true},
      {"Windows Live Mail", kEmailMethodMapiControl, false},
      {"Mozilla Thunderbird", kEmailMethodMapiControl, false},
  };
  clientName = MailLauncher().DefaultClientName();
  for (const Known& known : kKnown) {
    if (clientName == known.name) {
      method = known.method;
      methodLabel = EmailMethodLabel(known.method);
      resolveName = known.resolveName;
      return;
    }
  }
  clientName = "NotDefined";
  method = kEmailMethodMapiControl;
  methodLabel = "Not Defined";
  resolveName = false;
}

int32_t SendEmail(int32_t method, bool resolveName, const std::string& recipient,
                  const std::string& subject, const std::string& body,
                  const std::vector<EmailAttachment>& attachments) {
  if (method == kEmailMethodNotDefined) {
    std::string clientName, label;
    GetDefaultEmailClient(clientName, method, label, resolveName);
  }
  if (method < kEmailMethodMapiControl || method > kEmailMethodMapiCdo) return kEmailMethodUnknown;

  MailMessage message;
  message.recipient = IsBlank(recipient) ? kPlaceholderEmailAddress : recipient;
  message.subject = IsBlank(subject) ? "Emailing from: " + ProgramTitle() : subject;
  message.body = IsBlank(body) ? " " : body;
  int32_t result = kEmailHandedOver;
  for (const EmailAttachment& attachment : attachments) {
    if (!FileExists(attachment.path)) {
      result = kEmailAttachmentSkipped;
      continue;
    }
    EmailAttachment used = attachment;
    if (used.name.empty()) used.name = std::string(TrimBlanks(GetFileNameFromPath(used.path)));
    message.attachments.push_back(std::move(used));
  }

  if (MailLauncher().HandToMailClient(message)) return result;

  int skipped = 0;
  const std::string saved = SaveMessageAsFile(message, skipped);
  if (saved.empty()) return kEmailFailed;
  ShowMessage(ProgramTitle(),
              std::string("No mail program could be started, so the message was saved as:") +
                  kCrLf + saved + kCrLf + kCrLf + "Open it with your mail program to send it.",
              MessageButtons::Ok, MessageIcon::Information);
  return skipped > 0 ? kEmailAttachmentSkipped : result;
}

MessageAnswer RecommendEmailSettings(std::string& clientName, int32_t& method, bool& resolveName) {
  std::string recommendedClient, label;
  int32_t recommendedMethod = kEmailMethodNotDefined;
  bool recommendedResolve = false;
  GetDefaultEmailClient(recommendedClient, recommendedMethod, label, recommendedResolve);

  std::string text = "Email client = " + recommendedClient + kCrLf + "Email messaging = " + label +
                     kCrLf + "Resolve name = " + (recommendedResolve ? "Yes" : "No") + kCrLf +
                     kCrLf;
  if (recommendedMethod == kEmailMethodMapiCdo) {
    text += std::string("(Note: Insure CDO.DLL system file is installed for MAPI/CDO option.)") +
            kCrLf + kCrLf;
  }
  text += "Do you want to set your email options and launch a test email?";
  const MessageAnswer answer =
      ShowMessage("Recommended email settings", text, MessageButtons::YesNo, MessageIcon::None);
  if (answer == MessageAnswer::Yes && recommendedMethod < 3) {
    clientName = recommendedClient;
    method = recommendedMethod;
    resolveName = recommendedResolve;
    TestEmailSettings(method, resolveName);
  }
  return answer;
}

void TestEmailSettings(int32_t& method, bool& resolveName) {
  for (;;) {
    const std::string desktop = GetDesktopFolder();
    const std::string testFile = desktop + "EmailAttachmentTestFile.txt";
    const bool written =
        FolderExists(desktop) &&
        WriteFileAtomically(testFile, std::string("[Email test]") + kCrLf +
                                          "This is a sample text file to test email attachment "
                                          "functionality." +
                                          kCrLf);
    std::vector<EmailAttachment> attachments;
    if (written) attachments.push_back({"", testFile});

    const int32_t result =
        SendEmail(method, resolveName, kTestEmailAddress, "Email Test",
                  "This email is to test access to an email client. There is no need to send "
                  "this email.",
                  attachments);
    if (result != kEmailFailed) {
      ShowMessage("Email success",
                  std::string("Was the test successful?") + kCrLf +
                      "If not, manually set the Email options and re-test.",
                  MessageButtons::YesNo, MessageIcon::None);
      return;
    }
    if (method != kEmailMethodMapiCdo) {
      ShowMessage("Email failure",
                  std::string("The email test appears to have failed.") + kCrLf +
                      "Manually set the Email options and re-test.",
                  MessageButtons::Ok, MessageIcon::Critical);
      return;
    }
    const MessageAnswer answer =
        ShowMessage("Email failure",
                    std::string("The MAPI/CDO email test appears to have failed.") + kCrLf +
                        "MAPI/Direct is an alternative to MAPI/CDO, would you like to test "
                        "MAPI/Direct?.",
                    MessageButtons::YesNo, MessageIcon::None);
    if (answer != MessageAnswer::Yes) return;
    method = kEmailMethodMapiDirect;
    resolveName = false;
  }
}

}  // namespace varnel
