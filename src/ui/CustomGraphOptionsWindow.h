// The " Custom graph options" window's logic: one table composing the custom
// graph of a mode (a preset or free x and y variables, the active job's line
// style, the legend, and up to four compare files with their switches and
// line styles) above the buttons OK and Cancel. It works on the graph state
// and the mode's custom graph object at once; OK reads the compare files,
// has the main window redraw and names the compare files it left out or drew with values lost, Cancel (and the close box) put back what the
// window changed. frmCustomGraphOptions shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "graphs/GraphState.h"
#include "model/ProjectObjects.h"
#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "ui/GraphOverlays.h"

namespace varnel {

// What the window asks of the program.
struct CustomGraphOptionsCalls {
  std::function<void()> markResultsStale;         // a list choice: resistance results stale
  // OK: compare file of slot 1 to 4; the file when it was left out or drawn with values lost.
  std::function<std::optional<CompareFileFault>(int16_t slot)> addOverlay;
  std::function<void()> showCustomGraph;          // OK with the custom graph shown
  std::function<void()> showStandardGraph;        // OK with the standard graph shown
};

class CustomGraphOptionsWindow final : private DataGridEvents {
 public:
  static constexpr int32_t kInnerWidth = 6300;
  static constexpr int32_t kPadHeight = 75;
  enum Row : int32_t {
    kRowLayout = 0, kRowPresets = 1, kRowX = 2, kRowY = 3, kRowLineStyle = 4, kRowLegend = 5,
    kRowCompare = 6, kRowActiveJob = 7, kRowFile1 = 8
  };

  // The window's load for `mode` (0 resistance, 1 propulsion): takes the
  // backup Cancel restores.
  CustomGraphOptionsWindow(GraphState& state, clsMVCoordinateGraph& multipleGraph, const ProjectObjects& project,
                           int32_t mode, CustomGraphOptionsCalls calls);
  ~CustomGraphOptionsWindow() override;
  CustomGraphOptionsWindow(const CustomGraphOptionsWindow&) = delete;
  CustomGraphOptionsWindow& operator=(const CustomGraphOptionsWindow&) = delete;

  DataGrid dtbGraphData{"dtbGraphData", 16, 3};
  StatusBarStrip staMenuBar;

  void Activate();
  void RefreshAllRows();
  void PanelClick(int32_t number);
  int32_t PanelNumber(const std::string& key) const;
  // Closing by the close box: the same as Cancel.
  void Close();
  bool Unloaded() const { return unloaded_; }
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  int32_t ClientHeight() const;

 private:
  struct Backup {
    GraphSelection selection;
    int32_t legendEnabled = 0;
    int32_t legendPosition = 0;
    int32_t compareFilesOn = 0;
    std::array<std::string, 5> slotFile{};
    std::array<int32_t, 5> slotLineOn{}, slotMarkersOn{}, slotLineStyle{};
  };

  GraphSelection& Selection() { return state_.MultipleGraphSelection[static_cast<size_t>(mode_)]; }
  CustomGraphSlotSettings& Slots() { return state_.CustomGraphSlots[static_cast<size_t>(mode_)]; }
  int32_t PropulsorCalcType() const;
  bool SpecialPreset() const;
  void SelectPreset(int32_t index, bool& cancel);
  void RefreshLegendValue();
  void Cancel();
  void Unload();
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  void CellButtonClick(DataGrid& grid, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;

  GraphState& state_;
  clsMVCoordinateGraph& graph_;
  const ProjectObjects& project_;
  int32_t mode_;
  CustomGraphOptionsCalls calls_;
  Backup backup_;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
};

}  // namespace varnel
