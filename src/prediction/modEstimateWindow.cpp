#include "prediction/modEstimateWindow.h"

#include <cmath>

#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/ProgramHelp.h"
#include "prediction/modEstimate.h"

namespace varnel {

namespace {

constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyEscape = 27;
constexpr int32_t kMethodColumns = 6;
constexpr int32_t kParamColumns = 4;
// The interface's light grey behind the tables and the notes.
constexpr ColorRef kThemeBackColor = RGBColor(0xF0, 0xF0, 0xF0);

EstimateWindowServices gServices;

StatusBarPanel MakePanel(const char* key, const char* text, int32_t width) {
  StatusBarPanel panel;
  panel.Key = key;
  panel.Text = text;
  panel.Width = width;
  panel.Bevel = *text ? kBevelRaised : kBevelNone;
  return panel;
}

// Widths as fractions of the table's width; the last column takes the rest.
void ShareColumns(DataGrid& table, std::initializer_list<double> fractions) {
  const int32_t width = table.Width();
  int32_t used = 0;
  int32_t column = 0;
  for (const double fraction : fractions) {
    const int32_t w = static_cast<int32_t>(std::lround(fraction * width));
    table.Column(column++).LetWidth(w);
    used += w;
  }
  table.Column(column).LetWidth(width - used);
}

}  // namespace

void SetEstimateWindowServices(EstimateWindowServices services) { gServices = std::move(services); }

const EstimateWindowServices& CurrentEstimateWindowServices() { return gServices; }

EstimateWindow::EstimateWindow()
    : dtbMethods("dtbMethods", 0, kMethodColumns), dtbParams("dtbParams", 0, kParamColumns) {
  dtbMethods.LetWidth(kMethodsWidth);
  dtbMethods.LetHeight(kTablesHeight);
  dtbParams.LetWidth(kClientWidth - ParamsLeft() - kSpacing);
  dtbParams.LetHeight(kTablesHeight);
  // Neither table is ever edited.
  for (DataGrid* table : {&dtbMethods, &dtbParams}) {
    table->LetNewCellsLocked(true);
    for (int32_t c = 0; c < table->ColumnCount(); ++c) table->Column(c).LetEditState(kEditStateReadOnly);
  }
  for (int32_t c = kColHelpId; c <= kColDimText; ++c) dtbMethods.Column(c).LetHidden(true);
  dtbMethods.Column(kColLabel).LetHeading(" Method");
  dtbParams.Column(0).LetHeading(" Parameters");
  dtbMethods.AddEvents(this);

  stbEstimate.Height = kStripHeight;
  stbEstimate.panels = {MakePanel("Spacer1", "", 75),   MakePanel("ShowAsCoefs", "A/B", 440),
                        MakePanel("Spacer2", "", 3156), MakePanel("OK", "OK", 1125),
                        MakePanel("Spacer2a", "", 90),  MakePanel("Cancel", "Cancel", 1125),
                        MakePanel("Spacer2b", "", 90),  MakePanel("Help", "Help", 1125)};
}

EstimateWindow::~EstimateWindow() { dtbMethods.RemoveEvents(this); }

int32_t EstimateWindow::ClientHeight() {
  return kStripHeight + kTablesHeight + kSpacing + kSpacing + kNotesHeight + kSpacing +
         kPadTopHeight + kPadBottomHeight;
}

void EstimateWindow::SetMethodCount(int16_t count) {
  if (count < 0) RaiseError(kErrInvalidProcedureCall, "frmEstimate");
  dtbMethods.LetRowCount(count);
  computed_.assign(static_cast<size_t>(count), false);
  notComputedNotes_.assign(static_cast<size_t>(count), std::string());
}

void EstimateWindow::SetMethodRow(int16_t row, std::string_view label, std::string_view coefText,
                                  std::string_view dimText, int32_t helpContextId,
                                  int32_t methodCheckId) {
  dtbMethods.Cell(row, kColLabel).LetText(label);
  dtbMethods.Cell(row, kColShown).LetText(coefText);
  dtbMethods.Cell(row, kColHelpId).LetText(std::to_string(helpContextId));
  dtbMethods.Cell(row, kColCheckId).LetText(std::to_string(methodCheckId));
  dtbMethods.Cell(row, kColCoefText).LetText(coefText);
  if (dimText.empty()) {
    // One form only: it serves for both, and the toggle has nothing to switch.
    dtbMethods.Cell(row, kColDimText).LetText(coefText);
    stbEstimate.Panel(kPanelShowAsCoefs).Enabled = false;
  } else {
    dtbMethods.Cell(row, kColDimText).LetText(dimText);
  }
  computed_[static_cast<size_t>(row)] = true;
}

void EstimateWindow::SetMethodRowNotComputed(int16_t row, std::string_view label,
                                             int32_t helpContextId, int32_t methodCheckId,
                                             std::string_view note) {
  dtbMethods.Cell(row, kColLabel).LetText(label);
  for (const int32_t column : {kColShown, kColCoefText, kColDimText}) dtbMethods.Cell(row, column).LetText("");
  dtbMethods.Cell(row, kColHelpId).LetText(std::to_string(helpContextId));
  dtbMethods.Cell(row, kColCheckId).LetText(std::to_string(methodCheckId));
  computed_[static_cast<size_t>(row)] = false;
  notComputedNotes_[static_cast<size_t>(row)] = note;
}

bool EstimateWindow::MethodComputed(int16_t row) const {
  return row >= 0 && static_cast<size_t>(row) < computed_.size() && computed_[static_cast<size_t>(row)];
}

void EstimateWindow::Load(const DataTableTheme& theme) {
  if (gServices.clearAllErrorStacks) gServices.clearAllErrorStacks();
  LetEstimateDialogResult(kEstimateCancel);
  ShareColumns(dtbMethods, {0.6});
  ShareColumns(dtbParams, {0.3, 0.35, 0.15});
  // The method and parameter names are shown whole.
  dtbMethods.Column(kColLabel).LetFitsText(true);
  dtbParams.Column(0).LetFitsText(true);
  SetupEstimateTables(theme);
  stbEstimate.Panel(kPanelShowAsCoefs).Bevel = ShowAsCoefs() ? kBevelInset : kBevelRaised;
}

void EstimateWindow::SetupEstimateTables(const DataTableTheme& theme) {
  GridFont font;
  font.name = theme.interfaceFontName;
  font.size = theme.interfaceFontSize;
  font.bold = false;
  stbEstimate.FontName = theme.interfaceFontName;
  stbEstimate.FontSize = theme.interfaceFontSize;
  for (DataGrid* table : {&dtbMethods, &dtbParams}) {
    table->LetFont(font);
    for (int32_t r = 0; r < table->RowCount(); ++r)
      for (int32_t c = 0; c < table->ColumnCount(); ++c) table->Cell(r, c).LetFont(font);
    table->LetBackColor(kThemeBackColor);
    table->LetOutsideBackColor(kThemeBackColor);
    table->LetGridLineColor(theme.gridGrey);
  }
}

void EstimateWindow::Activate() {
  FillEstimateMethodsTable();
  if (dtbMethods.RowCount() == 0) {
    RowChange();
    return;
  }
  int32_t first = 0;
  while (first < dtbMethods.RowCount() && !MethodComputed(static_cast<int16_t>(first))) ++first;
  if (first == dtbMethods.RowCount()) first = 0;
  const bool there = dtbMethods.CurCell().Row() == first;
  dtbMethods.CurCell().LetColumn(kColLabel);
  dtbMethods.CurCell().LetRow(first);
  // Already on that row: no move, so its check is run here.
  if (there) RowChange();
}

void EstimateWindow::FillEstimateMethodsTable() {
  const int32_t source = ShowAsCoefs() ? kColCoefText : kColDimText;
  for (int32_t r = 0; r < dtbMethods.RowCount(); ++r)
    dtbMethods.Cell(r, kColShown).LetText(dtbMethods.Cell(r, source).Text());
}

void EstimateWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t) {
  // The label column stays current whatever cell was clicked; the move back
  // raises this notification again, with the row unchanged.
  if (grid.CurCell().Column() != kColLabel) {
    grid.CurCell().CancelEdit();
    grid.CurCell().LetColumn(kColLabel);
  }
  if (grid.CurCell().Row() != previousRow) RowChange();
}

void EstimateWindow::RowChange() {
  dtbParams.LetRowCount(0);
  const int32_t row = dtbMethods.CurCell().Row();
  if (row < 0 || row >= dtbMethods.RowCount()) {
    notes_ = kDefaultNotes;
    if (changed_) changed_();
    return;
  }
  const int32_t checkId = static_cast<int32_t>(GetDoubleFromString(dtbMethods.Cell(row, kColCheckId).Text()));
  std::string message;
  if (gServices.checkMethod) message = gServices.checkMethod(checkId, dtbParams);
  if (!MethodComputed(static_cast<int16_t>(row))) {
    const size_t at = static_cast<size_t>(row);
    const std::string note = at < notComputedNotes_.size() ? notComputedNotes_[at] : std::string();
    notes_ = note.empty() ? "\"" + dtbMethods.Cell(row, kColLabel).Text() + "\" could not be computed." : note;
  } else {
    notes_ = message.empty() ? std::string(kDefaultNotes) : message;
  }
  if (changed_) changed_();
}

void EstimateWindow::KeyPress(DataGrid&, int16_t& key) {
  if (key == kKeyEnter)
    PanelClick(kPanelOK);
  else if (key == kKeyEscape)
    PanelClick(kPanelCancel);
}

void EstimateWindow::PanelClick(int32_t number) {
  if (unloaded_) return;
  StatusBarPanel& panel = stbEstimate.Panel(number);
  AnimateStatusBarPanelClick(panel);
  if (panel.Key == "ShowAsCoefs") {
    if (!panel.Enabled) return;
    LetShowAsCoefs(!ShowAsCoefs());
    panel.Bevel = ShowAsCoefs() ? kBevelInset : kBevelRaised;
    if (gServices.showAsCoefsToggled) gServices.showAsCoefsToggled();
    FillEstimateMethodsTable();
    if (changed_) changed_();
  } else if (panel.Key == "OK") {
    const int32_t row = dtbMethods.CurCell().Row();
    if (row < 0 || row >= dtbMethods.RowCount()) return;
    if (!MethodComputed(static_cast<int16_t>(row))) {
      // A method without a value is never returned as 0.
      RowChange();
      return;
    }
    LetEstimateDialogValue(GetDoubleFromString(dtbMethods.Cell(row, kColShown).Text()));
    CloseWith(kEstimateOK);
  } else if (panel.Key == "Cancel") {
    CloseWith(kEstimateCancel);
  } else if (panel.Key == "Help") {
    const int32_t row = dtbMethods.CurCell().Row();
    if (!ProgramHelpFile().empty() && row >= 0 && row < dtbMethods.RowCount())
      ShowHelpTopic(static_cast<int32_t>(GetDoubleFromString(dtbMethods.Cell(row, kColHelpId).Text())));
  }
}

void EstimateWindow::CloseWith(int32_t result) {
  LetEstimateDialogResult(result);
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

void EstimateWindow::Unload() {
  if (unloaded_) return;
  // Closed in any other way than OK or Cancel: that is a Cancel.
  LetEstimateDialogResult(kEstimateCancel);
  unloaded_ = true;
}

}  // namespace varnel
