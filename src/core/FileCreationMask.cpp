#include "core/FileCreationMask.h"

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace varnel {

mode_t UmaskInStatusFile(const std::filesystem::path& statusFile) {
  std::ifstream in(statusFile);
  const std::string key = "Umask:";
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, key.size(), key) != 0) continue;
    // An octal number after the key, as "Umask:\t0022".
    size_t at = line.find_first_not_of(" \t", key.size());
    if (at == std::string::npos || line.find_first_not_of("01234567", at) != std::string::npos) break;
    mode_t mask = 0;
    for (; at < line.size(); ++at) mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(line[at] - '0'));
    return mask & 0777;
  }
  return kUnknownUmask;
}

mode_t ProcessUmask() { return UmaskInStatusFile("/proc/self/status"); }

mode_t NewFileMode() { return 0666 & ~ProcessUmask(); }

}  // namespace varnel
