#include "ui/entry/modEntryDataHull.h"

#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/HullConverterInputs.h"
#include "model/ProjectLifeCycle.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVKeyPress.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/ReferenceWindows.h"

namespace varnel {

namespace {

enum HullRow : int32_t {
  kRowHullHeading = 0, kRowConfiguration = 1, kRowChineType = 2, kRowGeneralHeading = 3,
  kRowIttcHeading = 10, kRowPlaningHeading = 24, kRowPropulsorType = 37,
  kRowDeviceType = 42, kRowDeviceCount = 43,
};

struct Ctx {
  clsMVHull& hull;
  clsMVPropulsion& propulsion;
  const clsMVUnits& units;
  int32_t DataSet() const { return hull.HullHydrodynamicDataSet(); }
  std::string Length() const { return units.GetUnitLengthLabel(); }
  std::string Area() const { return units.GetUnitAreaLabel(); }
};

using Text = std::string (*)(const Ctx&);
using Rule = bool (*)(const Ctx&);
using Store = void (*)(Ctx&, double);
using FromCoef = double (*)(const clsMVHull&, double);

// One value or estimate row: how it is shown, when it does not apply, how
// a typed value is stored and, for rows with a coefficient form, the form.
struct HullRowDef {
  int32_t row;
  bool estimate;
  Text caption;
  Text value;
  Text unit;
  Rule notApplicable;
  Store store;
  Text coefValue = nullptr;
  Text coefSymbol = nullptr;
  FromCoef fromCoef = nullptr;
};

bool Never(const Ctx&) { return false; }
bool Ittc(const Ctx& c) { return c.DataSet() == 1; }
bool Planing(const Ctx& c) { return c.DataSet() == 2; }
bool NoDevice(const Ctx& c) { return Ittc(c) || c.hull.TransomLiftDeviceCount() <= 0; }

std::string Deg(const Ctx&) { return "deg"; }
std::string LengthUnit(const Ctx& c) { return c.Length(); }
std::string AreaUnit(const Ctx& c) { return c.Area(); }

#define HULL_ITEM(Name) \
  [](const Ctx& c) { return c.hull.Name##FieldName(); }, [](const Ctx& c) { return c.hull.Name##Formatted(); }
#define HULL_STORE(Name) [](Ctx& c, double v) { c.hull.Let##Name(v, -1); }
#define HULL_COEF(Coef, symbol, Getter)                                             \
  [](const Ctx& c) { return c.hull.Coef##Formatted(); },                            \
      [](const Ctx& c) { return std::string(symbol(c)); },                          \
      [](const clsMVHull& h, double v) { return h.Getter(v); }

std::string Ratio(const std::string& a, const std::string& b) { return a + "/" + b; }

const std::vector<HullRowDef>& HullRows() {
  static const std::vector<HullRowDef> rows{
      {4, false, HULL_ITEM(LengthWL), LengthUnit, Never, HULL_STORE(LengthWL)},
      {5, false, HULL_ITEM(BeamWLMax), LengthUnit, Never, HULL_STORE(BeamWLMax),
       HULL_COEF(CoefLwlBwlRatio, [](const Ctx& c) { return Ratio(c.hull.LengthWLSymbol(), c.hull.BeamWLMaxSymbol()); },
                 GetBeamWLMaxFromLBRatio)},
      {6, false, HULL_ITEM(DraftSubmergedMax), LengthUnit, Never, HULL_STORE(DraftSubmergedMax),
       HULL_COEF(CoefBwlTvolRatio,
                 [](const Ctx& c) { return Ratio(c.hull.BeamWLMaxSymbol(), c.hull.DraftSubmergedMaxSymbol()); },
                 GetDraftSubmergedMaxFromBTRatio)},
      {7, false, [](const Ctx&) { return FieldNameIndent() + "Displacement:"; },
       [](const Ctx& c) { return c.hull.DisplacementFormatted(); },
       [](const Ctx& c) { return c.units.GetUnitWeightLabel(); }, Never, HULL_STORE(Displacement),
       HULL_COEF(CoefBlock, [](const Ctx& c) { return c.hull.CoefBlockSymbol(); }, GetDisplacementFromCb)},
      {8, true, HULL_ITEM(WettedSurface), AreaUnit, Never, HULL_STORE(WettedSurface),
       HULL_COEF(CoefWettedSurfaceCS, [](const Ctx& c) { return c.hull.CoefWettedSurfaceCSSymbol(); },
                 GetWettedSurfaceFromCoefCS)},
      {9, false, HULL_ITEM(DemihullSpacing), LengthUnit,
       [](const Ctx& c) { return c.hull.HullConfigType() != 1; }, HULL_STORE(DemihullSpacing),
       HULL_COEF(CoefSLwlRatio,
                 [](const Ctx& c) { return Ratio(c.hull.DemihullSpacingSymbol(), c.hull.LengthWLSymbol()); },
                 GetDemihullSpacingFromSLRatio)},
      {11, true, HULL_ITEM(XBuoyancyFwdTr), LengthUnit, Planing, HULL_STORE(XBuoyancyFwdTr),
       HULL_COEF(CoefLCBLwlRatio,
                 [](const Ctx& c) { return Ratio(c.hull.XBuoyancyFwdTrSymbol(), c.hull.LengthWLSymbol()); },
                 GetXBuoyancyFwdTrFromLCBLRatio)},
      {12, true, HULL_ITEM(XAreaWaterplaneFwdTr), LengthUnit, Planing, HULL_STORE(XAreaWaterplaneFwdTr),
       HULL_COEF(CoefLCFLwlRatio,
                 [](const Ctx& c) { return Ratio(c.hull.XAreaWaterplaneFwdTrSymbol(), c.hull.LengthWLSymbol()); },
                 GetXWaterplaneFwdTrFromLCFLRatio)},
      {13, true, HULL_ITEM(AreaSectMax), AreaUnit, Planing, HULL_STORE(AreaSectMax),
       HULL_COEF(CoefAreaSectMax, [](const Ctx& c) { return c.hull.CoefAreaSectMaxSymbol(); }, GetMaxSectionAreaFromCx)},
      {14, true, HULL_ITEM(AreaWaterplane), AreaUnit, Planing, HULL_STORE(AreaWaterplane),
       HULL_COEF(CoefWaterplane, [](const Ctx& c) { return c.hull.CoefWaterplaneSymbol(); }, GetWaterplaneAreaFromCw)},
      {15, false, HULL_ITEM(BulbAreaSect), AreaUnit, Planing, HULL_STORE(BulbAreaSect),
       HULL_COEF(CoefAbtAxRatio, [](const Ctx& c) { return c.hull.CoefAbtAxRatioSymbol(); },
                 GetBulbAreaSectFromAbtAxRatio)},
      {16, true, HULL_ITEM(ZBulbAreaSectBelowWL), LengthUnit, Planing, HULL_STORE(ZBulbAreaSectBelowWL)},
      {17, false, HULL_ITEM(XBulbNoseFwdTr), LengthUnit, Planing, HULL_STORE(XBulbNoseFwdTr)},
      {18, false, HULL_ITEM(AreaSectAtTr), AreaUnit, Planing, HULL_STORE(AreaSectAtTr),
       HULL_COEF(CoefAtAxRatio, [](const Ctx& c) { return c.hull.CoefAtAxRatioSymbol(); },
                 GetAreaSectAtTrFromAtAxRatio)},
      {19, false, HULL_ITEM(BeamWLAtTr), LengthUnit, Planing, HULL_STORE(BeamWLAtTr)},
      {20, true, HULL_ITEM(ImmersionDraftAtTr), LengthUnit, Planing, HULL_STORE(ImmersionDraftAtTr)},
      {21, true, HULL_ITEM(AngleHalfEntDeg), Deg, Planing, HULL_STORE(AngleHalfEntDeg)},
      {22, true, HULL_ITEM(BowShapeFactor), [](const Ctx& c) { return BowFlowLabel(c.hull.BowShapeFactor()); },
       Planing, HULL_STORE(BowShapeFactor)},
      {23, true, HULL_ITEM(SternShapeFactor),
       [](const Ctx& c) { return SternFlowLabel(c.hull.SternShapeFactor()); }, Planing,
       HULL_STORE(SternShapeFactor)},
      {25, false, HULL_ITEM(LengthProjPlaningBottom), LengthUnit, Ittc, HULL_STORE(LengthProjPlaningBottom)},
      {26, false, HULL_ITEM(AreaProjPlaningBottom), AreaUnit, Ittc, HULL_STORE(AreaProjPlaningBottom)},
      {27, false, HULL_ITEM(XGravityFwdTr), LengthUnit, Ittc, HULL_STORE(XGravityFwdTr),
       HULL_COEF(CoefLCGLpRatio,
                 [](const Ctx& c) { return Ratio(c.hull.XGravityFwdTrSymbol(), c.hull.LengthProjPlaningBottomSymbol()); },
                 GetXGravityFwdTrFromLCGLPRatio)},
      {28, true, HULL_ITEM(ZGravityBelowWL), LengthUnit, Ittc, HULL_STORE(ZGravityBelowWL)},
      {29, false, HULL_ITEM(AftStationXPositionFwdTr), LengthUnit, Ittc, HULL_STORE(AftStationXPositionFwdTr)},
      {30, true, HULL_ITEM(AftStationAngleDeadriseDeg), Deg, Ittc, HULL_STORE(AftStationAngleDeadriseDeg)},
      {31, false, HULL_ITEM(AftStationChineBeam), LengthUnit, Ittc, HULL_STORE(AftStationChineBeam)},
      {32, false, HULL_ITEM(AftStationZChineHeightBelowWL), LengthUnit, Ittc,
       HULL_STORE(AftStationZChineHeightBelowWL)},
      {33, false, HULL_ITEM(FwdStationXPositionFwdTr), LengthUnit, Ittc, HULL_STORE(FwdStationXPositionFwdTr)},
      {34, true, HULL_ITEM(FwdStationAngleDeadriseDeg), Deg, Ittc, HULL_STORE(FwdStationAngleDeadriseDeg)},
      {35, false, HULL_ITEM(FwdStationChineBeam), LengthUnit, Ittc, HULL_STORE(FwdStationChineBeam)},
      {36, false, HULL_ITEM(FwdStationZChineHeightBelowWL), LengthUnit, Ittc,
       HULL_STORE(FwdStationZChineHeightBelowWL)},
      {38, false, [](const Ctx& c) { return FieldNameIndent() + c.propulsion.PropellerDiameterMaxFieldName(); },
       [](const Ctx& c) { return c.propulsion.PropellerDiameterMaxFormatted(); },
       [](const Ctx& c) { return c.units.GetUnitPropLengthLabel(); },
       [](const Ctx& c) { return Ittc(c) || c.hull.HullPropulsorType() == 2 || c.hull.HullPropulsorType() == 3; },
       [](Ctx& c, double v) { c.propulsion.LetPropellerDiameterMax(v, -1); }},
      {39, true, [](const Ctx& c) { return FieldNameIndent() + c.propulsion.AngleShaftDegFieldName(); },
       [](const Ctx& c) { return c.propulsion.AngleShaftDegFormatted(); }, Deg,
       [](const Ctx& c) { return Ittc(c) || c.hull.HullPropulsorType() == 3; },
       [](Ctx& c, double v) { c.propulsion.LetAngleShaftDeg(v); }},
      {40, false, HULL_ITEM(XPropulsorFwdTr), LengthUnit, Ittc, HULL_STORE(XPropulsorFwdTr)},
      {41, true, HULL_ITEM(ZPropulsorBelowWL), LengthUnit, Ittc, HULL_STORE(ZPropulsorBelowWL)},
      {44, false, HULL_ITEM(TransomLiftDeviceSpan), LengthUnit, NoDevice, HULL_STORE(TransomLiftDeviceSpan)},
      {45, false, HULL_ITEM(TransomLiftDeviceChordDepth), LengthUnit, NoDevice,
       HULL_STORE(TransomLiftDeviceChordDepth)},
      {46, false, HULL_ITEM(TransomLiftDeviceDeflectionDeg), Deg,
       [](const Ctx& c) { return NoDevice(c) || c.hull.TransomLiftDeviceType() == 2; },
       HULL_STORE(TransomLiftDeviceDeflectionDeg)},
  };
  return rows;
}

#undef HULL_ITEM
#undef HULL_STORE
#undef HULL_COEF

const HullRowDef* FindHullRow(int32_t row) {
  for (const HullRowDef& def : HullRows())
    if (def.row == row) return &def;
  return nullptr;
}

// Why a coefficient typed into the row of `def` cannot become the row's
// dimension: an input of its converter is missing, or the coefficient is
// one the converter turns into 0. "" when it can.
std::string CoefficientRefusal(const Ctx& c, const HullRowDef& def, double typed, const std::string& text) {
  using I = HullInput;
  const clsMVHull& h = c.hull;
  const std::string symbol = def.coefSymbol(c);
  const std::string target = CaptionOfFieldName(def.caption(c));
  std::vector<std::string> missing;
  switch (def.row) {
    case 5: missing = MissingHullInputs(h, {I::LengthWL}); break;
    case 6: missing = MissingHullInputs(h, {I::BeamWLMax}); break;
    case 7: missing = MissingHullInputs(h, {I::LengthWL, I::BeamWLMax, I::DraftSubmergedMax, I::WaterDensity}); break;
    case 8: missing = MissingHullInputs(h, {I::LengthWL, I::Displacement, I::WaterDensity}); break;
    case 9: case 11: case 12: missing = MissingHullInputs(h, {I::LengthWL}); break;
    case 13: missing = MissingHullInputs(h, {I::BeamWLMax, I::DraftSubmergedMax}); break;
    case 14: missing = MissingHullInputs(h, {I::LengthWL, I::BeamWLMax}); break;
    case 15: case 18: missing = MissingHullInputs(h, {I::AreaSectMax}); break;
    case 27: missing = MissingHullInputs(h, {I::LengthProjPlaningBottom}); break;
    default: break;
  }
  if (!missing.empty()) return MissingHullInputsMessage(missing, symbol, text, target);
  // LWL/BWL and BWL/T divide; the others multiply, where 0 stands for none.
  const bool divides = def.row == 5 || def.row == 6;
  if (divides ? !(typed > 0) : typed < 0) return CoefficientOutOfRangeMessage(symbol, text, target, divides);
  return {};
}

// The chine checks of rows 31, 32, 35 and 36: the typed value against a
// hull value, with the row's own text.
struct ChineCheck {
  int32_t row;
  double (clsMVHull::*limit)(int32_t) const;
  const char* message;
};
constexpr ChineCheck kChineChecks[] = {
    {31, &clsMVHull::BeamWLMax, "Warning! Chine beam cannot should not exceed beam WL."},
    {32, &clsMVHull::DraftSubmergedMax, "Warning! Chine height below WL should not exceed max molded draft."},
    {35, &clsMVHull::BeamWLMax, "Warning! Chine beam should not exceed max Beam WL."},
    {36, &clsMVHull::DraftSubmergedMax, "Chine height below WL cannot exceed max molded draft."},
};

bool IsHeadingRow(int32_t row) {
  return row == kRowHullHeading || row == kRowGeneralHeading || row == kRowIttcHeading || row == kRowPlaningHeading;
}
bool IsListRow(int32_t row) {
  return row == kRowConfiguration || row == kRowChineType || row == kRowPropulsorType || row == kRowDeviceType ||
         row == kRowDeviceCount;
}

std::vector<std::string> Labels(int32_t count, const auto& label) {
  std::vector<std::string> labels;
  for (int32_t i = 0; i < count; ++i) labels.push_back(label(i));
  return labels;
}

}  // namespace

void CheckHullTransomData(const clsMVHull& hull) {
  if (hull.AreaSectAtTr(-1) <= 0 || hull.BeamWLAtTr(-1) <= 0 || hull.ImmersionDraftAtTr(-1) <= 0) return;
  // In the base units, so mixed unit systems give the same answer.
  if (hull.BeamWLAtTr(0) * hull.ImmersionDraftAtTr(0) < hull.AreaSectAtTr(0))
    ShowMessage("Data warning",
                "Warning: The following data may be incorrect. \r\n\r\n" + hull.AreaSectAtTrFieldName() + "\r\n" +
                    hull.BeamWLAtTrFieldName() + "\r\n" + hull.ImmersionDraftAtTrFieldName(),
                MessageButtons::Ok, MessageIcon::Exclamation);
}

void HullEntryTable::Fill(DataGrid& table) {
  ErrorTrap trap(kFillLocation);
  if (!trap.Run([&] {
        ClearEntryTableCellObjects(table, kLastRow);
        for (const auto& [row, name] : {std::pair{kRowHullHeading, "Hull"}, {kRowGeneralHeading, "General"},
                                        {kRowIttcHeading, "ITTC-78 (CT)"}, {kRowPlaningHeading, "Planing"}})
          WriteEntryHeadingRow(table, row, name);
      }))
    return;
  RefreshHullTableRows(table);
}

void HullEntryTable::RefreshHullTableRows(DataGrid& table) {
  // Each row a step of its own, in the table's fixed order.
  enum Kind { C, L, V };
  static constexpr std::pair<Kind, int32_t> kOrder[] = {
      {C, 0},  {L, 1},  {L, 2},  {C, 3},  {V, 4},  {V, 5},  {V, 6},  {V, 7},  {V, 8},  {V, 9},  {C, 10}, {V, 11},
      {V, 12}, {V, 13}, {V, 14}, {V, 17}, {V, 15}, {V, 16}, {V, 18}, {V, 19}, {V, 20}, {V, 21}, {V, 22}, {V, 23},
      {C, 24}, {V, 27}, {V, 28}, {V, 29}, {V, 30}, {V, 31}, {V, 32}, {V, 33}, {V, 34}, {V, 35}, {V, 36}, {V, 25},
      {V, 26}, {L, 37}, {V, 39}, {V, 38}, {V, 40}, {V, 41}, {L, 42}, {L, 43}, {V, 45}, {V, 44}, {V, 46}};
  ErrorTrap trap(kFillLocation);
  for (const auto& [kind, row] : kOrder) {
    const bool goOn = trap.Run([&, kind = kind, row = row] {
      if (kind == C) SetHullDemihullCaption(table, row);
      else if (kind == L) SetHullListRow(table, row);
      else SetHullValueRow(table, row);
    });
    if (!goOn) return;
  }
}

void HullEntryTable::SetHullValueRow(DataGrid& table, int32_t row) {
  const HullRowDef* def = FindHullRow(row);
  if (!def) return;
  ProjectObjects& o = dispatcher_.Life().Objects();
  Ctx c{*o.hull, *o.propulsion, *o.units};
  const bool coef = ShowAsCoefs() && def->coefValue;
  const std::string value = coef ? def->coefValue(c) : def->value(c);
  const std::string unit = coef ? "[" + def->coefSymbol(c) + "]" : def->unit(c);
  const int32_t style = def->notApplicable(c) ? kRowStyleNotApplicable : kRowStyleEditable;
  if (def->estimate)
    WriteEntryEstimateRow(table, row, def->caption(c), value, unit, style);
  else
    WriteEntryValueRow(table, row, def->caption(c), value, unit, style);
}

void HullEntryTable::SetHullListRow(DataGrid& table, int32_t row) {
  clsMVHull& hull = *dispatcher_.Life().Objects().hull;
  const bool ittc = hull.HullHydrodynamicDataSet() == 1;
  switch (row) {
    case kRowConfiguration:
      WriteEntryListRow(table, row, hull.HullConfigTypeFieldName(),
                        Labels(2, [&](int32_t i) { return hull.HullConfigTypeLabel(i); }),
                        hull.HullConfigTypeLabel(hull.HullConfigType()), kRowStyleEditable);
      break;
    case kRowChineType:
      WriteEntryListRow(table, row, hull.ChineTypeFieldName(),
                        Labels(2, [&](int32_t i) { return hull.ChineTypeLabel(i); }),
                        hull.ChineTypeLabel(hull.ChineType()), kRowStyleEditable);
      break;
    case kRowPropulsorType:
      WriteEntryListRow(table, row, hull.HullPropulsorTypeFieldName(),
                        Labels(4, [&](int32_t i) { return hull.HullPropulsorTypeLabel(i); }),
                        ittc ? std::string() : hull.HullPropulsorTypeLabel(hull.HullPropulsorType()),
                        ittc ? kRowStyleNotApplicable : kRowStyleEditable);
      break;
    case kRowDeviceType:
      WriteEntryListRow(table, row, hull.TransomLiftDeviceTypeFieldName(),
                        Labels(3, [&](int32_t i) { return hull.TransomLiftDeviceTypeLabel(i); }),
                        ittc ? std::string() : hull.TransomLiftDeviceTypeLabel(hull.TransomLiftDeviceType()),
                        ittc ? kRowStyleNotApplicable : kRowStyleEditable);
      break;
    case kRowDeviceCount: {
      const std::vector<std::string> counts{"0", "1", "2", "3", "4"};
      const int16_t count = hull.TransomLiftDeviceCount();
      // A stored count outside the list shows as a number; it is not changed.
      const std::string current = count >= 0 && count <= 4 ? counts[static_cast<size_t>(count)] : std::to_string(count);
      WriteEntryListRow(table, row, hull.TransomLiftDeviceCountFieldName(), counts, current,
                        ittc ? kRowStyleNotApplicable : kRowStyleEditable);
      break;
    }
    default:
      ApplyEntryRowStyle(table, row, kRowStyleEditable);
      break;
  }
}

void HullEntryTable::SetHullDemihullCaption(DataGrid& table, int32_t row) {
  if (!IsHeadingRow(row)) return;
  const bool catamaran = dispatcher_.Life().Objects().hull->HullConfigType() == 1;
  table.Cell(row, kEntryValueColumn).LetText(catamaran ? "(per demi-hull)" : "");
}

void HullEntryTable::EndEdit(DataGrid& table, bool& refused) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  RunStep(kEndEditLocation, [&] {
    const int32_t row = table.CurCell().Row();
    const std::string text = table.CurCell().EditValue();
    double v = GetDoubleFromString(text);
    const HullRowDef* def = FindHullRow(row);
    if (!def) return;
    Ctx c{*o.hull, *o.propulsion, *o.units};
    if (ShowAsCoefs() && def->fromCoef) {
      if (const std::string why = CoefficientRefusal(c, *def, v, text); !why.empty()) {
        ShowWarningMessage(WarningKind::DataError, why, kEndEditLocation);
        refused = true;
        return;
      }
      v = def->fromCoef(c.hull, v);
    }
    for (const ChineCheck& check : kChineChecks)
      if (check.row == row && v > (c.hull.*check.limit)(-1))
        ShowMessage("Hull Warning", check.message, MessageButtons::Ok, MessageIcon::Exclamation);
    def->store(c, v);
    if (row == 18 || row == 19 || row == 20) CheckHullTransomData(c.hull);
  });
  // What the converters and stores noted on the hull's stack is dropped.
  o.hull->ClearErrorStack();
}

void HullEntryTable::ListSelection(DataGrid& table, int16_t index, bool&) {
  RunStep(kListLocation, [&] {
    clsMVHull& hull = *dispatcher_.Life().Objects().hull;
    switch (table.CurCell().Row()) {
      case kRowConfiguration:
        hull.LetHullConfigType(index);
        RefreshHullTableRows(table);
        dispatcher_.Shell().RefillResistanceParamsIfVisible();
        break;
      case kRowChineType: hull.LetChineType(index); break;
      case kRowPropulsorType:
        hull.LetHullPropulsorType(index);
        SetHullValueRow(table, 38);
        SetHullEstimateRow(table, 39);
        break;
      case kRowDeviceType:
      case kRowDeviceCount:
        if (table.CurCell().Row() == kRowDeviceType)
          hull.LetTransomLiftDeviceType(index);
        else
          hull.LetTransomLiftDeviceCount(index);
        for (int32_t row : {45, 44, 46}) SetHullValueRow(table, row);
        break;
      default:
        break;
    }
  });
}

void HullEntryTable::CellButton(DataGrid& table, int32_t row) {
  ProjectObjects& o = dispatcher_.Life().Objects();
  clsMVHull& hull = *o.hull;
  RunStep(kCellButtonLocation, [&] {
    switch (row) {
      case 22:
      case 23: {
        std::vector<PopupListItem> presets{{FormatNumber(1.0, "0.0"), "WL flow [U-shape]"},
                                           {FormatNumber(0.0, "0.0"), "Average flow [Normal]"},
                                           {FormatNumber(-1.0, "0.0"), "Buttock flow [V-shape]"}};
        if (row == 23) presets.push_back({FormatNumber(-2.0, "0.0"), "Extreme flat stern"});
        const std::string chosen = ShowPopupList(presets);
        if (chosen.empty()) return;
        if (row == 22) hull.LetBowShapeFactor(GetDoubleFromString(chosen));
        else hull.LetSternShapeFactor(GetDoubleFromString(chosen));
        table.Cell(row, kEntryValueColumn).LetText(chosen);
        SetHullEstimateRow(table, row);
        return;
      }
      case 11:
      case 12:
      case 13: {
        std::vector<PopupListItem> entries;
        if (row == 11) EstimateLCBPosition(entries, hull);
        else if (row == 12) EstimateLCFPosition(entries, hull);
        else EstimateMaxSectionArea(entries, hull, *o.speedPerformance);
        const std::string chosen = ShowPopupList(entries);
        if (chosen.empty()) return;
        const double x = GetDoubleFromString(chosen);
        Ctx c{hull, *o.propulsion, *o.units};
        const HullRowDef* def = FindHullRow(row);
        def->store(c, ShowAsCoefs() ? def->fromCoef(hull, x) : x);
        SetHullEstimateRow(table, row);
        return;
      }
      case 8:
      case 14:
      case 21: {
        EstimateWindow window;
        window.Load();
        if (row == 8) EstimateWettedSurface(window, hull);
        else if (row == 14) EstimateWaterplaneArea(window, hull);
        else EstimateHalfEntranceAngle(window, hull);
        if (IEntryWindowPresenter* presenter = EntryWindowPresenter()) presenter->ShowEstimate(window);
        if (EstimateDialogResult() != kEstimateOK) return;
        const double x = EstimateDialogValue();
        // Passed through its text form, as a typed value would be.
        const double typed = GetDoubleFromString(FormatGeneral(x));
        if (row == 8) hull.LetWettedSurface(ShowAsCoefs() ? hull.GetWettedSurfaceFromCoefCS(x) : typed, -1);
        else if (row == 14) hull.LetAreaWaterplane(ShowAsCoefs() ? hull.GetWaterplaneAreaFromCw(x) : x, -1);
        else hull.LetAngleHalfEntDeg(typed);
        if (row == 21) table.Cell(row, kEntryValueColumn).LetText(hull.AngleHalfEntDegFormatted());
        else SetHullEstimateRow(table, row);
        return;
      }
      case 16:
      case 20:
      case 28:
      case 41: {
        VerticalReferenceWindow window;
        window.Load();
        using Setup = void (*)(IVerticalReferenceWindow&, ProjectObjects&);
        const auto [setup, apply] =
            row == 16   ? std::pair<Setup, Setup>{SetupBulbCenterReference, ApplyBulbCenterReference}
            : row == 20 ? std::pair<Setup, Setup>{SetupTransomImmersionReference, ApplyTransomImmersionReference}
            : row == 28 ? std::pair<Setup, Setup>{SetupVCGReference, ApplyVCGReference}
                        : std::pair<Setup, Setup>{SetupPropulsorPositionReference, ApplyPropulsorPositionReference};
        setup(window, o);
        if (IEntryWindowPresenter* presenter = EntryWindowPresenter()) presenter->ShowVerticalReference(window);
        // The apply copies the window's hull into the project's hull object.
        if (EstimateDialogResult() == kEstimateOK) apply(window, o);
        Fill(table);
        return;
      }
      case 39: {
        AngleReferenceWindow window;
        window.Load();
        SetupShaftAngleReference(window, o);
        if (IEntryWindowPresenter* presenter = EntryWindowPresenter()) presenter->ShowAngleReference(window);
        if (EstimateDialogResult() == kEstimateOK) ApplyShaftAngleReference(window, o);
        Fill(table);
        return;
      }
      default:
        return;  // the deadrise rows offer no estimate
    }
  });
}

void HullEntryTable::KeyPress(DataGrid& table, int16_t& key) {
  if (IsListRow(table.CurCell().Row())) key = 0;
  else FilterNumericKeyPress(&table, key);
}

bool HullEntryTable::NumberRow(int32_t row) const { return !IsHeadingRow(row) && !IsListRow(row); }

}  // namespace varnel
