// The data grid of every table of the program: rows, columns, cells with
// their look, lock flag and choice list, the current cell with its editor,
// and the notifications of DataGridEvents. Plain C++: the Qt view in
// platform/qt shows a grid and forwards what the user does to the User...
// members; windows and tests drive the same members without a screen.
//
// Sizes and positions are twips, colours Windows colour references. Rows
// and columns count from 0. A row, column or cell outside the grid raises
// run-time error 9.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DataGridEvents.h"
#include "platform/DataGridTypes.h"

namespace varnel {

class DataGrid;

// One cell, addressed by row and column. A handle: it reads and writes the
// grid, so it stays valid as long as the cell exists.
class DataGridCell {
 public:
  DataGridCell(DataGrid& grid, int32_t row, int32_t column) : grid_(&grid), row_(row), column_(column) {}

  int32_t RowIndex() const { return row_; }
  int32_t ColumnIndex() const { return column_; }

  const std::string& Text() const;
  void LetText(std::string_view text) const;

  // The colours shown: the cell's own, else its column's, else the grid's.
  ColorRef BackColor() const;
  void LetBackColor(ColorRef color) const;
  ColorRef ForeColor() const;
  void LetForeColor(ColorRef color) const;
  // The colours while the cell is being edited (the grid's unless set).
  ColorRef EditBackColor() const;
  void LetEditBackColor(ColorRef color) const;
  ColorRef EditForeColor() const;
  void LetEditForeColor(ColorRef color) const;

  // The cell's font (the grid's unless set); bold changes only this cell.
  GridFont Font() const;
  void LetFont(const GridFont& font) const;
  bool Bold() const { return Font().bold; }
  void LetBold(bool bold) const;

  int32_t Picture() const;
  void LetPicture(int32_t picture) const;

  // "" a plain cell, "..." a cell with a button, else the tab-separated
  // choices of a drop-down list.
  const std::string& ChoiceList() const;
  void LetChoiceList(std::string_view list) const;
  bool HasButton() const { return ChoiceList() == "..."; }
  bool HasList() const { return !ChoiceList().empty() && !HasButton(); }
  std::vector<std::string> Choices() const;

  // A locked cell takes no typing, no paste and no list choice, and the
  // cell walk passes over it. The table routines set it together with the
  // colours that show it.
  bool Locked() const;
  void LetLocked(bool locked) const;

  // Scrolls the grid so that the cell is in view.
  void MakeVisible() const;

 private:
  DataGrid* grid_;
  int32_t row_;
  int32_t column_;
};

class DataGridColumn {
 public:
  DataGridColumn(DataGrid& grid, int32_t column) : grid_(&grid), column_(column) {}

  // The shown width: the set width, or wider when the column sizes to its
  // text and a text of it needs more (see LetFitsText).
  int32_t Width() const;
  void LetWidth(int32_t twips) const;
  // A column that sizes to its text is never narrower than the widest of its
  // texts and its heading as the grid's view draws them (the installed
  // IGridTextMeasure). It grows as wider texts arrive and is measured afresh
  // when the rows are made anew, the grid's font changes or it is switched on.
  bool FitsText() const;
  void LetFitsText(bool fits) const;
  bool Hidden() const;
  void LetHidden(bool hidden) const;
  // May hold a CR LF: a heading of two lines.
  const std::string& Heading() const;
  void LetHeading(std::string_view heading) const;
  const std::string& Group() const;
  void LetGroup(std::string_view group) const;
  // Column colours apply to the cells that have none of their own.
  std::optional<ColorRef> BackColor() const;
  void LetBackColor(ColorRef color) const;
  std::optional<ColorRef> ForeColor() const;
  void LetForeColor(ColorRef color) const;
  // kEditStateReadOnly refuses typing in the whole column.
  int16_t EditState() const;
  void LetEditState(int16_t state) const;

 private:
  DataGrid* grid_;
  int32_t column_;
};

class DataGridRow {
 public:
  DataGridRow(DataGrid& grid, int32_t row) : grid_(&grid), row_(row) {}
  // The row's own height, else the grid's default row height.
  int32_t Height() const;
  void LetHeight(int32_t twips) const;

 private:
  DataGrid* grid_;
  int32_t row_;
};

// The current cell and its editor.
class DataGridCurrentCell {
 public:
  explicit DataGridCurrentCell(DataGrid& grid) : grid_(&grid) {}

  int32_t Row() const;
  // Moving the current cell commits a pending edit first and then raises
  // CurrentCellChange with the position left (nothing when it stays).
  void LetRow(int32_t row) const;
  int32_t Column() const;
  void LetColumn(int32_t column) const;

  // True while the cell editor is open.
  bool Editing() const;
  // The text in the editor; "" when no editor is open.
  std::string EditValue() const;
  // While an edit is being committed the cell follows the new value.
  void LetEditValue(std::string_view value) const;
  // Puts digits into the editor the user did not type (the "0" before a
  // decimal separator typed first), which the key being typed then makes
  // `made` ("0,"). While the editor holds exactly that text it holds no
  // number the user gave, and its end refuses it; any other text, however
  // reached (the "0" deleted and typed again, say), is read as it stands.
  void LetSuppliedEditValue(std::string_view value, std::string_view made) const;
  // The caret and the selection in characters; setting SelStart empties
  // the selection.
  int32_t SelStart() const;
  void LetSelStart(int32_t start) const;
  int32_t SelLength() const;
  void LetSelLength(int32_t length) const;
  // Whether the caret stands at the selection's start (a selection made
  // leftwards with Shift); else at its end.
  bool CaretAtSelStart() const;
  // The cell's text from before the edit.
  std::string OriginalValue() const;

  // Opens the editor on the current cell, its whole text selected. Does
  // nothing on a locked cell, a list cell or in a read-only column.
  void BeginEdit() const;
  // Commits a pending edit: EndEdit, then CellChange when the text changed.
  void EndEdit() const;
  // Commits a pending edit as Return does, for a command that reads the
  // value: false when the text was refused, the editor then staying open on
  // it, selected, and the command is not to run.
  bool EndEditOrStayOpen() const;
  // Closes the editor without committing; the cell keeps its text.
  void CancelEdit() const;
  // Called by an EndEdit handler that refuses the typed text (it has said
  // why): the cell shows its text from before the edit again and nothing
  // follows the edit. When Return, Tab or an arrow key ended it, the editor
  // stays open on the same cell with the typed text selected, for the user
  // to correct; whatever else ended it goes on with the editor closed.
  void RefuseEdit() const;
  // Whether the current cell is a number cell, as the grid's handlers
  // declare it (DataGrid::NumberCell). False on a grid without cells.
  bool NumberCell() const;
  // Asked by the numeric key filter: true when it has yet to judge the key
  // being typed, which it now has. A key typed on a closed cell reaches
  // KeyPress and, when it opens the editor, EditKeyPress too; it goes through
  // the filter once. Outside a typed key the answer is always true.
  bool FirstFilterOfKey() const;

 private:
  DataGrid* grid_;
};

class DataGrid {
 public:
  explicit DataGrid(std::string name = {}, int32_t rows = 0, int32_t columns = 0);
  ~DataGrid();
  DataGrid(const DataGrid&) = delete;
  DataGrid& operator=(const DataGrid&) = delete;

  // ---- Notifications -------------------------------------------------------
  // Handlers and views are not owned; they are called in the order added.
  void AddEvents(DataGridEvents* events);
  void RemoveEvents(DataGridEvents* events);
  void AddObserver(DataGridObserver* observer);
  void RemoveObserver(DataGridObserver* observer);

  // ---- The grid as placed on its window -----------------------------------
  const std::string& Name() const { return name_; }
  void LetName(std::string name) { name_ = std::move(name); }
  int32_t Width() const { return width_; }
  void LetWidth(int32_t twips);
  int32_t Height() const { return height_; }
  void LetHeight(int32_t twips);
  int32_t HelpContextID() const { return helpContextId_; }
  void LetHelpContextID(int32_t id) { helpContextId_ = id; }
  const std::string& ToolTipText() const { return toolTip_; }
  void LetToolTipText(std::string_view text);
  void Refresh();

  // ---- Rows and columns ----------------------------------------------------
  int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
  void LetRowCount(int32_t count);
  void RemoveAllRows() { LetRowCount(0); }
  // Appends one row and returns its index.
  int32_t AppendRow();
  int32_t DefaultRowHeight() const { return defaultRowHeight_; }
  void LetDefaultRowHeight(int32_t twips);
  int32_t ColumnCount() const { return static_cast<int32_t>(columns_.size()); }
  void LetColumnCount(int32_t count);

  DataGridRow Row(int32_t row) { return DataGridRow(*this, row); }
  DataGridColumn Column(int32_t column) { return DataGridColumn(*this, column); }
  DataGridCell Cell(int32_t row, int32_t column) { return DataGridCell(*this, row, column); }
  DataGridCurrentCell CurCell() { return DataGridCurrentCell(*this); }

  // Whether cells made by a larger row or column count start locked.
  bool NewCellsLocked() const { return newCellsLocked_; }
  void LetNewCellsLocked(bool locked) { newCellsLocked_ = locked; }

  // While sorting is on the rows stay ordered by the sort column: numbers
  // by value, other texts alphabetically, empty texts last.
  bool SortEnabled() const { return sortEnabled_; }
  void LetSortEnabled(bool enabled);
  int32_t SortColumn() const { return sortColumn_; }
  void LetSortColumn(int32_t column);
  bool SortDescending() const { return sortDescending_; }
  void LetSortDescending(bool descending);

  // ---- Headings --------------------------------------------------------------
  bool HeadingsVisible() const { return headingsVisible_; }
  void LetHeadingsVisible(bool visible);
  int32_t HeadingsHeight() const { return headingsHeight_; }
  void LetHeadingsHeight(int32_t twips);
  ColorRef HeadingsBackColor() const { return headingsBack_; }
  void LetHeadingsBackColor(ColorRef color);
  ColorRef HeadingsForeColor() const { return headingsFore_; }
  void LetHeadingsForeColor(ColorRef color);
  // The columns' groups shown on a line of their own at the top of the
  // heading band, each once across its run of adjacent shown columns; the
  // headings take the band's lower half.
  bool GroupHeadingsVisible() const { return groupHeadingsVisible_; }
  void LetGroupHeadingsVisible(bool visible);
  struct GroupSpan {
    int32_t first = 0, last = 0;  // the run's first and last shown column
    std::string group;
    bool operator==(const GroupSpan&) const = default;
  };
  // The runs of adjacent shown columns of one group (a column without a
  // group is in none); hidden columns do not break a run.
  std::vector<GroupSpan> GroupSpans() const;
  bool RowHeadingsVisible() const { return rowHeadingsVisible_; }
  void LetRowHeadingsVisible(bool visible);
  int32_t RowHeadingsWidth() const { return rowHeadingsWidth_; }
  void LetRowHeadingsWidth(int32_t twips);
  ColorRef RowHeadingsBackColor() const { return rowHeadingsBack_; }
  void LetRowHeadingsBackColor(ColorRef color);
  ColorRef RowHeadingsForeColor() const { return rowHeadingsFore_; }
  void LetRowHeadingsForeColor(ColorRef color);

  // ---- Table-wide look -------------------------------------------------------
  ColorRef BackColor() const { return backColor_; }
  void LetBackColor(ColorRef color);
  ColorRef ForeColor() const { return foreColor_; }
  void LetForeColor(ColorRef color);
  // The area outside the cells.
  ColorRef OutsideBackColor() const { return outsideBackColor_; }
  void LetOutsideBackColor(ColorRef color);
  ColorRef GridLineColor() const { return gridLineColor_; }
  void LetGridLineColor(ColorRef color);
  ColorRef EditBackColor() const { return editBackColor_; }
  void LetEditBackColor(ColorRef color);
  ColorRef EditForeColor() const { return editForeColor_; }
  void LetEditForeColor(ColorRef color);
  const GridFont& Font() const { return font_; }
  void LetFont(const GridFont& font);
  int16_t VerticalScrollBar() const { return verticalScrollBar_; }
  void LetVerticalScrollBar(int16_t setting);
  int16_t HorizontalScrollBar() const { return horizontalScrollBar_; }
  void LetHorizontalScrollBar(int16_t setting);
  int16_t BorderStyle() const { return borderStyle_; }
  void LetBorderStyle(int16_t setting);

  // ---- Scrolling and geometry --------------------------------------------------
  int32_t TopRow() const { return topRow_; }
  void LetTopRow(int32_t row);
  int32_t LeftColumn() const { return leftColumn_; }
  void LetLeftColumn(int32_t column);
  // Room the sideways scroll keeps past the last visible column: scrolled
  // fully right (or made visible), that column ends this far inside the
  // grid's right edge, clear of a control laid over the grid there. 0: none.
  int32_t ScrollEndRoom() const { return scrollEndRoom_; }
  void LetScrollEndRoom(int32_t twips);
  // Points are twips from the top-left corner inside the grid's border.
  GridHit HitTest(float x, float y) const;
  struct Rect {
    int32_t left = 0, top = 0, width = 0, height = 0;
  };
  // Where a cell is drawn; nothing for a hidden or scrolled-away cell.
  std::optional<Rect> CellRect(int32_t row, int32_t column) const;
  // The width of the button at the right end of a "..." cell.
  int32_t CellButtonWidth(int32_t row, int32_t column) const;
  // Whether a cell takes typing: not locked and its column not read-only.
  bool CellEditable(int32_t row, int32_t column) const;
  // Whether a cell holds a number: a handler's NumberCell says so. Its keys
  // go through the numeric key filter, a paste into it is read as a number,
  // and every changed edit of it is judged whole when it ends (however it was
  // opened and whatever keys came before): refused, before any EndEdit,
  // unless it reads whole as a typed number, and a number typed in the "."
  // convention reaches the EndEdit handlers as the locale writes it (see
  // TypedNumberText in platform/modMVKeyPress.h). Asked each time a key, a
  // paste or the end of an edit needs it, so a row that changes kind answers
  // anew.
  bool NumberCell(int32_t row, int32_t column);

  // ---- What the user does (the view forwards its input here) -------------------
  void UserGotFocus();
  void UserLostFocus();
  // Virtual keys that move and edit: Tab, arrows, Home, End, page keys,
  // Delete, F2 (on a list cell it asks the observers for the list).
  // `shift` holds GridShiftState bits.
  void UserKeyDown(int32_t virtualKey, int16_t shift = kShiftNone);
  // A typed character: printable characters, Backspace (8), Enter (13),
  // Escape (27), Ctrl+C (3), Ctrl+V (22), Ctrl+X (24).
  void UserKeyPress(int16_t key);
  void UserMouseDown(int16_t button, int16_t shift, float x, float y);
  void UserMouseUp(int16_t button, int16_t shift, float x, float y);
  void UserMouseMove(int16_t button, int16_t shift, float x, float y);
  void UserDoubleClick(int16_t button, int16_t shift, float x, float y);
  // The user chose entry `index` of the current cell's list.
  void UserSelectListItem(int32_t index);
  // The user pressed the current cell's "..." button.
  void UserClickCellButton();
  // Paste the clipboard's text (Ctrl+V comes here after the key notifications).
  void UserPaste();
  // The user moved the caret or the selection in the editor; the caret
  // stands at the selection's start or end.
  void UserSetSelection(int32_t start, int32_t length, bool caretAtStart = false);
  // The user scrolled.
  void UserScroll(int32_t topRow, int32_t leftColumn);

  // A key stroke sent to the grid; it is handled after the user action that
  // is running, or at once when none is.
  void PostKeyDown(int32_t virtualKey, int16_t shift = kShiftNone);

  // The grid that has the keyboard focus, if any.
  static DataGrid* Focused();

 private:
  friend class DataGridCell;
  friend class DataGridColumn;
  friend class DataGridRow;
  friend class DataGridCurrentCell;

  struct CellData {
    std::string text;
    std::optional<ColorRef> back, fore, editBack, editFore;
    std::optional<GridFont> font;
    int32_t picture = kNoPicture;
    std::string choiceList;
    bool locked = false;
  };
  struct RowData {
    std::optional<int32_t> height;
    std::vector<CellData> cells;
  };
  struct ColumnData {
    int32_t width = 1200;        // shown: the larger of the two below when fitting
    int32_t setWidth = 1200;
    int32_t textWidth = 0;
    bool fitsText = false;
    bool hidden = false;
    std::string heading, group;
    std::optional<ColorRef> back, fore;
    int16_t editState = kEditStateDefault;
  };
  class ActionScope;
  static void SetFocusedGrid(DataGrid* grid);

  CellData& CellAt(int32_t row, int32_t column);
  const CellData& CellAt(int32_t row, int32_t column) const;
  ColumnData& ColumnAt(int32_t column);
  const ColumnData& ColumnAt(int32_t column) const;
  RowData& RowAt(int32_t row);
  const RowData& RowAt(int32_t row) const;
  CellData NewCell() const;
  int32_t RowHeightOf(int32_t row) const {
    const RowData& data = rows_[static_cast<size_t>(row)];
    return data.height ? *data.height : defaultRowHeight_;
  }

  void SetCellText(int32_t row, int32_t column, std::string_view text);
  // Sizing columns to their text (DataGridTextFit.cpp): the room one cell
  // or the heading needs, a column widened for one cell (notifying views),
  // a column or all measured afresh (true when a width changed; no notice).
  int32_t CellTextRoom(int32_t row, int32_t column) const;
  int32_t HeadingTextRoom(int32_t column) const;
  void FitColumnToCell(int32_t row, int32_t column);
  bool RefitColumn(int32_t column);
  bool RefitColumns();
  // `byUser`: Return, Tab, an arrow key or a click moves (see CommitEdit).
  void MoveCurrentCell(int32_t row, int32_t column, bool byUser = false);
  void OpenEditor(bool selectAll);
  // False when the edit was refused and stays open, as it does when the
  // user ended it (`byUser`: a key, a click or a command); whatever that was
  // to do next is then not done.
  bool CommitEdit(bool byUser = false);
  // The editor holds the text the program made with digits the user did
  // not type (see LetSuppliedEditValue): the user gave no number.
  bool HoldsOnlySuppliedDigits() const;
  bool EndRefusedEdit(bool byUser, const std::string& original);
  void CloseEditor();
  void ApplyEditorKey(int16_t key);
  void ReplaceSelection(std::string_view text);
  void MoveToNextCell(bool backwards);
  void MakeCellVisible(int32_t row, int32_t column);
  int32_t VisibleRowsFrom(int32_t top) const;
  void SortRows();
  void HandleKeyDown(int32_t virtualKey, int16_t shift);
  // Left, Right, Home or End in the open editor: moves the caret, with
  // Shift extending the selection from its other end.
  void MoveCaret(int32_t virtualKey, bool extend);
  void DrainPostedKeys();

  template <class F>
  void Raise(F&& f);
  template <class F>
  void Notify(F&& f);
  void NotifyCell(int32_t row, int32_t column);

  std::string name_;
  int32_t width_ = 4800;
  int32_t height_ = 2400;
  int32_t helpContextId_ = 0;
  std::string toolTip_;

  std::vector<RowData> rows_;
  std::vector<ColumnData> columns_;
  int32_t defaultRowHeight_ = 255;
  bool newCellsLocked_ = false;
  bool sortEnabled_ = false;
  int32_t sortColumn_ = 0;
  bool sortDescending_ = false;

  bool headingsVisible_ = true;
  int32_t headingsHeight_ = 255;
  ColorRef headingsBack_ = RGBColor(240, 240, 240);
  ColorRef headingsFore_ = kColorBlack;
  bool groupHeadingsVisible_ = false;
  bool rowHeadingsVisible_ = false;
  int32_t rowHeadingsWidth_ = 450;
  ColorRef rowHeadingsBack_ = RGBColor(240, 240, 240);
  ColorRef rowHeadingsFore_ = kColorBlack;

  ColorRef backColor_ = kColorWhite;
  ColorRef foreColor_ = kColorBlack;
  ColorRef outsideBackColor_ = kColorWhite;
  ColorRef gridLineColor_ = RGBColor(192, 192, 192);
  ColorRef editBackColor_ = kColorWhite;
  ColorRef editForeColor_ = kColorBlack;
  GridFont font_;
  int16_t verticalScrollBar_ = kScrollBarsAsNeeded;
  int16_t horizontalScrollBar_ = kScrollBarsAsNeeded;
  int16_t borderStyle_ = kGridBorderSingle;

  int32_t topRow_ = 0;
  int32_t leftColumn_ = 0;
  int32_t scrollEndRoom_ = 0;

  int32_t curRow_ = 0;
  int32_t curColumn_ = 0;
  bool editing_ = false;
  // The open edit received a key, a paste or a text from code; an edit
  // without one ends with no EndEdit, so the cell's value stays as stored.
  bool editChanged_ = false;
  bool committing_ = false;
  bool refused_ = false;     // the EndEdit handler refused the text
  bool typingKey_ = false;   // a typed key is being handled (UserKeyPress)
  bool keyFiltered_ = false; // the numeric key filter has judged that key
  int handlerDepth_ = 0;     // handlers being run (Raise)
  std::string editValue_;
  std::string originalValue_;
  std::string suppliedText_;  // the editor's text made with digits the user did not type
  int32_t selStart_ = 0;
  int32_t selLength_ = 0;
  bool caretAtSelStart_ = false;

  int actionDepth_ = 0;
  std::deque<std::pair<int32_t, int16_t>> postedKeys_;

  std::vector<DataGridEvents*> events_;
  std::vector<DataGridObserver*> observers_;
};

// Virtual keys the grid knows.
enum GridVirtualKey : int32_t {
  kVkBack = 8,
  kVkTab = 9,
  kVkReturn = 13,
  kVkEscape = 27,
  kVkPageUp = 33,
  kVkPageDown = 34,
  kVkEnd = 35,
  kVkHome = 36,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkDelete = 46,
  kVkF2 = 113,
};

// The character codes of UserKeyPress that are not text (KeyPress handlers
// compare against them too).
enum GridKeyCode : int16_t {
  kAsciiCtrlC = 3,
  kAsciiBackspace = 8,
  kAsciiEnter = 13,
  kAsciiCtrlV = 22,
  kAsciiCtrlX = 24,
  kAsciiEscape = 27,
};

}  // namespace varnel
