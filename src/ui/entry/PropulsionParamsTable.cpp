#include "ui/entry/PropulsionParamsTable.h"

#include <cctype>
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "files/FailedImportBox.h"
#include "files/ShipObjectFile.h"
#include "files/modFileImport.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectObjects.h"
#include "model/ProjectSet.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "platform/modMVKeyPress.h"
#include "platform/modMVSystemUtilities.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMethodExpert.h"
#include "ui/entry/DuctedCorrectionWarning.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/NeedCalculate.h"

namespace varnel {
namespace {

using P = PropulsionParamsTable;

constexpr int32_t kStyleEditable = 0;
constexpr int32_t kStyleInactive = 1;
constexpr int32_t kStyleFixed = 2;
constexpr int32_t kTechniqueDefined = 3;
const char* const kIndent = "  ";

GridFont InterfaceFont(bool bold) {
  const DataTableTheme& theme = CurrentDataTableTheme();
  return GridFont{theme.interfaceFontName, theme.interfaceFontSize, bold};
}

// The conditions the row table speaks of, read from the objects as they stand.
struct ParamsState {
  bool interactionOn, viscousOn, standard;
  int32_t technique, analysis, cppMethod, propellerType;
  bool engineRPMInUse;
  explicit ParamsState(const ProjectObjects& o)
      : interactionOn(o.propulsion->PropulsionInteractionEnabled() == 1),
        viscousOn(o.propulsion->ViscousScaleCorrEnabled() != 0),
        standard(o.propulsion->ViscousScaleCorrMethod() == 1),
        technique(o.propulsion->PropulsionInteractionTechnique()),
        analysis(o.propulsion->AnalysisTypeMethod()),
        cppMethod(o.propulsion->CPPMethod()),
        propellerType(o.propeller->PropellerType()),
        engineRPMInUse(FixedEngineRPMInUse(*o.propulsion, *o.propeller)) {}
  bool ViscousActive() const { return interactionOn && viscousOn; }
  bool EngineRPMActive() const { return engineRPMInUse; }
};

// Writes the preset's value text and the number it stands for.
void StorePreset(ProjectObjects& o, int32_t row, double value) {
  switch (row) {
    case P::kRowRoughness: o.ittc78Expansion->LetHullRoughnessMM(value); break;
    case P::kRowEngineRPM: o.propulsion->LetFixedEngineRPM(value); break;
    case P::kRowMassMultiplier: o.propulsion->LetAddedMassMult(value); break;
    case P::kRowRPMLimit: o.propulsion->LetEngineLimitToRPMPerSec(value); break;
    default: break;
  }
}

}  // namespace

double DisplacementHullMassMultiplier(const ProjectObjects& project) {
  const clsMVHull& hull = *project.hull;
  if (hull.LengthWL(-1) <= 0 || hull.BeamWLMax(-1) <= 0 || hull.DraftSubmergedMax(-1) <= 0 ||
      hull.AreaSectMax(-1) <= 0)
    return 1.05;
  const double l = hull.LengthWL(0), b = hull.BeamWLMax(0), t = hull.DraftSubmergedMax(0);
  const double ax = hull.AreaSectMax(0);
  const double x = std::sqrt(8 * b * t * ax / (Pi() * l * l));
  return 1 + 0.1478 * x * x + 0.361 * x - 0.004;
}

PropulsionParamsTable::PropulsionParamsTable(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell)
    : table_(table), numberCells_(table, [](int32_t row, int32_t) { return NumberRow(row); }), life_(life),
      shell_(shell) {}

ProjectObjects& PropulsionParamsTable::Objects() const { return life_.Objects(); }

void PropulsionParamsTable::FillParamsTable() {
  RunStep("filling propulsion entry table parameters", [&] {
    const DataTableTheme& theme = CurrentDataTableTheme();
    if (table_.ColumnCount() < 3) table_.LetColumnCount(3);
    table_.LetRowCount(kPropulsionParamsRowCount);
    table_.LetBackColor(theme.tableBackColor);
    table_.LetOutsideBackColor(theme.tableBackColor);
    table_.LetGridLineColor(theme.gridGrey);
    const auto group = [&](int32_t row, const char* title, std::initializer_list<int32_t> columns) {
      table_.Cell(row, 0).LetText(title);
      table_.Cell(row, 0).LetFont(InterfaceFont(true));
      for (int32_t column : columns) {
        SetCellStyle(table_, row, column, theme.headingTextColor, theme.headingBackColor, true);
        table_.Cell(row, column).LetPicture(kEntryHeadingPicture);
      }
    };
    // Column 1 of row 0 is the interaction switch, not part of the group.
    group(kRowInteraction, "Hull-propulsor", {0, 2});
    group(kRowSystemAnalysis, "System analysis", {0, 2, 1});
    RefreshParamsRows();
    table_.CurCell().LetRow(1);
    table_.CurCell().LetColumn(1);
  });
}

void PropulsionParamsTable::RefreshParamsRows() {
  static const int32_t order[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                  17, 18, 19, 20, 21, 22, 23};
  for (int32_t row : order) {
    switch (row) {
      case 0: SetParamsEnabledRows(row); break;
      case 1: case 7: case 8: case 17: case 18: case 19: case 22:
        SetParamsCaptionRows(row); SetParamsMethodRows(row); break;
      case 2: case 3: case 9: case 10: case 20: case 21: case 23:
        SetParamsCaptionRows(row); SetParamsValueRows(row); break;
      case 4: case 14: case 15: SetParamsCaptionRows(row); SetParamsTunnelRows(row); break;
      case 5: SetParamsCaptionRows(row); break;
      case 6: SetParamsCaptionRows(row); SetParamsEnabledRows(row); SetParamsMethodRows(row); break;
      case 11: SetParamsCaptionRows(row); SetParamsEnabledRows(row); SetParamsValueRows(row); break;
      case 12: case 13: SetParamsCaptionRows(row); SetParamsEnabledRows(row); break;
      default: break;
    }
  }
}

void PropulsionParamsTable::SetParamsCaptionRows(int32_t row) {
  const DataTableTheme& theme = CurrentDataTableTheme();
  const ProjectObjects& o = Objects();
  const clsMVPropulsion& p = *o.propulsion;
  const clsMVITTC78Expansion& x = *o.ittc78Expansion;
  const ParamsState s(o);
  const bool off = !s.interactionOn;
  const bool ittcGrey = off || !s.viscousOn;
  std::string caption;
  bool grey = false, bold = false;
  std::string unit;
  switch (row) {
    case kRowTechnique: caption = p.PropulsionInteractionTechniqueFieldName(); grey = off; break;
    case kRowMethod:
      caption = s.technique == kTechniqueDefined ? p.PropulsionInteractionDefinedSourceFieldName()
                                                 : p.PropulsionInteractionMethodFieldName();
      grey = off || s.technique == 2 || s.technique == kTechniqueDefined;
      break;
    case kRowReferenceShip:
      caption = p.PropulsionInteractionReferenceShipFieldName();
      grey = off || s.technique == 0 || s.technique == kTechniqueDefined;
      break;
    case kRowMaxDiameter:
      caption = p.PropellerDiameterMaxFieldName();
      unit = "[" + o.units->GetUnitPropLengthLabel(-1) + "]";
      grey = off;
      break;
    case kRowCorrections: caption = std::string(kIndent) + "Corrections"; bold = true; grey = off; break;
    case kRowViscous: caption = p.ViscousScaleCorrEnabledFieldName(); grey = off; break;
    case kRowRudder: caption = kIndent + x.RudderLocationFieldName(); grey = ittcGrey; break;
    case kRowFriction: caption = kIndent + x.HullFrictionLineFieldName(); grey = ittcGrey; break;
    case kRowFormFactor: caption = kIndent + x.HullFormFactorFieldName(); grey = ittcGrey; break;
    case kRowCorrelation: caption = kIndent + x.CorrelationAllowanceFieldName(); grey = ittcGrey; break;
    case kRowRoughness: caption = x.HullRoughnessFieldName(); grey = ittcGrey; break;
    case kRowDucted: caption = p.DuctedPropCorrEnabledFieldName(); grey = off; break;
    case kRowTunnel: caption = p.PropellerTunnelCorrEnabledFieldName(); grey = off; break;
    case kRowTunnelDiameter:
    case kRowRecessDepth:
      caption = row == kRowTunnelDiameter ? p.PropellerTunnelEffectiveDiameterFieldName()
                                          : p.PropellerTunnelRecessDepthFieldName();
      unit = "[" + o.units->GetUnitLengthLabel(-1) + "]";
      grey = off || p.PropellerTunnelCorrEnabled() == 0;
      break;
    case kRowCavitation: caption = p.CavCriteriaMethodFieldName(); break;
    case kRowAnalysisType: caption = p.AnalysisTypeMethodFieldName(); break;
    case kRowCPPMethod: caption = p.CPPMethodFieldName(); break;
    case kRowEngineRPM: caption = p.FixedEngineRPMFieldName(); grey = !s.EngineRPMActive(); break;
    case kRowMassMultiplier: caption = p.AddedMassMultFieldName(); grey = s.analysis != 3; break;
    case kRowRPMConstraint: caption = p.EngineControlEnabledFieldName(); grey = s.analysis != 3; break;
    case kRowRPMLimit:
      caption = p.EngineLimitToRPMPerSecFieldName();
      grey = s.analysis != 3 || p.EngineControlEnabled() == 0;
      break;
    default: return;
  }
  const ColorRef fore = grey ? theme.lockedTextColor : theme.headingTextColor;
  SetCellStyle(table_, row, 0, fore, theme.tableBackColor, true);
  DataGridCell cell = table_.Cell(row, 0);
  cell.LetText(caption);
  cell.LetFont(InterfaceFont(bold));
  DataGridCell second = table_.Cell(row, 1);
  if (!unit.empty()) {
    second.LetText(unit);
    SetCellStyle(table_, row, 1, fore, theme.tableBackColor, true);
  } else {
    second.LetForeColor(fore);
  }
  if (row == kRowDucted || row == kRowTunnel) SetCellStyle(table_, row, 2, fore, theme.tableBackColor, true);
  if (row == kRowCorrections) {
    SetCellStyle(table_, row, 1, fore, theme.tableBackColor, true);
    SetCellStyle(table_, row, 2, fore, theme.tableBackColor, true);
  }
  // The rows without a column-1 switch or unit keep a plain locked caption cell there.
  if (unit.empty() && row != kRowViscous && row != kRowRoughness && row != kRowDucted && row != kRowTunnel &&
      row != kRowCorrections)
    SetCellStyle(table_, row, 1, fore, theme.tableBackColor, true);
}

void PropulsionParamsTable::SetParamsEnabledRows(int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVPropulsion& p = *o.propulsion;
  const ParamsState s(o);
  DataGridCell cell = table_.Cell(row, 1);
  cell.LetBackColor(CurrentDataTableTheme().editableBackColor);
  int32_t style = kStyleEditable;
  switch (row) {
    case kRowInteraction:
      cell.LetChoiceList(Choices(3, [&](int32_t i) { return p.PropulsionInteractionEnabledLabel(i); }));
      cell.LetText(p.PropulsionInteractionEnabledLabel(p.PropulsionInteractionEnabled()));
      break;
    case kRowViscous:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return p.ViscousScaleCorrEnabledLabel(i); }));
      cell.LetText(p.ViscousScaleCorrEnabledLabel(p.ViscousScaleCorrEnabled()));
      if (!s.interactionOn) style = kStyleInactive;
      break;
    case kRowRoughness:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return p.RoughnessEnabledLabel(i); }));
      cell.LetText(p.RoughnessEnabledLabel(p.RoughnessEnabled()));
      if (s.standard) style = kStyleFixed;
      if (!s.ViscousActive()) style = kStyleInactive;
      break;
    case kRowDucted:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return p.DuctedPropCorrEnabledLabel(i); }));
      cell.LetText(p.DuctedPropCorrEnabledLabel(p.DuctedPropCorrEnabled()));
      break;
    case kRowTunnel:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return p.PropellerTunnelCorrEnabledLabel(i); }));
      cell.LetText(p.PropellerTunnelCorrEnabledLabel(p.PropellerTunnelCorrEnabled()));
      break;
    default: return;
  }
  // A switch that is not editable shows its label without a list.
  if (style != kStyleEditable) cell.LetChoiceList("");
  SetEntryRowStyle(row, 1, style);
}

void PropulsionParamsTable::SetParamsMethodRows(int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVPropulsion& p = *o.propulsion;
  const clsMVITTC78Expansion& x = *o.ittc78Expansion;
  const ParamsState s(o);
  DataGridCell cell = table_.Cell(row, 2);
  cell.LetBackColor(CurrentDataTableTheme().editableBackColor);
  int32_t style = kStyleEditable;
  switch (row) {
    case kRowTechnique:
      cell.LetChoiceList(Choices(4, [&](int32_t i) { return p.PropulsionInteractionTechniqueLabel(i); }));
      cell.LetText(p.PropulsionInteractionTechniqueLabel(s.technique));
      if (!s.interactionOn) style = kStyleInactive;
      break;
    case kRowViscous:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return p.ViscousScaleCorrMethodLabel(i); }));
      cell.LetText(p.ViscousScaleCorrMethodLabel(p.ViscousScaleCorrMethod()));
      if (!s.ViscousActive()) style = kStyleInactive;
      break;
    case kRowRudder:
    case kRowFriction:
      if (row == kRowRudder) {
        cell.LetChoiceList(Choices(2, [&](int32_t i) { return x.RudderLocationLabel(i); }));
        cell.LetText(x.RudderLocationLabel(x.RudderLocation()));
      } else {
        cell.LetChoiceList(Choices(6, [&](int32_t i) { return x.HullFrictionLineLabel(i); }));
        cell.LetText(x.HullFrictionLineLabel(x.HullFrictionLine()));
      }
      if (s.standard) style = kStyleFixed;
      if (!s.ViscousActive()) style = kStyleInactive;
      break;
    case kRowCavitation:
      cell.LetChoiceList(Choices(4, [&](int32_t i) { return p.CavCriteriaMethodLabel(i); }));
      cell.LetText(p.CavCriteriaMethodLabel(p.CavCriteriaMethod()));
      break;
    case kRowAnalysisType:
      cell.LetChoiceList(Choices(5, [&](int32_t i) { return p.AnalysisTypeMethodLabel(i); }));
      cell.LetText(p.AnalysisTypeMethodLabel(s.analysis));
      break;
    case kRowCPPMethod:
      cell.LetChoiceList(Choices(3, [&](int32_t i) { return p.CPPMethodLabel(i); }));
      cell.LetText(p.CPPMethodLabel(s.cppMethod));
      if (s.propellerType != 1) style = kStyleFixed;
      break;
    case kRowRPMConstraint:
      cell.LetChoiceList(Choices(2, [&](int32_t i) { return p.EngineControlEnabledLabel(i); }));
      cell.LetText(p.EngineControlEnabledLabel(p.EngineControlEnabled()));
      if (s.analysis != 3) style = kStyleInactive;
      break;
    default: return;
  }
  if (style != kStyleEditable) cell.LetChoiceList("");
  if (style == kStyleInactive) cell.LetText("");
  SetEntryRowStyle(row, 2, style);
}

void PropulsionParamsTable::SetParamsValueRows(int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVPropulsion& p = *o.propulsion;
  const clsMVITTC78Expansion& x = *o.ittc78Expansion;
  const ParamsState s(o);
  DataGridCell cell = table_.Cell(row, 2);
  int32_t style = kStyleEditable;
  switch (row) {
    case kRowMethod:
      cell.LetText(p.PropulsionInteractionMethodLabel(p.PropulsionInteractionMethod()));
      if (!s.interactionOn || s.technique == 2 || s.technique == kTechniqueDefined) style = kStyleInactive;
      if (s.interactionOn && s.technique == kTechniqueDefined) {
        cell.LetText(EncloseInBrackets(p.PropulsionInteractionDefinedSource()));
        style = kStyleFixed;
      }
      break;
    case kRowReferenceShip:
      cell.LetText(GetFileNameFromPath(p.PropulsionInteractionReferenceShip()));
      if (!s.interactionOn || s.technique == 0 || s.technique == kTechniqueDefined) style = kStyleInactive;
      break;
    case kRowFormFactor:
      cell.LetText(FormatNumber(x.HullFormFactor(), "0.000"));
      if (!s.ViscousActive()) style = kStyleInactive;
      break;
    case kRowCorrelation:
      cell.LetText(FormatNumber(x.CorrelationAllowance(), "0.000000"));
      if (!s.ViscousActive()) style = kStyleInactive;
      if (s.standard) {
        cell.LetText("ITTC-78 (v2008)");
        style = kStyleFixed;
      }
      break;
    case kRowRoughness:
      cell.LetText(FormatNumber(x.HullRoughnessMM(), "General Number"));
      if (p.RoughnessEnabled() == 0 || !s.ViscousActive()) style = kStyleInactive;
      break;
    case kRowEngineRPM:
      cell.LetText(p.FixedEngineRPMFormatted());
      if (!s.EngineRPMActive()) style = kStyleInactive;
      break;
    case kRowMassMultiplier:
      cell.LetText(p.AddedMassMultFormatted());
      if (s.analysis != 3) style = kStyleInactive;
      break;
    case kRowRPMLimit:
      cell.LetText(p.EngineLimitToRPMPerSecFormatted());
      if (s.analysis != 3 || p.EngineControlEnabled() == 0) style = kStyleInactive;
      break;
    default: return;
  }
  if (style == kStyleInactive) {
    cell.LetText("");
    cell.LetChoiceList("");
  } else if (style == kStyleEditable) {
    cell.LetChoiceList(kEstimateButton);
  } else {
    cell.LetChoiceList("");
  }
  SetEntryRowStyle(row, 2, style);
}

void PropulsionParamsTable::SetParamsTunnelRows(int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVPropulsion& p = *o.propulsion;
  const ParamsState s(o);
  DataGridCell cell = table_.Cell(row, 2);
  cell.LetChoiceList("");
  int32_t style = kStyleEditable;
  switch (row) {
    case kRowMaxDiameter:
      cell.LetText(p.PropellerDiameterMaxFormatted());
      if (!s.interactionOn) style = kStyleInactive;
      break;
    case kRowTunnelDiameter:
    case kRowRecessDepth:
      cell.LetText(row == kRowTunnelDiameter ? p.PropellerTunnelEffectiveDiameterFormatted()
                                             : p.PropellerTunnelRecessDepthFormatted());
      if (!s.interactionOn || p.PropellerTunnelCorrEnabled() == 0) style = kStyleInactive;
      break;
    default: return;
  }
  if (style == kStyleInactive) cell.LetText("");
  SetEntryRowStyle(row, 2, style);
}

void PropulsionParamsTable::SetEntryRowStyle(int32_t row, int32_t column, int32_t style) {
  ApplyEntryCellStyle(table_, row, column, style);
}

// ---- Handlers ---------------------------------------------------------------

void PropulsionParamsTable::EndEdit(const std::string& text) {
  RunStep("processing Propulsion parameters end edit", [&] {
    clsMVPropulsion& p = *Objects().propulsion;
    clsMVITTC78Expansion& x = *Objects().ittc78Expansion;
    const double value = GetDoubleFromString(text);
    switch (table_.CurCell().Row()) {
      case kRowMaxDiameter: p.LetPropellerDiameterMax(value, -1); break;
      case kRowFormFactor: x.LetHullFormFactor(value); break;
      case kRowCorrelation: x.LetCorrelationAllowance(value); break;
      case kRowRoughness: x.LetHullRoughnessMM(value); break;
      case kRowTunnelDiameter: p.LetPropellerTunnelEffectiveDiameter(value, -1); break;
      case kRowRecessDepth: p.LetPropellerTunnelRecessDepth(value, -1); break;
      case kRowEngineRPM:
        p.LetFixedEngineRPM(value);
        SetParamsValueRows(kRowEngineRPM);
        break;
      case kRowMassMultiplier: p.LetAddedMassMult(value); break;
      case kRowRPMLimit: p.LetEngineLimitToRPMPerSec(value); break;
      default: break;
    }
    MarkResultsStale(life_, shell_, true, false);
  });
}

// No choice is cancelled: the refused "Defined load" writes "Fixed RPM"
// itself (a cancelled choice would get its old text back from the grid).
void PropulsionParamsTable::ListSelection(int32_t i, bool& /*cancel*/) {
  RunStep("processing Propulsion parameters table list selection", [&] {
    ProjectObjects& o = Objects();
    clsMVPropulsion& p = *o.propulsion;
    clsMVITTC78Expansion& x = *o.ittc78Expansion;
    const int32_t row = table_.CurCell().Row();
    const int32_t column = table_.CurCell().Column();
    const auto standardReset = [&] {
      if (p.ViscousScaleCorrMethod() == 1) {
        x.LetRudderLocation(0);
        x.LetHullFrictionLine(0);
        p.LetRoughnessEnabled(0);
      }
    };
    switch (row) {
      case kRowInteraction: p.LetPropulsionInteractionEnabled(i); break;
      case kRowTechnique: p.LetPropulsionInteractionTechnique(i); break;
      case kRowViscous:
        if (column == 1) p.LetViscousScaleCorrEnabled(i);
        else if (column == 2) p.LetViscousScaleCorrMethod(i);
        standardReset();
        break;
      case kRowRudder: x.LetRudderLocation(i); break;
      case kRowFriction: x.LetHullFrictionLine(i); break;
      case kRowRoughness: p.LetRoughnessEnabled(i); break;
      case kRowDucted: p.LetDuctedPropCorrEnabled(i); break;
      case kRowTunnel: p.LetPropellerTunnelCorrEnabled(i); break;
      case kRowCavitation: p.LetCavCriteriaMethod(i); break;
      case kRowAnalysisType: p.LetAnalysisTypeMethod(i); break;
      case kRowCPPMethod:
        p.LetCPPMethod(i);
        if (p.CPPMethod() == 2 && o.engine->DefinedLoadCount() <= 0) {
          ShowMessage(ProgramTitle(), "Engine defined load curve required.");
          p.LetCPPMethod(0);
          table_.Cell(row, 2).LetText(p.CPPMethodLabel(0));
        }
        break;
      case kRowRPMConstraint: p.LetEngineControlEnabled(i); break;
      default: break;
    }
    RefreshParamsRows();
    if (row == kRowDucted) WarnDuctedCorrectionMismatch(p, *o.propellerSeries);
    if (row == kRowAnalysisType && window_.setupResultsTable) window_.setupResultsTable();
    AfterListSelection();
  });
}

void PropulsionParamsTable::AfterListSelection() {
  MarkResultsStale(life_, shell_, true, false);
  const bool defined = EnteredResultsOf(Objects()).AnyPropulsion();
  if (!defined && window_.setViewEditModeEnabled) window_.setViewEditModeEnabled(false);
  if (window_.setEditResultsEnabled) window_.setEditResultsEnabled(defined);
  if (window_.setViewEditColumns) window_.setViewEditColumns();
}

std::vector<PopupListItem> PropulsionParamsTable::PresetsOf(int32_t row) const {
  const ProjectObjects& o = Objects();
  switch (row) {
    case kRowRoughness: {
      static const std::pair<double, const char*> roughness[] = {
          {0.15, "Std new ship"}, {0.35, "Rough 2 yr"}, {0.30, "Clean 2 yr"},  {0.50, "Rough 5 yr"},
          {0.40, "Clean 5 yr"},   {0.65, "Rough 10 yr"}, {0.55, "Clean 10 yr"}};
      std::vector<PopupListItem> items;
      for (const auto& entry : roughness) items.push_back({FormatNumber(entry.first, "0.00"), entry.second});
      return items;
    }
    case kRowEngineRPM:
      return {{FormatNumber(o.propulsion->EngineRatedRPM(), "0.0"), "Rated RPM"}};
    case kRowMassMultiplier:
      return {{FormatNumber(DisplacementHullMassMultiplier(o), "0.00"), "Displ/semi hull"},
              {FormatNumber(1.0, "0.00"), "Planing hull"}};
    case kRowRPMLimit:
      return {{FormatNumber(50.0, "0"), "Typical"}};
    default:
      return {};
  }
}

void PropulsionParamsTable::CellButton() {
  bool marked = true;
  RunStep("processing Propulsion parameters table cell button", [&] {
    ProjectSet& set = life_.Open();
    ProjectObjects& o = set.objects;
    const int32_t row = table_.CurCell().Row();
    switch (row) {
      case kRowMethod: {
        MethodExpertWindow window(o, 1, o.propulsion->PropulsionInteractionMethod());
        EvaluateInteractionMethods(window);
        if (window_.showMethodExpert) window_.showMethodExpert(window);
        if (window.MethodExpertResult() == kMethodExpertOK) {
          o.propulsion->LetPropulsionInteractionMethod(window.MethodExpertMethodIndex());
          SetParamsValueRows(kRowMethod);
        }
        break;
      }
      case kRowReferenceShip: ChooseReferenceShip(marked); break;
      case kRowFormFactor:
      case kRowCorrelation: {
        EstimateWindow window;
        window.Load();
        if (row == kRowFormFactor)
          EstimateFormFactor(window, *o.hull, *o.resistance, *set.propulsionReference.hull,
                             *set.propulsionReference.ittc78Expansion);
        else
          EstimateCorrelationAllowance(window, *o.ittc78Expansion, *o.resistance, *o.hull);
        if (IEntryWindowPresenter* presenter = EntryWindowPresenter()) presenter->ShowEstimate(window);
        if (EstimateDialogResult() == kEstimateOK) {
          if (row == kRowFormFactor) o.ittc78Expansion->LetHullFormFactor(EstimateDialogValue());
          else o.ittc78Expansion->LetCorrelationAllowance(EstimateDialogValue());
          SetParamsValueRows(row);
        }
        break;
      }
      case kRowRoughness:
      case kRowEngineRPM:
      case kRowMassMultiplier:
      case kRowRPMLimit: {
        const std::string chosen = ShowPopupList(PresetsOf(row));
        if (!chosen.empty()) {
          StorePreset(o, row, GetDoubleFromString(chosen));
          SetParamsValueRows(row);
        }
        break;
      }
      default: break;
    }
  });
  if (marked) MarkResultsStale(life_, shell_, true, false);
}

void PropulsionParamsTable::ChooseReferenceShip(bool& marked) {
  ProjectSet& set = life_.Open();
  clsMVPropulsion& p = *set.objects.propulsion;
  std::string folder = GetFolderFromPath(p.PropulsionInteractionReferenceShip());
  if (folder.empty()) folder = GetFolderFromPath(set.objects.resistance->HullDragReferenceShip());
  if (!folder.empty() && !FolderExists(folder)) folder.clear();
  const std::string path = window_.chooseOpenFile
                               ? window_.chooseOpenFile("Set reference ship", "Marivolta Common Ship Object (*.ship)",
                                                        "*.ship", folder)
                               : std::string();
  if (path.empty()) {
    marked = false;  // a cancelled dialog changes nothing
    return;
  }
  std::string extension = GetFileExtension(path);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension != "ship") return;
  // Read into a fresh set: only a good read replaces the reference ship.
  ReferenceShipSet fresh = MakeReferenceShipSet();
  // A file File > Import refuses is refused here in its words.
  const ImportReport read = shipReader_ ? shipReader_(path, fresh) : ReadReferenceShipFile(path, fresh);
  if (read.outcome == ImportOutcome::Failed) {
    ShowFailedImport(read);
    return;
  }
  fresh.loaded = true;
  set.propulsionReference = std::move(fresh);
  p.LetPropulsionInteractionReferenceShip(path);
  SetParamsValueRows(kRowReferenceShip);
}

namespace {
bool ListRow(int32_t row) {
  switch (row) {
    case 0: case 1: case 2: case 6: case 7: case 8: case 12: case 13: case 17: case 18: case 19: case 22:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool PropulsionParamsTable::NumberRow(int32_t row) { return !ListRow(row) && row != 3 && row != 5 && row != 16; }

void PropulsionParamsTable::FilterKey(int16_t& key) {
  if (ListRow(table_.CurCell().Row())) key = 0;
  else FilterNumericKeyPress(&table_, key);  // the value rows; the texts pass
}

std::string PropulsionParamsTable::ToolTipAt(int32_t row, int32_t column) const {
  if (row == kRowReferenceShip && column == 2)
    return const_cast<DataGrid&>(table_).Cell(row, column).Text();
  return {};
}

}  // namespace varnel
