#include "ui/entry/ReferenceWindows.h"

#include <cmath>
#include <optional>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/clsMVHull.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVKeyPress.h"
#include "prediction/modEstimate.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PastedNumberCells.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

namespace {

StatusBarStrip MakeStrip() {
  StatusBarStrip strip;
  strip.panels = {{"Spacer1", "", true, kBevelNone, 0}, {"OK", "OK", true, kBevelRaised, 900},
                  {"Spacer2", "", true, kBevelNone, 60}, {"Cancel", "Cancel", true, kBevelRaised, 900},
                  {"Spacer3", "", true, kBevelNone, 60}, {"Help", "Help", true, kBevelRaised, 900}};
  return strip;
}

std::string Indent() { return FieldNameIndent(); }

}  // namespace

// ---- The shared window ----

ReferenceWindowBase::ReferenceWindowBase(int32_t rows, int32_t helpContextId, std::string estimateWord,
                                         std::string referenceWord)
    : dtbEntryTable("dtbEntryTable", 0, 3),
      stbSettings(MakeStrip()),
      rows_(rows),
      helpContextId_(helpContextId),
      estimateWord_(std::move(estimateWord)),
      referenceWord_(std::move(referenceWord)) {
  hull_ = std::make_shared<clsMVHull>();
  dtbEntryTable.AddEvents(this);
}

ReferenceWindowBase::~ReferenceWindowBase() { dtbEntryTable.RemoveEvents(this); }

int32_t ReferenceWindowBase::ClientHeight() const {
  return dtbEntryTable.Height() + 2 * kSpacing + kPadTopHeight + kPadBottomHeight + stbSettings.Height;
}

void ReferenceWindowBase::Load(const DataTableTheme& theme) {
  const int32_t width = kClientWidth - 2 * kSpacing;
  dtbEntryTable.LetWidth(width);
  dtbEntryTable.LetHeadingsVisible(false);
  // A small table sized to its rows: no scroll bars.
  dtbEntryTable.LetHorizontalScrollBar(kScrollBarsNever);
  dtbEntryTable.LetVerticalScrollBar(kScrollBarsNever);
  dtbEntryTable.LetNewCellsLocked(true);
  dtbEntryTable.LetRowCount(rows_);
  dtbEntryTable.Column(kEntryLabelColumn).LetWidth(width * 45 / 100);
  dtbEntryTable.Column(kEntryValueColumn).LetWidth(width * 35 / 100);
  dtbEntryTable.Column(kEntryUnitColumn).LetWidth(width * 20 / 100);
  int16_t columns = -1;
  SetDataTableSpacing(dtbEntryTable, columns);
  SetDataTableAppearance(dtbEntryTable, theme);
  PrepareEntryTable(dtbEntryTable, theme);
  ResizeDataTable(dtbEntryTable, true);
  stbSettings.FontName = theme.interfaceFontName;
  stbSettings.FontSize = theme.interfaceFontSize;
  hull_ = std::make_shared<clsMVHull>();
  LetEstimateDialogResult(kEstimateCancel);
}

void ReferenceWindowBase::SetItemText(const std::string& item) {
  itemText_ = item;
  caption_ = estimateWord_ + " estimate" + (item.empty() ? std::string() : " [" + item + "]");
}

void ReferenceWindowBase::Activate() {
  caption_ = referenceWord_ + " reference" + (itemText_.empty() ? std::string() : " [" + itemText_ + "]");
  FillTable();
  dtbEntryTable.CurCell().LetRow(kRowRefPosition);
  dtbEntryTable.CurCell().LetColumn(kEntryValueColumn);
}

void ReferenceWindowBase::FillTable() {
  ErrorTrap trap(FillLocation());
  if (!trap.Run([&] {
        WriteEntryHeadingRow(dtbEntryTable, kRowReferenceHeading, "WL reference");
        dtbEntryTable.Cell(kRowReferenceHeading, kEntryValueColumn).LetText("[to BL]");
        WriteEntryHeadingRow(dtbEntryTable, kRowConversionHeading, "Conversion");
      }))
    return;
  // The empty hull of a window that was given no data has no units to show values in.
  if (!hull_->Units()) return;
  trap.Run([&] { RefreshRows(); });
}

void ReferenceWindowBase::WriteRow(int32_t row, const std::string& label, const std::string& value,
                                   const std::string& unit, int32_t styleCode) {
  dtbEntryTable.Cell(row, kEntryLabelColumn).LetText(label);
  dtbEntryTable.Cell(row, kEntryValueColumn).LetText(value);
  dtbEntryTable.Cell(row, kEntryUnitColumn).LetText(unit);
  ApplyEntryCellStyle(dtbEntryTable, row, kEntryValueColumn, styleCode);
}

void ReferenceWindowBase::SetReferencePointRow(int32_t row) {
  const clsMVHull& hull = *hull_;
  const std::string length = hull.Units()->GetUnitLengthLabel();
  switch (row) {
    case kRowRefPosition:
      WriteRow(row, Indent() + "Point fwd TR:", hull.WLReferenceXPositionFwdTrFormatted(), length, kRowStyleEditable);
      break;
    case kRowRefHeight:
      WriteRow(row, Indent() + "Point above BL:", hull.WLReferenceZHeightAboveBLFormatted(), length,
               kRowStyleEditable);
      break;
    case kRowRefTrim:
      WriteRow(row, Indent() + "Trim by stern:", FormatNumber(hull.WLReferenceTrimDeg(), "0.000"), "deg",
               kRowStyleEditable);
      break;
    default:
      break;
  }
}

void ReferenceWindowBase::PanelClick(int32_t number) {
  if (number < 1 || number > static_cast<int32_t>(stbSettings.panels.size())) return;
  dtbEntryTable.CurCell().EndEdit();
  StatusBarPanel& panel = stbSettings.Panel(number);
  AnimateStatusBarPanelClick(panel);
  if (panel.Key == "OK") {
    LetEstimateDialogResult(kEstimateOK);
    // The reference point is taken as its cells show it.
    clsMVHull& hull = *hull_;
    hull.LetWLReferenceXPositionFwdTr(GetDoubleFromString(dtbEntryTable.Cell(kRowRefPosition, 1).Text()), -1);
    hull.LetWLReferenceZHeightAboveBL(GetDoubleFromString(dtbEntryTable.Cell(kRowRefHeight, 1).Text()), -1);
    hull.LetWLReferenceTrimDeg(GetDoubleFromString(dtbEntryTable.Cell(kRowRefTrim, 1).Text()));
  } else if (panel.Key == "Cancel") {
    LetEstimateDialogResult(kEstimateCancel);
  } else {
    return;  // Help (the program has no help file) and the spacers
  }
  unloaded_ = true;
  if (closeRequested_) closeRequested_();
}

void ReferenceWindowBase::EndEdit(DataGrid& grid, int32_t, int32_t, bool&) {
  RunStep(EndEditLocation(), [&] {
    DataGridCurrentCell cur = grid.CurCell();
    const std::string typed = cur.EditValue();
    if (!typed.empty()) {
      // Text that is not a number is not kept: the value from before comes back.
      if (!ReadsAsLocaleNumber(typed))
        cur.LetEditValue(cur.OriginalValue());
      else
        cur.LetEditValue(FormatGeneral(GetDoubleFromString(typed)));
    }
    const double v = GetDoubleFromString(cur.EditValue());
    switch (cur.Row()) {
      case kRowRefPosition: hull_->LetWLReferenceXPositionFwdTr(v, -1); break;
      case kRowRefHeight: hull_->LetWLReferenceZHeightAboveBL(v, -1); break;
      case kRowRefTrim: hull_->LetWLReferenceTrimDeg(v); break;
      default: StoreEdit(cur.Row(), v); break;
    }
    Recalculate();
  });
}

void ReferenceWindowBase::CellChange(DataGrid&, int32_t, int32_t) { FillTable(); }

void ReferenceWindowBase::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  if (!MovingToEditableCell()) MoveToNextEditableCell(grid, previousRow, previousColumn);
}

// Every value cell holds a number (the captions and units are locked).
bool ReferenceWindowBase::NumberCell(DataGrid&, int32_t, int32_t column) { return column == kEntryValueColumn; }

void ReferenceWindowBase::KeyPress(DataGrid& grid, int16_t& key) { FilterNumericKeyPress(&grid, key); }

void ReferenceWindowBase::EditKeyPress(DataGrid& grid, int16_t& key) { FilterNumericKeyPress(&grid, key); }

void ReferenceWindowBase::LostFocus(DataGrid& grid) { grid.CurCell().EndEdit(); }

void ReferenceWindowBase::Paste(DataGrid& grid, bool& cancel) {
  std::string field;
  const DataGridCell cell = grid.Cell(grid.CurCell().Row(), grid.CurCell().Column());
  if (!FirstPastedField(ClipboardText(), field) || cell.Locked()) {
    cancel = true;
    return;
  }
  // Only the first field arrives, and the clipboard keeps only that field.
  const std::optional<std::string> number = PastedNumberText(field);
  if (!number) {
    cancel = true;
    return;
  }
  SetClipboardText(*number);
  BeginPasteEdit(grid);
  if (!grid.CurCell().Editing()) cancel = true;
}

void ReferenceWindowBase::AfterPaste(DataGrid& grid) {
  if (grid.CurCell().Editing()) grid.CurCell().EndEdit();
  FillTable();
}

// ---- The vertical reference window ----

VerticalReferenceWindow::VerticalReferenceWindow() : ReferenceWindowBase(8, 1344, "Vertical", "Vertical") {}

void VerticalReferenceWindow::SetSourceData(std::shared_ptr<clsMVHull> hull, double heightBelowWL,
                                            double positionFwdTr, const std::string& caption) {
  hull_ = std::move(hull);
  heightBelowWL_ = heightBelowWL;
  positionFwdTr_ = positionFwdTr;
  heightAboveBL_ = CalcSourceHeightFromBelowWL(heightBelowWL, positionFwdTr);
  SetItemText(caption);
}

double VerticalReferenceWindow::CalcHeightBelowWLFromSource(double heightAboveBL, double positionFwdTr) const {
  double result = 0;
  RunStep("Converting BL reference to WL reference", [&] {
    const double t = std::tan(hull_->WLReferenceTrimDeg() * DegToRad());
    const double waterline = hull_->WLReferenceZHeightAboveBL(-1) - (positionFwdTr - hull_->WLReferenceXPositionFwdTr(-1)) * t;
    result = CheckedFinite(waterline - heightAboveBL);
  });
  return result;
}

double VerticalReferenceWindow::CalcSourceHeightFromBelowWL(double heightBelowWL, double positionFwdTr) const {
  double result = 0;
  RunStep("Converting WL reference to BL reference", [&] {
    const double t = std::tan(hull_->WLReferenceTrimDeg() * DegToRad());
    const double waterline = hull_->WLReferenceZHeightAboveBL(-1) - (positionFwdTr - hull_->WLReferenceXPositionFwdTr(-1)) * t;
    result = CheckedFinite(waterline - heightBelowWL);
  });
  return result;
}

double VerticalReferenceWindow::GetCalculatedHeightBelowWL() {
  return CalcHeightBelowWLFromSource(heightAboveBL_, positionFwdTr_);
}

void VerticalReferenceWindow::RefreshRows() {
  const clsMVUnits& units = *hull_->Units();
  const std::string length = units.GetUnitLengthLabel();
  const auto formatted = [&](double value) { return FormatNumber(value, units.LengthFormat()); };
  SetReferencePointRow(kRowRefPosition);
  SetReferencePointRow(kRowRefHeight);
  SetReferencePointRow(kRowRefTrim);
  WriteRow(kRowPosition, Indent() + Indent() + " at position fwd TR:", formatted(positionFwdTr_), length,
           kRowStyleReadOnly);
  WriteRow(kRowSource, Indent() + "Height above BL:", formatted(heightAboveBL_), length, kRowStyleEditable);
  WriteRow(kRowResult, Indent() + "Height below WL:", formatted(heightBelowWL_), length, kRowStyleReadOnly);
}

void VerticalReferenceWindow::StoreEdit(int32_t row, double value) {
  if (row == kRowSource) {
    heightAboveBL_ = value;
  } else if (row == kRowResult) {
    heightBelowWL_ = value;
    heightAboveBL_ = CalcSourceHeightFromBelowWL(heightBelowWL_, positionFwdTr_);
  }
}

void VerticalReferenceWindow::Recalculate() {
  heightBelowWL_ = CalcHeightBelowWLFromSource(heightAboveBL_, positionFwdTr_);
}

// ---- The angle reference window ----

AngleReferenceWindow::AngleReferenceWindow() : ReferenceWindowBase(7, 1386, "Angle", "Angle") {}

void AngleReferenceWindow::SetSourceData(std::shared_ptr<clsMVHull> hull, double angleToWLDeg,
                                         const std::string& caption) {
  hull_ = std::move(hull);
  angleToWL_ = angleToWLDeg;
  angleToBL_ = CalcSourceAngleFromWL(angleToWLDeg);
  SetItemText(caption);
}

double AngleReferenceWindow::CalcAngleToWLFromSource(double angleToBL) const {
  double result = 0;
  RunStep("Converting shaft angle to WL to shaft angle to BL",
          [&] { result = CheckedFinite(hull_->WLReferenceTrimDeg() + angleToBL); });
  return result;
}

double AngleReferenceWindow::CalcSourceAngleFromWL(double angleToWL) const {
  double result = 0;
  RunStep("converting shaft angle to WL to shaft angle to BL",
          [&] { result = CheckedFinite(angleToWL - hull_->WLReferenceTrimDeg()); });
  return result;
}

double AngleReferenceWindow::GetCalculatedShaftAngleToWL() { return CalcAngleToWLFromSource(angleToBL_); }

void AngleReferenceWindow::RefreshRows() {
  SetReferencePointRow(kRowRefPosition);
  SetReferencePointRow(kRowRefHeight);
  WriteRow(kRowSource, Indent() + "Angle to BL:", FormatNumber(angleToBL_, "0.000"), "deg", kRowStyleEditable);
  SetReferencePointRow(kRowRefTrim);
  WriteRow(kRowResult, Indent() + "Angle to WL:", FormatNumber(angleToWL_, "0.000"), "deg", kRowStyleReadOnly);
}

void AngleReferenceWindow::StoreEdit(int32_t row, double value) {
  if (row == kRowSource) {
    angleToBL_ = value;
  } else if (row == kRowResult) {
    angleToWL_ = value;
    angleToBL_ = CalcSourceAngleFromWL(angleToWL_);
  }
}

void AngleReferenceWindow::Recalculate() { angleToWL_ = CalcAngleToWLFromSource(angleToBL_); }

}  // namespace varnel
