// What an estimate window shows, column by column, for the estimate tests.
#pragma once

#include <string>
#include <vector>

#include "prediction/modEstimateWindow.h"

namespace varnel::test {

// The texts of one column of the methods table, row by row.
inline std::vector<std::string> Column(EstimateWindow& w, int column) {
  std::vector<std::string> texts;
  for (int r = 0; r < w.dtbMethods.RowCount(); ++r) texts.push_back(w.dtbMethods.Cell(r, column).Text());
  return texts;
}

// The note each row without a value shows when it is selected, row by row
// ("" for a row with a value), the window opened first.
inline std::vector<std::string> NotesWithoutValue(EstimateWindow& w) {
  w.Activate();
  std::vector<std::string> notes;
  for (int r = 0; r < w.dtbMethods.RowCount(); ++r) {
    w.dtbMethods.CurCell().LetRow(r);
    notes.push_back(w.MethodComputed(static_cast<int16_t>(r)) ? "" : w.NotesCaption());
  }
  return notes;
}

}  // namespace varnel::test
