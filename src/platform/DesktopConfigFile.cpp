#include "platform/DesktopConfigFile.h"

#include "core/FileRead.h"

namespace varnel {

std::optional<std::string> ReadDesktopConfigFile(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, kLargestDesktopConfigFile)) return std::nullopt;
  return bytes;
}

}  // namespace varnel
