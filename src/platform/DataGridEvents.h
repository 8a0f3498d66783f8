// The notifications a data grid raises to the window that owns it, and the
// changes it reports to its view. The order in which the notifications come
// is written down in docs/ARCHITECTURE.md ("Data grid").
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGridTypes.h"

namespace varnel {

class DataGrid;

// A click on the grid, before it takes effect.
struct GridClick {
  int16_t button = kMouseLeft;
  int32_t row = -1;
  int32_t column = -1;
  GridArea area = GridArea::None;
};

// The notifications of a grid. Every member has an empty default, so a
// window overrides only what it handles. Flags and values passed by
// reference may be changed by the handler.
class DataGridEvents {
 public:
  virtual ~DataGridEvents() = default;

  virtual void GotFocus(DataGrid&) {}
  virtual void LostFocus(DataGrid&) {}
  // The current cell has moved; the position it left.
  virtual void CurrentCellChange(DataGrid&, int32_t /*previousRow*/, int32_t /*previousColumn*/) {}
  // The user changed the text of a cell (an edit, a list choice or a paste).
  virtual void CellChange(DataGrid&, int32_t /*row*/, int32_t /*column*/) {}
  // An edit is being committed. The cell already shows the edited text;
  // the handler may change `EditValue` (the cell follows) or rewrite the
  // cell. Cancel puts back the text from before the edit.
  virtual void EndEdit(DataGrid&, int32_t /*row*/, int32_t /*column*/, bool& /*cancel*/) {}
  // A choice of the current cell's list is being taken. The cell already
  // shows the chosen entry; Cancel puts back the text from before.
  virtual void ListSelect(DataGrid&, int32_t /*index*/, const std::string& /*choice*/, bool& /*cancel*/) {}
  // The "..." button of a cell was pressed.
  virtual void CellButtonClick(DataGrid&, int32_t /*row*/, int32_t /*column*/) {}
  // Whether the cell holds a number (see DataGrid::NumberCell): a table
  // declares its number cells here, asked when a key, a paste or the end of
  // an edit needs to know.
  virtual bool NumberCell(DataGrid&, int32_t /*row*/, int32_t /*column*/) { return false; }
  // A key typed while no cell editor is open; 0 drops it.
  virtual void KeyPress(DataGrid&, int16_t& /*key*/) {}
  // A key that moves or edits (Tab, arrows, Delete, ...) before the grid acts
  // on it; 0 drops it.
  virtual void KeyDown(DataGrid&, int32_t& /*virtualKey*/, int16_t /*shift*/) {}
  // A key typed into the cell editor (also the key that opened it, after its
  // KeyPress); 0 drops it.
  virtual void EditKeyPress(DataGrid&, int16_t& /*key*/) {}
  // A paste is about to happen; the handler may rewrite the clipboard.
  virtual void Paste(DataGrid&, bool& /*cancel*/) {}
  // A paste has been done; tables rewrite themselves from their data here.
  virtual void AfterPaste(DataGrid&) {}
  // A click and a double click, before they take effect.
  virtual void Click(DataGrid&, const GridClick&, bool& /*cancel*/) {}
  virtual void DoubleClick(DataGrid&, const GridClick&, bool& /*cancel*/) {}
  // Mouse notifications; x and y in twips from the grid's top-left corner.
  virtual void MouseDown(DataGrid&, int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {}
  virtual void MouseUp(DataGrid&, int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {}
  virtual void MouseMove(DataGrid&, int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {}
};

// The same notifications as assignable functions, for a window that would
// rather hand lambdas to a grid than derive a class.
class DataGridCallbacks final : public DataGridEvents {
 public:
  std::function<void(DataGrid&)> onGotFocus;
  std::function<void(DataGrid&)> onLostFocus;
  std::function<void(DataGrid&, int32_t, int32_t)> onCurrentCellChange;
  std::function<void(DataGrid&, int32_t, int32_t)> onCellChange;
  std::function<void(DataGrid&, int32_t, int32_t, bool&)> onEndEdit;
  std::function<void(DataGrid&, int32_t, const std::string&, bool&)> onListSelect;
  std::function<void(DataGrid&, int32_t, int32_t)> onCellButtonClick;
  std::function<bool(DataGrid&, int32_t, int32_t)> onNumberCell;
  std::function<void(DataGrid&, int16_t&)> onKeyPress;
  std::function<void(DataGrid&, int32_t&, int16_t)> onKeyDown;
  std::function<void(DataGrid&, int16_t&)> onEditKeyPress;
  std::function<void(DataGrid&, bool&)> onPaste;
  std::function<void(DataGrid&)> onAfterPaste;
  std::function<void(DataGrid&, const GridClick&, bool&)> onClick;
  std::function<void(DataGrid&, const GridClick&, bool&)> onDoubleClick;
  std::function<void(DataGrid&, int16_t, int16_t, float, float)> onMouseDown;
  std::function<void(DataGrid&, int16_t, int16_t, float, float)> onMouseUp;
  std::function<void(DataGrid&, int16_t, int16_t, float, float)> onMouseMove;

  void GotFocus(DataGrid& g) override { if (onGotFocus) onGotFocus(g); }
  void LostFocus(DataGrid& g) override { if (onLostFocus) onLostFocus(g); }
  void CurrentCellChange(DataGrid& g, int32_t r, int32_t c) override {
    if (onCurrentCellChange) onCurrentCellChange(g, r, c);
  }
  void CellChange(DataGrid& g, int32_t r, int32_t c) override { if (onCellChange) onCellChange(g, r, c); }
  void EndEdit(DataGrid& g, int32_t r, int32_t c, bool& cancel) override {
    if (onEndEdit) onEndEdit(g, r, c, cancel);
  }
  void ListSelect(DataGrid& g, int32_t i, const std::string& s, bool& cancel) override {
    if (onListSelect) onListSelect(g, i, s, cancel);
  }
  void CellButtonClick(DataGrid& g, int32_t r, int32_t c) override {
    if (onCellButtonClick) onCellButtonClick(g, r, c);
  }
  bool NumberCell(DataGrid& g, int32_t r, int32_t c) override { return onNumberCell && onNumberCell(g, r, c); }
  void KeyPress(DataGrid& g, int16_t& key) override { if (onKeyPress) onKeyPress(g, key); }
  void KeyDown(DataGrid& g, int32_t& key, int16_t shift) override { if (onKeyDown) onKeyDown(g, key, shift); }
  void EditKeyPress(DataGrid& g, int16_t& key) override { if (onEditKeyPress) onEditKeyPress(g, key); }
  void Paste(DataGrid& g, bool& cancel) override { if (onPaste) onPaste(g, cancel); }
  void AfterPaste(DataGrid& g) override { if (onAfterPaste) onAfterPaste(g); }
  void Click(DataGrid& g, const GridClick& c, bool& cancel) override { if (onClick) onClick(g, c, cancel); }
  void DoubleClick(DataGrid& g, const GridClick& c, bool& cancel) override {
    if (onDoubleClick) onDoubleClick(g, c, cancel);
  }
  void MouseDown(DataGrid& g, int16_t b, int16_t s, float x, float y) override {
    if (onMouseDown) onMouseDown(g, b, s, x, y);
  }
  void MouseUp(DataGrid& g, int16_t b, int16_t s, float x, float y) override {
    if (onMouseUp) onMouseUp(g, b, s, x, y);
  }
  void MouseMove(DataGrid& g, int16_t b, int16_t s, float x, float y) override {
    if (onMouseMove) onMouseMove(g, b, s, x, y);
  }
};

// What a view of the grid needs to hear to stay in step with it.
class DataGridObserver {
 public:
  virtual ~DataGridObserver() = default;
  // Texts, colours, fonts or pictures of the cells in the given block changed.
  virtual void CellsChanged(int32_t /*firstRow*/, int32_t /*firstColumn*/, int32_t /*lastRow*/,
                            int32_t /*lastColumn*/) {}
  // Row or column counts, widths, heights, hidden columns or headings changed.
  virtual void LayoutChanged() {}
  // The table-wide look (colours, font, borders, scroll bars) or its size changed.
  virtual void AppearanceChanged() {}
  virtual void CurrentCellMoved() {}
  // The cell editor opened, closed, or its text or selection changed.
  virtual void EditorChanged() {}
  // The first row or column shown changed.
  virtual void ScrollChanged() {}
  virtual void ToolTipChanged() {}
  // The grid was asked to repaint.
  virtual void RefreshRequested() {}
  // The user asked for the current cell's list (F2 on a list cell); a view
  // drops it down as for F4.
  virtual void ListRequested() {}
};

}  // namespace varnel
