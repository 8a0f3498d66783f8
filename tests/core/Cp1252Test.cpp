#include <gtest/gtest.h>

#include <string>

#include "core/Cp1252.h"

namespace varnel {
namespace {

struct ByteCase {
  std::string bytes;
  std::string text;
};

TEST(Cp1252, DecodesTheCodePageAndTheUndefinedBytes) {
  const ByteCase cases[] = {
      {"Hull 12", "Hull 12"},
      {"\x80", "\u20AC"},           // euro sign
      {"\x96", "\u2013"},           // en dash
      {"\x9F", "\u0178"},           // Y with diaeresis
      {"\xE9", "\u00E9"},           // e acute
      {"\xFF", "\u00FF"},
      {"\x81", "\xC2\x81"},         // the five undefined bytes stand for themselves
      {"\x8D", "\xC2\x8D"},
      {"\x8F", "\xC2\x8F"},
      {"\x90", "\xC2\x90"},
      {"\x9D", "\xC2\x9D"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const ByteCase& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.text) << c.text;
    EXPECT_EQ(Utf8ToCp1252(c.text), c.bytes) << c.text;
  }
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, WhatCannotBeEncodedBecomesAQuestionMark) {
  const ByteCase cases[] = {
      {"?", "\u0416"},                  // Cyrillic Zhe
      {"a?b", "a\xF0\x9F\x98\x80" "b"},  // a character beyond 16 bits: one "?"
      {"?", "\xC2\x80"},                // a control the code page has no byte for
      {"??", "\xE2\x82"},               // a sequence cut short
      {"?x", "\xFFx"},                  // not UTF-8 at all
      {"???", "\xED\xA0\x80"},          // an encoded surrogate half: each byte
      {"??", "\xC0\xAF"},               // an overlong "/": each byte
  };
  for (const ByteCase& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.text), c.bytes) << c.bytes;
    EXPECT_FALSE(FitsCp1252(c.text)) << c.bytes;
  }
  // A text every character of which has a byte fits, "?" itself included.
  for (const char* text : {"", "plain?", "caf\xC3\xA9 \xE2\x82\xAC 5", "\xC2\x81"}) {
    EXPECT_TRUE(FitsCp1252(text)) << text;
  }
}

}  // namespace
}  // namespace varnel
