#include "core/ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace varnel {
namespace {

size_t Characters(std::string_view text) {
  size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(ShownTextTest, ALongTextIsCutBetweenCharactersAtTheLongestShownLine) {
  const struct {
    std::string text;
    size_t characters;
  } cases[] = {
      {"", 0},
      {"Trial condition", 15},
      {std::string(kLongestShownText, 'x'), kLongestShownText},
      {std::string(kLongestShownText + 1, 'x'), kLongestShownText},
      {std::string(50'000'000, 'x'), kLongestShownText},
  };
  for (const auto& c : cases) {
    const std::string_view shown = ShownPart(c.text);
    EXPECT_EQ(shown.data(), c.text.data());
    EXPECT_EQ(shown.size(), c.characters);
  }
  // Two-byte and four-byte characters: whole characters only.
  std::string accents;
  for (size_t i = 0; i < kLongestShownText + 10; ++i) accents += i % 2 ? "\xC3\xA9" : "\xF0\x9F\x9A\xA2";
  const std::string_view shown = ShownPart(accents);
  EXPECT_EQ(Characters(shown), kLongestShownText);
  EXPECT_EQ(shown.size(), kLongestShownText / 2 * 6);
  EXPECT_NE(static_cast<unsigned char>(accents[shown.size()]) & 0xC0, 0x80);
}

}  // namespace
}  // namespace varnel
