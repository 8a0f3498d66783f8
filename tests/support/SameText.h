// Compares two whole texts (a saved project, a file left as it was) and, when
// they differ, names the first line that differs and shows it from both, in
// place of printing both texts whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace varnel::test {

inline testing::AssertionResult SameText(std::string_view got, std::string_view expected) {
  if (got == expected) return testing::AssertionSuccess();
  const auto [at, unused] = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  const size_t offset = static_cast<size_t>(at - got.begin());
  const size_t lastBreak = got.substr(0, offset).rfind('\n');
  const size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  const size_t line = static_cast<size_t>(std::count(got.begin(), got.begin() + long(lineStart), '\n')) + 1;
  const auto lineOf = [lineStart](std::string_view text) {
    if (lineStart >= text.size()) return std::string("(the text ends before it)");
    const std::string_view rest = text.substr(lineStart);
    constexpr size_t kMost = 200;
    return std::string(rest.substr(0, std::min({rest.find('\n'), rest.size(), kMost})));
  };
  return testing::AssertionFailure() << "the texts (" << got.size() << " and " << expected.size()
                                     << " bytes) differ first at byte " << offset << ", line " << line
                                     << ":\n  got:      " << lineOf(got) << "\n  expected: " << lineOf(expected);
}

}  // namespace varnel::test
