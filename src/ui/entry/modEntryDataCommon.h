// The entry-table dispatcher shared by both mode windows. Each window's
// entry table shows one entry kind at a time; the dispatcher keeps the
// current kind, builds the table afresh for a kind, and hands every event of
// the table to the entry module of the current kind, marking the results
// stale after the events that can change data.
//
// The entry modules are plugged in by kind (SetEntryModule); a kind without
// a module shows its caption and an empty table. Nothing here depends on
// which mode window holds the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"
#include "ui/entry/EntryKind.h"

namespace varnel {

class IEntryTableShell;
class ProjectLifeCycle;

// The fixed properties of an entry kind.
struct EntryKindInfo {
  const char* caption;      // of the main window's edit label
  int32_t rowCount;         // rows the dispatcher gives the table
  int32_t helpContextId;
  bool propulsionResults;   // an edit makes the propulsion results stale (else the resistance ones)
};
// nullptr for a value that is no entry kind.
const EntryKindInfo* FindEntryKind(int32_t kind);
// "Edit: Condition" ... "Edit: Propulsor"; "" for a value that is no entry kind.
std::string EntryKindCaption(int32_t kind);

// One entry kind's table: its fill and its event handlers. Every handler
// but Fill has an empty default. The dispatcher calls a module only while
// its kind is the current one.
class IEntryTableModule {
 public:
  virtual ~IEntryTableModule() = default;
  virtual void Fill(DataGrid& table) = 0;
  // Writes every row again from the data, as the fill shows it, leaving the
  // current cell and the scroll where they are.
  virtual void RefreshRows(DataGrid& table) = 0;
  // Stores the edited value; `refused` set (after a box that says why)
  // when the value cannot be taken: nothing is stored then.
  virtual void EndEdit(DataGrid& /*table*/, bool& /*refused*/) {}
  virtual void ListSelection(DataGrid& /*table*/, int16_t /*index*/, bool& /*cancel*/) {}
  virtual void CellButton(DataGrid& /*table*/, int32_t /*row*/) {}
  virtual void CellChange(DataGrid& /*table*/, int32_t /*row*/, int32_t /*column*/) {}
  virtual void KeyPress(DataGrid& /*table*/, int16_t& /*key*/) {}
  // Whether value cell `row` holds a number: its keys go through the
  // numeric key filter, a paste into it is read as one and its edit is
  // judged whole (DataGrid::NumberCell).
  virtual bool NumberRow(int32_t /*row*/) const { return false; }
  virtual void LostFocus(DataGrid& /*table*/) {}
  virtual void CurrentCellChange(DataGrid& /*table*/) {}
  // The tool tip of value cell `row`; "" for none.
  virtual std::string ValueToolTip(DataGrid& /*table*/, int32_t /*row*/) { return {}; }
};

class EntryTableDispatcher {
 public:
  // Location texts of the error traps.
  static constexpr const char* kFillLocation = "filling data entry tables";
  static constexpr const char* kCellButtonLocation = "processing entry table clicking cell button";
  static constexpr const char* kCellChangeLocation = "processing entry table cell change event";
  static constexpr const char* kCellDataLocation = "processing entry table cell data";
  static constexpr const char* kListLocation = "processing entry table list selection";
  // The table's width after a fill, twips.
  static constexpr int32_t kTableWidth = 4875;

  EntryTableDispatcher(ProjectLifeCycle& life, IEntryTableShell& shell);

  ProjectLifeCycle& Life() { return life_; }
  IEntryTableShell& Shell() { return shell_; }

  // The module of `kind` (not owned; nullptr removes it).
  void SetEntryModule(int32_t kind, IEntryTableModule* module);
  IEntryTableModule* EntryModule(int32_t kind) const;

  // The current entry kind (6 at start-up).
  int32_t EntryDataType() const { return entryDataType_; }

  // Builds the table for `kind`: a new kind first ends the pending edit and
  // presses its toolbar button; then the table is prepared, sized, captioned
  // and filled, and row 1, column 1 becomes the current cell.
  void FillDataEntryTables(DataGrid& table, int32_t kind);
  // The kind whose rows `table` shows (-1: never filled here).
  int32_t KindShownIn(const DataGrid& table) const;

  // ---- The table's events, by role ----
  // End of an edit (also the commit before a process command): a lone
  // decimal separator becomes 0; then the module, then the stale flags
  // unless the module refused the value (`refused`).
  void ProcessEntryTableCellData(DataGrid& table, int32_t row, int32_t column, bool& refused);
  void ProcessEntryTableListSelection(DataGrid& table, int32_t index, bool& cancel);
  void ProcessEntryTableCellButton(DataGrid& table, int32_t row, int32_t column);
  // Reaches only the condition and propulsor modules; marks nothing stale.
  void ProcessEntryTableCellChange(DataGrid& table, int32_t row, int32_t column);
  void ProcessEntryTableKeyPress(DataGrid& table, int16_t& key);
  // Whether a cell of `table` holds a number: the value cell of a number
  // row of the kind the table shows, when that is the current kind.
  bool NumberCell(const DataGrid& table, int32_t row, int32_t column) const;
  void ProcessEntryTableLostFocus(DataGrid& table);
  void ProcessEntryTableCurrentCellChange(DataGrid& table, int32_t previousRow, int32_t previousColumn);
  // After a paste was stored: the rows show what the project now holds.
  void RefreshEntryTableRows(DataGrid& table);
  void SetEntryTableHelpContext(DataGrid& table);
  // The tool tip of the value cell under the point (condition rows 1 and 2,
  // propulsor rows by its module), cleared everywhere else.
  void ShowEntryTableCellToolTip(DataGrid& table, int16_t button, int16_t shift, float x, float y);

  // The results of the current kind are stale (edits never clear a flag).
  void MarkStaleForCurrentKind();

 private:
  IEntryTableModule* CurrentModule() const { return EntryModule(entryDataType_); }
  // Whether `table` shows the current kind's rows. A table still showing
  // another kind (both mode windows' tables share this dispatcher, and the
  // kind changes in one of them) is filled for the current kind instead,
  // and its event goes no further: an edit only ever reaches the member
  // its row shows.
  bool ShowsCurrentKind(DataGrid& table);

  ProjectLifeCycle& life_;
  IEntryTableShell& shell_;
  int32_t entryDataType_ = kEntryCondition;
  std::array<IEntryTableModule*, 6> modules_{};
  std::vector<std::pair<const DataGrid*, int32_t>> shownKinds_;
};

// Connects a grid to the dispatcher: the grid's notifications go to the
// routines above. A paste takes only the clipboard's first field into the
// current cell's editor and stores it through the normal end of edit, and
// the rows are written again, so the cell shows the value as stored; into a
// number cell the field is read as a pasted number (ui/entry/
// PastedNumberCells.h), and one that is none pastes nothing. A paste into a
// list cell, of no text or of text that begins with a line break pastes
// nothing. The clipboard is left as it was.
class EntryTableEvents final : public DataGridEvents {
 public:
  explicit EntryTableEvents(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void GotFocus(DataGrid& table) override;
  void LostFocus(DataGrid& table) override;
  void CurrentCellChange(DataGrid& table, int32_t previousRow, int32_t previousColumn) override;
  void CellChange(DataGrid& table, int32_t row, int32_t column) override;
  void EndEdit(DataGrid& table, int32_t row, int32_t column, bool& cancel) override;
  void ListSelect(DataGrid& table, int32_t index, const std::string& choice, bool& cancel) override;
  void CellButtonClick(DataGrid& table, int32_t row, int32_t column) override;
  bool NumberCell(DataGrid& table, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  void EditKeyPress(DataGrid& table, int16_t& key) override;
  void Paste(DataGrid& table, bool& cancel) override;
  void AfterPaste(DataGrid& table) override;
  void MouseMove(DataGrid& table, int16_t button, int16_t shift, float x, float y) override;

 private:
  EntryTableDispatcher& dispatcher_;
  bool pasting_ = false;
  std::string savedClipboard_;
};

// The first field of a pasted text: up to the first tab or line break (an
// empty field when it begins with one, which a number cell refuses as any
// other field that is no number); none when the text is empty.
bool FirstPastedField(const std::string& text, std::string& field);

}  // namespace varnel
