#include "ui/UnitsEditor.h"

#include "core/modMVAllData.h"
#include "platform/modMVDataTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/ThemeColors.h"

namespace varnel {

namespace {

constexpr int32_t kViscosityRow = 12;

struct PresetEntry {
  UnitQuantity quantity;
  int32_t siIndex;
  const char* siFormat;
  int32_t imperialIndex;
  const char* imperialFormat;
};
// In the order the presets set the quantities.
constexpr PresetEntry kPresets[kUnitQuantityCount] = {
    {UnitQuantity::Length, 1, "0.000", 0, "0.00"},
    {UnitQuantity::Weight, 1, "0.00", 0, "0.00"},
    {UnitQuantity::PropLength, 3, "0.0", 0, "0.00"},
    {UnitQuantity::Force, 3, "0.00", 0, "0"},
    {UnitQuantity::Power, 1, "0.0", 0, "0.0"},
    {UnitQuantity::Speed, 0, "0.00", 0, "0.00"},
    {UnitQuantity::Torque, 3, "0.00", 0, "0.00"},
    {UnitQuantity::Pressure, 1, "0.00", 0, "0.00"},
    {UnitQuantity::TipSpeed, 1, "0.00", 0, "0.00"},
    {UnitQuantity::FuelRate, 1, "0.00", 0, "0.00"},
    {UnitQuantity::Area, 1, "0.0", 0, "0.00"},
    {UnitQuantity::Viscosity, 1, "0.00000e+0", 0, "0.00000e+0"},
    {UnitQuantity::Density, 1, "0.00", 0, "0.0000"},
    {UnitQuantity::Temperature, 1, "0.0", 0, "0.0"},
};

std::string BracketedList(const std::vector<std::string>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += '\t';
    text += EncloseInBrackets(entries[i]);
  }
  return text;
}

// Copies every index and format, quantity by quantity in the file order.
void CopyUnitChoices(const clsMVUnits& from, clsMVUnits& to) {
  for (UnitQuantity q : clsMVUnits::FileOrder()) {
    to.LetIndex(q, from.Index(q));
    to.LetFormat(q, from.Format(q));
  }
}

}  // namespace

void ApplyUnitsPreset(clsMVUnits& units, UnitsPreset preset) {
  for (const PresetEntry& entry : kPresets) {
    const bool si = preset == UnitsPreset::SI;
    units.LetIndex(entry.quantity, si ? entry.siIndex : entry.imperialIndex);
    units.LetFormat(entry.quantity, si ? entry.siFormat : entry.imperialFormat);
  }
}

UnitsEditor::UnitsEditor() : working_(std::make_shared<clsMVUnits>()) {
  stbUnits.Height = kStripHeight;
  stbUnits.FontName = InterfaceTheme().interfaceFontName;
  stbUnits.FontSize = InterfaceTheme().interfaceFontSize;
  for (const auto& [key, width] : std::initializer_list<std::pair<const char*, int32_t>>{
           {"Spacer1", 75}, {"SI", 1000}, {"Spacer2a", 90}, {"Imperial", 1000}, {"Spacer2b", 90},
           {"OK", 1000}, {"Spacer2", 90}, {"Cancel", 1000}}) {
    const bool spacer = std::string_view(key).starts_with("Spacer");
    stbUnits.panels.push_back({key, spacer ? "" : key, true, spacer ? kBevelNone : kBevelRaised, width});
  }
  dtbNewUnits.LetHeadingsVisible(false);
  dtbNewUnits.LetDefaultRowHeight(255);
  dtbNewUnits.Column(0).LetWidth(1500);
  dtbNewUnits.Column(0).LetFitsText(true);
  dtbNewUnits.Column(1).LetWidth(1350);
  dtbNewUnits.Column(2).LetWidth(1350);
  dtbNewUnits.LetVerticalScrollBar(kScrollBarsNever);
  dtbNewUnits.LetHorizontalScrollBar(kScrollBarsNever);
  dtbNewUnits.LetWidth(1500 + 1350 + 1350 + 60);
  for (int32_t row = 0; row < kUnitsTableRows; ++row) dtbNewUnits.Cell(row, 0).LetLocked(true);
  SetTableAppearance();
  ResizeDataTable(dtbNewUnits, true);
  dtbNewUnits.AddEvents(this);
}

UnitsEditor::~UnitsEditor() { dtbNewUnits.RemoveEvents(this); }

int32_t UnitsEditor::ClientHeight() const {
  return dtbNewUnits.Height() + 2 * InterfaceTheme().margin + kPadHeight + 45 + kStripHeight;
}

void UnitsEditor::SetTableAppearance() {
  GridFont font{InterfaceTheme().interfaceFontName, InterfaceTheme().interfaceFontSize, false};
  dtbNewUnits.LetFont(font);
  for (int32_t row = 0; row < dtbNewUnits.RowCount(); ++row)
    for (int32_t column = 0; column < dtbNewUnits.ColumnCount(); ++column) dtbNewUnits.Cell(row, column).LetFont(font);
}

void UnitsEditor::SetLinkedClass(std::shared_ptr<clsMVUnits> units) {
  linked_ = std::move(units);
  linked_->LetUnitsFormReturn(2);
  CopyUnitChoices(*linked_, *working_);
}

void UnitsEditor::EnableTableRows(const std::array<bool, kUnitsTableRows>& enabled) {
  for (int32_t row = 0; row < kUnitsTableRows; ++row) {
    const ColorRef fore = ThemeColor(enabled[size_t(row)] ? 7 : 11);
    for (int32_t column = 0; column < 3; ++column) {
      dtbNewUnits.Cell(row, column).LetForeColor(fore);
      // A greyed row is not editable; the caption column never is.
      dtbNewUnits.Cell(row, column).LetLocked(column == 0 || !enabled[size_t(row)]);
    }
  }
}

void UnitsEditor::Activate() {
  dtbNewUnits.LetBackColor(ThemeColor(6));
  dtbNewUnits.LetOutsideBackColor(ThemeColor(6));
  dtbNewUnits.LetGridLineColor(ThemeColor(1));
  dtbNewUnits.LetHeadingsBackColor(ThemeColor(6));
  dtbNewUnits.LetForeColor(ThemeColor(7));
  dtbNewUnits.LetEditBackColor(ThemeColor(8));
  dtbNewUnits.LetEditForeColor(ThemeColor(7));
  generalFormats_ = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
  viscosityFormats_ = {"0.000e+0", "0.0000e+0", "0.00000e+0"};
  const std::string generalList = BracketedList(generalFormats_);
  const std::string viscosityList = BracketedList(viscosityFormats_);
  for (UnitQuantity q : clsMVUnits::FileOrder()) {
    const int32_t row = UnitsTableRowOf(q);
    const UnitsTableRowInfo& info = UnitsTableRow(row);
    dtbNewUnits.Cell(row, 0).LetText(info.caption);
    dtbNewUnits.Cell(row, 1).LetBackColor(ThemeColor(8));
    std::string unitList;
    for (int32_t index = 0; index < info.unitCount; ++index)
      unitList += (index ? "\t" : "") + working_->GetUnitLabel(q, index);
    dtbNewUnits.Cell(row, 1).LetChoiceList(unitList);
    dtbNewUnits.Cell(row, 1).LetText(working_->GetUnitLabel(q, working_->Index(q)));
    dtbNewUnits.Cell(row, 2).LetBackColor(ThemeColor(8));
    dtbNewUnits.Cell(row, 2).LetChoiceList(row == kViscosityRow ? viscosityList : generalList);
    dtbNewUnits.Cell(row, 2).LetText(EncloseInBrackets(working_->Format(q)));
  }
  SetTableAppearance();
  dtbNewUnits.CurCell().LetRow(0);
  dtbNewUnits.CurCell().LetColumn(1);
}

void UnitsEditor::FillUnitsTable() {
  for (UnitQuantity q : clsMVUnits::FileOrder()) {
    const int32_t row = UnitsTableRowOf(q);
    dtbNewUnits.Cell(row, 1).LetText(working_->GetUnitLabel(q, working_->Index(q)));
    dtbNewUnits.Cell(row, 2).LetText(EncloseInBrackets(working_->Format(q)));
  }
}

int32_t UnitsEditor::PanelNumber(const std::string& key) const {
  for (size_t i = 0; i < stbUnits.panels.size(); ++i)
    if (stbUnits.panels[i].Key == key) return static_cast<int32_t>(i) + 1;
  return 0;
}

void UnitsEditor::PanelClick(int32_t number) {
  StatusBarPanel& panel = stbUnits.Panel(number);
  AnimateStatusBarPanelClick(panel);
  const std::string key = panel.Key;
  if (key == "SI" || key == "Imperial") {
    ApplyUnitsPreset(*working_, key == "SI" ? UnitsPreset::SI : UnitsPreset::Imperial);
    FillUnitsTable();
  } else if (key == "OK") {
    StoreUnitSelections();
    Unload();
  } else if (key == "Cancel") {
    if (linked_) linked_->LetUnitsFormReturn(2);
    Unload();
  }
}

void UnitsEditor::StoreUnitSelections() {
  if (!linked_) return;
  linked_->LetUnitsFormReturn(1);
  CopyUnitChoices(*working_, *linked_);
}

void UnitsEditor::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

void UnitsEditor::ListSelect(DataGrid& grid, int32_t index, const std::string&, bool&) {
  const int32_t row = grid.CurCell().Row();
  const int32_t column = grid.CurCell().Column();
  if (row < 0 || row >= kUnitsTableRows) return;
  const UnitQuantity q = UnitsTableRow(row).quantity;
  if (column == 1) {
    working_->LetIndex(q, index);
  } else if (column == 2) {
    const std::vector<std::string>& formats = row == kViscosityRow ? viscosityFormats_ : generalFormats_;
    if (index >= 0 && index < static_cast<int32_t>(formats.size())) working_->LetFormat(q, formats[size_t(index)]);
  }
}

void UnitsEditor::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  MoveToNextEditableCell(grid, previousRow, previousColumn);
}

void UnitsEditor::Click(DataGrid& grid, const GridClick& click, bool& cancel) {
  if (click.area == GridArea::Cell && IsLockedBackColor(grid.Cell(click.row, click.column).BackColor())) cancel = true;
}

void UnitsEditor::DoubleClick(DataGrid& grid, const GridClick& click, bool& cancel) { Click(grid, click, cancel); }

}  // namespace varnel
