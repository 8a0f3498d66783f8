// A grid handler for tests: writes every notification it receives as one
// line, and lets a test hook into any of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/DataGrid.h"

namespace varnel::test {

class GridRecorder final : public DataGridEvents {
 public:
  explicit GridRecorder(DataGrid& grid) : grid_(grid) { grid_.AddEvents(this); }
  ~GridRecorder() override { grid_.RemoveEvents(this); }

  std::vector<std::string> log;

  // Optional actions of the handler, run after the line is written.
  std::function<void(int16_t&)> onKeyPress, onEditKeyPress;
  std::function<void(bool&)> onEndEdit, onPaste, onListSelect;
  std::function<void(const GridClick&, bool&)> onClick;
  std::function<void(int32_t, int32_t)> onCurrentCellChange;
  std::function<void()> onLostFocus, onAfterPaste;

  void GotFocus(DataGrid&) override { log.push_back("GotFocus"); }
  void LostFocus(DataGrid&) override {
    log.push_back("LostFocus");
    if (onLostFocus) onLostFocus();
  }
  void CurrentCellChange(DataGrid& g, int32_t r, int32_t c) override {
    log.push_back("CurrentCellChange " + Pos(r, c) + " -> " + Pos(g.CurCell().Row(), g.CurCell().Column()));
    if (onCurrentCellChange) onCurrentCellChange(r, c);
  }
  void CellChange(DataGrid& g, int32_t r, int32_t c) override {
    log.push_back("CellChange " + Pos(r, c) + " \"" + g.Cell(r, c).Text() + "\"");
  }
  void EndEdit(DataGrid& g, int32_t r, int32_t c, bool& cancel) override {
    log.push_back("EndEdit " + Pos(r, c) + " \"" + g.CurCell().EditValue() + "\"");
    if (onEndEdit) onEndEdit(cancel);
  }
  void ListSelect(DataGrid&, int32_t index, const std::string& choice, bool& cancel) override {
    log.push_back("ListSelect " + std::to_string(index) + " \"" + choice + "\"");
    if (onListSelect) onListSelect(cancel);
  }
  void CellButtonClick(DataGrid&, int32_t r, int32_t c) override { log.push_back("CellButtonClick " + Pos(r, c)); }
  void KeyPress(DataGrid&, int16_t& key) override {
    log.push_back("KeyPress " + std::to_string(key));
    if (onKeyPress) onKeyPress(key);
  }
  void EditKeyPress(DataGrid&, int16_t& key) override {
    log.push_back("EditKeyPress " + std::to_string(key));
    if (onEditKeyPress) onEditKeyPress(key);
  }
  void Paste(DataGrid&, bool& cancel) override {
    log.push_back("Paste");
    if (onPaste) onPaste(cancel);
  }
  void AfterPaste(DataGrid&) override {
    log.push_back("AfterPaste");
    if (onAfterPaste) onAfterPaste();
  }
  void Click(DataGrid&, const GridClick& click, bool& cancel) override {
    log.push_back("Click " + Pos(click.row, click.column) + " area " +
                  std::to_string(static_cast<int>(click.area)));
    if (onClick) onClick(click, cancel);
  }
  void DoubleClick(DataGrid&, const GridClick& click, bool&) override {
    log.push_back("DoubleClick " + Pos(click.row, click.column));
  }
  void MouseDown(DataGrid&, int16_t button, int16_t, float, float) override {
    log.push_back("MouseDown " + std::to_string(button));
  }
  void MouseUp(DataGrid&, int16_t button, int16_t, float, float) override {
    log.push_back("MouseUp " + std::to_string(button));
  }

  static std::string Pos(int32_t r, int32_t c) { return std::to_string(r) + "," + std::to_string(c); }

 private:
  DataGrid& grid_;
};

// Types the characters of `text` one by one.
inline void TypeText(DataGrid& grid, const std::string& text) {
  for (const char c : text) grid.UserKeyPress(static_cast<int16_t>(static_cast<unsigned char>(c)));
}

}  // namespace varnel::test
