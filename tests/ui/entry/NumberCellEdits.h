// Edits of a number cell made as the user makes them, for the tests of the
// tables' number cells: a letter typed after a key that opened no editor,
// and a Delete-only edit ended by a click.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/modMVBasicDataFunctions.h"
#include "platform/DataGrid.h"
#include "platform/modMVKeyPress.h"
#include "support/TestServices.h"

namespace varnel::test {

enum class PriorKey { Escape, CtrlC };
enum class Opening { F2, DoubleClick };

// A click a quarter into the cell (clear of a "..." button), or a double click.
inline void ClickCellAt(DataGrid& grid, int32_t row, int32_t column, bool twice = false) {
  grid.Cell(row, column).MakeVisible();
  const auto rect = grid.CellRect(row, column);
  ASSERT_TRUE(rect.has_value());
  const float x = static_cast<float>(rect->left) + static_cast<float>(rect->width) / 4;
  const float y = static_cast<float>(rect->top) + static_cast<float>(rect->height) / 2;
  grid.UserMouseDown(kMouseLeft, 0, x, y);
  grid.UserMouseUp(kMouseLeft, 0, x, y);
  if (twice) grid.UserDoubleClick(kMouseLeft, 0, x, y);
}

// On the closed cell (row, column) the prior key, which opens no editor;
// then the editor opened by F2 or a double click, Home, Right and the letter
// "x", which no number takes: the editor still holds the cell's text.
inline void TypeLetterAfterPriorKey(DataGrid& grid, int32_t row, int32_t column, PriorKey prior, Opening opening) {
  const std::string shown = grid.Cell(row, column).Text();
  grid.UserGotFocus();
  ClickCellAt(grid, row, column);
  ASSERT_EQ(grid.CurCell().Row(), row);
  ASSERT_EQ(grid.CurCell().Column(), column);
  ASSERT_FALSE(grid.CurCell().Editing());
  grid.UserKeyPress(prior == PriorKey::Escape ? kAsciiEscape : kAsciiCtrlC);
  if (opening == Opening::F2)
    grid.UserKeyDown(kVkF2, 0);
  else
    ClickCellAt(grid, row, column, true);
  ASSERT_TRUE(grid.CurCell().Editing());
  grid.UserKeyDown(kVkHome, 0);
  grid.UserKeyDown(kVkRight, 0);
  grid.UserKeyPress('x');
  EXPECT_EQ(grid.CurCell().EditValue(), shown) << "the letter reached the number cell";
}

inline std::optional<double> WholeNumber(const std::string& text) {
  const std::optional<std::string> number = TypedNumberText(text);
  if (!number) return std::nullopt;
  return GetDoubleFromString(*number);
}

// The first cell of column `column` that takes typing, holds no list and
// shows a number of two characters or more (the cell edited), and another
// cell of the column that takes typing (clicked to end the edit); -1 for
// none.
inline std::pair<int32_t, int32_t> NumberCellAndAnother(DataGrid& grid, int32_t column) {
  int32_t number = -1;
  int32_t other = -1;
  for (int32_t r = 0; r < grid.RowCount(); ++r) {
    if (!grid.CellEditable(r, column)) continue;
    const std::string text = grid.Cell(r, column).Text();
    if (number < 0 && !grid.Cell(r, column).HasList() && text.size() >= 2 && WholeNumber(text))
      number = r;
    else if (other < 0)
      other = r;
  }
  if (number < 0 || other < 0) return {-1, -1};
  return {number, other};
}

// After a letter typed as above into the number cell (row, column): Delete
// takes the character after the caret, and a click on (otherRow,
// otherColumn) ends the edit. It is stored whole (the cell shows the number
// of the text left) or refused (one box, the cell shows its text from before
// and the editor stays open on the text left).
inline void ExpectDeleteEndedByAClickStoredWholeOrRefused(DataGrid& grid, int32_t row, int32_t column,
                                                         int32_t otherRow, int32_t otherColumn,
                                                         const ScopedTestServices& services) {
  const std::string before = grid.Cell(row, column).Text();
  grid.UserKeyDown(kVkDelete, 0);
  const std::string edited = grid.CurCell().EditValue();
  ASSERT_EQ(edited.size() + 1, before.size()) << "Delete took no character";
  ClickCellAt(grid, otherRow, otherColumn);
  EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors.front().location;
  const std::string shown = grid.Cell(row, column).Text();
  const std::optional<double> whole = WholeNumber(edited);
  // A number outside its column's range is refused as a text that is no
  // number is.
  if (!whole || !services.messages.warnings.empty()) {
    ASSERT_EQ(services.messages.warnings.size(), 1u) << "\"" << edited << "\" was not refused";
    EXPECT_EQ(shown, before);
    // The editor stays open on the refused text, and the click goes no further.
    EXPECT_TRUE(grid.CurCell().Editing());
    EXPECT_EQ(grid.CurCell().EditValue(), edited);
    EXPECT_EQ(grid.CurCell().Row(), row);
    return;
  }
  EXPECT_FALSE(grid.CurCell().Editing());
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings.front().message;
  const std::optional<double> stored = WholeNumber(shown);
  ASSERT_TRUE(stored.has_value()) << shown;
  EXPECT_NEAR(*stored, *whole, 1e-9 * std::max(1.0, std::abs(*whole))) << "\"" << edited << "\" shown as " << shown;
}

}  // namespace varnel::test
