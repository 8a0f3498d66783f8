#include <gtest/gtest.h>

#include <QString>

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
  }
}

// Texts for people to read: every character of the code page, typed as its
// decomposed form (letter and combining accent, as Qt's normalisation gives
// it), keeps its one byte; so does every character whose composed form the
// code page holds.
TEST(Cp1252, TextsForReadingAreComposedFirst) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const QString character = QString::fromStdString(Cp1252ToUtf8(byte));
    const std::string decomposed =
        character.normalized(QString::NormalizationForm_D).toStdString();
    bool questionMarked = false;
    EXPECT_EQ(Utf8ToCp1252ForReading(decomposed, &questionMarked), byte) << b;
    EXPECT_FALSE(questionMarked) << b;
  }
  for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const QString character = QString::fromUcs4(&cp, 1);
    const QString composed = character.normalized(QString::NormalizationForm_C);
    if (composed == character || composed.size() != 1) continue;
    const std::string expected = Utf8ToCp1252(composed.toStdString());
    if (expected == "?") continue;
    EXPECT_EQ(Utf8ToCp1252ForReading(character.toStdString()), expected) << std::hex << static_cast<uint32_t>(cp);
  }
}

TEST(Cp1252, TextsForReadingTellWhatBecameAQuestionMark) {
  const struct {
    std::string text;
    std::string bytes;
    bool questionMarked;
  } cases[] = {
      {"2\u202F129,046", "2\xA0" "129,046", false},  // a locale's narrow group separator
      {"2\u00A0129", "2\xA0" "129", false},
      {"cafe\u0301 E\u0300", "caf\xE9 \xC8", false},
      {"\u00C5 \u212B", "\xC5 \xC5", false},                // the Angstrom sign's own letter
      {"x\u0301", "x?", true},                                 // no x with acute in the code page
      {"e\u0301\u0301", "\xE9?", true},
      {"\u8239 \U0001F600 \u05D0", "? ? ?", true},
      {"plain?", "plain?", false},
  };
  for (const auto& c : cases) {
    bool questionMarked = false;
    EXPECT_EQ(Utf8ToCp1252ForReading(c.text, &questionMarked), c.bytes) << c.text;
    EXPECT_EQ(questionMarked, c.questionMarked) << c.text;
  }
  // The plain codec stays as it was: the project files keep every character exactly.
  EXPECT_EQ(Utf8ToCp1252("e\u0301 2\u202F1"), "e? 2?1");
}

}  // namespace
}  // namespace varnel
