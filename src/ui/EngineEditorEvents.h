// The notifications of the engine editor's three tables (private to the
// window's sources).
#pragma once

#include <utility>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"
#include "ui/EngineEditor.h"

namespace varnel {

// Whether the user typed into a table's cell editor since it opened. An
// edit that was only opened and closed stores nothing, so a value shown
// rounded keeps its digits; one typed into stores what it holds, even the
// text that was shown.
class TypedEdit {
 public:
  // A key that reached the editor (after the table's key filter).
  void Key(int16_t key) {
    if (key == kAsciiEscape) {
      typed_ = false;
    } else if (key != 0 && key != kAsciiCtrlC) {
      typed_ = true;
    }
  }
  void Typed() { typed_ = true; }
  // Whether the edit ending now was typed into; the next starts untyped.
  bool Take() { return std::exchange(typed_, false); }

 private:
  bool typed_ = false;
};

class EngineEditor::EntryEvents final : public DataGridEvents {
 public:
  explicit EntryEvents(EngineEditor& editor) : editor_(editor) {}
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void AfterPaste(DataGrid& grid) override;
  void LostFocus(DataGrid& grid) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void DoubleClick(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void MouseMove(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;

 private:
  EngineEditor& editor_;
  TypedEdit typed_;
};

class EngineEditor::CurveEvents final : public DataGridEvents {
 public:
  CurveEvents(EngineEditor& editor, bool definedLoad) : editor_(editor), definedLoad_(definedLoad) {}
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void KeyDown(DataGrid& grid, int32_t& key, int16_t shift) override;
  void CellChange(DataGrid& grid, int32_t row, int32_t column) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  void LostFocus(DataGrid& grid) override;
  void AfterPaste(DataGrid& grid) override;

 private:
  EngineEditor& editor_;
  bool definedLoad_;
  TypedEdit typed_;
};

}  // namespace varnel
