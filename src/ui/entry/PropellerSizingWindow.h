// The propeller sizing window without its widgets: the sizing table (what to
// size, the design condition, the review of the last run), its editing, the
// strip of Size, "Save report", OK, Cancel and Help, the sizing run on the
// window's working copies and the copy of the solution into the project.
// The Qt window (ui/frmPropellerSizing.h) shows these members; tests drive
// the same members.
//
// The window works on copies of the project's sizing task, propulsion
// settings and propeller: nothing reaches the project before OK or
// "Save report". The working propulsion is linked to the working propeller,
// so the table, the checks and the solver see the same propeller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/modMVDataTable.h"
#include "prediction/modMVPropellerSizing.h"
#include "ui/entry/ModeTableGuards.h"

namespace varnel {

// The optimum propeller solver, as RunPropellerSizing takes its arguments
// (lengths in ft, speed in ft/s, thrust in lbf, power in hp, rev/s), with
// the design condition of the propeller it finds (`follows`).
using PropellerSizingSolver = std::function<int32_t(
    clsMVWaterProperties& water, clsMVPropulsion& propulsion, clsMVPropeller& propeller,
    clsMVPropellerSeries& series, double maxDiameter, double advanceSpeed, double relRotEfficiency,
    double designThrust, double designPower, int32_t sizingBasis, int32_t gearRatioSolution,
    int32_t diameterSolution, int32_t pitchSolution, int32_t areaRatioSolution, double& rps,
    double& diameter, double& pitch, double& areaRatio, double& requiredAreaRatio, bool quiet,
    const DesignConditionFollows& follows)>;

// RunPropellerSizing itself.
PropellerSizingSolver DefaultPropellerSizingSolver();

// What "Save report" hands on once the solution is applied: the report is
// prepared under a title and built, then (with this window hidden) the main
// window's save-report command runs. Until the report viewer is installed
// these are stand-ins that only record the calls.
struct PropellerSizingReportHook {
  std::function<void(const std::string& title)> buildReport;
  std::function<void()> saveReport;
};
void SetPropellerSizingReportHook(PropellerSizingReportHook hook);
const PropellerSizingReportHook& CurrentPropellerSizingReportHook();

class PropellerSizingWindow final : private DataGridEvents {
 public:
  static constexpr int32_t kClientWidth = 5325;  // twips
  static constexpr int32_t kHelpContext = 1154;
  static constexpr const char* kCaption = "Propeller sizing";
  static constexpr const char* kReportTitle = "Propeller sizing analysis";

  enum Row : int32_t {
    kRowToSize = 0,
    kRowGearRatio = 1,
    kRowAreaRatio = 2,
    kRowDiameter = 3,
    kRowPitch = 4,
    kRowDesignCondition = 5,
    kRowDesignSpeed = 6,
    kRowReference = 7,
    kRowReferencePoint = 8,
    kRowReferenceRpm = 9,
    kRowReferenceRpmPoint = 10,
    kRowMaxDiameter = 11,
    kRowReview = 12,
    kRowTipSpeed = 13,
    kRowCount = 14,
  };
  enum Column : int32_t { kColCaption = 0, kColChoice = 1, kColValue = 2, kColUnit = 3, kColumnCount = 4 };
  // Panels of the button strip, numbered from 1.
  enum Panel : int32_t { kPanelSize = 2, kPanelReport = 4, kPanelOK = 6, kPanelCancel = 8, kPanelHelp = 10 };
  // Style codes of one cell: 0 editable, 1 a locked choice, 2 a locked value.
  enum CellStyle : int32_t { kStyleEditable = 0, kStyleLockedChoice = 1, kStyleLockedValue = 2 };

  explicit PropellerSizingWindow(ProjectObjects& project,
                                 PropellerSizingSolver solver = DefaultPropellerSizingSolver());
  ~PropellerSizingWindow() override;
  PropellerSizingWindow(const PropellerSizingWindow&) = delete;
  PropellerSizingWindow& operator=(const PropellerSizingWindow&) = delete;

  DataGrid dtbEntryTable;
  StatusBarStrip stbPropellerSizing;

  // ---- Life of the window ----
  // Keeps the running calculation's error state (Unload puts it back),
  // makes the working copies, takes the design speed, derives the reference
  // thrust from the total drag for a sizing by total drag, fills the table.
  void Load(const DataTableTheme& theme = CurrentDataTableTheme());
  // A click on panel `number` of the strip: a pending edit is committed
  // first, then the enabled panel acts.
  void PanelClick(int32_t number);
  void Unload();
  bool Unloaded() const { return unloaded_; }
  // Called when the window closes itself, and when "Save report" hides it.
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  void SetHideRequested(std::function<void()> requested) { hideRequested_ = std::move(requested); }

  // ---- The run ----
  // Checks, solves on the working copies and rewrites the sized rows and the
  // tip speed. 1 on success, 0 when a check or the solver failed.
  int32_t CalcPropellerSizing();
  // The thrust of one propulsor for a total drag (current force unit): 0
  // when the thrust deduction at the design speed is 1 or more or the hull
  // carries no propulsor. The thrust deduction is the one of the maximum
  // diameter the window shows.
  double CalcThrustPerPropulsor(double totalDrag);

  // ---- State ----
  clsMVPropellerSizing& WorkingSizing() { return *sizing_; }
  clsMVPropulsion& WorkingPropulsion() { return *propulsion_; }
  clsMVPropeller& WorkingPropeller() { return *propeller_; }
  int16_t DesignSpeedIndex() const { return designSpeed_; }
  // Forgets the last successful run's tip speed (ft/s) and its check level,
  // which are kept between showings of the window (shown in the tip-speed
  // unit current then).
  static void ResetLastRun();

  // ---- The table ----
  void FillSizingEntryTable(const DataTableTheme& theme = CurrentDataTableTheme());
  void RefreshSizingRows();

 private:
  void SetSizingSelectionRows(int32_t row);
  void SetPropellerResultRows(int32_t row);
  void SetDesignConditionRows(int32_t row);
  void SetSizingValueRows(int32_t row);
  void SetTipSpeedRow(int32_t row);
  void SetEntryRowStyle(int32_t row, int32_t column, int32_t style);
  // Stores a number typed or picked for a value row.
  void StoreValue(int32_t row, double value);
  void ApplySizingSolution();
  // The interaction coefficients at the design speed.
  struct DesignCoefficients {
    double w = 0, t = 0, etaR = 0;
  };
  // The propeller a sizing starts from: the working one with the members
  // it sizes at 0, so that nothing they held before reaches the answer.
  std::shared_ptr<clsMVPropeller> StartPropeller() const;
  // The coefficients the interaction step gives the design speed with
  // `trial` as the propeller and the window's maximum diameter (typed or
  // locked ones as the table holds them). False after recording why the
  // sizing cannot run on them.
  bool CoefficientsAtDesignSpeed(clsMVPropeller& trial, DesignCoefficients& coefficients);
  // The reference thrust of a sizing by total drag, derived again.
  void DeriveReferenceThrust();
  double FixedAreaRatio(int16_t bladeCount) const;  // 0: the area ratio is free
  std::vector<PopupListItem> PresetsOf(int32_t row);

  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  void CellButtonClick(DataGrid& grid, int32_t row, int32_t column) override;
  bool NumberCell(DataGrid& grid, int32_t row, int32_t column) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  // Headings, captions and locked cells take no click; a paste brings one
  // value into one value cell and stores it as typed.
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void DoubleClick(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void AfterPaste(DataGrid& grid) override;

  ProjectObjects& project_;
  PropellerSizingSolver solver_;
  DataTableTheme theme_;
  std::shared_ptr<clsMVPropellerSizing> sizing_;
  std::shared_ptr<clsMVPropulsion> propulsion_;
  std::shared_ptr<clsMVPropeller> propeller_;
  int16_t designSpeed_ = 0;
  // The calculation error state of the Calculate that opened the window.
  CalcErrorState outerCalcErrors_;
  bool loaded_ = false;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
  std::function<void()> hideRequested_;
  OneFieldPasteFilter paste_{[this] { RefreshSizingRows(); }};
};

}  // namespace varnel
