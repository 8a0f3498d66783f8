// The appendage table's editing: typed values, list choices, typed keys, the
// estimate pop-ups and the vertical reference window of row 5.
#include <cmath>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "files/AppendageGeometry.h"
#include "model/ProjectLifeCycle.h"
#include "platform/modMVKeyPress.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/AppendageRowTable.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/entry/modEntryDataAppendage.h"

namespace varnel {

namespace {

using Table = AppendageEntryTable;
constexpr int32_t kPlaningDataSet = 2;
constexpr int32_t kMetres = 1;
constexpr int32_t kDragCalc = 1;

bool IsListRow(int32_t row) {
  switch (row) {
    case Table::kRowDefinition: case Table::kRowShaftCount: case Table::kRowStrutCount:
    case Table::kRowRudderCount: case Table::kRowRudderLocation: case Table::kRowRudderType:
    case Table::kRowSkegKeelCount: case Table::kRowSkegKeelType: case Table::kRowStabilizerCount:
    case Table::kRowBilgeKeelCount: case Table::kRowTunnelCount: case Table::kRowSonarCount:
    case Table::kRowMiscCount:
      return true;
    default:
      return false;
  }
}

// The definition an appendage drag method works from.
int32_t DefinitionOfMethod(int32_t method) {
  if (method == 0) return clsMVAppendage::kPercentage;
  if (method <= 4) return clsMVAppendage::kSimple;
  return clsMVAppendage::kComponent;
}

}  // namespace

void CheckAppendageMethodCompatibility(const clsMVAppendage& appendage, const clsMVResistance& resistance) {
  // Both labels first: an index outside its list fails before the rule.
  const std::string definitionLabel = appendage.AppendageDefinitionLabel(appendage.AppendageDefinition());
  const std::string methodLabel = resistance.AppendageDragMethodLabel(resistance.AppendageDragMethod());
  const int32_t needed = DefinitionOfMethod(resistance.AppendageDragMethod());
  if (resistance.AppendageDragEnabled() != kDragCalc || appendage.AppendageDefinition() == needed) return;
  ShowMessage("Warning!",
              "Warning! Appendage definition [" + definitionLabel + "] is incompatible with prediction method [" +
                  methodLabel + "].",
              MessageButtons::Ok, MessageIcon::Information);
}

void AppendageEntryTable::ProcessAppendageTableEndEdit(DataGrid& table) {
  if (dispatcher_.EntryDataType() != kEntryAppendage) return;
  RunStep(kEndEditLocation, [&] {
    const double x = GetDoubleFromString(table.CurCell().EditValue());
    const int32_t row = table.CurCell().Row();
    clsMVAppendage& a = *Objects().appendage;
    // Row 36 holds the plate thickness of a plate rudder, else the t/c ratio.
    const bool plate = row == kRowRudderThickness && a.RudderType() == clsMVAppendage::kBalancedPlate;
    const AppendageNumberRow* r = FindAppendageNumberRow(row, !plate);
    if (!r) r = FindAppendageNumberRow(row, plate);
    if (r) r->store(a, x);
  });
}

void AppendageEntryTable::ProcessAppendageTableListSelection(DataGrid& table, int16_t index) {
  if (dispatcher_.EntryDataType() != kEntryAppendage) return;
  ErrorTrap trap(kListLocation);
  ProjectObjects& o = Objects();
  clsMVAppendage& a = *o.appendage;
  const int32_t row = table.CurCell().Row();
  const auto refresh = [&] { trap.Run([&] { RefreshAppendageTableRows(table); }); };
  switch (row) {
    case kRowDefinition:
      if (!trap.Run([&] { a.LetAppendageDefinition(index); })) return;
      // The definition decides which groups apply: the headings are written again too.
      refresh();
      trap.Run([&] { FillAppendageEntryTable(table); });
      trap.Run([&] { CheckAppendageMethodCompatibility(a, *o.resistance); });
      return;
    case kRowShaftCount: a.LetPropulsorCountPerHull(index); break;
    case kRowStrutCount: a.LetStrutCount(index); break;
    case kRowRudderCount: a.LetRudderCount(index); break;
    case kRowSkegKeelCount: a.LetSkegKeelCount(index); break;
    case kRowStabilizerCount: a.LetStabilizerCount(index); break;
    case kRowBilgeKeelCount: a.LetBilgeKeelCount(index); break;
    case kRowTunnelCount: a.LetTunnelThrusterCount(index); break;
    case kRowSonarCount: a.LetSonarDomeCount(index); break;
    case kRowMiscCount: a.LetMiscAppendageCount(index); break;
    case kRowRudderLocation:
      trap.Run([&] { a.LetRudderLocation(index); });
      return;  // no other row depends on it
    case kRowRudderType: {
      // The short list (no "Aft of skeg") stands for the types 0, 1 and 3.
      const bool shortList = o.propulsion->PropulsorCountPerHull() >= 2;
      a.LetRudderType(shortList && index >= clsMVAppendage::kAftOfSkeg ? index + 1 : index);
      break;
    }
    case kRowSkegKeelType: a.LetSkegKeelType(index); break;
    default:
      return;
  }
  refresh();
}

void AppendageEntryTable::ProcessAppendageTableKeyPress(DataGrid& table, int16_t& key) {
  if (dispatcher_.EntryDataType() != kEntryAppendage) return;
  const int32_t row = table.CurCell().Row();
  if (IsListRow(row))
    key = 0;
  else
    FilterNumericKeyPress(&table, key);
}

bool AppendageEntryTable::NumberRow(int32_t row) const {
  return FindAppendageNumberRow(row, true) || FindAppendageNumberRow(row, false);
}

std::vector<PopupListItem> AppendageEntryTable::AppendagePresets(int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVAppendage& a = *o.appendage;
  const clsMVUnits& u = *o.units;
  // A computed area: checked finite and shown in the area format.
  const auto area = [&](double value, const char* caption) {
    return std::vector<PopupListItem>{{FormatNumber(CheckedFinite(value), u.AreaFormat()), caption}};
  };
  const auto preset = [](double value, const char* format, const char* caption) {
    return std::vector<PopupListItem>{{FormatNumber(value, format), caption}};
  };
  constexpr const char* kCylinder = "Cylinder calc";
  constexpr const char* kChordSpan = "Chord-Span calc";
  constexpr const char* kChordSpanThick = "Chord-Span-Thick calc";
  switch (row) {
    case kRowPercentage:
      if (o.hull->HullHydrodynamicDataSet() == kPlaningDataSet)
        return {{FormatNumber(15, "0"), "Single-screw"}, {FormatNumber(15, "0"), "Twin-screw"}};
      return {{FormatNumber(5, "0"), "Single-screw"},
              {FormatNumber(10, "0"), "Large twin-screw"},
              {FormatNumber(15, "0"), "Small fast twin-screw"}};
    case 12: return area(CalcCylinderWettedSurface(u, a.ShaftLength(), a.ShaftDiameter()), kCylinder);
    case 15:
      return area(CalcCylinderWettedSurface(u, a.ShaftStrutBossingLength(), a.ShaftStrutBossingDiameter()),
                  kCylinder);
    case 18:
      return area(CalcCylinderWettedSurface(u, a.ShaftHullBossingLength(), a.ShaftHullBossingDiameter()),
                  kCylinder);
    case 24: return preset(0.1, "0.00", "Typical strut");
    case 25:
      return area(CalcTrapezoidProjectedArea(u, a.StrutRootChord(), a.StrutTipChord(), a.StrutSpan()), kChordSpan);
    case 26:
      return area(CalcFoilWettedSurface(u, a.StrutRootChord(), a.StrutTipChord(), a.StrutSpan(), a.StrutTCRatio()),
                  kChordSpanThick);
    case kRowRudderThickness:
      if (a.RudderType() == clsMVAppendage::kBalancedPlate) return {};  // the row holds the plate thickness
      return preset(0.15, "0.00", "Typical rudder");
    case 38:
      return area(CalcTrapezoidProjectedArea(u, a.RudderRootChord(), a.RudderTipChord(), a.RudderSpan()),
                  kChordSpan);
    case 39:
      if (a.RudderType() == clsMVAppendage::kBalancedPlate)
        return area(2 * CalcTrapezoidProjectedArea(u, a.RudderRootChord(), a.RudderTipChord(), a.RudderSpan()),
                    "Double profile area");
      return area(CalcFoilWettedSurface(u, a.RudderRootChord(), a.RudderTipChord(), a.RudderSpan(), a.RudderTCRatio()),
                  kChordSpanThick);
    case 51: return preset(0.15, "0.00", "Typical keel");
    case 52: return preset(95, "0", "Typical keel");
    case kRowSkegKeelProjectedArea:
      if (a.SkegKeelType() == clsMVAppendage::kKeel)
        return area(CalcTrapezoidProjectedArea(u, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan()), kChordSpan);
      return area(CalcSimpsonProfileArea(u, a.SkegHeightFwd(), a.SkegHeightMid(), a.SkegHeightAft(),
                                         a.SkegMeanLength()),
                  kChordSpan);
    case kRowSkegKeelWettedSurface:
      if (a.SkegKeelType() == clsMVAppendage::kKeel)
        return area(CalcFoilWettedSurface(u, a.KeelRootChord(), a.KeelTipChord(), a.KeelSpan(), a.KeelTCRatio()),
                    kChordSpanThick);
      return area(CalcSkegWettedSurface(u, a.SkegKeelProjectedArea(), a.SkegMeanWidth(), a.SkegMeanLength()),
                  kChordSpanThick);
    case 62: return preset(0.15, "0.00", "Typical stabilizer");
    case 63: return preset(20, "0", "Typical stabilizer");
    case 64:
      return area(CalcTrapezoidProjectedArea(u, a.StabilizerRootChord(), a.StabilizerTipChord(), a.StabilizerSpan()),
                  kChordSpan);
    case 65:
      return area(CalcFoilWettedSurface(u, a.StabilizerRootChord(), a.StabilizerTipChord(), a.StabilizerSpan(),
                                        a.StabilizerTCRatio()),
                  kChordSpanThick);
    case 66: return preset(2, "0.00", "Typical multiplier");
    case kRowBilgeKeelWettedSurface: {
      // The two flanks of a wedge of the mean base width and projection.
      const double l = a.BilgeKeelMeanLength(kMetres);
      const double b = a.BilgeKeelMeanBaseWidth(kMetres);
      const double p = a.BilgeKeelMeanProjection(kMetres);
      const double s = 2 * l * std::sqrt(0.5 * b * (0.5 * b) + p * p);
      return area(u.ConvertUnitArea(CheckedFinite(s), -1, kMetres), "Typical wedge surface");
    }
    case 82: return preset(0.65, "0.00", "Extended cylinder");
    default:
      return {};
  }
}

void AppendageEntryTable::ProcessAppendageTableCellButton(DataGrid& table, int32_t row) {
  if (dispatcher_.EntryDataType() != kEntryAppendage) return;
  if (row == kRowVCE) {
    EditVerticalCentre(table);
    return;
  }
  RunStep(kCellButtonLocation, [&] {
    const AppendageNumberRow* r = FindAppendageNumberRow(row, true);
    const std::vector<PopupListItem> items = AppendagePresets(row);
    if (!r || items.empty()) return;
    const std::string chosen = ShowPopupList(items);
    if (chosen.empty()) return;
    // Stored as the list shows it: a computed area at display precision.
    r->store(*Objects().appendage, GetDoubleFromString(chosen));
    table.Cell(row, kEntryValueColumn).LetText(chosen);
  });
}

void AppendageEntryTable::EditVerticalCentre(DataGrid& table) {
  RunStep(kCellButtonLocation, [&] {
    ProjectObjects& o = Objects();
    VerticalReferenceWindow window;
    window.Load();
    SetupAppendageVCEReference(window, o);
    if (IEntryWindowPresenter* presenter = EntryWindowPresenter()) presenter->ShowVerticalReference(window);
    // The apply copies the window's hull into the project's hull object, so
    // every link to the hull stays valid.
    if (EstimateDialogResult() == kEstimateOK) ApplyAppendageVCEReference(window, o);
  });
  FillAppendageEntryTable(table);
}

}  // namespace varnel
