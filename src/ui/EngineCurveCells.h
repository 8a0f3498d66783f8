// The exact values behind the cells of an engine curve table. A cell shows
// its value rounded to the table's format ("1491" for 1491.3997 kW); as long
// as it shows the text it was given, the table stands for the value held
// here, so a store of the whole table gives back what the user did not
// change exactly as it was. A cell whose text has changed since reads as
// its text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/DataGrid.h"

namespace varnel {

class CurveCellValues {
 public:
  static constexpr int32_t kRows = 10;
  static constexpr int32_t kColumns = 3;

  // The cell shows `text` for `value`: Show writes the text into the cell,
  // Hold only records it (the cell editor writes it).
  void Show(DataGrid& table, int32_t row, int32_t column, std::string text, double value);
  void Hold(int32_t row, int32_t column, std::string text, double value);
  // Whether the cell still shows the text it was given.
  bool Unchanged(DataGrid& table, int32_t row, int32_t column) const;
  // The text the cell was given.
  const std::string& ShownText(int32_t row, int32_t column) const;
  // The held value while the cell is unchanged, else its text read as a number.
  double Value(DataGrid& table, int32_t row, int32_t column) const;

 private:
  struct Held {
    std::string text;
    double value = 0;
  };
  const Held& At(int32_t row, int32_t column) const;
  std::array<std::array<Held, kColumns>, kRows> cells_{};
};

}  // namespace varnel
