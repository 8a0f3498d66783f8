#include "ui/entry/modEntryDataEnvironment.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/ProjectLifeCycle.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVKeyPress.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {

namespace {

constexpr int32_t kBaseUnit = 0;

// A preset held in base units with its caption.
struct Preset {
  const char* caption;
  double value;
};

constexpr Preset kWindSpeedsKnots[] = {{"Sea state 2", 8.5},  {"Sea state 3", 13.5}, {"Sea state 4", 19.0},
                                       {"Sea state 5", 24.5}, {"Sea state 6", 37.5}, {"Sea state 7", 51.5},
                                       {"Sea state 8", 59.5}, {"Sea state 9", 63.0}};
constexpr Preset kWaveHeightsFt[] = {{"Sea state 2", 1.0},  {"Sea state 3", 2.9},  {"Sea state 4", 6.2},
                                     {"Sea state 5", 10.7}, {"Sea state 6", 16.4}, {"Sea state 7", 24.6},
                                     {"Sea state 8", 37.7}, {"Sea state 9", 45.6}};
constexpr Preset kWavePeriodsSec[] = {{"Sea state 2", 6.3},  {"Sea state 3", 7.5}, {"Sea state 4", 8.8},
                                      {"Sea state 5", 9.7},  {"Sea state 6", 12.4}, {"Sea state 7", 15},
                                      {"Sea state 8", 16.4}, {"Sea state 9", 20}};
constexpr const char* kAreaShipTypes[] = {"Cargo ship", "Passenger", "Tanker/Bulk"};
constexpr double kTransverseHullFactors[] = {0.48, 0.53, 0.4};
constexpr double kProfileFactors[] = {0.056, 0.102, 0.045};
constexpr double kTransverseSuperstructureFactors[] = {0.32, 0.5, 0.27};
constexpr double kPlaningWaveHeightFactor = 0.25;

bool ShallowWaterOnly(const clsMVEnvironment& e) {
  return e.ShallowWaterType() == clsMVEnvironment::kShallowWater;
}

bool IsNumericRow(int32_t row) {
  using T = EnvironmentEntryTable;
  switch (row) {
    case T::kRowWindSpeed: case T::kRowWindAngle: case T::kRowHullTransverseArea: case T::kRowHullVCE:
    case T::kRowHullProfileArea: case T::kRowSuperstructureTransverseArea: case T::kRowSuperstructureVCE:
    case T::kRowSuperstructureProfileArea: case T::kRowWaveHeight: case T::kRowWavePeriod:
    case T::kRowWaterDepth: case T::kRowChannelWidth: case T::kRowChannelSlope: case T::kRowHullGirth:
      return true;
    default:
      return false;
  }
}

}  // namespace

ProjectObjects& EnvironmentEntryTable::Objects() { return dispatcher_.Life().Objects(); }

void EnvironmentEntryTable::FillEnvironmentEntryTable(DataGrid& table) {
  ErrorTrap trap(kFillLocation);
  if (!trap.Run([&] { ClearEntryTableCellObjects(table, kLastRow); })) return;
  for (const auto& heading :
       {std::pair{kRowWindHeading, "Wind"}, {kRowHullHeading, "Exposed hull"},
        {kRowSuperstructureHeading, "Superstructure"}, {kRowSeasHeading, "Seas"},
        {kRowShallowHeading, "Shallow/channel"}})
    if (!trap.Run([&] { WriteEntryHeadingRow(table, heading.first, heading.second); })) return;
  trap.Run([&] { RefreshEnvironmentTableRows(table); });
}

void EnvironmentEntryTable::RefreshEnvironmentTableRows(DataGrid& table) {
  for (int32_t row : {kRowWindSpeed, kRowHullProfileArea, kRowHullTransverseArea, kRowSuperstructureProfileArea,
                      kRowSuperstructureTransverseArea, kRowWaveHeight, kRowWavePeriod, kRowHullGirth})
    SetEnvironmentEstimateRow(table, row);
  for (int32_t row : {kRowWindAngle, kRowHullVCE, kRowSuperstructureVCE, kRowWaterDepth, kRowChannelWidth,
                      kRowChannelSlope})
    SetEnvironmentValueRow(table, row);
  for (int32_t row : {kRowGradientCorr, kRowSuperstructureShape, kRowShallowType}) SetEnvironmentListRow(table, row);
}

void EnvironmentEntryTable::SetEnvironmentEstimateRow(DataGrid& table, int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVEnvironment& e = *o.environment;
  const clsMVUnits& u = *o.units;
  int32_t style = kRowStyleEditable;
  switch (row) {
    case kRowWindSpeed:
      WriteEntryEstimateRow(table, row, e.WindSpeedFieldName(), e.WindSpeedFormatted(), u.GetUnitSpeedLabel(), style);
      break;
    case kRowHullTransverseArea:
      WriteEntryEstimateRow(table, row, e.WindHullTransverseAreaFieldName(), e.WindHullTransverseAreaFormatted(),
                            u.GetUnitAreaLabel(), style);
      break;
    case kRowHullProfileArea:
      WriteEntryEstimateRow(table, row, e.WindHullProfileAreaFieldName(), e.WindHullProfileAreaFormatted(),
                            u.GetUnitAreaLabel(), style);
      break;
    case kRowSuperstructureTransverseArea:
      WriteEntryEstimateRow(table, row, e.WindSuperstructureTransverseAreaFieldName(),
                            e.WindSuperstructureTransverseAreaFormatted(), u.GetUnitAreaLabel(), style);
      break;
    case kRowSuperstructureProfileArea:
      WriteEntryEstimateRow(table, row, e.WindSuperstructureProfileAreaFieldName(),
                            e.WindSuperstructureProfileAreaFormatted(), u.GetUnitAreaLabel(), style);
      break;
    case kRowWaveHeight:
      WriteEntryEstimateRow(table, row, e.SeasSignificantWaveHeightFieldName(),
                            e.SeasSignificantWaveHeightFormatted(), u.GetUnitLengthLabel(), style);
      break;
    case kRowWavePeriod:
      WriteEntryEstimateRow(table, row, e.SeasModalWavePeriodSecFieldName(), e.SeasModalWavePeriodSecFormatted(),
                            "sec", style);
      break;
    case kRowHullGirth:
      if (ShallowWaterOnly(e)) style = kRowStyleNotApplicable;
      WriteEntryEstimateRow(table, row, e.ShallowWaterChannelHullGirthFieldName(),
                            e.ShallowWaterChannelHullGirthFormatted(), u.GetUnitLengthLabel(), style);
      break;
    default:
      break;
  }
}

void EnvironmentEntryTable::SetEnvironmentValueRow(DataGrid& table, int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVEnvironment& e = *o.environment;
  const clsMVUnits& u = *o.units;
  const std::string indent = FieldNameIndent();
  const int32_t channelStyle = ShallowWaterOnly(e) ? kRowStyleNotApplicable : kRowStyleEditable;
  switch (row) {
    case kRowWindAngle:
      WriteEntryValueRow(table, row, indent + indent + "Angle off bow:", e.WindAngleOffBowDegFormatted(), "deg",
                         kRowStyleEditable);
      break;
    case kRowHullVCE:
      WriteEntryValueRow(table, row, e.WindHullZAreaAboveWLFieldName(), e.WindHullZAreaAboveWLFormatted(),
                         u.GetUnitLengthLabel(), kRowStyleEditable);
      break;
    case kRowSuperstructureVCE:
      WriteEntryValueRow(table, row, e.WindSuperstructureZAreaAboveWLFieldName(),
                         e.WindSuperstructureZAreaAboveWLFormatted(), u.GetUnitLengthLabel(), kRowStyleEditable);
      break;
    case kRowWaterDepth:
      WriteEntryValueRow(table, row, indent + "Water depth:", e.ShallowWaterDepthFormatted(), u.GetUnitLengthLabel(),
                         kRowStyleEditable);
      break;
    case kRowChannelWidth:
      WriteEntryValueRow(table, row, indent + "Channel width:", e.ShallowWaterChannelWidthFormatted(),
                         u.GetUnitLengthLabel(), channelStyle);
      break;
    case kRowChannelSlope:
      WriteEntryValueRow(table, row, indent + "Channel side slope:",
                         e.ShallowWaterChannelSideSlopeAngleDegFormatted(), "deg", channelStyle);
      break;
    default:
      break;
  }
}

void EnvironmentEntryTable::SetEnvironmentListRow(DataGrid& table, int32_t row) {
  const clsMVEnvironment& e = *Objects().environment;
  const auto labels = [](int32_t n, const auto& label) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < n; ++i) out.push_back(label(i));
    return out;
  };
  switch (row) {
    case kRowGradientCorr:
      WriteEntryListRow(table, row, e.WindGradientCorrFieldName(),
                        labels(2, [&](int32_t i) { return e.WindGradientCorrLabel(i); }),
                        e.WindGradientCorrLabel(e.WindGradientCorr()), kRowStyleEditable);
      break;
    case kRowSuperstructureShape:
      WriteEntryListRow(table, row, FieldNameIndent() + "Superstructure shape:",
                        labels(8, [&](int32_t i) { return e.WindSuperstructureShapeLabel(i); }),
                        e.WindSuperstructureShapeLabel(e.WindSuperstructureShape()), kRowStyleEditable);
      break;
    case kRowShallowType:
      WriteEntryListRow(table, row, FieldNameIndent() + "Type:",
                        labels(2, [&](int32_t i) { return e.ShallowWaterTypeLabel(i); }),
                        e.ShallowWaterTypeLabel(e.ShallowWaterType()), kRowStyleEditable);
      break;
    default:
      break;
  }
}

bool EnvironmentEntryTable::StoreValue(int32_t row, double x) {
  clsMVEnvironment& e = *Objects().environment;
  switch (row) {
    case kRowWindSpeed: e.LetWindSpeed(x, -1); break;
    case kRowWindAngle: e.LetWindAngleOffBowDeg(x); break;
    case kRowHullTransverseArea: e.LetWindHullTransverseArea(x, -1); break;
    case kRowHullVCE: e.LetWindHullZAreaAboveWL(x, -1); break;
    case kRowHullProfileArea: e.LetWindHullProfileArea(x, -1); break;
    case kRowSuperstructureTransverseArea: e.LetWindSuperstructureTransverseArea(x, -1); break;
    case kRowSuperstructureVCE: e.LetWindSuperstructureZAreaAboveWL(x, -1); break;
    case kRowSuperstructureProfileArea: e.LetWindSuperstructureProfileArea(x, -1); break;
    case kRowWaveHeight: e.LetSeasSignificantWaveHeight(x, -1); break;
    case kRowWavePeriod: e.LetSeasModalWavePeriodSec(x); break;
    case kRowWaterDepth: e.LetShallowWaterDepth(x, -1); break;
    case kRowChannelWidth: e.LetShallowWaterChannelWidth(x, -1); break;
    case kRowChannelSlope: e.LetShallowWaterChannelSideSlopeAngleDeg(x); break;
    case kRowHullGirth: e.LetShallowWaterChannelHullGirth(x, -1); break;
    default: return false;
  }
  return true;
}

void EnvironmentEntryTable::ProcessEnvironmentTableEndEdit(DataGrid& table) {
  if (dispatcher_.EntryDataType() != kEntryEnvironment) return;
  RunStep(kEndEditLocation, [&] {
    // The cell keeps the text as typed; no range check here (the getters note bad values).
    StoreValue(table.CurCell().Row(), GetDoubleFromString(table.CurCell().EditValue()));
  });
}

void EnvironmentEntryTable::ProcessEnvironmentTableListSelection(DataGrid& table, int16_t index) {
  if (dispatcher_.EntryDataType() != kEntryEnvironment) return;
  RunStep(kListLocation, [&] {
    clsMVEnvironment& e = *Objects().environment;
    switch (table.CurCell().Row()) {
      case kRowGradientCorr: e.LetWindGradientCorr(index); break;
      case kRowSuperstructureShape: e.LetWindSuperstructureShape(index); break;
      case kRowShallowType:
        e.LetShallowWaterType(index);
        RefreshEnvironmentTableRows(table);  // greys or releases the channel rows at once
        break;
      default: break;
    }
  });
}

std::vector<PopupListItem> EnvironmentEntryTable::EnvironmentPresets(int32_t row) {
  const ProjectObjects& o = Objects();
  const clsMVUnits& u = *o.units;
  const clsMVHull& hull = *o.hull;
  // Hull values in base units, read at every click.
  const double t = hull.DraftSubmergedMax(kBaseUnit);
  const double l = hull.LengthWL(kBaseUnit);
  const double b = hull.BeamWLMax(kBaseUnit);
  double volume = hull.DisplacementVolume(kBaseUnit);
  if (!(volume >= 0)) volume = 0;  // negative or not a number

  std::vector<PopupListItem> items;
  const auto length = [&](double ft) { return FormatNumber(u.ConvertUnitLength(ft, -1, kBaseUnit), "0.00"); };
  const auto areas = [&](double d, const double (&factors)[3]) {
    for (int i = 0; i < 3; ++i)
      items.push_back({FormatNumber(u.ConvertUnitArea(factors[i] * d * d, -1, kBaseUnit), u.AreaFormat()),
                       kAreaShipTypes[i]});
  };
  switch (row) {
    case kRowWindSpeed:
      for (const Preset& p : kWindSpeedsKnots)
        items.push_back({FormatNumber(u.ConvertUnitSpeed(p.value, -1, kBaseUnit), "0.00"), p.caption});
      break;
    case kRowWaveHeight:
      for (const Preset& p : kWaveHeightsFt) items.push_back({length(p.value), p.caption});
      items.push_back({length(kPlaningWaveHeightFactor * std::cbrt(volume)), "Typical offshore planing"});
      break;
    case kRowWavePeriod:
      for (const Preset& p : kWavePeriodsSec) items.push_back({FormatNumber(p.value, "0.0"), p.caption});
      break;
    case kRowHullTransverseArea: areas(b, kTransverseHullFactors); break;
    case kRowHullProfileArea: areas(l, kProfileFactors); break;
    case kRowSuperstructureTransverseArea: areas(b, kTransverseSuperstructureFactors); break;
    case kRowSuperstructureProfileArea: areas(l, kProfileFactors); break;
    case kRowHullGirth: {
      // The girth of a section with rounded bilges of the section area coefficient;
      // a full section (Cm of 1 or more) offers 0.
      const double x = (1 - hull.CoefAreaSectMax()) * (4 - Pi()) * 2 * b * t;
      const double girth = x > 0 ? 2 * t + b - std::sqrt(x) : 0.0;
      items.push_back({FormatNumber(u.ConvertUnitLength(girth, -1, kBaseUnit), u.LengthFormat()), "Geometric"});
      break;
    }
    default:
      break;
  }
  return items;
}

void EnvironmentEntryTable::ProcessEnvironmentTableCellButton(DataGrid& table, int32_t row) {
  if (dispatcher_.EntryDataType() != kEntryEnvironment) return;
  RunStep(kCellButtonLocation, [&] {
    const std::vector<PopupListItem> items = EnvironmentPresets(row);
    if (items.empty()) return;
    const std::string chosen = ShowPopupList(items);
    if (chosen.empty()) return;
    if (StoreValue(row, GetDoubleFromString(chosen))) table.Cell(row, kEntryValueColumn).LetText(chosen);
  });
}

void EnvironmentEntryTable::ProcessEnvironmentTableKeyPress(DataGrid& table, int16_t& key) {
  if (dispatcher_.EntryDataType() != kEntryEnvironment) return;
  const int32_t row = table.CurCell().Row();
  if (row == kRowGradientCorr || row == kRowSuperstructureShape || row == kRowShallowType)
    key = 0;
  else
    FilterNumericKeyPress(&table, key);
}

bool EnvironmentEntryTable::NumberRow(int32_t row) const { return IsNumericRow(row); }

}  // namespace varnel
