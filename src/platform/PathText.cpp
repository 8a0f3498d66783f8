#include "platform/PathText.h"

namespace varnel {

std::string NormalizePathSeparators(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string AppendFolderSeparator(std::string_view folder) {
  std::string out = NormalizePathSeparators(folder);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string tail = NormalizePathSeparators(name);
  if (folder.empty()) return tail;
  size_t skip = 0;
  while (skip < tail.size() && tail[skip] == '/') ++skip;
  return AppendFolderSeparator(folder) + tail.substr(skip);
}

}  // namespace varnel
