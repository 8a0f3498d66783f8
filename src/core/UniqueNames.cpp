#include "core/UniqueNames.h"

namespace varnel {

bool IsUniqueName(std::string_view name, std::string_view prefix, size_t suffixLength) {
  if (name.size() != prefix.size() + suffixLength || name.substr(0, prefix.size()) != prefix) return false;
  for (const char c : name.substr(prefix.size())) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

}  // namespace varnel
