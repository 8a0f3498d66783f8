// How much of a long text a single line of a window or a report lays out. No
// table cell or report line is wide enough to show more characters than
// kLongestShownText (a screen or a page across in the narrowest glyphs), so
// the rest of a text of megabytes (a project description) is never measured
// or drawn where only a line of it shows.
#pragma once

#include <cstddef>
#include <string_view>

namespace varnel {

inline constexpr size_t kLongestShownText = 4096;

// The first kLongestShownText characters of a UTF-8 text (all of a shorter
// one), cut between characters.
std::string_view ShownPart(std::string_view text);

}  // namespace varnel
