// The composed form of the texts the Windows-1252 code page can hold: a
// Latin letter followed by a combining accent becomes the one character of
// the code page that is that letter with that accent, as the canonical
// composition of Unicode gives it, and the few characters whose canonical
// form is a character of the code page (the Kelvin and Angstrom signs and
// the like) become that character. Everything else stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

std::string ComposeLatinLetters(std::string_view text);

}  // namespace varnel
