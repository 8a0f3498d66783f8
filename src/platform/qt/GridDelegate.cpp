#include "platform/qt/GridDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"

namespace varnel {

GridDelegate::GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  DataGrid& grid = view_.Grid();
  if (index.row() >= grid.RowCount() || index.column() >= grid.ColumnCount()) return;
  const DataGridCell cell = grid.Cell(index.row(), index.column());
  const bool showButton = (cell.HasButton() || cell.HasList()) && !cell.Locked();

  QStyleOptionViewItem opt(option);
  // The cells keep their own colours; the current cell gets a frame instead.
  opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  painter->fillRect(opt.rect, index.data(Qt::BackgroundRole).value<QBrush>());

  QRect buttonRect;
  if (showButton) {
    const int width = std::min(view_.ButtonWidthPixels(index.row(), index.column()), opt.rect.width());
    buttonRect = QRect(opt.rect.right() - width + 1, opt.rect.top(), width, opt.rect.height());
    opt.rect.setRight(buttonRect.left() - 1);
  }
  // The base class reads the cell's text, font and colours into its own copy.
  QStyledItemDelegate::paint(painter, opt, index);

  const bool current = index.row() == grid.CurCell().Row() && index.column() == grid.CurCell().Column();
  if (!showButton && !current) return;
  // The button, the arrow and the frame take the cell's font and colours.
  initStyleOption(&opt, index);
  QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  if (showButton && cell.HasButton()) {
    QStyleOptionButton button;
    button.rect = buttonRect.adjusted(1, 1, -1, -1);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.fontMetrics = opt.fontMetrics;
    style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
  } else if (showButton) {
    QStyleOption arrow;
    arrow.rect = buttonRect.adjusted(3, 3, -3, -3);
    arrow.state = QStyle::State_Enabled;
    arrow.palette = opt.palette;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, opt.widget);
  }

  if (current) {
    painter->save();
    painter->setPen(QPen(opt.palette.color(QPalette::Text), 1));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  DataGrid& grid = view_.Grid();
  if (index.row() >= grid.RowCount() || index.column() >= grid.ColumnCount()) return nullptr;
  const DataGridCell cell = grid.Cell(index.row(), index.column());
  if (!grid.CellEditable(index.row(), index.column())) return nullptr;
  if (view_.ListOpen()) {
    auto* combo = new QComboBox(parent);
    for (const std::string& choice : cell.Choices()) combo->addItem(QString::fromStdString(choice));
    combo->setCurrentIndex(combo->findText(QString::fromStdString(cell.Text())));
    combo->setFont(ToQFont(cell.Font()));
    connect(combo, qOverload<int>(&QComboBox::activated), this, &GridDelegate::ListItemChosen);
    return combo;
  }
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  edit->setFont(ToQFont(cell.Font()));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ToQColor(cell.EditBackColor()));
  palette.setColor(QPalette::Text, ToQColor(cell.EditForeColor()));
  edit->setPalette(palette);
  return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex&) const {
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) view_.ShowEditValue(*edit);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (holds_ == 0) {
    QStyledItemDelegate::destroyEditor(editor, index);
    return;
  }
  editor->hide();
  held_.emplace_back(editor);
}

void GridDelegate::ReleaseClosedEditors() {
  if (holds_ > 0) --holds_;
  if (holds_ > 0) return;
  for (const QPointer<QWidget>& editor : held_)
    if (editor) editor->deleteLater();
  held_.clear();
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  // The grid decides what keys and focus changes do to its editor.
  return view_.FilterEditorEvent(object, event);
}

}  // namespace varnel
