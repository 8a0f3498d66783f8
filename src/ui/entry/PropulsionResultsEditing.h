// The propulsion results table as an editor: in the edit-results mode the
// interaction coefficients (columns 5 to 7) open while the interaction
// technique is "Defined", the engine RPM and the propeller pitch (8 and 24)
// while the analysis type is "Defined". A typed or pasted value goes
// straight into the results, makes the interaction source "Manual" and marks
// the results stale.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "ui/entry/ModeTableGuards.h"

namespace varnel {

class IEntryTableShell;
class ProjectLifeCycle;

// Why `value` cannot be the result of `column` (an interaction coefficient
// no prediction can run on), naming it; "" when it can.
std::string PropulsionResultRefusal(int32_t column, double value);

class PropulsionResultsEditing {
 public:
  static constexpr int32_t kHelpContext = 1115;

  PropulsionResultsEditing(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell);

  // Rewrites the interaction-method row of the parameters table (it shows
  // the source "Manual" while the technique is "Defined").
  void SetRewriteMethodRow(std::function<void()> rewrite) { rewriteMethodRow_ = std::move(rewrite); }
  // Lets pending window events run once before a pasted column is stored.
  void SetPumpEvents(std::function<void()> pump) { pumpEvents_ = std::move(pump); }

  // Whether `column` may take values under the project's settings (the
  // edit-results mode aside).
  bool ColumnEnterable(int32_t column) const;
  // Styles columns 5 to 8 and 24 for the edit-results mode `editResults`.
  void SetPropulsionViewEditColumns(bool editResults);
  // Stores `value` as the result of `column` at speed `speedIndex`; any
  // other column stores nothing. The results are marked stale either way.
  // The value is taken as it is: the edits ask PropulsionResultRefusal.
  void StoreManualResults(int32_t speedIndex, int32_t column, double value);

  // ---- The table's handlers ----
  // Stores the edit's text read as a number; the cell then shows the value
  // stored, as the table's fill shows it. A value the column cannot take is
  // refused (RefusedTypedResult): nothing is stored.
  void EndEdit(const std::string& text);
  // A paste into the current column (PasteResultsColumn): the rows it
  // reaches store their pasted values and show them as the table's fill
  // does; the other rows keep their values (their texts are rounded for
  // display) and only mark the results stale. A block with a value the
  // column cannot take stores nothing. The grid pastes nothing
  // itself; a clipboard without text, or a column that takes no values,
  // pastes nothing.
  void Paste(bool& cancel);
  // Over a column heading the long description of its result; elsewhere none.
  void ShowHeadingToolTip(float x, float y);
  // Enter passes; every other key goes through the numeric filter.
  void FilterKey(int16_t& key);

 private:
  DataGrid& table_;
  DeclaredNumberCells numberCells_;
  ProjectLifeCycle& life_;
  IEntryTableShell& shell_;
  std::function<void()> rewriteMethodRow_;
  std::function<void()> pumpEvents_;

  // StoreManualResults; without a value nothing is stored and the results
  // are only marked stale.
  void StoreResult(int32_t speedIndex, int32_t column, const double* value);
  // The cell shows the result as the table's fill writes it.
  void ShowStoredResult(int32_t speedIndex, int32_t column);
};

}  // namespace varnel
