#include "app/CommandLine.h"

#include <filesystem>
#include <system_error>

namespace varnel {

std::string CommandLineText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

std::string AbsoluteFromStartFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return path;
  const fs::path folder = fs::canonical(absolute.parent_path(), ec);
  if (!ec) return (folder / absolute.filename()).string();
  // Nothing to resolve against: ".." may follow a link, so it stays.
  fs::path cleaned = absolute.root_path();
  for (const fs::path& part : absolute.relative_path()) {
    if (part != ".") cleaned /= part;
  }
  return cleaned.string();
}

}  // namespace varnel
