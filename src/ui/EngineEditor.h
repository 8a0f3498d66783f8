// The "Engine data" window's logic on the grid model: the engine entry
// table, the max-power and defined-load curve tables, the performance graph,
// the engine file and the button strip ("New", "Import", "Export", "OK",
// "Cancel", "Help"). It edits the copy of an engine its caller hands over
// and reports through that copy's UnitsFormReturn (1 accept, 2 not).
// frmMVEngine shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphs/GraphSurface.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "model/clsMVEngine.h"
#include "model/clsMVProject.h"
#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "ui/EngineCurveCells.h"
#include "ui/EngineCurveFollowing.h"

namespace varnel {

// Where the window's parts stand, in twips inside the window.
struct EngineEditorLayout {
  struct Box {
    int32_t left = 0, top = 0, width = 0, height = 0;
  };
  Box entry, maxPower, definedLoad, graph;
  int32_t innerHeight = 0;
};

class EngineEditor final {
 public:
  static constexpr int32_t kInnerWidth = 11220;
  static constexpr int32_t kHelpContext = 1340;
  static constexpr int32_t kTableWidth = 4005;
  static constexpr int32_t kStripHeight = 390;
  static constexpr int32_t kPadTopHeight = 75;
  static constexpr int32_t kPadBottomHeight = 45;
  // The graph colours: the curves, the rated point.
  static constexpr int32_t kCurveColor = 0x8B0000;  // RGB(0, 0, 139)
  static constexpr int32_t kRatedColor = 0x26368B;  // RGB(139, 54, 38)

  // Loads the window: a new engine, project and graph, tables set up and
  // filled, the graph drawn when a picture is set.
  EngineEditor();
  ~EngineEditor();
  EngineEditor(const EngineEditor&) = delete;
  EngineEditor& operator=(const EngineEditor&) = delete;

  DataGrid dtbEngineEntryTable{"dtbEngineEntryTable", 10, 3};
  DataGrid dtbMaxPowerCurveTable{"dtbMaxPowerCurveTable", 10, 3};
  DataGrid dtbDefinedLoadCurveTable{"dtbDefinedLoadCurveTable", 10, 3};
  StatusBarStrip staMenuBar;
  clsMVCoordinateGraph MyGraph;

  // The caller's copies become the window's project and engine.
  void SetSourceData(std::shared_ptr<clsMVProject> project, std::shared_ptr<clsMVEngine> engine);
  clsMVEngine& MyEngine() { return *engine_; }
  clsMVProject& MyProject() { return *project_; }
  bool EngineChanged() const { return engineChanged_; }
  bool UntouchedEngine() const { return untouchedEngine_; }

  // The picture the graph draws on (not owned; nullptr draws nothing).
  void SetPicture(GraphSurface* picture) { picture_ = picture; }
  GraphSurface* Picture() const { return picture_; }

  // The window's activation: tables and graph from the engine.
  void Activate();
  // Positions of the tables and the graph and the window's inner height,
  // with `twipsPerPixelY` the screen's vertical twips per pixel.
  EngineEditorLayout Layout(double twipsPerPixelY);
  // A click on panel `number` (1 for the leftmost); PanelNumber finds a key.
  void PanelClick(int32_t number);
  int32_t PanelNumber(const std::string& key) const;

  // Closing: the changed-data question, then the window goes. OK and Cancel
  // end here too; the title bar comes here directly (result untouched).
  void Unload();
  bool Unloaded() const { return unloaded_; }
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  // The view redraws the picture after each drawing.
  void SetGraphDrawn(std::function<void()> drawn) { graphDrawn_ = std::move(drawn); }

  // ---- Fills (public: the window and its callers refill single tables) ----
  void FillEntryTableEngineParameter(DataGrid& table);
  void FillEntryTableEngineCurve(DataGrid& table);
  void FillEntryTableDefinedLoadCurve(DataGrid& table);
  void CreateEnginePerformanceGraph();
  // The defined-load power at `rpm` (engine units), and that less the
  // parasitic load; 0 for an RPM not above 0 or fewer than two points.
  double GetDefinedLoadCurvePowerFromRPM(double rpm);
  double GetNetDefinedLoadCurvePowerFromRPM(double rpm);

  // ---- Engine file ----
  void ExportEngineFile();
  void ImportEngineFile();

  // Curve stores (sort: settle), public for the tests of the tables.
  void StoreMaxPowerCurveTable(bool sort);
  void StoreDefinedLoadCurveTable(bool sort);

 private:
  class EntryEvents;
  class CurveEvents;

  void SetupEngineTables();
  void ResetEntryCells();
  void StartNewEngine();
  void OkAction();
  void CancelAction();
  void RefreshAll();
  // The changed-data question; true for Yes, false for No, nullopt Cancel.
  int AskExportChanges();

  void RefreshEngineEntryRows(DataGrid& table);
  void FillEngineUnitRow(DataGrid& table, int32_t row);
  void FillEngineEntryRows(DataGrid& table, int32_t row);
  void SetEntryRowColours(DataGrid& table, int32_t row);
  void FillCurveTable(DataGrid& table, bool definedLoad);
  // A curve cell's text as a fill shows it (column 0 RPM, 1 power, 2 fuel rate).
  std::string CurveCellText(int32_t column, double value) const;
  CurveCellValues& CurveCells(bool definedLoad);
  // A pasted block into the cells right and down from the current one.
  void PasteCurveBlock(DataGrid& table, bool definedLoad, const std::string& text);
  void StoreCurveTable(DataGrid& table, bool definedLoad, bool sort);
  void SettleCurveTable(DataGrid& table, bool definedLoad);
  void MaxPowerCurrentCellChange();
  // The max-power table's answer to a move of its current cell to another
  // row: the fill, with the current cell kept on the point it arrived at.
  void MaxPowerCellMoved(int32_t previousRow);
  // A forward Tab (or Enter) from the fuel cell of a max-power point: the
  // edit committed, the fill, and the current cell on to the next point.
  // False, and nothing done, when the current cell is not such a cell.
  bool TabPastMaxPowerPoint();
  // The fill of the max-power table after an edit of the point in row
  // `editedRow`: where the point shown in row `followedRow` now stands.
  struct FollowedFill {
    CurveSlots curve;    // the curve as now shown
    int16_t row;         // the followed point's row
    RowBelowEdit below;  // what stood below the edited point before the fill
  };
  FollowedFill FillMaxPowerFollowing(int32_t editedRow, int32_t followedRow);
  // The current cell moved by the editor itself, without the fill of a move.
  void MoveMaxPowerCell(int32_t row, int32_t column);

  std::shared_ptr<clsMVEngine> engine_;
  std::shared_ptr<clsMVProject> project_;
  std::vector<std::string> formatList_;
  std::string formatListText_;
  CurveCellValues maxPowerCells_;
  CurveCellValues definedLoadCells_;
  bool engineChanged_ = false;
  bool untouchedEngine_ = true;
  bool unloaded_ = false;
  bool inLayout_ = false;
  // The max-power point whose fuel cell a Tab past it stayed on, in the
  // row where the point now stands, and what stood below the row it was
  // edited in.
  struct EditedPoint {
    int32_t row;
    RowBelowEdit below;
  };
  std::optional<EditedPoint> editedPoint_;
  bool followingPoint_ = false;  // the editor itself moves the current cell
  GraphSurface* picture_ = nullptr;
  std::function<void()> unloadRequested_;
  std::function<void()> graphDrawn_;
  std::unique_ptr<EntryEvents> entryEvents_;
  std::unique_ptr<CurveEvents> maxPowerEvents_;
  std::unique_ptr<CurveEvents> definedLoadEvents_;
};

}  // namespace varnel
