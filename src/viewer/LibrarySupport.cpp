#include "viewer/LibrarySupport.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "platform/UserFolders.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/FontQueries.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/QtUserMessages.h"

extern char** environ;

namespace varnel {
namespace {

std::string gInterfaceFont = "Arial";

NumberLocale LocaleNumbers(const QLocale& locale) {
  NumberLocale numbers;
  numbers.decimalSeparator = GetDecimalSeparator(locale);
  numbers.groupSeparator = QString(locale.groupSeparator()).toStdString();
  return numbers;
}

// The services the library installs, made once for the process.
struct LibraryServices {
  CriticalErrorHandler handler{false, false};
  QtCriticalErrorForm form;
  QtUserMessages messages;
};

std::optional<std::string> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    const size_t end = folders.find(':', start);
    const std::string folder =
        folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!folder.empty()) {
      const std::string candidate = folder + "/" + program;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::nullopt;
}

// Runs the program with its argument list (never a shell) and returns what
// it wrote to standard output.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string output;
  if (spawned == 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
  }
  ::close(pipeEnds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return output;
}

DesktopQueries& Queries() {
  static DesktopQueries queries{FindOnPath, ProgramOutput};
  return queries;
}

std::string MimeTypeOf(std::string extension) {
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".pdf") return "application/pdf";
  if (extension == ".csv") return "text/csv";
  if (extension == ".rtf") return "application/rtf";
  if (extension == ".dxf") return "image/vnd.dxf";
  return {};
}

}  // namespace

std::string PelloraProductName() { return "Pellora"; }

const ProgramVersionNumbers& PelloraVersion() {
  static const ProgramVersionNumbers version{VARNEL_VERSION_MAJOR, VARNEL_VERSION_MINOR,
                                             VARNEL_VERSION_PATCH};
  return version;
}

std::string PelloraFolder() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&PelloraFolder), &info) != 0 && info.dli_fname != nullptr) {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(info.dli_fname, ec);
    if (!ec) return file.parent_path().string() + "/";
  }
  return "./";
}

void InitializeAllData() {
  // The library's own copies of the start-up values: its file name stands
  // in the path, so the log and the title are the library's, whatever
  // program hosts it.
  varnel::InitializeAllData(PelloraFolder() + kPelloraFileName, kPelloraTitle,
                            LocaleNumbers(QLocale()));
  SetProgramVersion(PelloraVersion());
  SetProgramStateFolderName(kPelloraFileName);
  gInterfaceFont = IsFontInstalled("Segoe UI") ? "Segoe UI"
                   : IsFontInstalled("Tahoma") ? "Tahoma"
                                               : "Arial";
  static LibraryServices* services = new LibraryServices;
  SetCriticalErrorForm(&services->form);
  SetCriticalErrorHandler(&services->handler);
  SetUserMessages(&services->messages);
}

const std::string& InterfaceFontName() { return gInterfaceFont; }

std::string GetDecimalSeparator(const QLocale& locale) {
  const QString separator = locale.decimalPoint();
  return separator.isEmpty() ? std::string(".") : QString(separator.at(0)).toStdString();
}

void SetDesktopQueries(DesktopQueries queries) {
  Queries().FindProgram = queries.FindProgram ? queries.FindProgram : FindOnPath;
  Queries().Output = queries.Output ? queries.Output : ProgramOutput;
}

int16_t GetAssociatedExecutable(std::string& executablePath, const std::string& extension) {
  int16_t result = 0;
  RunStep("getting associated executable", [&] {
    executablePath.clear();
    const std::string type = MimeTypeOf(TrimTrailingNulls(extension));
    if (type.empty()) return;
    const std::optional<std::string> opener = Queries().FindProgram("xdg-open");
    if (!opener) return;
    const std::optional<std::string> program =
        Queries().Output({"xdg-mime", "query", "default", type});
    if (!program || QString::fromStdString(*program).trimmed().isEmpty()) return;
    executablePath = *opener;
    result = 1;
  });
  return result;
}

std::string TrimTrailingNulls(std::string text) {
  while (!text.empty() && text.back() == '\0') text.pop_back();
  const auto blank = [](char c) { return c == ' '; };
  size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  size_t last = text.size();
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace varnel
