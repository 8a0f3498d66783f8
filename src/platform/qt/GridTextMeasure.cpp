#include "platform/qt/GridTextMeasure.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <cmath>

#include "core/ShownText.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/ScreenMetrics.h"

namespace varnel {

namespace {

// The view draws a grid line at each cell's right edge, inside its width.
constexpr int kGridLine = 1;

int32_t ToTwips(int pixels) { return static_cast<int32_t>(std::ceil(pixels * TwipsPerPixelX())); }

QString Shown(std::string_view text) {
  // A cell shows one line: the part the model hands the view.
  const std::string_view shown = ShownPart(text);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace

int32_t QtGridTextMeasure::CellTextWidth(std::string_view text, const GridFont& font, bool picture) const {
  QStyle* style = QApplication::style();
  // What the view's item delegate asks the style for the cell's size.
  QStyleOptionViewItem option;
  option.font = ToQFont(font);
  option.fontMetrics = QFontMetrics(option.font);
  option.text = Shown(text);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  if (picture) {
    const int extent = style->pixelMetric(QStyle::PM_SmallIconSize);
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = QSize(extent, extent);
    option.decorationPosition = QStyleOptionViewItem::Left;
    QPixmap square(extent, extent);
    square.fill(Qt::transparent);
    option.icon = QIcon(square);
  }
  const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize());
  return ToTwips(size.width() + kGridLine);
}

int32_t QtGridTextMeasure::HeadingTextWidth(std::string_view heading, const GridFont& font) const {
  const QFontMetrics metrics(ToQFont(font));
  int widest = 0;
  for (const QString& line : QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                 .split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_HeaderMargin);
  return ToTwips(widest + 2 * margin);
}

}  // namespace varnel
