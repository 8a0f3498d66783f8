#include "platform/MailLauncher.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/AsciiText.h"
#include "platform/DesktopConfigFile.h"
#include "platform/PathText.h"
#include "platform/ProcessLauncher.h"
#include "platform/UserFolders.h"

namespace varnel {
namespace {

class XdgEmailLauncher final : public IMailLauncher {
 public:
  bool HandToMailClient(const MailMessage& message) override {
    const LaunchOutcome outcome = RunProgram(XdgEmailArguments(message));
    return outcome == LaunchOutcome::Succeeded || outcome == LaunchOutcome::StillRunning;
  }
  std::string DefaultClientName() override { return DefaultMailtoHandlerName(); }
};

XdgEmailLauncher gXdgEmail;
IMailLauncher* gLauncher = &gXdgEmail;

// The value of `key` in group `group` of a desktop-entry style file.
std::optional<std::string> ReadEntry(const std::string& path, std::string_view group,
                                     std::string_view key) {
  const std::optional<std::string> bytes = ReadDesktopConfigFile(path);
  if (!bytes) return std::nullopt;
  std::istringstream in(*bytes);
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    const std::string_view text = TrimCharacters(line, " \t\r");
    if (text.empty() || text.front() == '#') continue;
    if (text.front() == '[') {
      inGroup = text == "[" + std::string(group) + "]";
      continue;
    }
    const size_t equals = text.find('=');
    if (!inGroup || equals == std::string_view::npos) continue;
    if (TrimCharacters(text.substr(0, equals), " \t") == key) {
      return std::string(TrimCharacters(text.substr(equals + 1), " \t"));
    }
  }
  return std::nullopt;
}

// The folders of a colon-separated XDG_*_DIRS list, or its default.
std::vector<std::string> FolderList(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  const std::string list = (value && *value) ? value : fallback;
  std::vector<std::string> folders;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string folder = list.substr(start, end - start);
    if (!folder.empty() && folder[0] == '/') folders.push_back(AppendFolderSeparator(folder));
    start = end + 1;
  }
  return folders;
}

// Whether xdg-email takes the text as nothing but an address: one that
// begins with "-" would be read as an option, and "?" or "&" would add
// fields (an attachment, say) to the mailto: link the address becomes.
bool IsPlainAddress(std::string_view address) {
  if (address.empty() || address.front() == '-') return false;
  for (const char c : address) {
    if (c == '?' || c == '&' || static_cast<unsigned char>(c) <= ' ') return false;
  }
  return true;
}

}  // namespace

void SetMailLauncher(IMailLauncher* launcher) { gLauncher = launcher ? launcher : &gXdgEmail; }

IMailLauncher& MailLauncher() { return *gLauncher; }

std::vector<std::string> XdgEmailArguments(const MailMessage& message) {
  std::vector<std::string> arguments = {"xdg-email", "--utf8", "--subject", message.subject,
                                        "--body", message.body};
  for (const EmailAttachment& attachment : message.attachments) {
    arguments.push_back("--attach");
    arguments.push_back(attachment.path);
  }
  // Any other recipient is left for the user to fill in.
  if (IsPlainAddress(message.recipient)) arguments.push_back(message.recipient);
  return arguments;
}

std::string DefaultMailtoHandlerName() {
  std::vector<std::string> lists;
  if (const std::string config = UserConfigFolder(); !config.empty()) lists.push_back(config);
  for (const std::string& folder : FolderList("XDG_CONFIG_DIRS", "/etc/xdg")) lists.push_back(folder);
  std::vector<std::string> dataFolders;
  if (const std::string data = UserDataFolder(); !data.empty()) dataFolders.push_back(data);
  for (const std::string& folder : FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
    dataFolders.push_back(folder);
  for (const std::string& folder : dataFolders) lists.push_back(folder + "applications/");

  for (const std::string& folder : lists) {
    const std::optional<std::string> handlers =
        ReadEntry(folder + "mimeapps.list", "Default Applications", "x-scheme-handler/mailto");
    if (!handlers || handlers->empty()) continue;
    const std::string desktopId = handlers->substr(0, handlers->find(';'));
    if (desktopId.empty()) continue;
    for (const std::string& data : dataFolders) {
      const std::optional<std::string> name =
          ReadEntry(data + "applications/" + desktopId, "Desktop Entry", "Name");
      if (name && !name->empty()) return *name;
    }
    return desktopId;
  }
  return {};
}

}  // namespace varnel
