#include "app/GridTextFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"

namespace varnel::test {

namespace {

// The room the view's item style leaves for the text of a cell `width`
// pixels wide: the text rectangle of the style's item layout less the
// text margins it draws inside it.
int TextRoom(const GridView& view, const QModelIndex& index, const QFont& font, int width, int height) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.rect = QRect(0, 0, width, height);
  option.font = font;
  option.fontMetrics = QFontMetrics(font);
  option.text = index.data(Qt::DisplayRole).toString();
  option.features = QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = view.textElideMode();
  const QVariant decoration = index.data(Qt::DecorationRole);
  if (decoration.canConvert<QIcon>() && !decoration.value<QIcon>().isNull()) {
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.icon = decoration.value<QIcon>();
    const int extent = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(extent, extent);
    option.decorationPosition = QStyleOptionViewItem::Left;
  }
  const QRect text = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return text.width() - 2 * margin;
}

std::string Where(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

void CheckCaptions(GridView& view, std::vector<CutText>& cuts) {
  DataGrid& grid = view.Grid();
  const QAbstractItemModel& model = *view.model();
  const int gridLine = view.showGrid() ? 1 : 0;
  constexpr int kCaptionColumn = 0;
  for (int c = kCaptionColumn; c == kCaptionColumn && c < model.columnCount(); ++c) {
    if (view.isColumnHidden(c)) continue;
    for (int r = 0; r < model.rowCount(); ++r) {
      const QModelIndex index = model.index(r, c);
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      const QVariant fontData = index.data(Qt::FontRole);
      const QFont font = fontData.isValid() ? fontData.value<QFont>() : view.font();
      const QFontMetrics metrics(font);
      int width = view.columnWidth(c) - gridLine;
      const int height = view.rowHeight(r) - gridLine;
      const DataGridCell cell = grid.Cell(r, c);
      if ((cell.HasButton() || cell.HasList()) && !cell.Locked())
        width -= std::min(view.ButtonWidthPixels(r, c), width);
      const int room = TextRoom(view, index, font, width, height);
      const int needed = metrics.horizontalAdvance(text);
      if (needed > room || metrics.elidedText(text, view.textElideMode(), room) != text)
        cuts.push_back({Where(r, c), text.toStdString(), needed, room});
      if (metrics.height() > height)
        cuts.push_back({Where(r, c) + " (height)", text.toStdString(), metrics.height(), height});
    }
  }
}

// Group headings take the upper half of the heading band, in the grid's
// font made bold, once across their columns.
void CheckGroupHeadings(GridView& view, int band, std::vector<CutText>& cuts) {
  const QHeaderView& header = *view.horizontalHeader();
  const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  QFont font = header.model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>();
  font.setBold(true);
  const QFontMetrics metrics(font);
  for (const DataGrid::GroupSpan& span : view.Grid().GroupSpans()) {
    int room = -2 * margin;
    for (int c = span.first; c <= span.last; ++c) room += header.sectionSize(c);
    const QString text = QString::fromStdString(span.group);
    const std::string where = "group heading of columns " + std::to_string(span.first) + " to " +
                              std::to_string(span.last);
    const int needed = metrics.horizontalAdvance(text);
    if (needed > room) cuts.push_back({where, span.group, needed, room});
    if (metrics.height() > band) cuts.push_back({where + " (height)", span.group, metrics.height(), band});
  }
}

void CheckHeadings(GridView& view, std::vector<CutText>& cuts) {
  const QHeaderView& header = *view.horizontalHeader();
  if (!header.isVisible()) return;
  const QAbstractItemModel& model = *view.model();
  const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const int band = view.Grid().GroupHeadingsVisible() ? header.height() / 2 : 0;
  if (band > 0) CheckGroupHeadings(view, band, cuts);
  for (int c = 0; c < model.columnCount(); ++c) {
    if (view.isColumnHidden(c)) continue;
    const QString text = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    const QVariant fontData = model.headerData(c, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(fontData.isValid() ? fontData.value<QFont>() : header.font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int room = header.sectionSize(c) - 2 * margin;
    for (const QString& line : lines) {
      const int needed = metrics.horizontalAdvance(line);
      if (needed > room || metrics.elidedText(line, Qt::ElideRight, room) != line)
        cuts.push_back({"heading " + std::to_string(c), line.toStdString(), needed, room});
    }
    const int tall = metrics.height() + metrics.lineSpacing() * (static_cast<int>(lines.size()) - 1);
    if (tall > header.height() - band)
      cuts.push_back({"heading " + std::to_string(c) + " (height)", text.toStdString(), tall, header.height() - band});
  }
}

// A table that never scrolls sideways cuts the columns reaching past its
// right edge.
void CheckColumnsInside(GridView& view, std::vector<CutText>& cuts) {
  if (view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return;
  const QAbstractItemModel& model = *view.model();
  int right = 0;
  for (int c = 0; c < model.columnCount(); ++c) {
    if (view.isColumnHidden(c)) continue;
    right += view.columnWidth(c);
    // The last pixel of a column is its grid line.
    if (right - (view.showGrid() ? 1 : 0) > view.viewport()->width())
      cuts.push_back({"column " + std::to_string(c) + " (past the right edge)",
                      model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), right,
                      view.viewport()->width()});
  }
}

}  // namespace

std::vector<CutText> CutTextsOf(GridView& view) {
  std::vector<CutText> cuts;
  CheckCaptions(view, cuts);
  CheckHeadings(view, cuts);
  CheckColumnsInside(view, cuts);
  return cuts;
}

std::vector<CutText> CutTextsIn(QWidget& window) {
  std::vector<CutText> cuts;
  for (GridView* view : window.findChildren<GridView*>()) {
    if (!view->isVisibleTo(&window)) continue;
    for (CutText cut : CutTextsOf(*view)) {
      cut.where = view->objectName().toStdString() + " " + cut.where;
      cuts.push_back(std::move(cut));
    }
  }
  return cuts;
}

std::string Describe(const std::vector<CutText>& cuts) {
  std::string text;
  for (const CutText& cut : cuts)
    text += cut.where + ": \"" + cut.text + "\" needs " + std::to_string(cut.needed) + " px, has " +
            std::to_string(cut.available) + "\n";
  return text;
}

QString SaveWindowShot(QWidget& widget, const QString& name) {
  // The test binary lives in <build>/tests.
  QDir folder(QCoreApplication::applicationDirPath());
  folder.cdUp();
  folder.mkpath(QStringLiteral("display-screenshots"));
  const QString path = folder.filePath(QStringLiteral("display-screenshots/") + name);
  widget.grab().save(path);
  return path;
}

}  // namespace varnel::test
