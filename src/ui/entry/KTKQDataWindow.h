// The "KT-KQ data" window without its widgets: the reference propeller's
// description, blade count (2 to 7), P/D and AE/A0 in one table and up to 30
// points of J, KT, KQ and an optional KTN in another, which also takes a
// pasted block of columns. It works on its own copy: OK checks the points
// (empty rows dropped, sorted by J) and keeps the window open with a message
// naming the row when a J repeats, a J lacks its KT or KQ or fewer than two
// points remain; only an accepted OK gives kOK, which ApplyTo takes over.
#pragma once

#include <cstdint>
#include <string>

#include "model/ProjectSet.h"
#include "platform/DataGrid.h"

namespace varnel {

class KTKQDataWindow : private DataGridEvents {
 public:
  enum Result : int32_t { kOK = 1, kCancel = 2 };
  enum PropertyRow : int32_t { kRowDescription = 0, kRowBladeCount = 1, kRowPitchRatio = 2, kRowAreaRatio = 3 };
  enum PointColumn : int32_t { kColumnJ = 0, kColumnKT = 1, kColumnKQ = 2, kColumnKTN = 3 };
  static constexpr const char* kCaption = "KT-KQ data";

  KTKQDataWindow();
  ~KTKQDataWindow() override;
  KTKQDataWindow(const KTKQDataWindow&) = delete;
  KTKQDataWindow& operator=(const KTKQDataWindow&) = delete;

  DataGrid dtbProperties;
  DataGrid dtbPoints;

  // Both tables from the set's reference propeller and points; result Cancel.
  void Load(const ReferencePropellerSet& reference);
  // Writes a block of tab-separated columns and lines into the points table
  // from the current cell on (columns past the table are dropped); each cell
  // shows the number read from its field, all fields read in one number
  // convention. A block with a field that is no number or too large, or with
  // more lines than the rows from the current one down, writes nothing, and
  // the message names that field or counts the lines and rows.
  void PastePoints(const std::string& text);
  // OK: true when the points are accepted (the result is then kOK), false
  // after the message that keeps the window open.
  bool OK();
  void Cancel() { result_ = kCancel; }
  int32_t Result() const { return result_; }
  // The accepted data into the set (description, blade count and AE/A0 into
  // its propeller, P/D and points into its record).
  void ApplyTo(ReferencePropellerSet& reference) const;

 private:
  void Paste(DataGrid& table, bool& cancel) override;
  // A number cell shows the number read from what was typed or pasted.
  void EndEdit(DataGrid& table, int32_t row, int32_t column, bool& cancel) override;
  bool NumberCell(DataGrid& table, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  void EditKeyPress(DataGrid& table, int16_t& key) override { KeyPress(table, key); }

  int32_t result_ = kCancel;
  std::string description_;
  int16_t bladeCount_ = 4;
  double areaRatio_ = 0;
  KTKQData data_;
};

}  // namespace varnel
