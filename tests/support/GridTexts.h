// Whether the first rows and columns of two grids show the same texts, with
// every cell that differs named: one assertion for a test that compares a
// table the program filled with one filled directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/DataGrid.h"

namespace varnel::test {

inline ::testing::AssertionResult SameCellTexts(DataGrid& actual, DataGrid& expected, int32_t rows,
                                                int32_t columns) {
  ::testing::AssertionResult differences = ::testing::AssertionFailure();
  bool same = true;
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      const std::string shown = actual.Cell(row, column).Text();
      const std::string wanted = expected.Cell(row, column).Text();
      if (shown == wanted) continue;
      same = false;
      differences << "\n(" << row << "," << column << "): \"" << shown << "\", expected \"" << wanted << "\"";
    }
  }
  return same ? ::testing::AssertionSuccess() : differences;
}

}  // namespace varnel::test
