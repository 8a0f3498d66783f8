// Paints the cells of a GridView (the "..." button and the list arrow of
// their cells, the current cell's frame) and makes its editors: a line edit
// for the grid's cell editor, a combo box for a cell's choice list. Locked
// cells get neither. The editors' keys and focus go to the view, which
// hands them to the grid.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <vector>

namespace varnel {

class GridView;

class GridDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit GridDelegate(GridView& view);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  // While held, the editors the view closes are hidden but kept until the
  // last hold ends: a list's combo box reporting a choice must outlive the
  // grid's handling of the choice, which may run a modal window.
  void HoldClosedEditors() { ++holds_; }
  void ReleaseClosedEditors();

 signals:
  void ListItemChosen(int index);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  GridView& view_;
  int holds_ = 0;
  mutable std::vector<QPointer<QWidget>> held_;
};

}  // namespace varnel
