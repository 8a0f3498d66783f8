// Font questions of the interface theme.
#pragma once

#include <string>

namespace varnel {

// True when a font family of exactly that name (case counts) is installed;
// a name the font system only substitutes ("Arial" answered by another
// family) does not count.
bool IsFontInstalled(const std::string& fontName);

// True when the interface text is drawn smoothed (anti-aliased), which the
// theme takes as leave to use its finest font.
bool IsClearTypeEnabled();

}  // namespace varnel
