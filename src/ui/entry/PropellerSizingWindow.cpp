#include "ui/entry/PropellerSizingWindow.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/DrivetrainReading.h"
#include "model/GearRatioRange.h"
#include "model/InteractionCoefficientRange.h"
#include "model/PropellerInputRanges.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVKeyPress.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/SpeedListText.h"
#include "prediction/modMVPropellerSizing.h"
#include "prediction/modMVPropulsionInteraction.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {

namespace {

constexpr const char* kIndent = "  ";
constexpr int32_t kIdentityByPower = 1;
constexpr int32_t kIdentityByTotalDrag = 3;
constexpr int32_t kSize = 1;
constexpr int32_t kImperial = 0;
constexpr int32_t kSpeedFeetPerSecond = 3;
constexpr const char* kRunTitle = "Propeller sizing";
constexpr const char* kSizingTask = "propeller sizing";

PropellerSizingReportHook gReportHook;

// The last run's tip speed (ft/s, shown in whatever unit is current) and
// check level outlive the window.
double gTipSpeed = 0;
int32_t gTipSpeedLevel = 0;

StatusBarPanel MakePanel(const char* key, const char* text, int32_t width) {
  StatusBarPanel panel;
  panel.Key = key;
  panel.Text = text;
  panel.Width = width;
  panel.Bevel = *text ? kBevelRaised : kBevelNone;
  return panel;
}

std::string TwoChoices(const std::string& first, const std::string& second) { return first + "\t" + second; }

// What the run recorded, as its refusal.
void ShowRefusal() {
  if (CompileCalcErrorMessage()) ShowWarningMessage(WarningKind::Warning, GetCalcErrorMessage(), kRunTitle, -1, -1);
}

void ShowCheckFailed(const char* text) {
  ShowMessage(kRunTitle, text, MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

PropellerSizingSolver DefaultPropellerSizingSolver() {
  return [](clsMVWaterProperties& water, clsMVPropulsion& propulsion, clsMVPropeller& propeller,
            clsMVPropellerSeries& series, double maxDiameter, double advanceSpeed, double etaR, double thrust,
            double power, int32_t basis, int32_t gearSolution, int32_t diameterSolution, int32_t pitchSolution,
            int32_t areaSolution, double& rps, double& diameter, double& pitch, double& areaRatio,
            double& requiredAreaRatio, bool quiet, const DesignConditionFollows& follows) {
    return RunPropellerSizing(water, propulsion, propeller, series, maxDiameter, advanceSpeed, etaR, thrust,
                              power, basis, gearSolution, diameterSolution, pitchSolution, areaSolution, rps,
                              diameter, pitch, areaRatio, requiredAreaRatio, quiet, nullptr, follows);
  };
}

void SetPropellerSizingReportHook(PropellerSizingReportHook hook) { gReportHook = std::move(hook); }

const PropellerSizingReportHook& CurrentPropellerSizingReportHook() { return gReportHook; }

void PropellerSizingWindow::ResetLastRun() {
  gTipSpeed = 0;
  gTipSpeedLevel = 0;
}

PropellerSizingWindow::PropellerSizingWindow(ProjectObjects& project, PropellerSizingSolver solver)
    : dtbEntryTable("dtbEntryTable", 0, kColumnCount), project_(project), solver_(std::move(solver)) {
  dtbEntryTable.AddEvents(this);
  stbPropellerSizing.Height = 390;
  stbPropellerSizing.panels = {
      MakePanel("Spacer1", "", 60),  MakePanel("Size", "Size", 885),         MakePanel("Spacer2", "", 60),
      MakePanel("Report", "Save report", 1125), MakePanel("Spacer3", "", 90), MakePanel("OK", "OK", 885),
      MakePanel("Spacer4", "", 90),  MakePanel("Cancel", "Cancel", 885),    MakePanel("Spacer5", "", 90),
      MakePanel("Help", "Help", 885)};
}

PropellerSizingWindow::~PropellerSizingWindow() {
  // A window closed by other means still gives the Calculate its state back.
  if (loaded_ && !unloaded_) RestoreCalcErrorState(outerCalcErrors_);
  dtbEntryTable.RemoveEvents(this);
}

void PropellerSizingWindow::Load(const DataTableTheme& theme) {
  theme_ = theme;
  outerCalcErrors_ = SaveCalcErrorState();
  loaded_ = true;
  sizing_ = project_.propellerSizing->CopyClass();
  propulsion_ = project_.propulsion->CopyClass();
  propeller_ = project_.propeller->CopyClass();
  // One working propeller: the propulsion's copy would be a second one.
  propulsion_->SetPropeller(propeller_);
  propeller_->ClearErrorStack();
  project_.propeller->ClearErrorStack();
  const clsMVSpeedPerformance& speeds = *project_.speedPerformance;
  designSpeed_ = speeds.DesignSpeedIndex();
  // A design speed outside the table would read another row's values.
  if (designSpeed_ < 0 || designSpeed_ >= speeds.count()) designSpeed_ = 0;
  if (sizing_->PropellerSizingIdentity() == kIdentityByTotalDrag) {
    DeriveReferenceThrust();
    sizing_->LetReferenceThrustDesignPoint(1.0);
  }
  SetDataTableAppearance(dtbEntryTable, theme_);
  RunStep("filling propeller sizing entry table", [&] { FillSizingEntryTable(theme_); });
  // The table fits its rows and the window's width; the columns share the
  // width in these proportions.
  dtbEntryTable.LetHeadingsVisible(false);
  dtbEntryTable.LetVerticalScrollBar(kScrollBarsNever);
  dtbEntryTable.LetHorizontalScrollBar(kScrollBarsNever);
  ResizeDataTable(dtbEntryTable, true);
  dtbEntryTable.LetWidth(kClientWidth - 2 * 120);
  const int32_t widths[kColumnCount] = {2200, 900, 1200, 700};
  for (int32_t c = 0; c < kColumnCount; ++c) dtbEntryTable.Column(c).LetWidth(widths[c]);
  dtbEntryTable.Column(0).LetFitsText(true);
  int16_t columns = -1;
  SetDataTableSpacing(dtbEntryTable, columns);
}

double PropellerSizingWindow::CalcThrustPerPropulsor(double totalDrag) {
  // Computed aside from what the window's run has recorded; where no
  // coefficients can be computed, Size names why, and the table's stand.
  const CalcErrorState recorded = SaveCalcErrorState();
  DesignCoefficients coefficients;
  const bool computed = CoefficientsAtDesignSpeed(*StartPropeller(), coefficients);
  RestoreCalcErrorState(recorded);
  const double t = computed ? coefficients.t : project_.speedPerformance->ThrustDeduction(designSpeed_);
  const int32_t k = propulsion_->PropulsorCountPerHull();
  const int32_t h = project_.hull->HullConfigType() == 0 ? 1 : 2;
  if (t < 1 && k >= 1 && h >= 1) return totalDrag / ((1 - t) * k * h);
  return 0;
}

void PropellerSizingWindow::DeriveReferenceThrust() {
  sizing_->LetReferenceThrustPerPropeller(CalcThrustPerPropulsor(project_.speedPerformance->DragTotal(designSpeed_)));
}

std::shared_ptr<clsMVPropeller> PropellerSizingWindow::StartPropeller() const {
  std::shared_ptr<clsMVPropeller> start = propeller_->CopyClass();
  if (sizing_->DiameterSolution() == kSize) start->LetDiameter(0);
  if (sizing_->PitchMeanSolution() == kSize) start->LetPitchMean(0);
  if (sizing_->ExpAreaRatioSolution() == kSize) start->LetExpAreaRatio(0);
  return start;
}

bool PropellerSizingWindow::CoefficientsAtDesignSpeed(clsMVPropeller& trial, DesignCoefficients& coefficients) {
  const clsMVSpeedPerformance& speeds = *project_.speedPerformance;
  const std::string speed = SpeedListText(speeds, {designSpeed_});
  if (!InteractionCoefficientsPredicted(*propulsion_)) {
    // Typed, locked or off: as the interaction step left them.
    const std::string unusable = InteractionCoefficientsUnusableText(project_, designSpeed_, speed);
    if (!unusable.empty()) {
      AddCalcError(unusable);
      return false;
    }
    coefficients = {speeds.WakeFraction(designSpeed_), speeds.ThrustDeduction(designSpeed_),
                    speeds.RelRotEfficiency(designSpeed_)};
    return true;
  }
  // The hull of the working propulsion holds the maximum diameter shown.
  if (InteractionCoefficientsAtSpeed(coefficients.w, coefficients.t, coefficients.etaR, designSpeed_,
                                     *project_.waterProperties, *propulsion_->Hull(), *project_.ittc78Expansion,
                                     *propulsion_, trial, speeds) == 0) {
    return false;
  }
  HeadCalcErrors(kSizingTask);
  const std::string unusable = UnusableInteractionCoefficient(coefficients.w, coefficients.t, coefficients.etaR);
  if (unusable.empty()) return true;
  AddCalcError(unusable + " at " + speed + ".");
  return false;
}

// ---- The table ----

void PropellerSizingWindow::FillSizingEntryTable(const DataTableTheme& theme) {
  DataGrid& table = dtbEntryTable;
  const GridFont font{theme.interfaceFontName, theme.interfaceFontSize, false};
  GridFont bold = font;
  bold.bold = true;
  table.LetFont(font);
  table.LetRowCount(kRowCount);
  table.LetBackColor(theme.tableBackColor);
  table.LetOutsideBackColor(theme.tableBackColor);
  table.LetGridLineColor(theme.gridGrey);
  for (int32_t r = 0; r < kRowCount; ++r) {
    for (int32_t c = 0; c < kColumnCount; ++c) {
      DataGridCell cell = table.Cell(r, c);
      cell.LetText("");
      cell.LetFont(font);
      if (c == kColCaption)
        SetCellStyle(table, r, c, theme.editableTextColor, theme.tableBackColor, true);
      else
        SetCellStyle(table, r, c, theme.editableTextColor, theme.lockedBackColor, true);
    }
    table.Cell(r, kColValue).LetChoiceList("");
  }
  for (const auto& [row, name] : {std::pair{kRowToSize, "To size"}, std::pair{kRowDesignCondition, "Design condition"},
                                  std::pair{kRowReview, "Review"}}) {
    table.Cell(row, kColCaption).LetText(name);
    table.Cell(row, kColCaption).LetFont(bold);
    for (int32_t c = 0; c < kColumnCount; ++c) {
      SetCellStyle(table, row, c, theme.headingTextColor, theme.headingBackColor, true);
      table.Cell(row, c).LetPicture(kEntryHeadingPicture);
    }
  }
  RefreshSizingRows();
  table.CurCell().LetRow(kRowGearRatio);
  table.CurCell().LetColumn(kColChoice);
}

void PropellerSizingWindow::RefreshSizingRows() {
  for (int32_t row : {kRowGearRatio, kRowAreaRatio, kRowDiameter, kRowPitch}) {
    SetPropellerResultRows(row);
    SetSizingSelectionRows(row);
  }
  SetPropellerResultRows(kRowMaxDiameter);
  SetDesignConditionRows(kRowDesignSpeed);
  for (int32_t row : {kRowReference, kRowReferencePoint, kRowReferenceRpm, kRowReferenceRpmPoint})
    SetSizingValueRows(row);
  SetTipSpeedRow(kRowTipSpeed);
}

double PropellerSizingWindow::FixedAreaRatio(int16_t bladeCount) const {
  switch (project_.propellerSeries->Series()) {
    case clsMVPropellerSeries::kKaplan19A: return bladeCount == 3 ? 0.65 : 0;
    case clsMVPropellerSeries::kKaplan33: return 1.0;
    case clsMVPropellerSeries::kKaplan37: return 0.7;
    case clsMVPropellerSeries::kSPSeries: return 0.8;
    case clsMVPropellerSeries::kCycloidal: return 1.06;
    default: return 0;
  }
}

void PropellerSizingWindow::SetSizingSelectionRows(int32_t row) {
  clsMVPropellerSizing& s = *sizing_;
  DataGridCell cell = dtbEntryTable.Cell(row, kColChoice);
  int32_t style = kStyleEditable;
  switch (row) {
    case kRowGearRatio:
      cell.LetChoiceList(TwoChoices(s.GearRatioSolutionLabel(0), s.GearRatioSolutionLabel(1)));
      cell.LetText(s.GearRatioSolutionLabel(s.GearRatioSolution()));
      break;
    case kRowAreaRatio:
      cell.LetChoiceList(TwoChoices(s.ExpAreaRatioSolutionLabel(0), s.ExpAreaRatioSolutionLabel(1)));
      if (FixedAreaRatio(project_.propeller->BladeCount()) > 0) {
        s.LetExpAreaRatioSolution(0);
        style = kStyleLockedChoice;
      }
      cell.LetText(s.ExpAreaRatioSolutionLabel(s.ExpAreaRatioSolution()));
      break;
    case kRowDiameter:
      cell.LetChoiceList(TwoChoices(s.DiameterSolutionLabel(0), s.DiameterSolutionLabel(1)));
      cell.LetText(s.DiameterSolutionLabel(s.DiameterSolution()));
      break;
    case kRowPitch:
      cell.LetChoiceList(TwoChoices(s.PitchMeanSolutionLabel(0), s.PitchMeanSolutionLabel(1)));
      cell.LetText(s.PitchMeanSolutionLabel(s.PitchMeanSolution()));
      break;
    default:
      return;
  }
  if (style != kStyleEditable) cell.LetChoiceList("");
  SetEntryRowStyle(row, kColChoice, style);
}

void PropellerSizingWindow::SetPropellerResultRows(int32_t row) {
  DataGrid& table = dtbEntryTable;
  const clsMVUnits& units = *project_.units;
  const clsMVPropellerSizing& s = *sizing_;
  clsMVPropeller& p = *propeller_;
  const std::string propLength = units.GetUnitPropLengthLabel();
  int32_t style = kStyleEditable;
  const auto write = [&](const std::string& caption, const std::string& value, const std::string& unit, bool sized) {
    table.Cell(row, kColCaption).LetText(caption);
    table.Cell(row, kColValue).LetText(value);
    table.Cell(row, kColUnit).LetText(unit);
    table.Cell(row, kColValue).LetBold(sized);
  };
  switch (row) {
    case kRowGearRatio:
      write(propulsion_->GearRatioFieldName(), FormatNumber(propulsion_->GearRatio(), "0.00#"), "",
            s.GearRatioSolution() == kSize);
      break;
    case kRowAreaRatio: {
      write(p.ExpAreaRatioFieldName(), FormatNumber(p.ExpAreaRatio(), "0.000"), "", s.ExpAreaRatioSolution() == kSize);
      // The new ratio shows at the row's next refresh.
      const double fixed = FixedAreaRatio(p.BladeCount());
      if (fixed > 0) {
        p.LetExpAreaRatio(fixed);
        style = kStyleLockedValue;
      }
      break;
    }
    case kRowDiameter:
      write(p.DiameterFieldName(), FormatNumber(p.Diameter(), units.Format(UnitQuantity::PropLength)), propLength,
            s.DiameterSolution() == kSize);
      break;
    case kRowPitch:
      write(p.PitchMeanFieldName(), FormatNumber(p.PitchMean(), units.Format(UnitQuantity::PropLength)), propLength,
            s.PitchMeanSolution() == kSize);
      break;
    case kRowMaxDiameter:
      table.Cell(row, kColCaption).LetText(propulsion_->PropellerDiameterMaxFieldName());
      table.Cell(row, kColValue)
          .LetText(FormatNumber(propulsion_->PropellerDiameterMax(), units.Format(UnitQuantity::PropLength)));
      table.Cell(row, kColUnit).LetText(propLength);
      style = s.DiameterSolution() == 0 ? kStyleLockedValue : kStyleEditable;
      break;
    default:
      return;
  }
  SetEntryRowStyle(row, kColValue, style);
}

void PropellerSizingWindow::SetDesignConditionRows(int32_t row) {
  if (row != kRowDesignSpeed) return;
  DataGrid& table = dtbEntryTable;
  const clsMVSpeedPerformance& speeds = *project_.speedPerformance;
  table.Cell(row, kColCaption).LetText(std::string(kIndent) + "Design speed:");
  table.Cell(row, kColUnit).LetText(project_.units->GetUnitSpeedLabel());
  std::vector<std::string> choices;
  for (int16_t i = 0; i < speeds.count(); ++i) choices.push_back(speeds.SpeedFormatted(i));
  table.Cell(row, kColValue).LetChoiceList(JoinChoices(choices));
  table.Cell(row, kColValue).LetText(speeds.count() > 0 ? speeds.SpeedFormatted(designSpeed_) : "");
  SetEntryRowStyle(row, kColValue, kStyleEditable);
}

void PropellerSizingWindow::SetSizingValueRows(int32_t row) {
  DataGrid& table = dtbEntryTable;
  const clsMVPropellerSizing& s = *sizing_;
  const clsMVUnits& units = *project_.units;
  const bool byPower = s.PropellerSizingIdentity() == kIdentityByPower;
  std::string caption, value, unit;
  switch (row) {
    case kRowReference:
      caption = byPower ? s.ReferencePowerBrakePerPropellerFieldName() : s.ReferenceThrustPerPropellerFieldName();
      value = byPower ? FormatNumber(s.ReferencePowerBrakePerPropeller(), units.Format(UnitQuantity::Power))
                      : FormatNumber(s.ReferenceThrustPerPropeller(), units.Format(UnitQuantity::Force));
      unit = byPower ? units.GetUnitPowerLabel() : units.GetUnitForceLabel();
      break;
    case kRowReferencePoint:
      caption = byPower ? s.ReferencePowerDesignPointFieldName() : s.ReferenceThrustDesignPointFieldName();
      value = FormatNumber(byPower ? s.ReferencePowerDesignPoint() : s.ReferenceThrustDesignPoint(), "0.000");
      break;
    case kRowReferenceRpm:
      caption = s.ReferenceEngineRPMFieldName();
      value = FormatNumber(s.ReferenceEngineRPM(), "0.0");
      break;
    case kRowReferenceRpmPoint:
      caption = s.ReferenceEngineRPMDesignPointFieldName();
      value = FormatNumber(s.ReferenceEngineRPMDesignPoint(), "0.000");
      break;
    default:
      return;
  }
  table.Cell(row, kColCaption).LetText(caption);
  table.Cell(row, kColValue).LetText(value);
  table.Cell(row, kColUnit).LetText(unit);
  table.Cell(row, kColValue).LetChoiceList(kEstimateButton);
  SetEntryRowStyle(row, kColValue, kStyleEditable);
}

void PropellerSizingWindow::SetTipSpeedRow(int32_t row) {
  if (row != kRowTipSpeed) return;
  DataGrid& table = dtbEntryTable;
  const char* mark = gTipSpeedLevel == 1 ? " !" : gTipSpeedLevel == 2 ? " !!" : "";
  table.Cell(row, kColCaption).LetText(std::string(kIndent) + "Tip speed:");
  const clsMVUnits& units = *project_.units;
  const double tipSpeed = units.Convert(UnitQuantity::TipSpeed, gTipSpeed, -1, kImperial);
  table.Cell(row, kColValue).LetText(FormatNumber(tipSpeed, units.Format(UnitQuantity::TipSpeed)) + mark);
  table.Cell(row, kColUnit).LetText(units.GetUnitTipSpeedLabel());
  SetEntryRowStyle(row, kColValue, kStyleLockedValue);
}

void PropellerSizingWindow::SetEntryRowStyle(int32_t row, int32_t column, int32_t style) {
  ApplyEntryCellStyle(dtbEntryTable, row, column, style, theme_);
}

// ---- Editing ----

void PropellerSizingWindow::StoreValue(int32_t row, double value) {
  clsMVPropellerSizing& s = *sizing_;
  const bool byPower = s.PropellerSizingIdentity() == kIdentityByPower;
  switch (row) {
    case kRowGearRatio: propulsion_->LetGearRatio(value); s.LetGearRatioSolution(0); break;
    case kRowAreaRatio: propeller_->LetExpAreaRatio(value); s.LetExpAreaRatioSolution(0); break;
    case kRowDiameter: propeller_->LetDiameter(value); s.LetDiameterSolution(0); break;
    case kRowPitch: propeller_->LetPitchMean(value); s.LetPitchMeanSolution(0); break;
    case kRowReference:
      if (byPower) s.LetReferencePowerBrakePerPropeller(value);
      else s.LetReferenceThrustPerPropeller(value);
      break;
    case kRowReferencePoint:
      if (byPower) s.LetReferencePowerDesignPoint(value);
      else s.LetReferenceThrustDesignPoint(value);
      break;
    case kRowReferenceRpm: s.LetReferenceEngineRPM(value); break;
    case kRowReferenceRpmPoint: s.LetReferenceEngineRPMDesignPoint(value); break;
    case kRowMaxDiameter:
      propulsion_->LetPropellerDiameterMax(value);
      // The wake and thrust deduction follow the maximum diameter.
      if (s.PropellerSizingIdentity() == kIdentityByTotalDrag) {
        DeriveReferenceThrust();
        SetSizingValueRows(kRowReference);
      }
      break;
    default: break;
  }
}

void PropellerSizingWindow::EndEdit(DataGrid& grid, int32_t row, int32_t column, bool&) {
  if (column != kColValue) return;
  RunStep("processing propeller sizing table end edit", [&] {
    const double value = GetDoubleFromString(grid.CurCell().EditValue());
    StoreValue(row, value);
    if (row >= kRowGearRatio && row <= kRowPitch) {
      SetSizingSelectionRows(row);
      SetPropellerResultRows(row);
    }
  });
}

void PropellerSizingWindow::ListSelect(DataGrid& grid, int32_t index, const std::string&, bool&) {
  RunStep("processing propeller sizing table list selection", [&] {
    clsMVPropellerSizing& s = *sizing_;
    const int32_t row = grid.CurCell().Row();
    switch (row) {
      case kRowGearRatio: s.LetGearRatioSolution(index); SetPropellerResultRows(row); break;
      case kRowAreaRatio: s.LetExpAreaRatioSolution(index); SetPropellerResultRows(row); break;
      case kRowDiameter:
        s.LetDiameterSolution(index);
        SetPropellerResultRows(row);
        SetPropellerResultRows(kRowMaxDiameter);
        break;
      case kRowPitch: s.LetPitchMeanSolution(index); SetPropellerResultRows(row); break;
      case kRowDesignSpeed:
        designSpeed_ = static_cast<int16_t>(index);
        if (s.PropellerSizingIdentity() == kIdentityByTotalDrag) {
          DeriveReferenceThrust();
          SetSizingValueRows(kRowReference);
        }
        break;
      default: break;
    }
  });
}

std::vector<PopupListItem> PropellerSizingWindow::PresetsOf(int32_t row) {
  const clsMVUnits& units = *project_.units;
  const clsMVSpeedPerformance& speeds = *project_.speedPerformance;
  const bool byPower = sizing_->PropellerSizingIdentity() == kIdentityByPower;
  const auto point = [](double value) { return FormatNumber(value, "0.000"); };
  switch (row) {
    case kRowReference:
      if (byPower)
        return {{FormatNumber(propulsion_->EngineRatedPower(), units.Format(UnitQuantity::Power)), "Rated power"}};
      return {{FormatNumber(CalcThrustPerPropulsor(speeds.DragTotal(designSpeed_)), units.Format(UnitQuantity::Force)),
               "Total In-service"},
              {FormatNumber(CalcThrustPerPropulsor(speeds.DragBareHull(designSpeed_) + speeds.DragAppendages(designSpeed_)),
                            units.Format(UnitQuantity::Force)),
               "Hull + Appendages"}};
    case kRowReferencePoint:
      if (byPower) return {{point(1), "100% MCR"}, {point(0.9), "90% MCR"}};
      return {{point(1), "Standard"}};
    case kRowReferenceRpm:
      return {{FormatNumber(propulsion_->EngineRatedRPM(), "0.0"), "Rated RPM"}};
    case kRowReferenceRpmPoint:
      return {{point(1), "100% rated"},
              {point(1.03), std::string(kIndent) + "+3% margin"},
              {point(1.05), std::string(kIndent) + "+5% margin"}};
    default:
      return {};
  }
}

void PropellerSizingWindow::CellButtonClick(DataGrid& grid, int32_t row, int32_t) {
  RunStep("processing Propulsor table cell button", [&] {
    const std::vector<PopupListItem> presets = PresetsOf(row);
    if (presets.empty()) return;
    const std::string picked = ShowPopupList(presets, theme_);
    if (picked.empty()) return;
    StoreValue(row, GetDoubleFromString(picked));
    grid.Cell(row, kColValue).LetText(picked);
  });
}

// The values, but the design speed's list.
bool PropellerSizingWindow::NumberCell(DataGrid&, int32_t row, int32_t column) {
  return column == kColValue && row != kRowDesignSpeed;
}

void PropellerSizingWindow::EditKeyPress(DataGrid& grid, int16_t& key) {
  if (grid.CurCell().NumberCell())
    FilterNumericKeyPress(&grid, key);
  else
    key = 0;
}

void PropellerSizingWindow::KeyPress(DataGrid& grid, int16_t& key) {
  // A key typed on a cell opens its editor; the same filter decides.
  if (key >= 32) EditKeyPress(grid, key);
}

void PropellerSizingWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  if (MovingToEditableCell()) return;
  // A caption never stays current.
  if (grid.CurCell().Column() == kColCaption) {
    grid.CurCell().LetColumn(kColChoice);
    if (grid.CurCell().Column() == kColChoice && grid.CellEditable(grid.CurCell().Row(), kColChoice)) return;
  }
  MoveToNextEditableCell(grid, previousRow, previousColumn);
}

void PropellerSizingWindow::Click(DataGrid& grid, const GridClick& click, bool& cancel) {
  if (ClickRefused(grid, click.row, click.column, theme_)) cancel = true;
}

void PropellerSizingWindow::DoubleClick(DataGrid& grid, const GridClick& click, bool& cancel) {
  Click(grid, click, cancel);
}

void PropellerSizingWindow::Paste(DataGrid& grid, bool& cancel) { paste_.Paste(grid, cancel); }

void PropellerSizingWindow::AfterPaste(DataGrid& grid) { paste_.AfterPaste(grid); }

// ---- The strip ----

void PropellerSizingWindow::PanelClick(int32_t number) {
  if (unloaded_) return;
  dtbEntryTable.CurCell().EndEdit();
  StatusBarPanel& panel = stbPropellerSizing.Panel(number);
  if (!panel.Enabled) return;
  AnimateStatusBarPanelClick(panel);
  if (panel.Key == "Size") {
    CalcPropellerSizing();
  } else if (panel.Key == "Report") {
    ApplySizingSolution();
    if (gReportHook.buildReport) gReportHook.buildReport(kReportTitle);
    if (hideRequested_) hideRequested_();
    if (gReportHook.saveReport) gReportHook.saveReport();
    Unload();
  } else if (panel.Key == "OK") {
    ApplySizingSolution();
    Unload();
  } else if (panel.Key == "Cancel") {
    Unload();
  }
  // Help does nothing: the program has no help file to open.
}

void PropellerSizingWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (loaded_) RestoreCalcErrorState(outerCalcErrors_);
  if (unloadRequested_) unloadRequested_();
}

// ---- The run ----

int32_t PropellerSizingWindow::CalcPropellerSizing() {
  int32_t result = 0;
  RunStep("propeller sizing", [&] {
    SetCalcTask(kSizingTask);
    propeller_->ClearErrorStack();
    clsMVPropellerSizing& s = *sizing_;
    clsMVPropulsion& w = *propulsion_;
    clsMVPropeller& p = *propeller_;
    const clsMVUnits& units = *project_.units;
    const clsMVSpeedPerformance& speeds = *project_.speedPerformance;
    // The run is made at the design speed, and its messages name that speed
    // (not the results table's current row).
    const int16_t designSpeed = designSpeed_;
    const ScopedCalcErrorSpeedSource speedSource(
        [&speeds, designSpeed] { return speeds.Speed(designSpeed, -1); });
    const int32_t identity = s.PropellerSizingIdentity();
    if (identity == kIdentityByPower && !(s.ReferencePowerDesignPoint() > 0))
      return ShowCheckFailed("Reference power design point must be greater than 0. Please check input data.");
    if (identity != kIdentityByPower && !(s.ReferenceThrustDesignPoint() > 0))
      return ShowCheckFailed("Reference thrust design point must be greater than 0. Please check input data.");
    if (!(s.ReferenceEngineRPMDesignPoint() > 0))
      return ShowCheckFailed("Reference engine RPM design point must be greater than 0. Please check input data.");

    // The thrust asked for is the design speed's drag: where the speed has
    // none, the run names what is missing there.
    if (identity == kIdentityByTotalDrag) {
      const NoPropulsionResult why = WhyNoPropulsionResult(project_, designSpeed_);
      if (DragMissing(why)) {
        AddCalcError(MissingDragText(why, SpeedListText(speeds, {designSpeed_})));
        return ShowRefusal();
      }
    }
    // The interaction coefficients of the propeller being sized, from the
    // one it starts from; and the gear ratio it keeps, refused as the
    // Calculate refuses it.
    std::shared_ptr<clsMVPropeller> trial = StartPropeller();
    DesignCoefficients shown;
    if (!CoefficientsAtDesignSpeed(*trial, shown)) return ShowRefusal();
    const std::string gearRatio = s.GearRatioSolution() == kSize ? "" : GearRatioUnusableText(w, p);
    if (!gearRatio.empty()) {
      AddCalcError(gearRatio);
      return ShowRefusal();
    }

    const double maxDiameter = w.PropellerDiameterMax(kImperial);
    const double shipSpeed = speeds.Speed(designSpeed_, kSpeedFeetPerSecond);
    const double thrust = s.ReferenceThrustPerPropeller(kImperial) * s.ReferenceThrustDesignPoint();
    // The efficiencies as the Calculate reads them.
    const double power = s.ReferencePowerBrakePerPropeller(kImperial) * s.ReferencePowerDesignPoint() *
                         GearEfficiencyAsRead(w) * ShaftEfficiencyAsRead(w);
    const double engineRps = s.ReferenceEngineRPM() * s.ReferenceEngineRPMDesignPoint() / 60;
    const double keptGearRatio = GearRatioAsRead(w);
    const double keptRps = s.GearRatioSolution() != kSize ? engineRps / keptGearRatio : 0;
    // The condition of a propeller the sizing finds, at a maximum diameter
    // it tries: its own coefficients; the thrust a total drag asks for
    // follows the thrust deduction from the one the window shows.
    const bool byTotalDrag = identity == kIdentityByTotalDrag;
    clsMVHull& hull = *w.Hull();
    const DesignConditionFollows follows = [&](const SizedPropeller& found, double maximum,
                                               PropellerDesignCondition& condition) {
      trial->LetDiameter(found.diameter, kImperial);
      trial->LetPitchMean(found.pitch, kImperial);
      trial->LetExpAreaRatio(found.areaRatio);
      // The maximum shown is put back as it was typed, unconverted.
      const double shownMaximum = hull.PropellerDiameterMax();
      hull.LetPropellerDiameterMax(maximum, kImperial);
      DesignCoefficients c;
      const bool formed = CoefficientsAtDesignSpeed(*trial, c);
      hull.LetPropellerDiameterMax(shownMaximum);
      if (!formed) return false;
      condition.advanceSpeed = (1 - c.w) * shipSpeed;
      condition.relRotEfficiency = c.etaR;
      if (byTotalDrag) condition.designThrust = thrust * (1 - shown.t) / (1 - c.t);
      return true;
    };
    double rps = keptRps;
    double diameter = s.DiameterSolution() == kSize ? 0 : p.Diameter(kImperial);
    double pitch = s.PitchMeanSolution() == kSize ? 0 : p.PitchMean(kImperial);
    double areaRatio = s.ExpAreaRatioSolution() == kSize ? 0 : p.ExpAreaRatio();
    double scratch = 0;
    const int32_t solved =
        solver_(*project_.waterProperties, w, p, *project_.propellerSeries, maxDiameter, (1 - shown.w) * shipSpeed,
                shown.etaR, thrust, power, identity, s.GearRatioSolution(), s.DiameterSolution(), s.PitchMeanSolution(),
                s.ExpAreaRatioSolution(), rps, diameter, pitch, areaRatio, scratch, false,
                InteractionCoefficientsPredicted(w) ? follows : DesignConditionFollows());
    if (solved == 0) {
      // The propeller RPM the run was held to at the design load it was
      // given, and what gave the RPM, beside the reasons the solver recorded.
      const double designLoad = identity == kIdentityByPower ? power : thrust;
      if (keptRps > 0 && designLoad > 0 && CalcErrorsFound()) {
        AddCalcError("Propeller RPM " + RangeNumber(60 * keptRps) + ": reference engine RPM " +
                     RangeNumber(engineRps * 60) + " over gear ratio " + RangeNumber(keptGearRatio));
      }
      return ShowRefusal();
    }
    // A sized ratio no drivetrain has is named, and nothing sized is stored.
    if (rps > 0 && s.GearRatioSolution() == kSize && !GearRatioWithinRange(engineRps / rps)) {
      AddCalcError(GearRatioRefusal("Sized gear ratio", engineRps / rps));
      return ShowRefusal();
    }
    if (rps > 0 && s.GearRatioSolution() == kSize) {
      w.LetGearRatio(engineRps / rps);
      SetPropellerResultRows(kRowGearRatio);
    }
    if (s.DiameterSolution() == kSize) {
      p.LetDiameter(units.Convert(UnitQuantity::PropLength, diameter, -1, kImperial));
      SetPropellerResultRows(kRowDiameter);
    }
    if (s.PitchMeanSolution() == kSize) {
      p.LetPitchMean(units.Convert(UnitQuantity::PropLength, pitch, -1, kImperial));
      SetPropellerResultRows(kRowPitch);
    }
    if (s.ExpAreaRatioSolution() == kSize) {
      p.LetExpAreaRatio(areaRatio);
      SetPropellerResultRows(kRowAreaRatio);
    }
    const double tipSpeed = diameter * std::numbers::pi * rps;
    gTipSpeedLevel = GetTipSpeedLimit(tipSpeed, w.AnalysisTypeMethod(), project_.propellerSeries->Series(), p.BladeCount());
    gTipSpeed = tipSpeed;
    SetTipSpeedRow(kRowTipSpeed);
    result = solved;
  });
  return result;
}

void PropellerSizingWindow::ApplySizingSolution() {
  clsMVPropellerSizing& to = *project_.propellerSizing;
  const clsMVPropellerSizing& from = *sizing_;
  to.LetGearRatioSolution(from.GearRatioSolution());
  to.LetExpAreaRatioSolution(from.ExpAreaRatioSolution());
  to.LetDiameterSolution(from.DiameterSolution());
  to.LetPitchMeanSolution(from.PitchMeanSolution());
  project_.propulsion->LetGearRatio(propulsion_->GearRatio());
  project_.propeller->LetExpAreaRatio(propeller_->ExpAreaRatio());
  project_.propeller->LetDiameter(propeller_->Diameter());
  project_.propeller->LetPitchMean(propeller_->PitchMean());
  project_.propulsion->LetPropellerDiameterMax(propulsion_->PropellerDiameterMax());
  project_.speedPerformance->LetDesignSpeedIndex(designSpeed_);
  to.LetReferenceThrustPerPropeller(from.ReferenceThrustPerPropeller());
  to.LetReferenceThrustDesignPoint(from.ReferenceThrustDesignPoint());
  to.LetReferencePowerBrakePerPropeller(from.ReferencePowerBrakePerPropeller());
  to.LetReferencePowerDesignPoint(from.ReferencePowerDesignPoint());
  to.LetReferenceEngineRPM(from.ReferenceEngineRPM());
  to.LetReferenceEngineRPMDesignPoint(from.ReferenceEngineRPMDesignPoint());
}

}  // namespace varnel
