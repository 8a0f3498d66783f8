#include "viewer/ExportTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/UserMessages.h"
#include "viewer/ViewerState.h"

namespace varnel {

std::string ExportTargetProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (path.empty() || target.filename().empty()) return "File access error.";
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::is_directory(folder, ec)) return "File access error.";
  if (fs::exists(target, ec)) {
    if (fs::is_directory(target, ec)) return "File access error.";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 &&
        ((info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
      return "File is read-only.";
  }
  if (::access(folder.c_str(), W_OK) != 0) return "File is read-only.";
  return {};
}

bool ExportTargetRefused(const std::string& path) {
  const std::string problem = ExportTargetProblem(path);
  if (problem.empty()) return false;
  ShowMessage("", problem, MessageButtons::Ok, MessageIcon::Exclamation);
  return true;
}

bool ExportMayStart(const ExportGuard& guard) {
  if (guard.Acquired()) return true;
  ShowMessage("", "A report export is already running. Please wait until it has finished.",
              MessageButtons::Ok, MessageIcon::Exclamation);
  return false;
}

}  // namespace varnel
