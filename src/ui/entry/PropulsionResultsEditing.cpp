#include "ui/entry/PropulsionResultsEditing.h"

#include <optional>

#include "core/ErrorTrap.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/InteractionCoefficientRange.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectObjects.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVKeyPress.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/ResultsColumnPaste.h"
#include "ui/entry/ViewEditColumnStyle.h"
#include "ui/entry/modDataTableToolTips.h"
#include "ui/entry/modModePropulsion.h"

namespace varnel {
namespace {

constexpr int32_t kColumnWake = 5, kColumnThrustDeduction = 6, kColumnRelRot = 7;
constexpr int32_t kColumnEngineRPM = 8, kColumnPitch = 24;

// The interaction coefficient a column holds, if any.
std::optional<InteractionCoefficient> CoefficientOfColumn(int32_t column) {
  switch (column) {
    case kColumnWake: return InteractionCoefficient::WakeFraction;
    case kColumnThrustDeduction: return InteractionCoefficient::ThrustDeduction;
    case kColumnRelRot: return InteractionCoefficient::RelRotEfficiency;
    default: return std::nullopt;
  }
}

}  // namespace

std::string PropulsionResultRefusal(int32_t column, double value) {
  const std::optional<InteractionCoefficient> coefficient = CoefficientOfColumn(column);
  if (!coefficient || InteractionCoefficientUsable(*coefficient, value)) return {};
  return InteractionCoefficientRefusal(*coefficient, value) + ".";
}

PropulsionResultsEditing::PropulsionResultsEditing(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell)
    : table_(table), numberCells_(table, [](int32_t, int32_t) { return true; }),  // every cell
      life_(life), shell_(shell) {}

bool PropulsionResultsEditing::ColumnEnterable(int32_t column) const {
  const EnteredResults entered = EnteredResultsOf(life_.Objects());
  switch (column) {
    case kColumnWake: case kColumnThrustDeduction: case kColumnRelRot: return entered.interaction;
    case kColumnEngineRPM: case kColumnPitch: return entered.analysis;
    default: return false;
  }
}

void PropulsionResultsEditing::SetPropulsionViewEditColumns(bool editResults) {
  for (int32_t column : {kColumnWake, kColumnThrustDeduction, kColumnRelRot, kColumnEngineRPM, kColumnPitch})
    SetViewEditColumnStyle(table_, column, editResults, ColumnEnterable(column));
}

void PropulsionResultsEditing::StoreManualResults(int32_t speedIndex, int32_t column, double value) {
  StoreResult(speedIndex, column, &value);
}

void PropulsionResultsEditing::StoreResult(int32_t speedIndex, int32_t column, const double* newValue) {
  RunStep("getting data from spreadsheet cell", [&] {
    if (newValue == nullptr) return;
    const double value = *newValue;
    ProjectObjects& o = life_.Objects();
    clsMVSpeedPerformance& sp = *o.speedPerformance;
    const auto speed = static_cast<int16_t>(speedIndex);
    bool stored = true;
    switch (column) {
      case kColumnWake: sp.LetWakeFraction(value, speed); break;
      case kColumnThrustDeduction: sp.LetThrustDeduction(value, speed); break;
      case kColumnRelRot: sp.LetRelRotEfficiency(value, speed); break;
      case kColumnEngineRPM: sp.LetEngineRPM(value, speed); break;
      case kColumnPitch: sp.LetCPMeanPitch(value, speed, -1); break;
      default: stored = false; break;
    }
    if (stored) {
      o.propulsion->LetPropulsionInteractionDefinedSource("Manual");
      if (rewriteMethodRow_) rewriteMethodRow_();
    }
  });
  MarkResultsStale(life_, shell_, true, false);
}

void PropulsionResultsEditing::ShowStoredResult(int32_t speedIndex, int32_t column) {
  RunStep("getting data from spreadsheet cell", [&] {
    ShowResultCellText(table_, speedIndex, column,
                       PropulsionResultText(*life_.Objects().speedPerformance, static_cast<int16_t>(speedIndex), column));
  });
}

void PropulsionResultsEditing::EndEdit(const std::string& text) {
  RunStep("processing Propulsion spreadsheet end edit", [&] {
    const int32_t row = table_.CurCell().Row();
    const int32_t column = table_.CurCell().Column();
    const double value = GetDoubleFromString(text);
    if (RefusedTypedResult(table_, PropulsionResultRefusal(column, value))) return;
    StoreManualResults(row, column, value);
    if (ColumnEnterable(column)) ShowStoredResult(row, column);
  });
}

void PropulsionResultsEditing::Paste(bool& cancel) {
  cancel = true;  // the column is stored here, not by the grid
  const std::string text = ClipboardText();
  const int32_t column = table_.CurCell().Column();
  if (text.empty() || !ColumnEnterable(column) || table_.Column(column).EditState() != kEditStateEditable) return;
  const int32_t speeds = life_.Objects().speedPerformance->count();
  if (speeds < 1) return;
  if (pumpEvents_) pumpEvents_();
  const auto fits = [column](double value) { return PropulsionResultRefusal(column, value).empty(); };
  PasteResultsColumn(table_, text, speeds, fits, [&](int32_t row, std::optional<double> value) {
    if (!value) {
      StoreResult(row, column, nullptr);
      return;
    }
    StoreManualResults(row, column, *value);
    ShowStoredResult(row, column);
  });
}

void PropulsionResultsEditing::ShowHeadingToolTip(float x, float y) {
  constexpr int32_t kPropulsionResultsTips = 3;
  const GridHit hit = table_.HitTest(x, y);
  const ToolTipTables tables{.propulsionResults = &table_};
  if (hit.area == GridArea::ColumnHeading)
    SetViewEditToolTip(tables, life_, kPropulsionResultsTips, hit.row, hit.column);
  else
    SetEntryTableToolTip(tables, kPropulsionResultsTips);
}

void PropulsionResultsEditing::FilterKey(int16_t& key) {
  if (key == 13) return;
  FilterNumericKeyPress(&table_, key);
}

}  // namespace varnel
