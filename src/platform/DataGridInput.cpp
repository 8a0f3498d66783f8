// The current cell, the cell editor and what the user does to the grid.
// The order of the notifications is the one written in docs/ARCHITECTURE.md.
#include <algorithm>

#include "core/VbError.h"
#include "platform/DataGridClipboard.h"
#include "platform/DataGridInternal.h"
#include "platform/DataGridText.h"
#include "platform/modMVKeyPress.h"

namespace varnel {

namespace {

// A key that goes into the editor as a character or as Backspace. Half of a
// surrogate pair is no character of its own and would not make valid UTF-8.
bool IsTextKey(int16_t key) {
  const auto code = static_cast<uint16_t>(key);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code == kAsciiBackspace || (code >= 32 && code != 127 && !surrogate);
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

// ---- Current cell ------------------------------------------------------------------

int32_t DataGridCurrentCell::Row() const { return grid_->curRow_; }

int32_t DataGridCurrentCell::Column() const { return grid_->curColumn_; }

void DataGridCurrentCell::LetRow(int32_t row) const {
  if (row < 0 || row >= grid_->RowCount()) RaiseError(kErrSubscriptOutOfRange, grid_->Name());
  grid_->MoveCurrentCell(row, grid_->curColumn_);
}

void DataGridCurrentCell::LetColumn(int32_t column) const {
  if (column < 0 || column >= grid_->ColumnCount()) RaiseError(kErrSubscriptOutOfRange, grid_->Name());
  grid_->MoveCurrentCell(grid_->curRow_, column);
}

bool DataGridCurrentCell::Editing() const { return grid_->editing_; }

std::string DataGridCurrentCell::EditValue() const {
  return grid_->editing_ ? grid_->editValue_ : std::string();
}

void DataGridCurrentCell::LetEditValue(std::string_view value) const {
  if (!grid_->editing_) return;
  grid_->editChanged_ = true;
  grid_->editValue_ = std::string(value);
  grid_->selStart_ = CharCount(grid_->editValue_);
  grid_->selLength_ = 0;
  grid_->caretAtSelStart_ = false;
  if (grid_->committing_) grid_->SetCellText(grid_->curRow_, grid_->curColumn_, grid_->editValue_);
  grid_->Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

void DataGridCurrentCell::LetSuppliedEditValue(std::string_view value, std::string_view made) const {
  LetEditValue(value);
  if (grid_->editing_) grid_->suppliedText_ = std::string(made);
}

int32_t DataGridCurrentCell::SelStart() const { return grid_->editing_ ? grid_->selStart_ : 0; }

void DataGridCurrentCell::LetSelStart(int32_t start) const {
  if (!grid_->editing_) return;
  grid_->selStart_ = std::clamp(start, 0, CharCount(grid_->editValue_));
  grid_->selLength_ = 0;
  grid_->caretAtSelStart_ = false;
  grid_->Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

int32_t DataGridCurrentCell::SelLength() const { return grid_->editing_ ? grid_->selLength_ : 0; }

void DataGridCurrentCell::LetSelLength(int32_t length) const {
  if (!grid_->editing_) return;
  grid_->selLength_ = std::clamp(length, 0, CharCount(grid_->editValue_) - grid_->selStart_);
  grid_->caretAtSelStart_ = false;
  grid_->Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

bool DataGridCurrentCell::CaretAtSelStart() const {
  return grid_->editing_ && grid_->selLength_ > 0 && grid_->caretAtSelStart_;
}

std::string DataGridCurrentCell::OriginalValue() const {
  if (grid_->editing_) return grid_->originalValue_;
  if (grid_->RowCount() == 0 || grid_->ColumnCount() == 0) return {};
  return grid_->CellAt(grid_->curRow_, grid_->curColumn_).text;
}

void DataGridCurrentCell::BeginEdit() const {
  if (!grid_->editing_) grid_->OpenEditor(true);
}

void DataGridCurrentCell::EndEdit() const { grid_->CommitEdit(); }

bool DataGridCurrentCell::EndEditOrStayOpen() const { return grid_->CommitEdit(true); }

void DataGridCurrentCell::CancelEdit() const {
  if (grid_->editing_ && !grid_->committing_) grid_->CloseEditor();
}

void DataGridCurrentCell::RefuseEdit() const {
  if (grid_->committing_) grid_->refused_ = true;
}

bool DataGridCurrentCell::NumberCell() const {
  if (grid_->RowCount() == 0 || grid_->ColumnCount() == 0) return false;
  return grid_->NumberCell(grid_->curRow_, grid_->curColumn_);
}

bool DataGridCurrentCell::FirstFilterOfKey() const {
  if (!grid_->typingKey_) return true;
  if (grid_->keyFiltered_) return false;
  grid_->keyFiltered_ = true;
  return true;
}

bool DataGrid::NumberCell(int32_t row, int32_t column) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return false;
  bool number = false;
  Raise([&](DataGridEvents& e) { number = number || e.NumberCell(*this, row, column); });
  return number;
}

void DataGrid::MoveCurrentCell(int32_t row, int32_t column, bool byUser) {
  if (row == curRow_ && column == curColumn_) return;
  if (!CommitEdit(byUser)) return;
  // A handler of the commit may have changed the grid.
  if (row >= RowCount() || column >= ColumnCount()) return;
  if (row == curRow_ && column == curColumn_) return;
  const int32_t previousRow = curRow_;
  const int32_t previousColumn = curColumn_;
  curRow_ = row;
  curColumn_ = column;
  Notify([](DataGridObserver& o) { o.CurrentCellMoved(); });
  Raise([&](DataGridEvents& e) { e.CurrentCellChange(*this, previousRow, previousColumn); });
}

// ---- The cell editor ----------------------------------------------------------------

void DataGrid::OpenEditor(bool selectAll) {
  if (editing_ || committing_ || RowCount() == 0 || ColumnCount() == 0) return;
  // A list cell takes only a choice from its list: a typed text would store nothing.
  if (!CellEditable(curRow_, curColumn_) || Cell(curRow_, curColumn_).HasList()) return;
  editing_ = true;
  editChanged_ = false;
  suppliedText_.clear();
  originalValue_ = CellAt(curRow_, curColumn_).text;
  editValue_ = originalValue_;
  const int32_t length = CharCount(editValue_);
  selStart_ = selectAll ? 0 : length;
  selLength_ = selectAll ? length : 0;
  caretAtSelStart_ = false;
  Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

void DataGrid::CloseEditor() {
  editing_ = false;
  editChanged_ = false;
  editValue_.clear();
  originalValue_.clear();
  suppliedText_.clear();
  selStart_ = 0;
  selLength_ = 0;
  caretAtSelStart_ = false;
  Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

bool DataGrid::CommitEdit(bool byUser) {
  if (!editing_ || committing_) return true;
  const int32_t row = curRow_;
  const int32_t column = curColumn_;
  if (!editChanged_) {
    CloseEditor();  // opened and closed: the cell stands for its stored value still
    return true;
  }
  // However its text changed and whatever keys came before, an edit of a
  // number cell is judged whole.
  const bool numberEdit = NumberCell(row, column);
  const std::string original = originalValue_;
  committing_ = true;
  refused_ = false;
  bool cancel = false;
  // A number typed in the "." convention reaches the handlers as the user's
  // locale writes it; refused by them, the editor shows it as typed again.
  const std::string typed = editValue_;
  try {
    std::optional<std::string> number;
    if (!numberEdit)
      number = editValue_;
    else if (!HoldsOnlySuppliedDigits())
      number = TypedNumberText(editValue_);
    if (!number) {
      ShowTypedNumberRefusal(editValue_);
      refused_ = true;
    } else {
      editValue_ = *number;
      SetCellText(row, column, editValue_);
      Raise([&](DataGridEvents& e) { e.EndEdit(*this, row, column, cancel); });
      if (refused_ && editing_ && editValue_ == *number) editValue_ = typed;
    }
  } catch (...) {
    committing_ = false;
    refused_ = false;
    CloseEditor();
    throw;
  }
  committing_ = false;
  if (refused_) return EndRefusedEdit(byUser, original);
  const bool cellExists = row < RowCount() && column < ColumnCount();
  if (cancel && cellExists) SetCellText(row, column, original);
  CloseEditor();
  if (cellExists && CellAt(row, column).text != original)
    Raise([&](DataGridEvents& e) { e.CellChange(*this, row, column); });
  return true;
}

bool DataGrid::HoldsOnlySuppliedDigits() const {
  return !suppliedText_.empty() && editValue_ == suppliedText_;
}

bool DataGrid::EndRefusedEdit(bool byUser, const std::string& original) {
  refused_ = false;
  // A handler of the refusal may have changed the grid or closed the editor.
  const bool cellExists = curRow_ < RowCount() && curColumn_ < ColumnCount();
  if (cellExists) SetCellText(curRow_, curColumn_, original);
  if (!byUser || !editing_ || !cellExists) {
    CloseEditor();
    return true;
  }
  selStart_ = 0;
  selLength_ = CharCount(editValue_);
  caretAtSelStart_ = false;
  Notify([](DataGridObserver& o) { o.EditorChanged(); });
  return false;
}

void DataGrid::ReplaceSelection(std::string_view text) {
  const std::string before = CharLeft(editValue_, selStart_);
  const std::string after = CharMid(editValue_, selStart_ + selLength_, CharCount(editValue_));
  editValue_ = before + std::string(text) + after;
  editChanged_ = true;
  selStart_ += CharCount(text);
  selLength_ = 0;
  caretAtSelStart_ = false;
  Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

void DataGrid::ApplyEditorKey(int16_t key) {
  if (key == kAsciiBackspace) {
    if (selLength_ == 0 && selStart_ > 0) {
      --selStart_;
      selLength_ = 1;
    }
    ReplaceSelection("");
  } else if (key == kAsciiEnter) {
    CommitEdit(true);
  } else if (key == kAsciiEscape) {
    CloseEditor();
  } else if (key == kAsciiCtrlV) {
    UserPaste();
  } else if (key == kAsciiCtrlC || key == kAsciiCtrlX) {
    if (selLength_ == 0) return;
    SetClipboardText(CharMid(editValue_, selStart_, selLength_));
    if (key == kAsciiCtrlX) ReplaceSelection("");
  } else if (IsTextKey(key)) {
    ReplaceSelection(CharFromCode(static_cast<uint16_t>(key)));
  }
  // Other control characters change nothing.
}

// ---- Keys ------------------------------------------------------------------------------

void DataGrid::UserKeyPress(int16_t key) {
  ActionScope scope(*this);
  // The numeric key filter judges this key once, whichever notifications
  // it reaches (KeyPress on the closed cell, then EditKeyPress in the
  // editor it opened).
  typingKey_ = true;
  keyFiltered_ = false;
  struct EndOfKey {
    DataGrid& grid;
    ~EndOfKey() { grid.typingKey_ = grid.keyFiltered_ = false; }
  } endOfKey{*this};
  if (RowCount() > 0 && ColumnCount() > 0) {
    bool toEditor = editing_;
    if (!editing_) {
      Raise([&](DataGridEvents& e) { e.KeyPress(*this, key); });
      if (key == kAsciiCtrlV) {
        UserPaste();
      } else if (key == kAsciiCtrlC) {
        SetClipboardText(CellAt(curRow_, curColumn_).text);
      } else if (IsTextKey(key)) {
        // A typed character opens the editor and then goes into it.
        OpenEditor(true);
        toEditor = editing_;
      }
    }
    if (toEditor && key != 0) {
      Raise([&](DataGridEvents& e) { e.EditKeyPress(*this, key); });
      if (editing_ && key != 0) ApplyEditorKey(key);
    }
  }
  scope.Finish();
}

void DataGrid::UserKeyDown(int32_t virtualKey, int16_t shift) {
  ActionScope scope(*this);
  Raise([&](DataGridEvents& e) { e.KeyDown(*this, virtualKey, shift); });
  if (virtualKey != 0) HandleKeyDown(virtualKey, shift);
  scope.Finish();
}

void DataGrid::HandleKeyDown(int32_t virtualKey, int16_t shift) {
  if (RowCount() == 0 || ColumnCount() == 0) return;
  const int32_t length = CharCount(editValue_);
  switch (virtualKey) {
    case kVkTab:
      MoveToNextCell((shift & kShiftShift) != 0);
      break;
    case kVkUp:
    case kVkDown:
    case kVkPageUp:
    case kVkPageDown: {
      const int32_t page = std::max(VisibleRowsFrom(topRow_), 1);
      int32_t step = virtualKey == kVkUp ? -1 : virtualKey == kVkDown ? 1 : virtualKey == kVkPageUp ? -page : page;
      const int32_t row = std::clamp(curRow_ + step, 0, RowCount() - 1);
      if (!CommitEdit(true)) break;
      if (row < RowCount()) {
        MoveCurrentCell(row, curColumn_, true);
        MakeCellVisible(curRow_, curColumn_);
      }
      break;
    }
    case kVkLeft:
    case kVkRight:
      if (editing_) {
        MoveCaret(virtualKey, (shift & kShiftShift) != 0);
      } else {
        const int32_t direction = virtualKey == kVkLeft ? -1 : 1;
        for (int32_t c = curColumn_ + direction; c >= 0 && c < ColumnCount(); c += direction) {
          if (columns_[static_cast<size_t>(c)].hidden) continue;
          MoveCurrentCell(curRow_, c);
          MakeCellVisible(curRow_, curColumn_);
          break;
        }
      }
      break;
    case kVkHome:
    case kVkEnd:
      if (editing_) MoveCaret(virtualKey, (shift & kShiftShift) != 0);
      break;
    case kVkDelete:
      if (editing_) {
        if (selLength_ == 0 && selStart_ < length) selLength_ = 1;
        ReplaceSelection("");
      }
      break;
    case kVkF2:
      if (Cell(curRow_, curColumn_).HasList()) {
        if (CellEditable(curRow_, curColumn_)) Notify([](DataGridObserver& o) { o.ListRequested(); });
      } else {
        OpenEditor(false);
      }
      break;
    default:
      break;
  }
}

void DataGrid::MoveCaret(int32_t virtualKey, bool extend) {
  const int32_t length = CharCount(editValue_);
  const int32_t end = selStart_ + selLength_;
  const int32_t caret = caretAtSelStart_ ? selStart_ : end;
  const int32_t anchor = caretAtSelStart_ ? end : selStart_;
  int32_t moved = 0;
  switch (virtualKey) {
    case kVkHome: moved = 0; break;
    case kVkEnd: moved = length; break;
    case kVkLeft: moved = !extend && selLength_ > 0 ? selStart_ : caret - 1; break;
    default: moved = !extend && selLength_ > 0 ? end : caret + 1; break;
  }
  moved = std::clamp(moved, 0, length);
  if (extend) {
    selStart_ = std::min(anchor, moved);
    selLength_ = std::max(anchor, moved) - selStart_;
    caretAtSelStart_ = moved < anchor;
  } else {
    selStart_ = moved;
    selLength_ = 0;
    caretAtSelStart_ = false;
  }
  Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

void DataGrid::MoveToNextCell(bool backwards) {
  const int32_t columns = ColumnCount();
  const int32_t last = RowCount() * columns - 1;
  const int32_t step = backwards ? -1 : 1;
  for (int32_t index = curRow_ * columns + curColumn_ + step; index >= 0 && index <= last; index += step) {
    const int32_t column = index % columns;
    if (columns_[static_cast<size_t>(column)].hidden) continue;
    MoveCurrentCell(index / columns, column, true);
    MakeCellVisible(curRow_, curColumn_);
    return;
  }
  CommitEdit(true);  // at the end of the table the cell stays, its edit is committed
}

void DataGrid::PostKeyDown(int32_t virtualKey, int16_t shift) {
  postedKeys_.emplace_back(virtualKey, shift);
  if (actionDepth_ == 0) DrainPostedKeys();
}

void DataGrid::DrainPostedKeys() {
  while (!postedKeys_.empty()) {
    const auto [key, shift] = postedKeys_.front();
    postedKeys_.pop_front();
    ActionScope scope(*this);
    HandleKeyDown(key, shift);
    scope.Finish();
  }
}

// ---- Mouse -------------------------------------------------------------------------------

void DataGrid::UserMouseDown(int16_t button, int16_t shift, float x, float y) {
  ActionScope scope(*this);
  Raise([&](DataGridEvents& e) { e.MouseDown(*this, button, shift, x, y); });
  const GridHit hit = HitTest(x, y);
  if (hit.area == GridArea::Cell || hit.area == GridArea::ColumnHeading || hit.area == GridArea::RowHeading) {
    const GridClick click{button, hit.row, hit.column, hit.area};
    bool cancel = false;
    Raise([&](DataGridEvents& e) { e.Click(*this, click, cancel); });
    if (!cancel && hit.area == GridArea::Cell && button == kMouseLeft && hit.row < RowCount() &&
        hit.column < ColumnCount()) {
      // A refused edit stays open on its text, and the click goes no further.
      MoveCurrentCell(hit.row, hit.column, true);
      // A press on the button of a "..." cell presses the button too.
      const auto rect = CellRect(hit.row, hit.column);
      if (curRow_ == hit.row && curColumn_ == hit.column && rect &&
          Cell(hit.row, hit.column).HasButton() &&
          x >= static_cast<float>(rect->left + rect->width - CellButtonWidth(hit.row, hit.column)))
        UserClickCellButton();
    }
  }
  scope.Finish();
}

void DataGrid::UserMouseUp(int16_t button, int16_t shift, float x, float y) {
  ActionScope scope(*this);
  Raise([&](DataGridEvents& e) { e.MouseUp(*this, button, shift, x, y); });
  scope.Finish();
}

void DataGrid::UserMouseMove(int16_t button, int16_t shift, float x, float y) {
  ActionScope scope(*this);
  Raise([&](DataGridEvents& e) { e.MouseMove(*this, button, shift, x, y); });
  scope.Finish();
}

void DataGrid::UserDoubleClick(int16_t button, int16_t /*shift*/, float x, float y) {
  ActionScope scope(*this);
  const GridHit hit = HitTest(x, y);
  if (hit.area == GridArea::Cell || hit.area == GridArea::ColumnHeading || hit.area == GridArea::RowHeading) {
    const GridClick click{button, hit.row, hit.column, hit.area};
    bool cancel = false;
    Raise([&](DataGridEvents& e) { e.DoubleClick(*this, click, cancel); });
    if (!cancel && hit.area == GridArea::Cell && hit.row == curRow_ && hit.column == curColumn_ &&
        !Cell(hit.row, hit.column).HasList())
      OpenEditor(false);
  }
  scope.Finish();
}

// ---- Lists, buttons, paste -------------------------------------------------------------

void DataGrid::UserSelectListItem(int32_t index) {
  ActionScope scope(*this);
  if (RowCount() > 0 && ColumnCount() > 0 && CellEditable(curRow_, curColumn_)) {
    const std::vector<std::string> choices = Cell(curRow_, curColumn_).Choices();
    if (index >= 0 && index < static_cast<int32_t>(choices.size())) {
      CommitEdit();
      const int32_t row = curRow_;
      const int32_t column = curColumn_;
      const std::string original = CellAt(row, column).text;
      const std::string& choice = choices[static_cast<size_t>(index)];
      SetCellText(row, column, choice);
      bool cancel = false;
      Raise([&](DataGridEvents& e) { e.ListSelect(*this, index, choice, cancel); });
      const bool cellExists = row < RowCount() && column < ColumnCount();
      if (cancel && cellExists) SetCellText(row, column, original);
      if (cellExists && CellAt(row, column).text != original)
        Raise([&](DataGridEvents& e) { e.CellChange(*this, row, column); });
    }
  }
  scope.Finish();
}

void DataGrid::UserClickCellButton() {
  ActionScope scope(*this);
  if (RowCount() > 0 && ColumnCount() > 0 && Cell(curRow_, curColumn_).HasButton() &&
      CellEditable(curRow_, curColumn_)) {
    CommitEdit();
    const int32_t row = curRow_;
    const int32_t column = curColumn_;
    Raise([&](DataGridEvents& e) { e.CellButtonClick(*this, row, column); });
  }
  scope.Finish();
}

void DataGrid::UserPaste() {
  ActionScope scope(*this);
  if (RowCount() > 0 && ColumnCount() > 0) {
    bool cancel = false;
    Raise([&](DataGridEvents& e) { e.Paste(*this, cancel); });
    if (!cancel) {
      const std::string text = ClipboardText();
      if (editing_) {
        ReplaceSelection(FirstLine(text));
      } else {
        const auto block = SplitPastedBlock(text);
        const int32_t top = curRow_;
        const int32_t left = curColumn_;
        std::vector<std::pair<int32_t, int32_t>> changed;
        for (size_t i = 0; i < block.size(); ++i) {
          const int32_t row = top + static_cast<int32_t>(i);
          if (row >= RowCount()) break;
          for (size_t j = 0; j < block[i].size(); ++j) {
            const int32_t column = left + static_cast<int32_t>(j);
            if (column >= ColumnCount()) break;
            if (!CellEditable(row, column) || CellAt(row, column).text == block[i][j]) continue;
            SetCellText(row, column, block[i][j]);
            changed.emplace_back(row, column);
          }
        }
        // (no structured binding: clang 14 cannot capture one in the lambda)
        for (const auto& cell : changed)
          if (cell.first < RowCount() && cell.second < ColumnCount())
            Raise([&](DataGridEvents& e) { e.CellChange(*this, cell.first, cell.second); });
      }
      Raise([&](DataGridEvents& e) { e.AfterPaste(*this); });
    }
  }
  scope.Finish();
}

void DataGrid::UserSetSelection(int32_t start, int32_t length, bool caretAtStart) {
  if (!editing_) return;
  const int32_t total = CharCount(editValue_);
  selStart_ = std::clamp(start, 0, total);
  selLength_ = std::clamp(length, 0, total - selStart_);
  caretAtSelStart_ = caretAtStart && selLength_ > 0;
  Notify([](DataGridObserver& o) { o.EditorChanged(); });
}

// ---- Focus --------------------------------------------------------------------------------

void DataGrid::UserGotFocus() {
  ActionScope scope(*this);
  if (Focused() != this) {
    SetFocusedGrid(this);
    Raise([&](DataGridEvents& e) { e.GotFocus(*this); });
  }
  scope.Finish();
}

void DataGrid::UserLostFocus() {
  // A box shown while an edit is being ended (a refusal) or while a handler
  // runs (a paste refused) takes the focus: the grid keeps it, and no
  // handler reads or settles the table then; the editor stays as it was.
  // The focus comes back to the grid when the box closes.
  if (committing_ || handlerDepth_ > 0) return;
  ActionScope scope(*this);
  if (Focused() == this) {
    SetFocusedGrid(nullptr);
    Raise([&](DataGridEvents& e) { e.LostFocus(*this); });
  }
  scope.Finish();
}

}  // namespace varnel
