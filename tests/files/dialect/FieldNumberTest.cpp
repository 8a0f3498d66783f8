// The rule every reader applies to a number field: what it cannot hold
// reads as 0 with the reason and the file's text.
#include "files/dialect/FieldNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace varnel {
namespace {

TEST(FieldNumber, WhatAFieldCannotHoldReadsAsZeroWithItsReason) {
  const struct {
    std::string text;
    bool whole;  // a 16-bit whole-number field, else any finite number
    double value;
    std::string_view unheld;
  } cases[] = {
      {"12.5 m", false, 12.5, {}},
      {" -.5", false, -0.5, {}},
      {"", false, 0, {}},  // no value: read as 0 by its reader's own rule
      {"inf", false, 0, kNotANumber},
      {"-inf", false, 0, kNotANumber},
      {"NaN", false, 0, kNotANumber},
      {"abc", false, 0, kNotANumber},
      {"1e309", false, 0, kOutOfRange},
      {"-1e309", false, 0, kOutOfRange},
      {"1e-400", false, 0, {}},  // too small is 0, not a fault
      {"32766.5", true, 32766, {}},  // halves to the even neighbour
      {"32767.5", true, 0, kOutOfRange},
      {"-32768", true, -32768, {}},
      {"2147483648", true, 0, kOutOfRange},
      {"nan", true, 0, kNotANumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FieldNumber field = c.whole ? ReadFieldWhole(c.text, INT16_MIN, INT16_MAX) : ReadFieldNumber(c.text);
    EXPECT_EQ(field.value, c.value);
    EXPECT_EQ(field.unheld, c.unheld);
    EXPECT_EQ(field.text, c.unheld.empty() ? "" : c.text);
  }
}

// A long value is named by its start, cut between characters.
TEST(FieldNumber, ALongValueIsNamedByItsStart) {
  const std::string text = std::string(39, 'x') + "\xC3\xA9" + std::string(1000, 'y');
  const FieldNumber field = ReadFieldNumber(text);
  EXPECT_EQ(field.unheld, kNotANumber);
  EXPECT_EQ(field.text, std::string(39, 'x') + "...");
}

}  // namespace
}  // namespace varnel
