#include "ui/CustomGraphOptionsWindow.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectEngine.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVProject.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "platform/AsciiText.h"
#include "platform/modMVDataTable.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/FileDialogService.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/DialogTables.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

constexpr int32_t kWaterjet = 3;
constexpr const char* kSwitch[] = {"Off", "On"};
constexpr const char* kLegendPositions[] = {"Top right", "Top left", "Bottom right", "Bottom left"};

// The x and y codes a preset sets; "Custom" keeps the codes.
bool PresetCodes(const std::string& key, int16_t& x, int16_t& y) {
  static const std::map<std::string, std::pair<int16_t, int16_t>> kCodes = {
      {"SPEED:RBARE", {0, 14}},         {"SPEED:RTOTAL", {0, 21}},          {"SPEED:PETOTAL", {0, 23}},
      {"[Confidence: RBARE]", {0, 14}}, {"[ITTC-78 coefs]", {4, 10}},       {"SPEED:EFFO", {0, 12}},
      {"SPEED:PSPROP", {0, 20}},        {"SPEED:PBPROP", {0, 9}},           {"SPEED:RPMENG", {0, 8}},
      {"[Engine load]", {8, 9}},        {"[Towpull]", {0, 15}},             {"[Confidence: PBTOTAL]", {0, 22}},
      {"[Confidence: EFFO]", {0, 12}},  {"[Propeller coefs]", {34, 35}},    {"[Pitch map]", {8, 9}},
      {"[Waterjet]", {0, 15}},
  };
  const auto found = kCodes.find(key);
  if (found == kCodes.end()) return false;
  x = found->second.first;
  y = found->second.second;
  return true;
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), AsciiLower);
  return text;
}

std::string StyleList() { return JoinChoices(kSlotLineStyleLabels, 5); }
std::string StyleText(int32_t style) { return style >= 0 && style < 5 ? kSlotLineStyleLabels[style] : ""; }
std::string SwitchText(int32_t on) { return on == 1 ? "On" : "Off"; }

int32_t SlotOfRow(int32_t row) { return (row - CustomGraphOptionsWindow::kRowFile1) / 2 + 1; }

}  // namespace

CustomGraphOptionsWindow::CustomGraphOptionsWindow(GraphState& state, clsMVCoordinateGraph& multipleGraph,
                                                   const ProjectObjects& project, int32_t mode,
                                                   CustomGraphOptionsCalls calls)
    : state_(state), graph_(multipleGraph), project_(project), mode_(mode == 1 ? 1 : 0), calls_(std::move(calls)) {
  const InterfaceThemeState& theme = InterfaceTheme();
  staMenuBar.panels = {{"Spacer1", "", false, kBevelNone, 3300},
                       {"OK", "OK", true, kBevelRaised, 1200},
                       {"Spacer2", "", false, kBevelNone, 120},
                       {"Cancel", "Cancel", true, kBevelRaised, 1200}};
  staMenuBar.FontName = theme.interfaceFontName;
  staMenuBar.FontSize = theme.interfaceFontSize;
  dtbGraphData.LetHeadingsVisible(false);
  dtbGraphData.LetWidth(kInnerWidth - 2 * 120);
  dtbGraphData.Column(0).LetWidth(1700);
  dtbGraphData.Column(0).LetFitsText(true);
  dtbGraphData.Column(1).LetWidth(700);
  dtbGraphData.Column(2).LetWidth(kInnerWidth - 2 * 120 - 2400 - 60);
  SetDialogTableAppearance(dtbGraphData, theme.readOnlyBackColor);
  FitDialogTable(dtbGraphData, true);

  backup_.selection = Selection();
  backup_.legendEnabled = graph_.IsLegendEnabled();
  backup_.legendPosition = graph_.GetLegendPosition();
  const CustomGraphSlotSettings& slots = Slots();
  backup_.compareFilesOn = slots.CompareFilesOn;
  backup_.slotFile = slots.SlotFile;
  backup_.slotLineOn = slots.SlotLineOn;
  backup_.slotMarkersOn = slots.SlotMarkersOn;
  backup_.slotLineStyle = slots.SlotLineStyle;
  dtbGraphData.AddEvents(this);
}

CustomGraphOptionsWindow::~CustomGraphOptionsWindow() { dtbGraphData.RemoveEvents(this); }

int32_t CustomGraphOptionsWindow::ClientHeight() const {
  return dtbGraphData.Height() + 2 * 120 + 2 * kPadHeight + staMenuBar.Height;
}

int32_t CustomGraphOptionsWindow::PropulsorCalcType() const { return project_.propulsion->PropulsorCalcType(); }

bool CustomGraphOptionsWindow::SpecialPreset() const {
  const int16_t preset = state_.MultipleGraphSelection[static_cast<size_t>(mode_)].Preset;
  return mode_ == 0 ? preset >= 4 : preset >= 5;
}

void CustomGraphOptionsWindow::Activate() {
  dtbGraphData.LetBackColor(InterfaceTheme().windowBackColor);
  if (!state_.OverlaysLoaded) {
    graph_.SetLegendData(0, "[" + project_.project->FileName() + "]", "", -1, -1);
    for (int16_t n = 1; n <= 4; ++n) SetCompareSlotLegend(state_, graph_, mode_, n, "");
    for (CustomGraphSlotSettings& slots : state_.CustomGraphSlots) {
      slots.SlotOn[0] = 1;
      slots.SlotLineOn[0] = 1;
      slots.CompareFilesOn = 0;
    }
  }
  RefreshAllRows();
  dtbGraphData.CurCell().LetRow(kRowPresets);
  dtbGraphData.CurCell().LetColumn(2);
}

void CustomGraphOptionsWindow::RefreshAllRows() {
  DataGrid& t = dtbGraphData;
  GraphSelection& sel = Selection();
  CustomGraphSlotSettings& slots = Slots();
  const int32_t calcType = PropulsorCalcType();
  const bool waterjet = mode_ == 1 && calcType == kWaterjet;
  const auto empty = [&t](int32_t row, int32_t column) {
    WriteValueCell(t, row, column, "", "", 1);
    t.Cell(row, column).LetBackColor(InterfaceTheme().windowBackColor);
  };

  WriteGroupRow(t, kRowLayout, "Layout");

  // Presets, then the variables; a special preset keeps the compare files off.
  WriteCaptionCell(t, kRowPresets, "Presets:");
  empty(kRowPresets, 1);
  WriteValueCell(t, kRowPresets, 2, CustomGraphPresetKey(mode_, calcType, sel.Preset),
                 CustomGraphPresetList(mode_, slots.CompareFilesOn,
                                       project_.ittc78Expansion->HullHydrodynamicType(), calcType),
                 0);
  if ((mode_ == 0 && sel.Preset >= 4) || (mode_ == 1 && !waterjet && sel.Preset >= 5)) {
    slots.CompareFilesOn = 0;
    graph_.SetGraphConfiguration(1, 1);
  }
  if (mode_ == 1 && sel.Preset == 9) {
    slots.CompareFilesOn = 0;
    graph_.SetGraphConfiguration(0, 1);
  }
  const int32_t symbolCount = mode_ == 0 ? (project_.resistance->HullDragTechnique() == 1 ? 28 : 27)
                                         : (project_.propulsion->PropulsionInteractionTechnique() == 1 ? 49 : 46);
  std::string symbols;
  for (int32_t code = 0; code < symbolCount; ++code) {
    std::string symbol = mode_ == 0 ? GetResistanceParamSymbol(code) : GetPropulsionParamSymbol(code);
    if (code > 0) {
      for (size_t at = symbol.find("\r\n"); at != std::string::npos; at = symbol.find("\r\n")) {
        symbol.replace(at, 2, " ");
      }
      symbols += '\t';
    }
    symbols += symbol;
  }
  const bool fixedCodes = sel.Preset != 0;
  for (const int32_t row : {kRowX, kRowY}) {
    WriteCaptionCell(t, row, row == kRowX ? "X axis data:" : "Y axis data:", fixedCodes);
    empty(row, 1);
    const int32_t code = row == kRowX ? sel.XCode : sel.YCode;
    const std::string text = mode_ == 0 ? GetResistanceParamSymbol(code) : GetPropulsionParamSymbol(code);
    WriteValueCell(t, row, 2, text, fixedCodes ? "" : symbols, fixedCodes ? 2 : 0);
  }

  // The legend.
  WriteCaptionCell(t, kRowLegend, "Legend:");
  const bool legendFixed =
      (mode_ == 0 && sel.Preset == 4) || (mode_ == 1 && ((waterjet && sel.Preset == 5) || sel.Preset == 7));
  WriteValueCell(t, kRowLegend, 1, SwitchText(graph_.IsLegendEnabled() ? 1 : 0),
                 legendFixed ? "" : JoinChoices(kSwitch, 2), legendFixed ? 2 : 0);
  RefreshLegendValue();

  // Compare files and the active job.
  WriteGroupRow(t, kRowCompare, "Compare files");
  if (SpecialPreset()) {
    WriteValueCell(t, kRowCompare, 1, "Off", "", 1);
    t.Cell(kRowCompare, 1).LetBackColor(InterfaceTheme().headingBackColor);
  } else {
    WriteValueCell(t, kRowCompare, 1, SwitchText(slots.CompareFilesOn), JoinChoices(kSwitch, 2), 0);
  }
  const bool compare = slots.CompareFilesOn == 1;
  WriteCaptionCell(t, kRowActiveJob, "Active job:", !compare);
  WriteValueCell(t, kRowActiveJob, 1, compare ? SwitchText(slots.SlotOn[0]) : "Off",
                 compare ? JoinChoices(kSwitch, 2) : "", compare ? 0 : 1);
  empty(kRowActiveJob, 2);

  for (int32_t n = 1; n <= 4; ++n) {
    const size_t s = static_cast<size_t>(n);
    const int32_t row = kRowFile1 + 2 * (n - 1);
    WriteCaptionCell(t, row, "File " + std::to_string(n) + ":", !compare);
    if (!compare) {
      WriteValueCell(t, row, 1, "Off", "", 1);
      slots.SlotLineOn[s] = slots.SlotMarkersOn[s] = 0;
    } else {
      WriteValueCell(t, row, 1, SwitchText(slots.SlotOn[s]), JoinChoices(kSwitch, 2), 0);
      if (slots.SlotLineOn[s] != 1) slots.SlotLineOn[s] = slots.SlotMarkersOn[s] = 0;
    }
    std::string name = GetFileNameFromPath(slots.SlotFile[s]);
    const std::string lower = LowerCase(name);
    if (lower.find(".mvvl") == std::string::npos && lower.find(".vl5") == std::string::npos) {
      name.clear();
      SetCompareSlotLegend(state_, graph_, mode_, static_cast<int16_t>(n), "");
      slots.SlotLineStyle[s] = 0;
    }
    if (compare && slots.SlotOn[s] == 1) {
      WriteValueCell(t, row, 2, name, "...", 0);
    } else if (compare) {
      // Shown read-only, but its button still picks a file (which switches the slot on).
      WriteValueCell(t, row, 2, "", "...", 2);
      t.Cell(row, 2).LetLocked(false);
    } else {
      WriteValueCell(t, row, 2, "", "", 1);
    }
  }

  // The line styles of the active job and of the compare files.
  const bool spline = sel.Preset == 5;
  WriteCaptionCell(t, kRowLineStyle, "Line style:", spline);
  empty(kRowLineStyle, 1);
  if (spline) {
    WriteValueCell(t, kRowLineStyle, 2, "Spline", "", 2);
  } else if (compare && slots.SlotOn[0] != 1) {
    WriteValueCell(t, kRowLineStyle, 2, "", "", 1);
  } else {
    WriteValueCell(t, kRowLineStyle, 2, StyleText(slots.SlotLineStyle[0]), StyleList(), 0);
  }
  state_.SetCustomGraphType(mode_, 0, -1);
  for (int32_t n = 1; n <= 4; ++n) {
    const size_t s = static_cast<size_t>(n);
    const int32_t row = kRowFile1 + 2 * (n - 1) + 1;
    WriteCaptionCell(t, row, "  Line style:", !compare);
    empty(row, 1);
    if (slots.SlotOn[s] == 1 && slots.CompareFilesOn != 0) {
      WriteValueCell(t, row, 2, StyleText(slots.SlotLineStyle[s]), StyleList(), 0);
    } else {
      WriteValueCell(t, row, 2, "", "", 1);
    }
    state_.SetCustomGraphType(mode_, static_cast<int16_t>(n), -1);
  }
}

void CustomGraphOptionsWindow::RefreshLegendValue() {
  const int32_t position = graph_.GetLegendPosition();
  const std::string text = position >= 0 && position < 4 ? kLegendPositions[position] : "";
  if (graph_.IsLegendEnabled()) {
    WriteValueCell(dtbGraphData, kRowLegend, 2, text, JoinChoices(kLegendPositions, 4), 0);
  } else {
    WriteValueCell(dtbGraphData, kRowLegend, 2, "", "", 1);
  }
}

int32_t CustomGraphOptionsWindow::PanelNumber(const std::string& key) const { return PanelNumberOfKey(staMenuBar, key); }

void CustomGraphOptionsWindow::PanelClick(int32_t number) {
  dtbGraphData.CurCell().EndEdit();
  StatusBarPanel& panel = staMenuBar.Panel(number);
  if (panel.Enabled) AnimateStatusBarPanelClick(panel);
  if (panel.Key == "OK") {
    std::vector<CompareFileFault> faults;
    for (int16_t slot = 1; slot <= 4; ++slot) {
      if (!calls_.addOverlay) continue;
      if (std::optional<CompareFileFault> file = calls_.addOverlay(slot)) faults.push_back(std::move(*file));
    }
    state_.OverlaysLoaded = true;
    if (state_.GraphKind[static_cast<size_t>(mode_)] == 1) {
      if (calls_.showCustomGraph) calls_.showCustomGraph();
    } else if (calls_.showStandardGraph) {
      calls_.showStandardGraph();
    }
    Unload();
    ShowCompareFileFaults(faults);
  } else if (panel.Key == "Cancel") {
    Cancel();
  }
}

void CustomGraphOptionsWindow::Close() { Cancel(); }

void CustomGraphOptionsWindow::Cancel() {
  if (unloaded_) return;
  Selection() = backup_.selection;
  graph_.SetGraphConfiguration(backup_.legendEnabled, backup_.legendPosition);
  CustomGraphSlotSettings& slots = Slots();
  slots.CompareFilesOn = backup_.compareFilesOn;
  for (int16_t s = 0; s < 5; ++s) {
    const size_t i = static_cast<size_t>(s);
    slots.SlotFile[i] = backup_.slotFile[i];
    slots.SlotLineOn[i] = backup_.slotLineOn[i];
    slots.SlotMarkersOn[i] = backup_.slotMarkersOn[i];
    slots.SlotLineStyle[i] = backup_.slotLineStyle[i];
    state_.SetCustomGraphType(mode_, s, -1);
  }
  Unload();
}

void CustomGraphOptionsWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

void CustomGraphOptionsWindow::SelectPreset(int32_t index, bool& cancel) {
  const std::string key = CustomGraphPresetKey(mode_, PropulsorCalcType(), index);
  if (mode_ == 1 && key == "[Engine load]") {
    if (!ProjectHasEngine(project_)) {
      ShowMessage("Engine Load", "Engine Load plot requires an engine component. Define an Engine file in the "
                  "Propulsion data.", MessageButtons::Ok, MessageIcon::Information);
      cancel = true;
      return;
    }
  }
  GraphSelection& sel = Selection();
  sel.Preset = static_cast<int16_t>(index);
  PresetCodes(key, sel.XCode, sel.YCode);
  if (key == "[Propeller coefs]") graph_.SetGraphConfiguration(0, 1);
  RefreshAllRows();
}

void CustomGraphOptionsWindow::ListSelect(DataGrid& grid, int32_t index, const std::string&, bool& cancel) {
  const int32_t row = grid.CurCell().Row();
  const int32_t column = grid.CurCell().Column();
  CustomGraphSlotSettings& slots = Slots();
  bool refused = false;
  RunStep("processing Multi Graph parameters table list selection", [&] {
    if (row == kRowPresets) {
      SelectPreset(index, cancel);
      refused = cancel;
    } else if (row == kRowX) {
      Selection().XCode = static_cast<int16_t>(index);
    } else if (row == kRowY) {
      Selection().YCode = static_cast<int16_t>(index);
    } else if (row == kRowLineStyle) {
      slots.SlotLineStyle[0] = index;
      state_.SetCustomGraphType(mode_, 0, -1);
    } else if (row > kRowFile1 && (row - kRowFile1) % 2 == 1) {
      const int32_t n = SlotOfRow(row);
      slots.SlotLineStyle[static_cast<size_t>(n)] = index;
      state_.SetCustomGraphType(mode_, static_cast<int16_t>(n), -1);
    } else if (row == kRowLegend && column == 1) {
      graph_.SetGraphConfiguration(index, 1);
      RefreshLegendValue();
    } else if (row == kRowLegend && column == 2) {
      graph_.SetGraphConfiguration(graph_.IsLegendEnabled(), index);
    } else if (row == kRowCompare) {
      slots.CompareFilesOn = index;
      RefreshAllRows();
    } else if (row == kRowActiveJob) {
      slots.SlotOn[0] = index;
      RefreshAllRows();
    } else if (row >= kRowFile1) {
      slots.SlotOn[static_cast<size_t>(SlotOfRow(row))] = index;
      RefreshAllRows();
    }
  });
  if (!refused && calls_.markResultsStale) calls_.markResultsStale();
}

void CustomGraphOptionsWindow::CellButtonClick(DataGrid&, int32_t row, int32_t) {
  RunStep("processing Graph Options parameters table cell button", [&] {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "Open file...";
    request.filters = {{"Marivolta Varnel (*.mvvl)", "*.mvvl"}, {"Varnel v5  (*.vl5)", "*.vl5"}};
    const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
    if (!answer.accepted || answer.path.empty()) return;
    if (row >= kRowFile1 && (row - kRowFile1) % 2 == 0) {
      const int32_t n = SlotOfRow(row);
      const size_t s = static_cast<size_t>(n);
      CustomGraphSlotSettings& slots = Slots();
      SetCompareSlotLegend(state_, graph_, mode_, static_cast<int16_t>(n), GetFileNameFromPath(answer.path));
      slots.SlotFile[s] = answer.path;
      slots.SlotOn[s] = 1;
      slots.SlotLineStyle[s] = 0;
      slots.SlotLineType[s] = 0;
      slots.SlotLineOn[s] = 1;
      slots.SlotMarkersOn[s] = 1;
    }
    RefreshAllRows();
  });
}

// The table holds no number: below its group heading (locked) every row is
// a list or a file button, which take no key.
void CustomGraphOptionsWindow::KeyPress(DataGrid& grid, int16_t& key) {
  if (grid.CurCell().Row() >= kRowPresets) key = 0;
}

void CustomGraphOptionsWindow::EditKeyPress(DataGrid& grid, int16_t& key) { KeyPress(grid, key); }

void CustomGraphOptionsWindow::Paste(DataGrid& grid, bool& cancel) { PasteFirstFieldOnly(grid, cancel); }

void CustomGraphOptionsWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  if (grid.CurCell().Column() == 0) {
    grid.CurCell().LetColumn(1);
    return;
  }
  MoveToNextEditableCell(grid, previousRow, previousColumn);
}

}  // namespace varnel
