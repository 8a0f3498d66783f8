#include "ui/entry/modEntryDataCondition.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/HullConverterInputs.h"
#include "model/ProjectLifeCycle.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVKeyPress.h"
#include "prediction/modEstimate.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryTableShell.h"

namespace varnel {

namespace {

constexpr int32_t kSpeedUnitKnots = 0;
constexpr int32_t kSpeedUnitFtPerSec = 3;
constexpr int32_t kPlaningScope = 2;
constexpr double kPoundsPerLongTon = 2240;
// The exponent with which typed volumetric Froude numbers are converted.
constexpr double kTypedFvExponent = 0.3333333;

// The imperial values the Froude numbers are computed from.
struct FroudeBasis {
  double g = 0;
  double lengthFt = 0;
  double volumeFt3 = 0;
  bool planing = false;
};

FroudeBasis ReadFroudeBasis(const ProjectObjects& o) {
  FroudeBasis b;
  b.g = GravityImperial();
  b.lengthFt = o.hull->LengthWL(0);
  b.volumeFt3 = CheckedDivide(o.hull->Displacement(0) * kPoundsPerLongTon, b.g * o.waterProperties->Density(0));
  b.planing = o.hull->HullHydrodynamicDataSet() == kPlaningScope;
  return b;
}

// A typed FN or FV as a speed in the current unit.
double SpeedFromCoefficient(const ProjectObjects& o, const FroudeBasis& b, double coefficient) {
  const double reference = b.planing ? std::pow(b.volumeFt3, kTypedFvExponent) * b.g : b.g * b.lengthFt;
  return o.units->ConvertUnitSpeed(coefficient * CheckedFinite(std::sqrt(reference)), -1, kSpeedUnitFtPerSec);
}

std::vector<std::string> LabelsOf(int32_t count, const auto& label) {
  std::vector<std::string> labels;
  for (int32_t i = 0; i < count; ++i) labels.push_back(label(i));
  return labels;
}

std::string TwoDigits(int32_t n) { return FormatNumber(n, "00"); }

bool IsSpeedRow(int32_t row) {
  return row >= ConditionEntryTable::kRowFirstSpeed && row <= ConditionEntryTable::kRowLastSpeed;
}

// One speed of the list while it is sorted: the record it carries and the
// row it came from.
struct SortedSpeed {
  SpeedPerformanceRecord record;
  int16_t fromRow = 0;
};

// Speed row `k` takes `speed`: a speed that changes keeps only what the user
// entered for it, as its computed results belong to the speed it had.
void StoreChangedSpeed(const ProjectObjects& o, int16_t k, double speed) {
  clsMVSpeedPerformance& speeds = *o.speedPerformance;
  const SpeedPerformanceRecord& record = speeds.Record(k);
  if (record.Speed != speed) speeds.LetRecord(RecordForChangedSpeed(record, speed, o), k);
}

// Whether `speed` (current unit) lies outside 0 to 100 kt; the box says so
// when it does.
bool WarnSpeedOutOfRange(const ProjectObjects& o, double speed) {
  const double knots = o.units->ConvertUnitSpeed(speed, kSpeedUnitKnots, -1);
  const char* const range = speed < 0                                   ? "] is below allowable range."
                            : knots > ConditionEntryTable::kMaxSpeedKnots ? "] exceeds allowable range."
                                                                          : nullptr;
  if (range == nullptr) return false;
  ShowWarningMessage(WarningKind::DataError, "Speed error", "Speed [" + FormatGeneral(speed) + range, -1, -1);
  return true;
}

}  // namespace

ProjectObjects& ConditionEntryTable::Objects() { return dispatcher_.Life().Objects(); }

void ConditionEntryTable::Fill(DataGrid& table) {
  ErrorTrap trap(kFillLocation);
  if (!trap.Run([&] {
        ClearEntryTableCellObjects(table, kLastRow);
        for (const auto& [row, name] : {std::pair{kRowProjectHeading, "Project"}, {kRowSummaryHeading, "Summary"},
                                        {kRowWaterHeading, "Water properties"}, {kRowSpeedsHeading, "Speeds"},
                                        {kRowDesignHeading, "Design condition"}})
          WriteEntryHeadingRow(table, row, name);
      }))
    return;
  RefreshConditionTableRows(table);
  trap.Run([&] {
    table.CurCell().LetRow(kRowProjectID);
    table.CurCell().LetColumn(kEntryValueColumn);
  });
}

void ConditionEntryTable::RefreshConditionTableRows(DataGrid& table) {
  // Each row is a step of its own: "go on" after a bad value skips that row only.
  ErrorTrap trap(kFillLocation);
  const auto value = [&](int32_t row) { return trap.Run([&] { SetConditionValueRow(table, row); }); };
  const auto list = [&](int32_t row) { return trap.Run([&] { SetConditionListRow(table, row); }); };
  if (!value(kRowProjectID) || !value(kRowDescription)) return;
  if (!list(kRowScope) || !list(kRowConfiguration) || !list(kRowChineType)) return;
  if (!value(kRowLengthWL) || !value(kRowDisplacement)) return;
  if (!list(kRowPropulsorType) || !list(kRowPropulsorCount) || !list(kRowWaterType)) return;
  if (!value(kRowDensity) || !value(kRowViscosity)) return;
  if (!trap.Run([&] { SetConditionSpeedHeaderRow(table, kRowSpeedsHeading); })) return;
  FillSpeedEntryTableRows(table);
  list(kRowDesignSpeed);
}

void ConditionEntryTable::SetConditionValueRow(DataGrid& table, int32_t row) {
  ProjectObjects& o = Objects();
  const clsMVUnits& units = *o.units;
  int32_t style = kRowStyleEditable;
  switch (row) {
    case kRowProjectID:
      WriteEntryValueRow(table, row, o.project->ProjectIDFieldName(), o.project->ProjectID(), "", style);
      break;
    case kRowDescription:
      WriteEntryValueRow(table, row, o.project->DescriptionFieldName(), o.project->Description(), "", style);
      break;
    case kRowLengthWL:
      WriteEntryValueRow(table, row, o.hull->LengthWLFieldName(), o.hull->LengthWLFormatted(),
                         units.GetUnitLengthLabel(), style);
      break;
    case kRowDisplacement: {
      const std::string caption = FieldNameIndent() + "Displacement:";
      if (ShowAsCoefs())
        WriteEntryValueRow(table, row, caption, o.hull->CoefLwlVolFormatted(),
                           "[" + o.hull->CoefLwlVolSymbol() + "]", style);
      else
        WriteEntryValueRow(table, row, caption, o.hull->DisplacementFormatted(), units.GetUnitWeightLabel(),
                           style);
      break;
    }
    case kRowDensity:
    case kRowViscosity: {
      // The project keeps a standard water's values (ApplyWaterDefinition):
      // they are shown, not set, here.
      const clsMVWaterProperties& water = *o.waterProperties;
      if (water.WaterDefinitionIndex() != clsMVWaterProperties::kCustom) style = kRowStyleReadOnly;
      if (row == kRowDensity)
        WriteEntryValueRow(table, row, water.DensityFieldName(), water.DensityFormatted(),
                           units.GetUnitDensityLabel(), style);
      else
        WriteEntryValueRow(table, row, water.ViscosityFieldName(), water.ViscosityFormatted(),
                           units.GetUnitViscosityLabel(), style);
      break;
    }
    default:
      break;
  }
}

void ConditionEntryTable::SetConditionListRow(DataGrid& table, int32_t row) {
  ProjectObjects& o = Objects();
  clsMVHull& hull = *o.hull;
  switch (row) {
    case kRowScope:
      WriteEntryListRow(table, row, hull.HullHydrodynamicDataSetFieldName(),
                        LabelsOf(3, [&](int32_t i) { return hull.HullHydrodynamicDataSetLabel(i); }),
                        hull.HullHydrodynamicDataSetLabel(hull.HullHydrodynamicDataSet()), kRowStyleEditable);
      break;
    case kRowConfiguration:
      WriteEntryListRow(table, row, hull.HullConfigTypeFieldName(),
                        LabelsOf(2, [&](int32_t i) { return hull.HullConfigTypeLabel(i); }),
                        hull.HullConfigTypeLabel(hull.HullConfigType()), kRowStyleEditable);
      break;
    case kRowChineType:
      WriteEntryListRow(table, row, hull.ChineTypeFieldName(),
                        LabelsOf(2, [&](int32_t i) { return hull.ChineTypeLabel(i); }),
                        hull.ChineTypeLabel(hull.ChineType()), kRowStyleEditable);
      break;
    case kRowPropulsorType:
      WriteEntryListRow(table, row, hull.HullPropulsorTypeFieldName(),
                        LabelsOf(4, [&](int32_t i) { return hull.HullPropulsorTypeLabel(i); }),
                        hull.HullPropulsorTypeLabel(hull.HullPropulsorType()), kRowStyleEditable);
      break;
    case kRowPropulsorCount: {
      const std::vector<std::string> counts{"0", "1", "2", "3", "4"};
      const int16_t count = o.appendage->PropulsorCountPerHull();
      const std::string current = count >= 0 && count <= 4 ? counts[static_cast<size_t>(count)] : "";
      WriteEntryListRow(table, row, o.appendage->PropulsorCountPerHullFieldName(), counts, current,
                        kRowStyleEditable);
      break;
    }
    case kRowWaterType: {
      clsMVWaterProperties& water = *o.waterProperties;
      WriteEntryListRow(table, row, water.WaterDefinitionLabelFieldName(),
                        LabelsOf(4, [&](int32_t i) { return water.WaterDefinitionLabel(i); }),
                        water.WaterDefinitionLabel(), kRowStyleEditable);
      break;
    }
    case kRowDesignSpeed: {
      clsMVSpeedPerformance& speeds = *o.speedPerformance;
      const std::string caption = FieldNameIndent() + "Design speed:";
      table.Cell(row, kEntryUnitColumn).LetText(o.units->GetUnitSpeedLabel());
      if (speeds.count() >= 1) {
        std::vector<std::string> choices;
        for (int16_t i = 0; i < speeds.count(); ++i) choices.push_back(speeds.SpeedFormatted(i));
        const int16_t design = speeds.DesignSpeedIndex();
        WriteEntryListRow(table, row, caption, choices, speeds.HasDesignSpeed() ? speeds.SpeedFormatted(design) : "",
                          kRowStyleEditable);
        DataGrid* results = dispatcher_.Shell().ActiveResultsTable();
        if (results && results->RowCount() > design && design >= 0) results->Cell(design, 0).MakeVisible();
      } else {
        // No speed: a fixed "0" on a row that cannot be entered.
        WriteEntryListRow(table, row, caption, {}, "", kRowStyleNotApplicable);
        table.Cell(row, kEntryValueColumn).LetText("0");
      }
      break;
    }
    default:
      break;
  }
}

void ConditionEntryTable::SetConditionSpeedHeaderRow(DataGrid& table, int32_t row) {
  if (row != kRowSpeedsHeading) return;
  const ProjectObjects& o = Objects();
  std::string caption;
  if (ShowAsCoefs()) {
    if (o.hull->HullHydrodynamicDataSet() == kPlaningScope)
      caption = "(FV: " + o.hull->DisplacementFormatted() + " " + o.units->GetUnitWeightLabel() + ")";
    else
      caption = "(FN: " + o.hull->LengthWLFormatted() + " " + o.units->GetUnitLengthLabel() + ")";
  }
  table.Cell(row, kEntryValueColumn).LetText(caption);
}

void ConditionEntryTable::FillSpeedEntryTableRows(DataGrid& table) {
  ErrorTrap trap(kSpeedFillLocation);
  if (!trap.Run([&] { WriteSpeedRows(table); })) return;
  // The design speed row shows what the speed table holds, which keeps the
  // design speed within its list.
  trap.Run([&] { SetConditionListRow(table, kRowDesignSpeed); });
}

void ConditionEntryTable::WriteSpeedRows(DataGrid& table) {
  const ProjectObjects& o = Objects();
  const DataTableTheme& theme = CurrentDataTableTheme();
  const clsMVSpeedPerformance& speeds = *o.speedPerformance;
  const int16_t count = speeds.count();
  const auto editable = [&](int32_t row) {
    SetCellStyle(table, row, kEntryValueColumn, theme.editableTextColor, theme.editableBackColor, false);
  };
  if (!ShowAsCoefs()) {
    for (int16_t k = 0; k < kSpeedRows; ++k) {
      const int32_t row = kRowFirstSpeed + k;
      table.Cell(row, kEntryLabelColumn).LetText(FieldNameIndent() + "Speed [" + TwoDigits(k + 1) + "]");
      editable(row);
      table.Cell(row, kEntryValueColumn).LetText(k < count ? speeds.SpeedFormatted(k) : std::string());
      table.Cell(row, kEntryUnitColumn).LetText(o.units->GetUnitSpeedLabel());
    }
  } else {
    const FroudeBasis b = ReadFroudeBasis(o);
    for (int16_t k = 0; k < kSpeedRows; ++k) {
      const int32_t row = kRowFirstSpeed + k;
      editable(row);
      const double v = k < count ? speeds.Speed(k, kSpeedUnitFtPerSec) : 0.0;
      table.Cell(row, kEntryUnitColumn).LetText("");
      table.Cell(row, kEntryLabelColumn)
          .LetText(FieldNameIndent() + (b.planing ? "FV [" : "FN [") + TwoDigits(k + 1) + "]");
      if (b.volumeFt3 > 0 && b.lengthFt > 0) {
        const double reference = b.planing ? std::pow(b.volumeFt3, 1.0 / 3.0) : b.lengthFt;
        const double froude = v / std::sqrt(b.g * reference);
        table.Cell(row, kEntryValueColumn).LetText(FormatNumber(froude, "0.000000"));
      }
    }
  }
  // A single zero speed shows as an empty first row.
  if (count == 1) {
    const std::string first = table.Cell(kRowFirstSpeed, kEntryValueColumn).Text();
    if (ReadsAsLocaleNumber(first) && GetDoubleFromString(first) == 0)
      table.Cell(kRowFirstSpeed, kEntryValueColumn).LetText("");
  }
  HoldShownSpeedTexts(table);
}

void ConditionEntryTable::HoldShownSpeedTexts(DataGrid& table) {
  auto held = std::find_if(shownSpeedTexts_.begin(), shownSpeedTexts_.end(),
                           [&](const auto& entry) { return entry.first == &table; });
  if (held == shownSpeedTexts_.end()) held = shownSpeedTexts_.insert(held, {&table, {}});
  for (int32_t k = 0; k < kSpeedRows; ++k)
    held->second[static_cast<size_t>(k)] = table.Cell(kRowFirstSpeed + k, kEntryValueColumn).Text();
}

bool ConditionEntryTable::ShowsWrittenSpeedText(const DataGrid& table, int32_t k, const std::string& text) const {
  for (const auto& [shown, texts] : shownSpeedTexts_)
    if (shown == &table) return texts[static_cast<size_t>(k)] == text;
  return false;
}

void ConditionEntryTable::SortSpeedArray(DataGrid& table) {
  RunStep(kSortLocation, [&] {
    ProjectObjects& o = Objects();
    clsMVSpeedPerformance& speeds = *o.speedPerformance;
    const bool coefficients = ShowAsCoefs();
    FroudeBasis basis;
    if (coefficients) {
      basis.g = GravityImperial();
      basis.planing = o.hull->HullHydrodynamicDataSet() == kPlaningScope;
      if (basis.planing)
        basis = ReadFroudeBasis(o);
      else
        basis.lengthFt = o.hull->LengthWL(0);
    }
    // Each row carries its whole record. A row the user left as it was
    // keeps its stored speed exactly (its text is rounded for display);
    // only a changed row is read from its text.
    const int16_t designRow = speeds.HasDesignSpeed() ? speeds.DesignSpeedIndex() : int16_t{-1};
    std::vector<SortedSpeed> list;
    for (int16_t k = 0; k < kSpeedRows; ++k) {
      const std::string& text = table.Cell(kRowFirstSpeed + k, kEntryValueColumn).Text();
      const bool held = k < speeds.count();
      if (ShowsWrittenSpeedText(table, k, text)) {
        if (held) list.push_back({speeds.Record(k), k});
        continue;
      }
      const double x = GetDoubleFromString(text);
      const double speed = coefficients ? SpeedFromCoefficient(o, basis, x) : x;
      if (held) {
        StoreChangedSpeed(o, k, speed);
        list.push_back({speeds.Record(k), k});
      } else {
        SortedSpeed added{{}, k};
        added.record.Speed = speed;
        list.push_back(std::move(added));
      }
    }
    std::vector<SortedSpeed> kept;
    for (SortedSpeed& entry : list) {
      const double speed = entry.record.Speed;
      if (WarnSpeedOutOfRange(o, speed)) continue;
      if (speed != 0) kept.push_back(std::move(entry));
    }
    // Equal speeds stay in the order of their rows, each with its own record.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const SortedSpeed& a, const SortedSpeed& b) { return a.record.Speed < b.record.Speed; });
    // The design speed goes with its record to wherever the sort put it.
    // When its row holds no speed any more, the speed that takes that row is
    // the design speed (the last one when it was the last): a list of speeds
    // always has one.
    const auto n = static_cast<int16_t>(kept.size());
    speeds.LetCount(n);
    int16_t design = -1;
    for (int16_t i = 0; i < n; ++i) {
      SortedSpeed& entry = kept[static_cast<size_t>(i)];
      if (designRow >= 0 && entry.fromRow == designRow) design = i;
      speeds.LetRecord(std::move(entry.record), i);
    }
    speeds.LetDesignSpeedIndex(design >= 0 ? design : designRow);
    // The results table shows a row per record: a value typed there goes
    // to the speed its row shows. (Its fill would make an empty list one
    // speed of 0.)
    if (n > 0) dispatcher_.Shell().FillActiveResultsTable();
    FillSpeedEntryTableRows(table);
  });
}

void ConditionEntryTable::EndEdit(DataGrid& table, bool& refused) {
  RunStep(kEndEditLocation, [&] {
    ProjectObjects& o = Objects();
    const std::string text = table.CurCell().EditValue();
    const double x = GetDoubleFromString(text);
    const int32_t row = table.CurCell().Row();
    // A coefficient whose conversion lacks an input of the hull is refused.
    const auto refuse = [&](std::initializer_list<HullInput> inputs, const std::string& symbol,
                            const std::string& target) {
      const std::vector<std::string> missing = MissingHullInputs(*o.hull, inputs);
      if (missing.empty()) return false;
      ShowWarningMessage(WarningKind::DataError, MissingHullInputsMessage(missing, symbol, text, target),
                         kEndEditLocation);
      refused = true;
      return true;
    };
    switch (row) {
      case kRowProjectID: o.project->LetProjectID(text); break;
      case kRowDescription: o.project->LetDescription(text); break;
      case kRowLengthWL: o.hull->LetLengthWL(x, -1); break;
      case kRowDisplacement:
        if (!ShowAsCoefs()) {
          o.hull->LetDisplacement(x, -1);
        } else if (!refuse({HullInput::LengthWL, HullInput::WaterDensity}, o.hull->CoefLwlVolSymbol(),
                           "Displacement")) {
          // CVOL divides: 0 or less gives no displacement.
          if (!(x > 0)) {
            ShowWarningMessage(WarningKind::DataError,
                               CoefficientOutOfRangeMessage(o.hull->CoefLwlVolSymbol(), text, "Displacement", true),
                               kEndEditLocation);
            refused = true;
            break;
          }
          o.hull->LetDisplacement(o.hull->GetDisplacementFromCvol(x), -1);
        }
        break;
      case kRowDensity: o.waterProperties->LetDensity(x, -1); break;
      case kRowViscosity: o.waterProperties->LetViscosity(x, -1); break;
      default:
        if (IsSpeedRow(row)) {
          const int16_t k = static_cast<int16_t>(row - kRowFirstSpeed);
          // The text as the table wrote it stands for the stored speed, which
          // it shows rounded: nothing to store.
          if (ShowsWrittenSpeedText(table, k, text)) break;
          // A Froude number of 0 clears the row's speed whatever the hull.
          if (ShowAsCoefs() && x != 0) {
            const bool planing = o.hull->HullHydrodynamicDataSet() == kPlaningScope;
            if (planing ? refuse({HullInput::Displacement, HullInput::WaterDensity}, "FV", "speed")
                        : refuse({HullInput::LengthWL}, "FN", "speed"))
              break;
          }
          const double speed = ShowAsCoefs() ? SpeedFromCoefficient(o, ReadFroudeBasis(o), x) : x;
          // A speed out of range is refused: the row keeps its speed and results.
          if (WarnSpeedOutOfRange(o, speed)) {
            refused = true;
            break;
          }
          clsMVSpeedPerformance& speeds = *o.speedPerformance;
          if (k >= speeds.count()) {
            // The first speed of an empty list is its design speed.
            const bool wasEmpty = speeds.count() < 1;
            speeds.LetCount(static_cast<int16_t>(k + 1));
            if (wasEmpty) speeds.LetDesignSpeedIndex(k);
          }
          // The design speed typed over is the new speed; cleared, the
          // speed that takes its row (the sort settles both).
          StoreChangedSpeed(o, k, speed);
        }
        break;
    }
  });
}

void ConditionEntryTable::ListSelection(DataGrid& table, int16_t index, bool&) {
  RunStep(kListLocation, [&] {
    ProjectObjects& o = Objects();
    switch (table.CurCell().Row()) {
      case kRowScope:
        o.hull->LetHullHydrodynamicDataSet(index);
        RefreshConditionTableRows(table);
        break;
      case kRowConfiguration:
        o.hull->LetHullConfigType(index);
        dispatcher_.Shell().RefillResistanceParamsIfVisible();
        break;
      case kRowChineType: o.hull->LetChineType(index); break;
      case kRowPropulsorType: o.hull->LetHullPropulsorType(index); break;
      case kRowPropulsorCount: o.hull->LetPropulsorCountPerHull(index); break;
      case kRowWaterType:
        o.waterProperties->ChangeWaterDefinition(index);
        RefreshConditionTableRows(table);
        break;
      case kRowDesignSpeed: {
        o.speedPerformance->LetDesignSpeedIndex(index);
        IEntryTableShell& shell = dispatcher_.Shell();
        DataGrid* results = shell.ActiveResultsTable();
        // An index outside the results table's rows changes only the stored index.
        if (results && index >= 0 && results->RowCount() > index) {
          shell.FillActiveResultsTable();
          if (results->RowCount() > index) results->Cell(index, 0).MakeVisible();
        }
        break;
      }
      default:
        break;
    }
  });
}

void ConditionEntryTable::CellChange(DataGrid& table, int32_t row, int32_t) {
  if (IsSpeedRow(row)) SortSpeedArray(table);
}

void ConditionEntryTable::LostFocus(DataGrid& table) {
  if (IsSpeedRow(table.CurCell().Row())) table.CurCell().EndEdit();
}

bool ConditionEntryTable::NumberRow(int32_t row) const {
  return row == kRowLengthWL || row == kRowDisplacement || row == kRowDensity || row == kRowViscosity ||
         IsSpeedRow(row);
}

void ConditionEntryTable::KeyPress(DataGrid& table, int16_t& key) {
  switch (table.CurCell().Row()) {
    case kRowScope: case kRowConfiguration: case kRowChineType:
    case kRowPropulsorType: case kRowPropulsorCount: case kRowWaterType: case kRowDesignSpeed:
      key = 0;
      break;
    default:
      FilterNumericKeyPress(&table, key);  // the number rows; the texts pass
      break;
  }
}

std::string ConditionEntryTable::ValueToolTip(DataGrid& table, int32_t row) {
  if (row == kRowProjectID || row == kRowDescription) return table.Cell(row, kEntryValueColumn).Text();
  return {};
}

}  // namespace varnel
