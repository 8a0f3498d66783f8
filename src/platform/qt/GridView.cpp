#include "platform/qt/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

#include "core/CriticalError.h"
#include "platform/WindowGeometry.h"
#include "platform/qt/GridDelegate.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/ScreenMetrics.h"

namespace varnel {

namespace {

// A heading strip exactly as high (or wide) as the grid says. The column
// headings' strip shows the grid's group headings in its upper half when
// the grid asks for them.
class GridHeader final : public QHeaderView {
 public:
  GridHeader(Qt::Orientation orientation, const DataGrid& grid, QWidget* parent)
      : QHeaderView(orientation, parent), grid_(grid) {}
  void SetExtent(int pixels) {
    extent_ = pixels;
    updateGeometry();
  }
  // The view places the header by its extent alone. The base class would
  // measure every section's text (again after each reset of the model) for
  // an across size the view never reads, so it is not asked.
  QSize sizeHint() const override {
    return orientation() == Qt::Horizontal ? QSize(length(), extent_) : QSize(extent_, length());
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    const int band = GroupBand();
    if (band > 0) painter->fillRect(rect.adjusted(0, 0, 0, band - rect.height()), ToQColor(grid_.HeadingsBackColor()));
    QHeaderView::paintSection(painter, rect.adjusted(0, band, 0, 0), logicalIndex);
  }
  void paintEvent(QPaintEvent* event) override {
    QHeaderView::paintEvent(event);
    const int band = GroupBand();
    if (band == 0) return;
    QPainter painter(viewport());
    QFont font = ToQFont(grid_.Font());
    font.setBold(true);
    painter.setFont(font);
    for (const DataGrid::GroupSpan& span : grid_.GroupSpans()) {
      const int left = sectionViewportPosition(span.first);
      const int right = sectionViewportPosition(span.last) + sectionSize(span.last);
      const QRect group(left, 0, right - left, band);
      painter.fillRect(group, ToQColor(grid_.HeadingsBackColor()));
      painter.setPen(ToQColor(grid_.GridLineColor()));
      painter.drawLine(group.left(), band - 1, group.right(), band - 1);
      painter.drawLine(group.right(), 0, group.right(), band - 1);
      painter.setPen(ToQColor(grid_.HeadingsForeColor()));
      painter.drawText(group, Qt::AlignCenter, QString::fromStdString(span.group));
    }
  }

  // The base class gives each section's option a palette of its own
  // colours, a new palette at every paint; the style keys its cached
  // picture of a section by the palette, so every repaint, and every table
  // made anew, would add pictures to its cache until the cache is full.
  // Sections of the same colours share one palette and so their pictures.
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->palette = SharedSectionPalette(option->palette);
  }

 private:
  // The height of the group headings' line: none without group headings.
  int GroupBand() const {
    return orientation() == Qt::Horizontal && grid_.GroupHeadingsVisible() ? height() / 2 : 0;
  }

  static const QPalette& SharedSectionPalette(const QPalette& colours) {
    static std::deque<QPalette> shared;  // the most recent first; a few heading colour sets
    constexpr size_t kMostKept = 16;
    const auto found = std::find(shared.begin(), shared.end(), colours);
    if (found != shared.end()) return *found;
    if (shared.size() == kMostKept) shared.pop_back();
    shared.push_front(colours);
    return shared.front();
  }

  const DataGrid& grid_;
  int extent_ = 0;
};

class SyncScope {
 public:
  explicit SyncScope(int& depth) : depth_(depth) { ++depth_; }
  ~SyncScope() { --depth_; }
  SyncScope(const SyncScope&) = delete;
  SyncScope& operator=(const SyncScope&) = delete;

 private:
  int& depth_;
};

int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  int16_t shift = kShiftNone;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftShift;
  if (modifiers & Qt::ControlModifier) shift |= kShiftCtrl;
  if (modifiers & Qt::AltModifier) shift |= kShiftAlt;
  return shift;
}

// A key held with Ctrl, Alt or Meta is a command (a menu's, a button's),
// never text for a cell, although its text is the bare key's; Ctrl and Alt
// together too. AltGr types the character the layout gives: the X server
// sends it as a level shift of its own, with neither Ctrl nor Alt held.
bool IsCommandChord(Qt::KeyboardModifiers modifiers) {
  return (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier;
}

// A menu, or the menu bar walked by the keyboard, holds the keyboard for a
// while and gives it back to where it was: no loss or gain of focus for the
// grid, so an open edit stays open and has the keys again afterwards.
bool MenuHoldsKeyboard(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

int16_t ButtonsOf(Qt::MouseButtons buttons) {
  int16_t result = 0;
  if (buttons & Qt::LeftButton) result |= kMouseLeft;
  if (buttons & Qt::RightButton) result |= kMouseRight;
  if (buttons & Qt::MiddleButton) result |= kMouseMiddle;
  return result;
}

// What the user does reaches the grid's handlers; an error none of them
// trapped goes to the critical error handler instead of ending the program.
template <class F>
void Guarded(const DataGrid& grid, F&& f) {
  try {
    f();
  } catch (...) {
    HandleCriticalError(grid.Name() + " handling user input", CurrentExceptionAsVbError());
  }
}

}  // namespace

GridView::GridView(DataGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridTableModel(grid, this)), delegate_(new GridDelegate(*this)) {
  setHorizontalHeader(new GridHeader(Qt::Horizontal, grid, this));
  setVerticalHeader(new GridHeader(Qt::Vertical, grid, this));
  setModel(model_);
  setItemDelegate(delegate_);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  setTabKeyNavigation(false);
  setAutoScroll(false);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerItem);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->viewport()->installEventFilter(this);
    header->viewport()->setMouseTracking(true);
  }
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

  connect(delegate_, &GridDelegate::ListItemChosen, this, [this](int index) {
    // The combo box reporting the choice is still inside its signal.
    delegate_->HoldClosedEditors();
    CloseList();
    Guarded(grid_, [&] { grid_.UserSelectListItem(index); });
    delegate_->ReleaseClosedEditors();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PushScroll(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PushScroll(); });

  rowCount_ = grid_.RowCount();
  columnCount_ = grid_.ColumnCount();
  grid_.AddObserver(this);
  ApplyAppearance();
  ApplyLayout();
  SyncCurrent();
  SyncEditor();
  SyncScroll();
}

GridView::~GridView() {
  grid_.RemoveObserver(this);
  if (menuBar_) menuBar_->removeEventFilter(this);
  // The base classes' destructors still send the editors events (focus,
  // activation) and may make them signal: none of it may reach this part of
  // the view, which is gone by then.
  for (QWidget* child : findChildren<QWidget*>()) {
    child->removeEventFilter(delegate_);
    child->disconnect(this);
  }
  delegate_->disconnect(this);
}

void GridView::SetImageList(QList<QIcon> images) { model_->SetImageList(std::move(images)); }

int GridView::Px(int32_t twips, bool horizontal) const {
  return TwipsToPixels(twips, horizontal ? TwipsPerPixelX(this) : TwipsPerPixelY(this));
}

QSize GridView::GridSizePixels() const { return QSize(Px(grid_.Width(), true), Px(grid_.Height(), false)); }

QPointF GridView::ViewportToGrid(const QPoint& point) const {
  const double x = point.x() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
  const double y = point.y() + (horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0);
  return PixelsToGrid(QPointF(x, y));
}

QPointF GridView::PixelsToGrid(const QPointF& pixels) const {
  return QPointF(pixels.x() * TwipsPerPixelX(this), pixels.y() * TwipsPerPixelY(this));
}

int GridView::ButtonWidthPixels(int row, int column) const {
  return Px(grid_.CellButtonWidth(row, column), true);
}

// ---- Following the grid ------------------------------------------------------------

void GridView::ApplyLayout() {
  SyncScope sync(syncing_);
  if (grid_.RowCount() != rowCount_ || grid_.ColumnCount() != columnCount_) {
    if (editorIndex_.isValid()) closePersistentEditor(editorIndex_);
    editorIndex_ = QPersistentModelIndex();
    listOpen_ = false;
    listPopup_ = nullptr;
    rowCount_ = grid_.RowCount();
    columnCount_ = grid_.ColumnCount();
    model_->Reset();
  } else {
    model_->CellsChanged(0, 0, rowCount_ - 1, columnCount_ - 1);
    if (columnCount_ > 0) emit model_->headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
    if (rowCount_ > 0) emit model_->headerDataChanged(Qt::Vertical, 0, rowCount_ - 1);
  }
  auto* columnHeader = static_cast<GridHeader*>(horizontalHeader());
  auto* rowHeader = static_cast<GridHeader*>(verticalHeader());
  columnHeader->SetExtent(Px(grid_.HeadingsHeight(), false));
  columnHeader->setVisible(grid_.HeadingsVisible());
  rowHeader->SetExtent(Px(grid_.RowHeadingsWidth(), true));
  rowHeader->setVisible(grid_.RowHeadingsVisible());
  rowHeader->setDefaultSectionSize(Px(grid_.DefaultRowHeight(), false));
  for (int c = 0; c < columnCount_; ++c) {
    setColumnHidden(c, grid_.Column(c).Hidden());
    setColumnWidth(c, Px(grid_.Column(c).Width(), true));
  }
  for (int r = 0; r < rowCount_; ++r) setRowHeight(r, Px(grid_.Row(r).Height(), false));
  updateGeometries();
  // The item layout a model reset puts off would otherwise run in the next
  // paint and ask for a second, identical one.
  executeDelayedItemsLayout();
}

void GridView::ApplyAppearance() {
  SyncScope sync(syncing_);
  setFont(ToQFont(grid_.Font()));
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(grid_.OutsideBackColor()));
  colours.setColor(QPalette::Text, ToQColor(grid_.ForeColor()));
  setPalette(colours);
  // A style sheet set again repolishes the view and its children even when
  // it is the same text.
  const QString sheet =
      QStringLiteral("QTableView { gridline-color: %1; }").arg(ToQColor(grid_.GridLineColor()).name());
  if (styleSheet() != sheet) setStyleSheet(sheet);
  const auto policy = [](int16_t setting) {
    return setting == kScrollBarsNever    ? Qt::ScrollBarAlwaysOff
           : setting == kScrollBarsAlways ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAsNeeded;
  };
  setVerticalScrollBarPolicy(policy(grid_.VerticalScrollBar()));
  setHorizontalScrollBarPolicy(policy(grid_.HorizontalScrollBar()));
  if (const int32_t lines = GridBorderLines(grid_.BorderStyle()); lines > 0) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(lines);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  if (size() != GridSizePixels()) resize(GridSizePixels());
  viewport()->update();
}

void GridView::SyncCurrent() {
  SyncScope sync(syncing_);
  if (grid_.RowCount() == 0 || grid_.ColumnCount() == 0) return;
  const QModelIndex current = model_->index(grid_.CurCell().Row(), grid_.CurCell().Column());
  if (listOpen_ && editorIndex_ != current) CloseList();
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  viewport()->update();
}

QLineEdit* GridView::LineEditor() const {
  return editorIndex_.isValid() && !listOpen_ ? qobject_cast<QLineEdit*>(indexWidget(editorIndex_)) : nullptr;
}

void GridView::SyncEditor() {
  const bool editing = grid_.CurCell().Editing();
  if (editing && grid_.RowCount() > 0 && grid_.ColumnCount() > 0) {
    const QModelIndex current = model_->index(grid_.CurCell().Row(), grid_.CurCell().Column());
    if (listOpen_) CloseList();
    if (editorIndex_ != current) {
      if (editorIndex_.isValid()) closePersistentEditor(editorIndex_);
      editorIndex_ = current;
      openPersistentEditor(current);
      if (QLineEdit* edit = LineEditor()) {
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setDragEnabled(false);
        edit->setAcceptDrops(false);
        editorLent_ = false;
        const auto pushSelection = [this, edit] {
          if (syncing_ || editorLent_) return;
          const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
          const int length = static_cast<int>(edit->selectedText().size());
          grid_.UserSetSelection(start, length, length > 0 && edit->cursorPosition() == start);
        };
        connect(edit, &QLineEdit::cursorPositionChanged, this, pushSelection);
        connect(edit, &QLineEdit::selectionChanged, this, pushSelection);
        if (hasFocus()) edit->setFocus();
      }
    }
    if (QLineEdit* edit = LineEditor()) ShowEditValue(*edit);
  } else if (!listOpen_ && editorIndex_.isValid()) {
    const bool hadFocus = HoldsFocus();
    closePersistentEditor(editorIndex_);
    editorIndex_ = QPersistentModelIndex();
    if (hadFocus) setFocus();
  }
}

void GridView::ShowEditValue(QLineEdit& edit) {
  SyncScope sync(syncing_);
  const QString text = QString::fromStdString(grid_.CurCell().EditValue());
  if (edit.text() != text) edit.setText(text);
  const int start = grid_.CurCell().SelStart();
  const int length = grid_.CurCell().SelLength();
  if (length > 0 && grid_.CurCell().CaretAtSelStart())
    edit.setSelection(start + length, -length);  // the caret at the start, as Shift+Left leaves it
  else if (length > 0)
    edit.setSelection(start, length);
  else
    edit.setCursorPosition(start);
}

int GridView::ShownColumnsBeforeLeft() const {
  int shownBefore = 0;
  for (int c = 0; c < grid_.LeftColumn() && c < grid_.ColumnCount(); ++c)
    if (!grid_.Column(c).Hidden()) ++shownBefore;
  return shownBefore;
}

void GridView::SyncScroll() {
  {
    SyncScope sync(syncing_);
    for (const auto& [bar, value] : {std::pair{verticalScrollBar(), static_cast<int>(grid_.TopRow())},
                                     std::pair{horizontalScrollBar(), ShownColumnsBeforeLeft()}}) {
      // Hidden, the view may still have the range of an older size: it
      // reaches the grid's place until the view is shown again.
      if (!isVisible() && bar->maximum() < value) bar->setMaximum(value);
      bar->setValue(value);
    }
  }
  // A grid scrolled further than the view's range goes (the view made
  // larger, rows made fewer under a kept top row, a top row set from code)
  // moves back to the end of the range: the view is filled, and shows the
  // rows and columns the grid's hit test counts from.
  if (isVisible() &&
      (verticalScrollBar()->value() != grid_.TopRow() || horizontalScrollBar()->value() != ShownColumnsBeforeLeft()))
    ScrollGridToBars();
}

void GridView::PushScroll() {
  if (!syncing_) ScrollGridToBars();
}

void GridView::ScrollGridToBars() {
  int shown = horizontalScrollBar()->value();
  int left = 0;
  while (left < grid_.ColumnCount() - 1 && (grid_.Column(left).Hidden() || shown > 0)) {
    if (!grid_.Column(left).Hidden()) --shown;
    ++left;
  }
  grid_.UserScroll(verticalScrollBar()->value(), left);
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  // Setting the range can show or hide a scroll bar, which lays the view
  // out again from inside this.
  if (fittingScrollEnd_) return;
  fittingScrollEnd_ = true;
  FitScrollRangeToEndRoom();
  // A range now short of the grid's place moves the grid back.
  SyncScroll();
  AlignSectionsToScroll();
  fittingScrollEnd_ = false;
}

void GridView::FitScrollRangeToEndRoom() {
  // Without room the table view's own range is this one.
  if (grid_.ScrollEndRoom() <= 0) return;
  const QHeaderView& header = *horizontalHeader();
  const int room = Px(grid_.ScrollEndRoom(), true);
  // As the table view does: the viewport without scroll bars when
  // everything fits in that.
  int viewportWidth = viewport()->width();
  const QSize most = maximumViewportSize();
  if (most.width() >= header.length() + room && most.height() >= verticalHeader()->length())
    viewportWidth = most.width();
  int fitting = 0;
  for (int width = room, visual = header.count() - 1; visual >= 0; --visual) {
    const int logical = header.logicalIndex(visual);
    if (header.isSectionHidden(logical)) continue;
    width += header.sectionSize(logical);
    if (width > viewportWidth) break;
    ++fitting;
  }
  fitting = std::max(fitting, 1);
  const int shown = header.count() - header.hiddenSectionCount();
  horizontalScrollBar()->setRange(0, std::max(shown - fitting, 0));
  horizontalScrollBar()->setPageStep(fitting);
}

void GridView::AlignSectionsToScroll() {
  // At the end of its range the table view puts the last column (row)
  // flush with the far edge and cuts the first one shown; the grid's hit
  // test, cell rectangles and scrolling have the left column and top row
  // whole at the near edge.
  bool moved = false;
  for (const auto& [header, bar] : {std::pair{horizontalHeader(), horizontalScrollBar()},
                                    std::pair{verticalHeader(), verticalScrollBar()}}) {
    const int before = header->offset();
    if (bar->value() <= 0)
      header->setOffset(0);
    else
      header->setOffsetToSectionPosition(bar->value());
    moved = moved || header->offset() != before;
  }
  if (moved) {
    viewport()->update();
    updateEditorGeometries();
  }
}

void GridView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  AlignSectionsToScroll();
}

void GridView::CellsChanged(int32_t firstRow, int32_t firstColumn, int32_t lastRow, int32_t lastColumn) {
  model_->CellsChanged(firstRow, firstColumn, lastRow, lastColumn);
}

void GridView::LayoutChanged() {
  ApplyLayout();
  SyncCurrent();
  SyncEditor();
  SyncScroll();
}

void GridView::AppearanceChanged() { ApplyAppearance(); }

void GridView::CurrentCellMoved() { SyncCurrent(); }

void GridView::EditorChanged() {
  SyncEditor();
  const int row = grid_.CurCell().Row();
  const int column = grid_.CurCell().Column();
  model_->CellsChanged(row, column, row, column);
}

void GridView::ScrollChanged() { SyncScroll(); }

void GridView::ToolTipChanged() {
  if (!QToolTip::isVisible() || !underMouse()) return;
  const QString text = QString::fromStdString(grid_.ToolTipText());
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(QCursor::pos(), text, this);
}

void GridView::RefreshRequested() {
  viewport()->update();
  horizontalHeader()->viewport()->update();
  verticalHeader()->viewport()->update();
}

// ---- Lists --------------------------------------------------------------------------

void GridView::ListRequested() { OpenList(); }

void GridView::OpenList() {
  if (listOpen_ || grid_.CurCell().Editing() || grid_.RowCount() == 0 || grid_.ColumnCount() == 0) return;
  const int row = grid_.CurCell().Row();
  const int column = grid_.CurCell().Column();
  if (!grid_.Cell(row, column).HasList() || !grid_.CellEditable(row, column)) return;
  if (editorIndex_.isValid()) closePersistentEditor(editorIndex_);
  listOpen_ = true;
  editorIndex_ = model_->index(row, column);
  openPersistentEditor(editorIndex_);
  if (QComboBox* combo = ListBox()) {
    // The pop-up is a window of its own: the focus goes into it while the
    // list is open, and its closing (a choice, Escape, a click elsewhere)
    // ends the list.
    listPopup_ = combo->view()->window();
    listPopup_->installEventFilter(this);
    combo->setFocus();
    combo->showPopup();
  }
}

QComboBox* GridView::ListBox() const {
  return listOpen_ && editorIndex_.isValid() ? qobject_cast<QComboBox*>(indexWidget(editorIndex_)) : nullptr;
}

void GridView::CloseList() {
  if (!listOpen_) return;
  const bool hadFocus = HoldsFocus();
  listOpen_ = false;
  if (listPopup_) listPopup_->removeEventFilter(this);
  listPopup_ = nullptr;
  if (editorIndex_.isValid()) closePersistentEditor(editorIndex_);
  editorIndex_ = QPersistentModelIndex();
  if (hadFocus) setFocus();
}

void GridView::ListPopupHidden() {
  // A choice hides the pop-up before the combo box reports it: the list is
  // closed after that report, so the choice reaches the grid first.
  QMetaObject::invokeMethod(
      this,
      [this, popup = listPopup_] {
        if (listOpen_ && popup && popup == listPopup_ && !popup->isVisible()) CloseList();
      },
      Qt::QueuedConnection);
}

// ---- Input -------------------------------------------------------------------------

bool GridView::IsOwnWidget(const QWidget* widget) const {
  if (!widget) return false;
  if (widget == this || isAncestorOf(widget)) return true;
  return listOpen_ && listPopup_ && widget->window() == listPopup_;
}

bool GridView::HoldsFocus() const {
  if (IsOwnWidget(QApplication::focusWidget())) return true;
  // A box or another window has the activation: the window gives the focus
  // back to the widget it remembers when it is active again. Closing the
  // editor or list it remembers would leave it none, and the first widget of
  // its tab chain would take the user's next keys, so the view stands in.
  return !isActiveWindow() && IsOwnWidget(window()->focusWidget());
}

bool GridView::HandleKey(QKeyEvent* event) {
  const int16_t shift = ShiftOf(event->modifiers());
  const auto keyDown = [&](int32_t key, int16_t keyShift) {
    Guarded(grid_, [&] { grid_.UserKeyDown(key, keyShift); });
  };
  const auto keyPress = [&](int16_t key) { Guarded(grid_, [&] { grid_.UserKeyPress(key); }); };
  switch (event->key()) {
    case Qt::Key_Tab:
      keyDown(kVkTab, shift);
      return true;
    case Qt::Key_Backtab:
      keyDown(kVkTab, shift | kShiftShift);
      return true;
    case Qt::Key_Down:
      if (event->modifiers() & Qt::AltModifier) {
        OpenList();
        return true;
      }
      keyDown(kVkDown, shift);
      return true;
    case Qt::Key_F4:
      OpenList();
      return true;
    case Qt::Key_Up: keyDown(kVkUp, shift); return true;
    case Qt::Key_Left: keyDown(kVkLeft, shift); return true;
    case Qt::Key_Right: keyDown(kVkRight, shift); return true;
    case Qt::Key_Home: keyDown(kVkHome, shift); return true;
    case Qt::Key_End: keyDown(kVkEnd, shift); return true;
    case Qt::Key_PageUp: keyDown(kVkPageUp, shift); return true;
    case Qt::Key_PageDown: keyDown(kVkPageDown, shift); return true;
    case Qt::Key_Delete: keyDown(kVkDelete, shift); return true;
    case Qt::Key_F2: keyDown(kVkF2, shift); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      keyDown(kVkReturn, shift);
      keyPress(kAsciiEnter);
      return true;
    case Qt::Key_Escape:
      keyPress(kAsciiEscape);
      return true;
    case Qt::Key_Backspace:
      keyPress(kAsciiBackspace);
      return true;
    default:
      break;
  }
  if (event->matches(QKeySequence::SelectAll) && grid_.CurCell().Editing()) {
    grid_.UserSetSelection(0, std::numeric_limits<int32_t>::max());
    return true;
  }
  if (event->matches(QKeySequence::Paste)) {
    keyPress(kAsciiCtrlV);
    return true;
  }
  if (event->matches(QKeySequence::Copy)) {
    keyPress(kAsciiCtrlC);
    return true;
  }
  if (event->matches(QKeySequence::Cut)) {
    keyPress(kAsciiCtrlX);
    return true;
  }
  if (IsCommandChord(event->modifiers())) return false;
  bool typed = false;
  for (const QChar c : event->text()) {
    if (c.unicode() < 32 || c.unicode() == 127) continue;
    keyPress(static_cast<int16_t>(c.unicode()));
    typed = true;
  }
  return typed;
}

bool GridView::LentToMenu(Qt::FocusReason reason) {
  // The menu bar takes the focus itself: where it hands it on decides
  // whether the grid lost it (watched in eventFilter).
  QWidget* bar = reason == Qt::MenuBarFocusReason ? QApplication::focusWidget() : nullptr;
  if (bar != nullptr && bar != menuBar_) {
    if (menuBar_) menuBar_->removeEventFilter(this);
    menuBar_ = bar;
    bar->installEventFilter(this);
  }
  return MenuHoldsKeyboard(reason);
}

bool GridView::FilterEditorEvent(QObject* object, QEvent* event) {
  auto* combo = qobject_cast<QComboBox*>(object);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (combo) {
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
          CloseList();
          return true;
        }
        return false;
      }
      HandleKey(key);
      return true;  // the line edit never edits on its own
    }
    case QEvent::InputMethod: {
      const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
      for (const QChar c : text)
        if (c.unicode() >= 32) Guarded(grid_, [&] { grid_.UserKeyPress(static_cast<int16_t>(c.unicode())); });
      return true;
    }
    case QEvent::FocusIn: {
      // The edit as it was before a menu took the keyboard, its selection
      // included (the line edit drops it when the menu bar takes the focus).
      if (editorLent_) {
        editorLent_ = false;
        if (auto* edit = qobject_cast<QLineEdit*>(object)) ShowEditValue(*edit);
      }
      // The window gave the focus straight back to the editor it remembered.
      if (!MenuHoldsKeyboard(static_cast<QFocusEvent*>(event)->reason()))
        Guarded(grid_, [&] { grid_.UserGotFocus(); });
      return false;
    }
    case QEvent::FocusOut: {
      const auto* focus = static_cast<QFocusEvent*>(event);
      if (LentToMenu(focus->reason())) {
        editorLent_ = !combo;
        return false;
      }
      if (combo && !IsOwnWidget(QApplication::focusWidget())) CloseList();
      if (!IsOwnWidget(QApplication::focusWidget())) Guarded(grid_, [&] { grid_.UserLostFocus(); });
      return false;
    }
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

bool GridView::event(QEvent* event) {
  // Tab moves between the cells, not out of the grid.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      HandleKey(key);
      return true;
    }
  }
  return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event))
    event->accept();
  else
    event->ignore();
}

void GridView::HandleMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers, const QPointF& twips) {
  const auto x = static_cast<float>(twips.x());
  const auto y = static_cast<float>(twips.y());
  const int16_t shift = ShiftOf(modifiers);
  Guarded(grid_, [&] {
    switch (type) {
      case QEvent::MouseButtonPress:
        grid_.UserMouseDown(ButtonsOf(button), shift, x, y);
        break;
      case QEvent::MouseButtonRelease:
        grid_.UserMouseUp(ButtonsOf(button), shift, x, y);
        break;
      case QEvent::MouseButtonDblClick:
        grid_.UserDoubleClick(ButtonsOf(button), shift, x, y);
        break;
      default:
        grid_.UserMouseMove(ButtonsOf(buttons), shift, x, y);
        break;
    }
  });
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (!hasFocus() && !IsOwnWidget(QApplication::focusWidget())) setFocus(Qt::MouseFocusReason);
  const QPointF twips = ViewportToGrid(event->position().toPoint());
  HandleMouse(QEvent::MouseButtonPress, event->button(), event->buttons(), event->modifiers(), twips);
  // A press on the arrow of the current list cell opens its list.
  const GridHit hit = grid_.HitTest(static_cast<float>(twips.x()), static_cast<float>(twips.y()));
  if (event->button() == Qt::LeftButton && hit.area == GridArea::Cell && hit.row == grid_.CurCell().Row() &&
      hit.column == grid_.CurCell().Column() && grid_.Cell(hit.row, hit.column).HasList()) {
    const auto rect = grid_.CellRect(hit.row, hit.column);
    if (rect && twips.x() >= rect->left + rect->width - grid_.CellButtonWidth(hit.row, hit.column)) OpenList();
  }
  event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  HandleMouse(QEvent::MouseButtonRelease, event->button(), event->buttons(), event->modifiers(),
              ViewportToGrid(event->position().toPoint()));
  event->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  HandleMouse(QEvent::MouseButtonDblClick, event->button(), event->buttons(), event->modifiers(),
              ViewportToGrid(event->position().toPoint()));
  event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  HandleMouse(QEvent::MouseMove, event->button(), event->buttons(), event->modifiers(),
              ViewportToGrid(event->position().toPoint()));
  event->accept();
}

bool GridView::eventFilter(QObject* object, QEvent* event) {
  if (object == menuBar_ && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    // Sent before the widget taking the focus hears of it, so the loss
    // comes before another grid's gain.
    menuBar_->removeEventFilter(this);
    menuBar_ = nullptr;
    if (!IsOwnWidget(QApplication::focusWidget())) Guarded(grid_, [&] { grid_.UserLostFocus(); });
    return false;
  }
  if (object == listPopup_) {
    if (event->type() == QEvent::Hide) ListPopupHidden();
    return false;
  }
  const bool columnHeader = object == horizontalHeader()->viewport();
  const bool rowHeader = object == verticalHeader()->viewport();
  if (!columnHeader && !rowHeader) return QTableView::eventFilter(object, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      QPointF point = mouse->position();
      if (columnHeader && verticalHeader()->isVisible()) point.rx() += verticalHeader()->width();
      if (rowHeader && horizontalHeader()->isVisible()) point.ry() += horizontalHeader()->height();
      if (event->type() == QEvent::MouseButtonPress && !hasFocus() && !IsOwnWidget(QApplication::focusWidget()))
        setFocus(Qt::MouseFocusReason);
      HandleMouse(event->type(), mouse->button(), mouse->buttons(), mouse->modifiers(), PixelsToGrid(point));
      return true;
    }
    case QEvent::ToolTip:
      // The pointer's moves over the headings set the grid's tip as over the cells.
      ShowToolTip(*static_cast<QHelpEvent*>(event));
      return true;
    default:
      return false;
  }
}

void GridView::ShowToolTip(const QHelpEvent& event) {
  const QString text = QString::fromStdString(grid_.ToolTipText());
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event.globalPos(), text, this);
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    ShowToolTip(*static_cast<QHelpEvent*>(event));
    return true;
  }
  return QTableView::viewportEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  if (MenuHoldsKeyboard(event->reason())) return;
  Guarded(grid_, [&] { grid_.UserGotFocus(); });
  if (QLineEdit* edit = LineEditor()) edit->setFocus();
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  if (LentToMenu(event->reason())) return;
  if (!IsOwnWidget(QApplication::focusWidget())) Guarded(grid_, [&] { grid_.UserLostFocus(); });
}

void GridView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  // Scrolled while hidden: the range is fitted to the size shown.
  updateGeometries();
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (syncing_ || size() == GridSizePixels()) return;
  // Placed by a layout: the grid takes the size it was given.
  grid_.LetWidth(PixelsToTwips(width(), TwipsPerPixelX(this)));
  grid_.LetHeight(PixelsToTwips(height(), TwipsPerPixelY(this)));
}

}  // namespace varnel
