#include "ui/entry/KTKQDataWindow.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVKeyPress.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PastedNumberCells.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

namespace {

constexpr const char* kColumnNames[] = {"J", "KT", "KQ", "KTN"};

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<double> CellNumber(DataGrid& table, int32_t row, int32_t column) {
  const std::string_view text = Trimmed(table.Cell(row, column).Text());
  if (text.empty()) return std::nullopt;
  return GetDoubleFromString(text);
}

std::string Shown(double value) { return FormatGeneral(value); }

// What a number cell shows for a text written into it: the number OK reads
// from it (nothing for an empty text); none for a number too large for a
// double, which the cell does not take.
std::optional<std::string> HeldNumberText(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::string();
  try {
    return Shown(GetDoubleFromString(text));
  } catch (const VbError&) {
    return std::nullopt;  // overflow
  }
}

bool IsNumberCell(const DataGrid& points, const DataGrid& table, int32_t row, int32_t column) {
  if (&table == &points) return true;
  return column == kEntryValueColumn &&
         (row == KTKQDataWindow::kRowPitchRatio || row == KTKQDataWindow::kRowAreaRatio);
}

void Refuse(const std::string& text) {
  ShowMessage(KTKQDataWindow::kCaption, text, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

KTKQDataWindow::KTKQDataWindow() : dtbProperties("dtbProperties", 4, 3), dtbPoints("dtbPoints", 0, 4) {
  dtbProperties.AddEvents(this);
  dtbPoints.AddEvents(this);
}

KTKQDataWindow::~KTKQDataWindow() {
  dtbProperties.RemoveEvents(this);
  dtbPoints.RemoveEvents(this);
}

void KTKQDataWindow::Load(const ReferencePropellerSet& reference) {
  result_ = kCancel;
  const clsMVPropeller& propeller = *reference.propeller;
  const KTKQData& data = reference.ktkq;
  SetDataTableAppearance(dtbProperties);
  dtbProperties.LetHeadingsVisible(false);
  dtbProperties.LetRowHeadingsVisible(false);
  PrepareEntryTable(dtbProperties);
  dtbProperties.Column(kEntryLabelColumn).LetWidth(1800);
  dtbProperties.Column(kEntryValueColumn).LetWidth(2400);
  dtbProperties.Column(kEntryUnitColumn).LetWidth(300);
  dtbProperties.LetWidth(4800);
  dtbProperties.LetHeight(4 * dtbProperties.DefaultRowHeight() + 60);
  WriteEntryValueRow(dtbProperties, kRowDescription, FieldNameIndent() + "Description:", propeller.Description(), "",
                     kRowStyleEditable);
  const int16_t blades = propeller.BladeCount() >= 2 && propeller.BladeCount() <= 7 ? propeller.BladeCount() : 4;
  WriteEntryListRow(dtbProperties, kRowBladeCount, FieldNameIndent() + "Blade count:",
                    {"2", "3", "4", "5", "6", "7"}, std::to_string(blades), kRowStyleEditable);
  WriteEntryValueRow(dtbProperties, kRowPitchRatio, FieldNameIndent() + "P/D:", Shown(data.pitchRatio), "",
                     kRowStyleEditable);
  WriteEntryValueRow(dtbProperties, kRowAreaRatio, FieldNameIndent() + "AE/A0:", Shown(propeller.ExpAreaRatio()),
                     "", kRowStyleEditable);

  SetDataTableAppearance(dtbPoints);
  dtbPoints.LetHeadingsVisible(true);
  dtbPoints.LetRowHeadingsVisible(true);
  dtbPoints.LetNewCellsLocked(false);
  dtbPoints.LetRowCount(KTKQData::kMaxPoints);
  dtbPoints.LetWidth(4800);
  dtbPoints.LetHeight(4200);
  for (int32_t c = 0; c < 4; ++c) {
    dtbPoints.Column(c).LetHeading(kColumnNames[c]);
    dtbPoints.Column(c).LetWidth(1100);
  }
  for (int32_t r = 0; r < KTKQData::kMaxPoints; ++r) {
    const bool point = r < data.PointCount();
    const bool ktn = point && static_cast<size_t>(r) < data.KTN.size();
    const std::string texts[4] = {point ? Shown(data.J[r]) : "", point ? Shown(data.KT[r]) : "",
                                  point ? Shown(data.KQ[r]) : "", ktn ? Shown(data.KTN[r]) : ""};
    for (int32_t c = 0; c < 4; ++c) {
      dtbPoints.Cell(r, c).LetText(texts[c]);
      ApplyEntryCellStyle(dtbPoints, r, c, kRowStyleEditable);
    }
  }
}

void KTKQDataWindow::PastePoints(const std::string& text) {
  const int32_t firstRow = std::max(0, dtbPoints.CurCell().Row());
  const int32_t firstColumn = std::max(0, dtbPoints.CurCell().Column());
  const auto cells = NumbersOfPastedBlock(text, firstRow, firstColumn, dtbPoints.RowCount(), dtbPoints.ColumnCount());
  if (!cells) return;
  for (const PastedCell& cell : *cells)
    dtbPoints.Cell(cell.row, cell.column).LetText(cell.value ? Shown(*cell.value) : std::string());
}

bool KTKQDataWindow::OK() {
  dtbProperties.CurCell().EndEdit();
  dtbPoints.CurCell().EndEdit();
  struct Point {
    int32_t row;
    double J, KT, KQ;
    std::optional<double> KTN;
  };
  std::vector<Point> points;
  for (int32_t r = 0; r < dtbPoints.RowCount(); ++r) {
    const std::optional<double> J = CellNumber(dtbPoints, r, kColumnJ), KT = CellNumber(dtbPoints, r, kColumnKT),
                                KQ = CellNumber(dtbPoints, r, kColumnKQ), KTN = CellNumber(dtbPoints, r, kColumnKTN);
    if (!J && !KT && !KQ && !KTN) continue;  // an empty row is dropped
    if (!J || !KT || !KQ) {
      Refuse("Row " + std::to_string(r + 1) + ": every point needs J, KT and KQ.");
      return false;
    }
    points.push_back({r, *J, *KT, *KQ, KTN});
  }
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.J < b.J; });
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i].J == points[i - 1].J) {
      Refuse("Row " + std::to_string(std::max(points[i].row, points[i - 1].row) + 1) + ": J " +
             Shown(points[i].J) + " is given twice.");
      return false;
    }
  }
  if (points.size() < 2) {
    Refuse("At least two points of J, KT and KQ are needed.");
    return false;
  }
  const bool withKTN = std::any_of(points.begin(), points.end(), [](const Point& p) { return p.KTN.has_value(); });
  KTKQData data;
  for (const Point& p : points) {
    if (withKTN && !p.KTN) {
      Refuse("Row " + std::to_string(p.row + 1) + ": KTN is given for other points but not for this one.");
      return false;
    }
    data.J.push_back(p.J);
    data.KT.push_back(p.KT);
    data.KQ.push_back(p.KQ);
    if (withKTN) data.KTN.push_back(*p.KTN);
  }
  data.pitchRatio = GetDoubleFromString(dtbProperties.Cell(kRowPitchRatio, kEntryValueColumn).Text());
  description_ = std::string(Trimmed(dtbProperties.Cell(kRowDescription, kEntryValueColumn).Text()));
  bladeCount_ = static_cast<int16_t>(GetDoubleFromString(dtbProperties.Cell(kRowBladeCount, kEntryValueColumn).Text()));
  areaRatio_ = GetDoubleFromString(dtbProperties.Cell(kRowAreaRatio, kEntryValueColumn).Text());
  data_ = std::move(data);
  result_ = kOK;
  return true;
}

void KTKQDataWindow::ApplyTo(ReferencePropellerSet& reference) const {
  if (result_ != kOK) return;
  reference.propeller->LetDescription(description_);
  reference.propeller->LetBladeCount(bladeCount_);
  reference.propeller->LetExpAreaRatio(areaRatio_);
  reference.ktkq = data_;
}

void KTKQDataWindow::Paste(DataGrid& table, bool& cancel) {
  const bool number = table.CurCell().NumberCell();
  if (table.CurCell().Editing()) {  // into the editor, stored with the edit
    if (!number) return;
    cancel = true;
    PasteNumberIntoEditor(table, ClipboardText());
    return;
  }
  if (&table == &dtbPoints) {
    // A block goes into the cells from the current one on.
    cancel = true;
    PastePoints(ClipboardText());
    return;
  }
  // One property at a time: the first field of the first line into the
  // current value cell, stored at once; the blade count is chosen from its list.
  const int32_t row = table.CurCell().Row();
  cancel = true;
  if (table.Cell(row, table.CurCell().Column()).HasList()) return;
  std::string field;
  if (!FirstPastedField(ClipboardText(), field)) return;
  if (!TakePastedFieldForCurrentCell(table, field)) return;
  table.CurCell().BeginEdit();
  if (!table.CurCell().Editing()) return;  // a locked cell
  table.CurCell().LetEditValue(field);
  table.CurCell().EndEdit();
}

void KTKQDataWindow::EndEdit(DataGrid& table, int32_t row, int32_t column, bool& cancel) {
  if (!IsNumberCell(dtbPoints, table, row, column)) return;
  if (const auto shown = HeldNumberText(table.CurCell().EditValue())) {
    table.CurCell().LetEditValue(*shown);
  } else {
    cancel = true;  // back to the text from before the edit
  }
}

bool KTKQDataWindow::NumberCell(DataGrid& table, int32_t row, int32_t column) {
  return IsNumberCell(dtbPoints, table, row, column);
}

void KTKQDataWindow::KeyPress(DataGrid& table, int16_t& key) {
  if (&table != &dtbPoints && table.CurCell().Row() == kRowBladeCount) key = 0;
  else FilterNumericKeyPress(&table, key);  // the number cells; the texts pass
}

}  // namespace varnel
