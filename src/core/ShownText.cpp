#include "core/ShownText.h"

namespace varnel {

std::string_view ShownPart(std::string_view text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Each byte that is not a continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == kLongestShownText) {
      return text.substr(0, i);
    }
  }
  return text;
}

}  // namespace varnel
