#include "prediction/modMethodExpert.h"

#include <algorithm>
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/ProjectObjects.h"
#include "model/ResistanceMethodCatalogues.h"
#include "platform/ProgramHelp.h"
#include "prediction/ComputedMethods.h"

namespace varnel {

namespace {

constexpr int16_t kKeyEscape = 27;
constexpr int32_t kMethodColumns = 7;
constexpr int32_t kParamColumns = 4;
constexpr int32_t kButtonWidth = 1125;
constexpr int32_t kButtonGap = 90;

MethodExpertHelpHook gHelpHook;

void DefaultHelp(int32_t helpContextId) {
  if (!ProgramHelpFile().empty()) ShowHelpTopic(helpContextId);
}

StatusBarPanel MakePanel(const char* key, const char* text, int32_t width) {
  StatusBarPanel panel;
  panel.Key = key;
  panel.Text = text;
  panel.Width = width;
  panel.Bevel = *text ? kBevelRaised : kBevelNone;
  return panel;
}

}  // namespace

ColorRef RatingColor(int16_t rating) {
  switch (rating) {
    case 6: return kRatingBestColor;
    case 5: return kRatingGoodColor;
    case 4: return kRatingFairColor;
    default: return kRatingPoorColor;
  }
}

void SetMethodExpertHelpHook(MethodExpertHelpHook hook) { gHelpHook = std::move(hook); }

MethodExpertWindow::MethodExpertWindow(ProjectObjects& set, int32_t mode, int16_t presetIndex)
    : dtbMethods("dtbMethods", 0, kMethodColumns),
      dtbParams("dtbParams", 0, kParamColumns),
      set_(set),
      mode_(mode),
      methodIndex_(presetIndex) {
  const MethodExpertLayout layout = Layout();
  dtbMethods.LetWidth(layout.methods.width);
  dtbMethods.LetHeight(layout.methods.height);
  dtbParams.LetWidth(layout.params.width);
  dtbParams.LetHeight(layout.params.height);
  // Both tables are lists to read: nothing typed, pasted or chosen edits them.
  for (DataGrid* table : {&dtbMethods, &dtbParams}) {
    table->LetNewCellsLocked(true);
    for (int32_t c = 0; c < table->ColumnCount(); ++c) table->Column(c).LetEditState(kEditStateReadOnly);
  }
  static constexpr const char* kHeadings[] = {"Method", "Speed", "Hull", "Details"};
  for (int32_t c = kColMethod; c <= kColDetails; ++c) dtbMethods.Column(c).LetHeading(kHeadings[c]);
  for (int32_t c = kColHelpId; c <= kColPosition; ++c) dtbMethods.Column(c).LetHidden(true);
  dtbParams.Column(0).LetHeading(" Parameters");
  dtbMethods.AddEvents(this);

  staMenuBar.Height = kStripHeight;
  const int32_t lead = kInnerWidth - 3 * kButtonWidth - 2 * kButtonGap - kSpacing;
  staMenuBar.panels = {MakePanel("Spacer1", "", lead),          MakePanel("OK", "OK", kButtonWidth),
                       MakePanel("Spacer2", "", kButtonGap),    MakePanel("Cancel", "Cancel", kButtonWidth),
                       MakePanel("Spacer3", "", kButtonGap),    MakePanel("Help", "Help", kButtonWidth)};
}

MethodExpertWindow::~MethodExpertWindow() { dtbMethods.RemoveEvents(this); }

MethodExpertLayout MethodExpertWindow::Layout(int32_t innerWidth, int32_t methodsWidth) {
  constexpr int32_t S = kSpacing;
  MethodExpertLayout l;
  l.innerWidth = innerWidth;
  l.methods = {S, S, methodsWidth, kMethodsHeight};
  l.legend = {S, l.methods.bottom() + S, methodsWidth, kLegendHeight};
  const int32_t paramsLeft = l.methods.right() + S;
  l.params = {paramsLeft, S, innerWidth - paramsLeft - S, l.legend.bottom() - S};
  l.notes = {S, l.legend.bottom() + S, innerWidth - 2 * S, kNotesHeight};
  // The height rule: the tables, the notes, three gaps and the strip with its pads.
  l.innerHeight = l.params.height + 3 * S + kNotesHeight + kPadTopHeight + kStripHeight + kPadBottomHeight;
  l.padBottom = {0, l.innerHeight - kPadBottomHeight, innerWidth, kPadBottomHeight};
  l.strip = {0, l.padBottom.top - kStripHeight, innerWidth, kStripHeight};
  l.padTop = {0, l.strip.top - kPadTopHeight, innerWidth, kPadTopHeight};
  return l;
}

MethodExpertLayout MethodExpertWindow::FittedLayout() {
  EnsureLoaded();
  int32_t columns = 0;
  for (int32_t c = 0; c < dtbMethods.ColumnCount(); ++c)
    if (!dtbMethods.Column(c).Hidden()) columns += dtbMethods.Column(c).Width();
  // The border and the vertical scroll bar the table always has, as the
  // column shares leave room for them.
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  const auto chrome = static_cast<int32_t>(std::lround(m.twipsPerPixelX * (m.verticalScrollWidth + m.borderWidth)));
  const int32_t extra = std::max(0, columns + chrome - kMethodsWidth);
  return Layout(kInnerWidth + extra, kMethodsWidth + extra);
}

void MethodExpertWindow::EnsureLoaded() {
  if (!loaded_) Load();
}

void MethodExpertWindow::Load(const DataTableTheme& theme) {
  if (loaded_) return;
  loaded_ = true;
  // Parameter, range, value and remark take 30, 35, 15 and 20 % of the
  // parameters table; the method takes two fifths of the methods table,
  // each status a fifth. Neither table scrolls sideways.
  const auto share = [](DataGrid& table, std::initializer_list<int32_t> weights) {
    int32_t c = 0;
    for (const int32_t weight : weights) table.Column(c++).LetWidth(weight);
    int16_t count = static_cast<int16_t>(weights.size());
    table.LetHorizontalScrollBar(kScrollBarsNever);
    SetDataTableSpacing(table, count);
  };
  dtbMethods.LetVerticalScrollBar(kScrollBarsAlways);
  share(dtbParams, {30, 35, 15, 20});
  share(dtbMethods, {2, 1, 1, 1});
  // The method and parameter names are shown whole (after the shares, which
  // are taken from the widths set).
  dtbMethods.Column(kColMethod).LetFitsText(true);
  dtbParams.Column(0).LetFitsText(true);
  if (dtbMethods.RowCount() > 0) dtbMethods.CurCell().LetColumn(kColMethod);
  staMenuBar.FontName = theme.interfaceFontName;
  staMenuBar.FontSize = theme.interfaceFontSize;
  for (DataGrid* table : {&dtbMethods, &dtbParams}) SetDataTableAppearance(*table, theme);
}

void MethodExpertWindow::SetMethodCount(int16_t Count) {
  EnsureLoaded();
  if (Count < 0) RaiseError(kErrInvalidProcedureCall, "frmMethodExpert");
  dtbMethods.LetRowCount(Count);
  notAvailable_.assign(static_cast<size_t>(Count), false);
}

void MethodExpertWindow::SetMethodRow(int16_t Row, std::string_view label, std::string_view speedStatus,
                                      std::string_view hullStatus, std::string_view detailsStatus,
                                      int32_t helpContextId, int32_t methodCheckId, int16_t position) {
  EnsureLoaded();
  dtbMethods.Cell(Row, kColMethod).LetText(label);
  dtbMethods.Cell(Row, kColSpeed).LetText(speedStatus);
  dtbMethods.Cell(Row, kColHull).LetText(hullStatus);
  dtbMethods.Cell(Row, kColDetails).LetText(detailsStatus);
  dtbMethods.Cell(Row, kColHelpId).LetText(std::to_string(helpContextId));
  dtbMethods.Cell(Row, kColCheckId).LetText(std::to_string(methodCheckId));
  dtbMethods.Cell(Row, kColPosition).LetText(std::to_string(position));
}

void MethodExpertWindow::MarkMethodNotAvailable(int16_t Row) {
  EnsureLoaded();
  dtbMethods.Cell(Row, kColDetails).LetText(kNotAvailableStatus);
  dtbMethods.Cell(Row, kColMethod).LetForeColor(kNotAvailableColor);
  if (static_cast<size_t>(Row) < notAvailable_.size()) notAvailable_[static_cast<size_t>(Row)] = true;
}

bool MethodExpertWindow::MethodNotAvailable(int32_t row) const {
  return row >= 0 && static_cast<size_t>(row) < notAvailable_.size() && notAvailable_[static_cast<size_t>(row)];
}

void MethodExpertWindow::SetParameterCount(int16_t Count) {
  EnsureLoaded();
  if (Count < 0) RaiseError(kErrInvalidProcedureCall, "frmMethodExpert");
  dtbParams.LetRowCount(Count);
}

void MethodExpertWindow::SetParameterLabelOnly(int16_t Row, std::string_view Text) {
  EnsureLoaded();
  dtbParams.Cell(Row, 0).LetText(Text);
  for (int32_t c = 1; c < kParamColumns; ++c) dtbParams.Cell(Row, c).LetText("");
}

int32_t MethodExpertWindow::CellNumber(int32_t row, int32_t column) {
  return static_cast<int32_t>(GetDoubleFromString(dtbMethods.Cell(row, column).Text()));
}

void MethodExpertWindow::Activate() {
  EnsureLoaded();
  for (int32_t r = 0; r < dtbMethods.RowCount(); ++r) {
    if (CellNumber(r, kColPosition) != methodIndex_) continue;
    if (dtbMethods.CurCell().Row() == r)
      RowChange();
    else
      dtbMethods.CurCell().LetRow(r);  // the move runs the row change
    break;
  }
  selectedRow_ = dtbMethods.CurCell().Row();
  Notify();
}

void MethodExpertWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t) {
  // Whole rows only: column 0 stays current whatever cell was clicked. The
  // move back raises this notification again, with the row unchanged.
  if (grid.CurCell().Column() != kColMethod) {
    grid.CurCell().CancelEdit();
    grid.CurCell().LetColumn(kColMethod);
  }
  if (grid.CurCell().Row() != previousRow) RowChange();
}

void MethodExpertWindow::RowChange() {
  const int32_t row = dtbMethods.CurCell().Row();
  if (row < 0 || row >= dtbMethods.RowCount()) return;
  helpContextId_ = CellNumber(row, kColHelpId);
  std::vector<ParameterCheckRow> rows;
  CheckStatus speed = CheckStatus::OK, params = CheckStatus::OK, notesStatus = CheckStatus::OK;
  std::string notes;
  const int32_t checkId = CellNumber(row, kColCheckId);
  RunStep("checking the method for Method Expert", [&] {
    CheckMethodParameters(set_, mode_, checkId, rows, speed, params, notesStatus, notes, true);
  });
  FillParameterCheckTable(rows, dtbParams);
  if (MethodNotAvailable(row))
    notes_ = notes.empty() ? std::string(kNotAvailableNotes) : std::string(kNotAvailableNotes) + " " + notes;
  else
    notes_ = notes.empty() ? std::string(kDefaultNotes) : notes;
  selectedRow_ = row;
  Notify();
}

void MethodExpertWindow::KeyPress(DataGrid&, int16_t& key) {
  // Escape closes the window as its close box does.
  if (key == kKeyEscape) {
    key = 0;
    if (closeRequested_) closeRequested_();
  }
}

void MethodExpertWindow::PanelClick(int32_t number) {
  if (unloaded_ || number < 1 || number > static_cast<int32_t>(staMenuBar.panels.size())) return;
  StatusBarPanel& panel = staMenuBar.Panel(number);
  AnimateStatusBarPanelClick(panel);
  if (panel.Key == "OK") {
    const int32_t row = dtbMethods.CurCell().Row();
    if (row < 0 || row >= dtbMethods.RowCount()) return;
    methodIndex_ = static_cast<int16_t>(CellNumber(row, kColPosition));
    result_ = kMethodExpertOK;
  } else if (panel.Key == "Cancel") {
    result_ = kMethodExpertCancel;
  } else {
    if (panel.Key == "Help") ShowHelp();
    return;
  }
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

void MethodExpertWindow::ShowHelp() {
  const int32_t row = dtbMethods.CurCell().Row();
  if (row < 0 || row >= dtbMethods.RowCount()) return;
  const int32_t topic = CellNumber(row, kColHelpId);
  // A failure to open help is ignored: the window goes on.
  try {
    if (gHelpHook)
      gHelpHook(topic);
    else
      DefaultHelp(topic);
  } catch (...) {
  }
}

void MethodExpertWindow::Unload() { unloaded_ = true; }

void MethodExpertWindow::Notify() {
  if (changed_) changed_();
}

// ---- The evaluations --------------------------------------------------------------

namespace {

// Rates every position of a catalogue (each check its own step of the error
// trap) and lists the methods best first, keeping the catalogue's order
// among equals. The methods the program computes come first; the others
// follow in the same order, marked not available.
void EvaluateCatalogue(MethodExpertWindow& window, const char* location, MethodCatalogue catalogue,
                       const std::vector<std::string>& labels, int32_t (*checkIdOf)(int32_t position)) {
  ErrorTrap trap(location);
  const auto count = static_cast<int16_t>(labels.size());
  if (!trap.Run([&] { window.SetMethodCount(count); })) return;
  std::vector<int16_t> rating(labels.size(), 0);
  std::vector<CheckStatus> speed(labels.size(), CheckStatus::OK);
  std::vector<CheckStatus> params(labels.size(), CheckStatus::OK);
  std::vector<CheckStatus> notesStatus(labels.size(), CheckStatus::OK);
  std::vector<ParameterCheckRow> rows;
  std::string notes;
  for (int16_t p = 0; p < count; ++p) {
    const int32_t id = checkIdOf(p);
    if (!trap.Run([&] {
          notes.clear();
          rating[p] = CheckMethodParameters(window.Set(), window.Mode(), id, rows, speed[p], params[p],
                                            notesStatus[p], notes, true);
        }))
      return;
  }
  int16_t row = 0;
  for (const bool computed : {true, false}) {
    for (int16_t k = 6; k >= 0; --k) {
      for (int16_t p = 0; p < count; ++p) {
        if (rating[p] != k || MethodComputed(catalogue, p) != computed) continue;
        const int32_t id = checkIdOf(p);
        if (!trap.Run([&] {
              window.SetMethodRow(row, labels[p], GetCheckStatusText(speed[p]), GetCheckStatusText(params[p]),
                                  GetCheckStatusText(notesStatus[p]), GetMethodHelpContextID(id), id, p);
              window.dtbMethods.Cell(row, MethodExpertWindow::kColMethod).LetForeColor(RatingColor(k));
              if (!computed) window.MarkMethodNotAvailable(row);
            }))
          return;
        ++row;
      }
    }
  }
}

int32_t AppendageId(int32_t position) { return AppendageMethodCheckIDs()[static_cast<size_t>(position)]; }
int32_t WindId(int32_t position) { return WindMethodCheckIDs()[static_cast<size_t>(position)]; }
int32_t SeasId(int32_t position) { return SeasMethodCheckIDs()[static_cast<size_t>(position)]; }
int32_t ChannelId(int32_t position) { return ChannelMethodCheckIDs()[static_cast<size_t>(position)]; }

}  // namespace

void EvaluateHullMethods(MethodExpertWindow& window) {
  EvaluateCatalogue(window, "evaluating hull methods for Method Expert", MethodCatalogue::BareHull,
                    BareHullMethodCatalogue().labels, GetHullMethodCheckID);
}

void EvaluateAppendageMethods(MethodExpertWindow& window) {
  EvaluateCatalogue(window, "evaluating appendage methods for Method Expert", MethodCatalogue::Appendage,
                    AppendageMethodCatalogue().labels, AppendageId);
}

void EvaluateWindMethods(MethodExpertWindow& window) {
  EvaluateCatalogue(window, "evaluating wind methods for Method Expert", MethodCatalogue::Wind,
                    WindMethodCatalogue().labels, WindId);
}

void EvaluateSeasMethods(MethodExpertWindow& window) {
  EvaluateCatalogue(window, "evaluating seas methods for Method Expert", MethodCatalogue::Seas,
                    SeasMethodCatalogue().labels, SeasId);
}

void EvaluateChannelMethods(MethodExpertWindow& window) {
  EvaluateCatalogue(window, "evaluating channel methods for Method Expert", MethodCatalogue::Channel,
                    ChannelMethodCatalogue().labels, ChannelId);
}

void EvaluateInteractionMethods(MethodExpertWindow& window) {
  const char* location = "evaluating propulsive interaction methods for Method Expert";
  std::vector<std::string> labels;
  if (!RunStep(location, [&] {
        for (int32_t i = 0; i < kInteractionMethodCount; ++i)
          labels.push_back(window.Set().propulsion->PropulsionInteractionMethodLabel(i));
      }))
    return;
  EvaluateCatalogue(window, location, MethodCatalogue::Interaction, labels, GetInteractionMethodCheckID);
}

std::function<std::string(int32_t, DataGrid&)> MakeEstimateMethodCheck(ProjectObjects& set,
                                                                      std::function<int32_t()> mode) {
  return [&set, mode = std::move(mode)](int32_t methodCheckId, DataGrid& parameters) {
    std::vector<ParameterCheckRow> rows;
    CheckStatus speed = CheckStatus::OK, params = CheckStatus::OK, notesStatus = CheckStatus::OK;
    std::string notes;
    RunStep("checking the method for the estimate window", [&] {
      CheckMethodParameters(set, mode ? mode() : kCheckModeResistance, methodCheckId, rows, speed, params,
                            notesStatus, notes, false);
    });
    FillParameterCheckTable(rows, parameters);
    return notes;
  };
}

}  // namespace varnel
