#include "ui/entry/modEntryDataPropulsor.h"

#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/ProjectEngine.h"
#include "model/ProjectLifeCycle.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/modEstimate.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {

namespace {

using P = PropulsorEntryTable;
using Series = clsMVPropellerSeries;

constexpr int32_t kStandardCorrections = 0;

// The project's objects the rows read, with the short tests the rules share.
struct Ctx {
  ProjectSet& set;
  ProjectObjects& o;
  explicit Ctx(ProjectLifeCycle& life) : set(life.Open()), o(life.Objects()) {}
  int32_t Type() const { return o.propulsion->PropulsorCalcType(); }
  bool Waterjet() const { return Type() == clsMVPropulsion::kWaterjetData; }
  int32_t SeriesIndex() const { return o.propellerSeries->Series(); }
  bool Standard() const { return o.propellerSeries->KTKQCorrection() == kStandardCorrections; }
  bool NoPropulsor() const { return o.propulsion->PropulsorCountPerHull() == 0; }
  double Diameter() const { return o.propeller->Diameter(-1); }
  const std::shared_ptr<clsMVPropeller>& Reference() const { return set.referencePropeller.propeller; }
};

std::vector<std::string> Labels(int32_t count, const auto& label) {
  std::vector<std::string> labels;
  for (int32_t i = 0; i < count; ++i) labels.push_back(label(i));
  return labels;
}

std::string Indented(const std::string& caption) { return FieldNameIndent() + caption; }

bool EngineDefined(const Ctx& c) { return ProjectHasEngine(c.o); }

// Writes a list or button row's value cell and style: the list stays only
// while the row is editable.
void FinishChoiceRow(DataGrid& table, int32_t row, const std::string& list, int32_t style) {
  table.Cell(row, kEntryValueColumn).LetChoiceList(style == kRowStyleEditable ? list : std::string());
  P::SetPropulsorRowStyle(table, row, style);
}

}  // namespace

void TakeReferenceBladeCount(ProjectSet& set) {
  const ReferencePropellerSet& reference = set.referencePropeller;
  // A reference propeller without points is not defined yet: its count is a default.
  if (!reference.propeller || reference.ktkq.PointCount() < 1) return;
  const int16_t count = reference.propeller->BladeCount();
  if (count > 0) set.objects.propeller->LetBladeCount(count);
}

void WarnPropulsorTypeMismatch(const clsMVPropulsion& propulsion, const clsMVHull& hull) {
  const int32_t type = propulsion.PropulsorCalcType();
  const int32_t condition = hull.HullPropulsorType();
  bool mismatch = false;
  if (type == clsMVPropulsion::kPropellerSeries || type == clsMVPropulsion::kAlignedSeries)
    mismatch = condition == 2 || condition == 3;
  else if (type == clsMVPropulsion::kWaterjetData)
    mismatch = condition == 0 || condition == 1 || condition == 3;
  if (!mismatch) return;
  ShowMessage("Warning!",
              "Warning! Propulsor type in propulsion [" + propulsion.PropulsorCalcTypeLabel(type) +
                  "] is different than Propulsor type in condition [" + hull.HullPropulsorTypeLabel(condition) +
                  "].",
              MessageButtons::Ok, MessageIcon::Information);
}

void PropulsorEntryTable::Fill(DataGrid& table) {
  if (dispatcher_.EntryDataType() != kEntryPropulsor) return;
  ErrorTrap trap(kFillLocation);
  const DataTableTheme& theme = CurrentDataTableTheme();
  if (!trap.Run([&] { ClearPropulsorCellPictures(table); })) return;
  if (!trap.Run([&] { table.LetRowCount(kRowCount); })) return;
  for (const auto& [row, name] : {std::pair{kRowPropulsorGroup, "Propulsor"}, {kRowEngineGroup, "Engine/gear"},
                                  {kRowOptionsGroup, "Propeller options"}}) {
    const int32_t r = row;
    const char* n = name;
    if (!trap.Run([&] { WriteEntryHeadingRow(table, r, n, true, theme); })) return;
  }
  // Each row writer is one step of the fill's trap, so "go on" skips a row.
  enum Kind { Note, Sel, Btn, Typed };
  static constexpr std::pair<Kind, int32_t> kOrder[] = {
      {Note, 0}, {Sel, 1},    {Sel, 2},    {Sel, 3},    {Sel, 4},    {Sel, 5},    {Sel, 6},   {Sel, 7},
      {Typed, 8}, {Typed, 9}, {Typed, 10}, {Btn, 11},   {Sel, 13},   {Typed, 14}, {Typed, 15}, {Btn, 16},
      {Typed, 17}, {Btn, 18}, {Sel, 20},   {Btn, 21},   {Btn, 22},   {Typed, 23}, {Sel, 25},  {Sel, 24},
      {Btn, 26},  {Btn, 27},  {Typed, 28}, {Typed, 29}, {Sel, 30},   {Btn, 31}};
  for (const auto& step : kOrder) {
    const Kind kind = step.first;
    const int32_t row = step.second;
    if (!trap.Run([&] {
          if (kind == Note) FillPropulsorDemiHullNote(table, row);
          else if (kind == Sel) FillPropulsorSelectionRow(table, row);
          else if (kind == Btn) FillPropulsorButtonRow(table, row);
          else FillPropulsorTypedRow(table, row);
        }))
      return;
  }
}

void PropulsorEntryTable::RefreshPropulsorRows(DataGrid& table) {
  FillPropulsorDemiHullNote(table, 0);
  for (int32_t row : {1, 2, 3, 4, 5, 6, 7}) FillPropulsorSelectionRow(table, row);
  for (int32_t row : {8, 9, 10}) FillPropulsorTypedRow(table, row);
  FillPropulsorButtonRow(table, 11);
  FillPropulsorSelectionRow(table, 13);
  for (int32_t row : {14, 15}) FillPropulsorTypedRow(table, row);
  FillPropulsorButtonRow(table, 16);
  FillPropulsorTypedRow(table, 17);
  FillPropulsorButtonRow(table, 18);
  FillPropulsorSelectionRow(table, 20);
  for (int32_t row : {21, 22}) FillPropulsorButtonRow(table, row);
  FillPropulsorTypedRow(table, 23);
  FillPropulsorSelectionRow(table, 25);
  FillPropulsorSelectionRow(table, 24);
  for (int32_t row : {26, 27}) FillPropulsorButtonRow(table, row);
  for (int32_t row : {28, 29}) FillPropulsorTypedRow(table, row);
  FillPropulsorSelectionRow(table, 30);
  FillPropulsorButtonRow(table, 31);
}

void PropulsorEntryTable::ClearPropulsorCellPictures(DataGrid& table) { ClearEntryTableCellObjects(table, kLastRow); }

void PropulsorEntryTable::SetPropulsorRowStyle(DataGrid& table, int32_t row, int32_t style) {
  ApplyEntryRowStyle(table, row, style);
}

void PropulsorEntryTable::FillPropulsorDemiHullNote(DataGrid& table, int32_t row) {
  if (row != kRowPropulsorGroup) return;
  const bool catamaran = dispatcher_.Life().Objects().hull->HullConfigType() == 1;
  table.Cell(row, kEntryValueColumn).LetText(catamaran ? "(per demi-hull)" : "");
}

void PropulsorEntryTable::FillPropulsorSelectionRow(DataGrid& table, int32_t row) {
  Ctx c(dispatcher_.Life());
  clsMVPropulsion& propulsion = *c.o.propulsion;
  clsMVPropeller& propeller = *c.o.propeller;
  Series& series = *c.o.propellerSeries;
  const int32_t type = c.Type();
  const bool propellerTypes = type == clsMVPropulsion::kPropellerSeries || type == clsMVPropulsion::kAlignedSeries;
  std::string caption, value;
  std::vector<std::string> items;
  bool writeList = true;
  int32_t style = kRowStyleEditable;
  auto dim = [&](bool empty) {
    style = kRowStyleNotApplicable;
    if (empty) value.clear();
  };
  switch (row) {
    case kRowPropulsorCount: {
      caption = propulsion.PropulsorCountPerHullFieldName();
      items = {"0", "1", "2", "3", "4"};
      const int16_t count = propulsion.PropulsorCountPerHull();
      // Counts 5 and 6 come from older files; they show though not offered.
      value = count >= 0 && count <= 6 ? std::to_string(count) : std::string();
      break;
    }
    case kRowPropulsorType:
      caption = propulsion.PropulsorCalcTypeFieldName();
      items = Labels(4, [&](int32_t i) { return propulsion.PropulsorCalcTypeLabel(i); });
      value = propulsion.PropulsorCalcTypeLabel(type);
      break;
    case kRowPropellerType:
      caption = propeller.PropellerTypeFieldName();
      items = Labels(3, [&](int32_t i) { return propeller.PropellerTypeLabel(i); });
      value = propeller.PropellerTypeLabel(propeller.PropellerType());
      if (!propellerTypes) dim(true);
      break;
    case kRowSeries:
      caption = series.SeriesFieldName();
      items = Labels(10, [&](int32_t i) { return series.SeriesLabel(i); });
      value = series.SeriesLabel(series.Series());
      if (!propellerTypes) dim(true);
      break;
    case kRowSizing: {
      clsMVPropellerSizing& sizing = *c.o.propellerSizing;
      caption = sizing.PropellerSizingIdentityFieldName();
      items = Labels(4, [&](int32_t i) { return sizing.PropellerSizingIdentityLabel(i); });
      value = sizing.PropellerSizingIdentityLabel(sizing.PropellerSizingIdentity());
      if (!propellerTypes) dim(true);
      break;
    }
    case kRowDataSet:
      if (c.Waterjet()) {
        caption = Indented(FieldNameIndent() + "Waterjet data:");
        items = Labels(2, [&](int32_t i) { return propulsion.WaterjetFileLabel(i); });
        value = propulsion.WaterjetFileLabel(propulsion.WaterjetFileIndex());
      } else {
        caption = Indented(FieldNameIndent() + "Reference prop:");
        items = Labels(2, [&](int32_t i) { return propulsion.KTKQFileLabel(i); });
        value = propulsion.KTKQFileLabel(propulsion.KTKQFileIndex());
      }
      if (type == clsMVPropulsion::kPropellerSeries) dim(true);
      break;
    case kRowBladeCount:
      if (c.Waterjet()) {
        clsMVWaterjet& waterjet = *c.o.waterjet;
        caption = Indented(waterjet.ImpellerNameFieldName());
        if (waterjet.ImpellerCount() <= 0) {
          waterjet.LetImpellerIndex(0);
          items = {"None defined"};
          value = "None defined";
        } else {
          for (int16_t i = 0; i < waterjet.ImpellerCount(); ++i) items.push_back(waterjet.ImpellerName(i));
          value = waterjet.ImpellerName(waterjet.ImpellerIndex());
        }
      } else {
        caption = propeller.BladeCountFieldName();
        items = {"2", "3", "4", "5", "6", "7"};
        if (type == clsMVPropulsion::kKTKQData) {
          TakeReferenceBladeCount(c.set);
          writeList = false;
          style = kRowStyleNotApplicable;
        }
        value = std::to_string(propeller.BladeCount());
      }
      break;
    case kRowEngine:
      caption = propulsion.EngineFileFieldName();
      items = Labels(2, [&](int32_t i) { return propulsion.EngineFileLabel(i); });
      value = propulsion.EngineFileLabel(propulsion.EngineFileIndex());
      break;
    case kRowOblique:
      caption = series.ObliqueAngleCorrEnabledFieldName();
      items = Labels(2, [&](int32_t i) { return series.ObliqueAngleCorrEnabledLabel(i); });
      value = series.ObliqueAngleCorrEnabledLabel(series.ObliqueAngleCorrEnabled());
      if (c.Waterjet()) dim(false);
      if (propellerTypes && c.SeriesIndex() == Series::kSPSeries) {
        // Shown only: the stored switch is left as it is.
        style = kRowStyleNotApplicable;
        value = series.ObliqueAngleCorrEnabledLabel(1);
      }
      break;
    case kRowCorrections:
      caption = series.KTKQCorrectionFieldName();
      items = Labels(2, [&](int32_t i) { return series.KTKQCorrectionLabel(i); });
      value = series.KTKQCorrectionLabel(series.KTKQCorrection());
      if (c.Waterjet()) dim(false);
      break;
    case kRowScaleCorrection:
      caption = series.ScaleCorrectionFieldName();
      items = Labels(5, [&](int32_t i) { return series.ScaleCorrectionLabel(i); });
      value = series.ScaleCorrectionLabel(series.ScaleCorrection());
      if (c.Waterjet()) {
        dim(true);
      } else {
        if (c.Standard()) style = kRowStyleReadOnly;
        if (c.SeriesIndex() >= 3 && c.SeriesIndex() <= 9) dim(true);
      }
      break;
    case kRowCavBreakdown:
      caption = series.CavBreakdownEnabledFieldName();
      items = Labels(2, [&](int32_t i) { return series.CavBreakdownEnabledLabel(i); });
      value = series.CavBreakdownEnabledLabel(series.CavBreakdownEnabled());
      if (c.Waterjet()) {
        dim(true);
      } else {
        if (c.Standard()) style = kRowStyleReadOnly;
        if (c.SeriesIndex() >= 4 && c.SeriesIndex() <= 9) {
          dim(true);
          series.LetCavBreakdownEnabled(0);
        }
      }
      break;
    default:
      return;
  }
  if (c.NoPropulsor() && row != kRowPropulsorCount) dim(true);
  table.Cell(row, kEntryLabelColumn).LetText(caption);
  table.Cell(row, kEntryValueColumn).LetText(value);
  FinishChoiceRow(table, row, writeList ? JoinChoices(items) : std::string(), style);
  if (row == kRowDataSet) shownDataSet_ = value;
  if (row == kRowEngine) shownEngine_ = value;
}

void PropulsorEntryTable::FillPropulsorButtonRow(DataGrid& table, int32_t row) {
  Ctx c(dispatcher_.Life());
  clsMVPropulsion& propulsion = *c.o.propulsion;
  clsMVPropeller& propeller = *c.o.propeller;
  Series& series = *c.o.propellerSeries;
  const int32_t type = c.Type();
  DataGridCell captionCell = table.Cell(row, kEntryLabelColumn);
  DataGridCell valueCell = table.Cell(row, kEntryValueColumn);
  DataGridCell unitCell = table.Cell(row, kEntryUnitColumn);
  int32_t style = kRowStyleEditable;
  switch (row) {
    case kRowHubImmersion: {
      captionCell.LetText(propeller.HubImmersionFieldName());
      if (c.Waterjet()) {
        style = kRowStyleNotApplicable;  // value and unit keep their last text
        break;
      }
      const double diameter = c.Diameter();
      if (ShowAsCoefs() && c.SeriesIndex() == Series::kSPSeries) {
        captionCell.LetText(Indented("Blade tip immersion:"));
        valueCell.LetText(diameter > 0 ? FormatNumber((propeller.HubImmersion(-1) / diameter + 0.5) * 100, "0.0")
                                       : "0");
        unitCell.LetText("[%D]");
      } else if (ShowAsCoefs()) {
        valueCell.LetText(diameter > 0 ? FormatNumber(propeller.HubImmersion(-1) / diameter, "0.0000") : "0");
        unitCell.LetText("[I/D]");
      } else {
        valueCell.LetText(propeller.HubImmersionFormatted());
        unitCell.LetText(c.o.units->GetUnitPropLengthLabel(-1));
      }
      break;
    }
    case kRowGearEfficiency:
      captionCell.LetText(propulsion.GearEfficiencyFieldName());
      valueCell.LetText(propulsion.GearEfficiencyFormatted());
      break;
    case kRowShaftEfficiency:
      captionCell.LetText(propulsion.ShaftEfficiencyFieldName());
      valueCell.LetText(propulsion.ShaftEfficiencyFormatted());
      break;
    case kRowShaftAngle:
    case kRowRiseOfRun: {
      const bool shaft = row == kRowShaftAngle;
      captionCell.LetText(shaft ? Indented(propulsion.AngleShaftDegFieldName())
                                : propulsion.AngleRiseOfRunDegFieldName());
      valueCell.LetText(shaft ? propulsion.AngleShaftDegFormatted() : propulsion.AngleRiseOfRunDegFormatted());
      unitCell.LetText("deg");
      if (c.Waterjet() || series.ObliqueAngleCorrEnabled() == 0) style = kRowStyleNotApplicable;
      if (!shaft && (type == clsMVPropulsion::kPropellerSeries || type == clsMVPropulsion::kAlignedSeries) &&
          c.SeriesIndex() == Series::kSPSeries)
        style = kRowStyleNotApplicable;
      break;
    }
    case kRowKTMultiplier:
    case kRowKQMultiplier:
      captionCell.LetText(row == kRowKTMultiplier ? series.KTMultiplierFieldName() : series.KQMultiplierFieldName());
      valueCell.LetText(row == kRowKTMultiplier ? series.KTMultiplierFormatted() : series.KQMultiplierFormatted());
      if (c.Waterjet()) {
        style = kRowStyleNotApplicable;
        valueCell.LetText("");
      } else if (c.Standard()) {
        style = kRowStyleReadOnly;
      }
      break;
    case kRowNozzle: {
      captionCell.LetText(series.NozzleLengthDiameterRatioFieldName());
      valueCell.LetText(series.NozzleLengthDiameterRatioFormatted());
      if (c.Waterjet()) {
        style = kRowStyleNotApplicable;
        break;
      }
      if (c.Standard()) {
        valueCell.LetText("Standard");
        style = kRowStyleReadOnly;
      }
      const int32_t s = c.SeriesIndex();
      if (s <= Series::kGawnKCA || s >= Series::kSPSeries) style = kRowStyleNotApplicable;
      break;
    }
    default:
      return;
  }
  if (c.NoPropulsor()) {
    style = kRowStyleNotApplicable;
    valueCell.LetText("");
  }
  FinishChoiceRow(table, row, kEstimateButton, style);
}

void PropulsorEntryTable::FillPropulsorTypedRow(DataGrid& table, int32_t row) {
  Ctx c(dispatcher_.Life());
  clsMVPropulsion& propulsion = *c.o.propulsion;
  clsMVPropeller& propeller = *c.o.propeller;
  const clsMVUnits& units = *c.o.units;
  const int32_t type = c.Type();
  const bool ktkq = type == clsMVPropulsion::kKTKQData;
  std::string caption, value, unit;
  bool writeUnit = true;
  int32_t style = kRowStyleEditable;
  switch (row) {
    case kRowAreaRatio:
      if (c.Waterjet()) {
        const clsMVWaterjet& waterjet = *c.o.waterjet;
        caption = Indented(waterjet.ImpellerDefinitionFieldName());
        value = waterjet.ImpellerDefinitionLabel(waterjet.ImpellerDefinitionIndex());
        style = kRowStyleReadOnly;
      } else {
        caption = propeller.ExpAreaRatioFieldName();
        value = propeller.ExpAreaRatioFormatted();
        if (ktkq) {
          // The data's reference propeller's, which the Calculate computes with.
          value = FormatNumber(ComputedExpAreaRatio(type, propeller), "0.0000");
          style = kRowStyleReadOnly;
        }
      }
      break;
    case kRowDiameter:
      if (c.Waterjet()) {
        caption = Indented(c.o.waterjet->MaxRatedPowerFieldName());
        value = c.o.waterjet->MaxRatedPowerFormatted(-1);
        unit = units.GetUnitPowerLabel(-1);
        style = kRowStyleReadOnly;
      } else {
        caption = propeller.DiameterFieldName();
        value = propeller.DiameterFormatted();
        unit = units.GetUnitPropLengthLabel(-1);
      }
      break;
    case kRowPitch:
      if (c.Waterjet()) {
        caption = Indented(c.o.waterjet->MaxRatedRPMFieldName());
        value = c.o.waterjet->MaxRatedRPMFormatted();
        unit = "RPM";
        style = kRowStyleReadOnly;
      } else {
        caption = propeller.PitchMeanFieldName();
        // Under KT-KQ data the pitch of the data's P/D, which the Calculate
        // computes with.
        const double diameter = c.Diameter();
        const double pitch = ktkq ? ComputedPitchMean(type, propeller, diameter, -1) : propeller.PitchMean(-1);
        if (ShowAsCoefs()) {
          value = diameter > 0 ? FormatNumber(pitch / diameter, "0.0000") : "0";
          unit = "[P/D]";
        } else {
          value = ktkq ? FormatNumber(pitch, units.Format(UnitQuantity::PropLength)) : propeller.PitchMeanFormatted();
          unit = units.GetUnitPropLengthLabel(-1);
        }
        if (ktkq) style = kRowStyleReadOnly;
      }
      break;
    case kRowRatedRPM:
    case kRowRatedPower: {
      const bool rpm = row == kRowRatedRPM;
      caption = rpm ? propulsion.EngineRatedRPMFieldName() : propulsion.EngineRatedPowerFieldName();
      unit = rpm ? std::string("RPM") : units.GetUnitPowerLabel(-1);
      // Only shown: the rating is the engine's or an import's, never the table's.
      if (EngineDefined(c)) {
        value = rpm ? propulsion.EngineRatedRPMFormatted() : propulsion.EngineRatedPowerFormatted();
        style = kRowStyleReadOnly;
      } else {
        style = kRowStyleNotApplicable;
      }
      break;
    }
    case kRowGearRatio:
      caption = propulsion.GearRatioFieldName();
      value = propulsion.GearRatioFormatted();
      writeUnit = false;
      break;
    case kRowCup:
      caption = propeller.CupDropFieldName();
      value = propeller.CupDropFormatted();
      unit = units.GetUnitPropLengthLabel(-1);
      if (ktkq || c.Waterjet()) style = kRowStyleNotApplicable;
      break;
    case kRowThickness:
    case kRowRoughness: {
      const bool thickness = row == kRowThickness;
      caption = thickness ? propeller.TCRatio07RFieldName() : propeller.BladeRoughnessMMFieldName();
      value = thickness ? propeller.TCRatio07RFormatted() : propeller.BladeRoughnessMMFormatted();
      if (thickness) writeUnit = false;
      else unit = "mm";
      if (c.Waterjet()) {
        style = kRowStyleNotApplicable;
      } else {
        if (c.Standard()) {
          value = "Standard";
          style = kRowStyleReadOnly;
        }
        if (c.SeriesIndex() >= 3 && c.SeriesIndex() <= 9) style = kRowStyleNotApplicable;
      }
      break;
    }
    default:
      return;
  }
  if (c.NoPropulsor()) style = kRowStyleNotApplicable;
  if (style == kRowStyleNotApplicable) value.clear();
  table.Cell(row, kEntryLabelColumn).LetText(caption);
  table.Cell(row, kEntryValueColumn).LetText(value);
  if (writeUnit) table.Cell(row, kEntryUnitColumn).LetText(unit);
  SetPropulsorRowStyle(table, row, style);
}

}  // namespace varnel
