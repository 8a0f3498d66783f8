// Paints the cells of a GridView (the "..." button and the list arrow of
// their cells, the current cell's frame) and makes its editors: a line edit
// for the grid's cell editor, a combo box for a cell's choice list. Locked
// cells get neither. The editors' keys and focus go to the view, which
// hands them to the grid.
#pragma once

#include <QStyledItemDelegate>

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

 signals:
  void ListItemChosen(int index);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  GridView& view_;
};

}  // namespace varnel
