// The Qt view of a DataGrid. It shows the grid's cells, headings, current
// cell and editor, sizes itself and its columns and rows from the grid's
// twips, and hands every key, click, scroll and focus change to the grid's
// User... members; the grid's notifications then run as they would without
// a screen. The grid must outlive its view.
#pragma once

#include <QIcon>
#include <QList>
#include <QEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include "platform/DataGrid.h"

class QComboBox;
class QHelpEvent;
class QLineEdit;

namespace varnel {

class GridDelegate;
class GridTableModel;

class GridView final : public QTableView, private DataGridObserver {
  Q_OBJECT

 public:
  explicit GridView(DataGrid& grid, QWidget* parent = nullptr);
  ~GridView() override;

  DataGrid& Grid() const { return grid_; }
  void SetImageList(QList<QIcon> images);

  // A point of the viewport in the grid's twips (from its top-left corner
  // inside the border).
  QPointF ViewportToGrid(const QPoint& point) const;
  QPointF PixelsToGrid(const QPointF& pixels) const;
  int ButtonWidthPixels(int row, int column) const;

  // The choice list of the current cell, shown as a drop-down. The list
  // stays open while the focus is in its pop-up and closes with the pop-up.
  bool ListOpen() const { return listOpen_; }
  void OpenList();
  void CloseList();
  // The combo box of the open list; nullptr when no list is open.
  QComboBox* ListBox() const;

  // The view, its editors and the pop-up of its open list.
  bool IsOwnWidget(const QWidget* widget) const;

  // Used by the delegate.
  void ShowEditValue(QLineEdit& edit);
  bool FilterEditorEvent(QObject* object, QEvent* event);

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // DataGridObserver
  void CellsChanged(int32_t firstRow, int32_t firstColumn, int32_t lastRow, int32_t lastColumn) override;
  void LayoutChanged() override;
  void AppearanceChanged() override;
  void CurrentCellMoved() override;
  void EditorChanged() override;
  void ScrollChanged() override;
  void ToolTipChanged() override;
  void RefreshRequested() override;
  void ListRequested() override;

  int Px(int32_t twips, bool horizontal) const;
  QSize GridSizePixels() const;
  void ApplyLayout();
  void ApplyAppearance();
  void SyncCurrent();
  void SyncEditor();
  void SyncScroll();
  int ShownColumnsBeforeLeft() const;
  // The scroll bars' place given to the grid: PushScroll when the user
  // scrolled, not while the view follows the grid.
  void PushScroll();
  void ScrollGridToBars();
  void ShowToolTip(const QHelpEvent& event);
  // A grid with room past its last column (ScrollEndRoom): the sideways
  // range ends when that column and the room fit.
  void FitScrollRangeToEndRoom();
  // Every grid scrolls by whole columns and rows: the left column and top
  // row start at the near edges, as the grid's hit test has them, also at
  // the end of the range.
  void AlignSectionsToScroll();
  bool HandleKey(QKeyEvent* event);
  void HandleMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers, const QPointF& twips);
  // The focus is in the view, its editor or its list, or was there when its
  // window lost the activation to a box or another window.
  bool HoldsFocus() const;
  // Whether a focus out for `reason` only lends the keyboard to a menu.
  bool LentToMenu(Qt::FocusReason reason);
  void ListPopupHidden();
  QLineEdit* LineEditor() const;

  DataGrid& grid_;
  GridTableModel* model_;
  GridDelegate* delegate_;
  QPersistentModelIndex editorIndex_;
  QPointer<QWidget> listPopup_;
  bool listOpen_ = false;
  // The menu bar that took the focus from the view or its editor and has
  // not handed it on yet.
  QPointer<QWidget> menuBar_;
  // A menu holds the keyboard lent by the line editor: what the editor does
  // to its selection meanwhile is not the user's and leaves the grid's alone.
  bool editorLent_ = false;
  int syncing_ = 0;
  bool fittingScrollEnd_ = false;
  int rowCount_ = 0;
  int columnCount_ = 0;
};

}  // namespace varnel
