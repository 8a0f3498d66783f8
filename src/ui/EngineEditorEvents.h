// The notifications of the engine editor's three tables (private to the
// window's sources).
#pragma once

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"
#include "ui/EngineEditor.h"

namespace varnel {

class EngineEditor::EntryEvents final : public DataGridEvents {
 public:
  explicit EntryEvents(EngineEditor& editor) : editor_(editor) {}
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  // The rated power, rated RPM and parasitic load (rows 7 to 9).
  bool NumberCell(DataGrid&, int32_t row, int32_t) override { return row >= 7; }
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
};

class EngineEditor::CurveEvents final : public DataGridEvents {
 public:
  CurveEvents(EngineEditor& editor, bool definedLoad) : editor_(editor), definedLoad_(definedLoad) {}
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  bool NumberCell(DataGrid&, int32_t, int32_t) override { return true; }  // RPM, power, fuel
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void KeyDown(DataGrid& grid, int32_t& key, int16_t shift) override;
  void CellChange(DataGrid& grid, int32_t row, int32_t column) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  void LostFocus(DataGrid& grid) override;
  void Paste(DataGrid& grid, bool& cancel) override;

 private:
  EngineEditor& editor_;
  bool definedLoad_;
};

}  // namespace varnel
