#include "ui/ModeWindowWidgets.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>

#include <cmath>

#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"

namespace varnel {

void ModePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize) onResize();
}

void GraphPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && onRightClick) onRightClick(event->globalPosition().toPoint());
  QLabel::mouseReleaseEvent(event);
}

int PagePixels(int32_t twips, double twipsPerPixel) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

void PlaceWidget(QWidget& widget, const PageRect& r) {
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  widget.setGeometry(PagePixels(r.left, m.twipsPerPixelX), PagePixels(r.top, m.twipsPerPixelY),
                     PagePixels(r.width, m.twipsPerPixelX), PagePixels(r.height, m.twipsPerPixelY));
}

void PlaceGridView(GridView& view, const PageRect& r) {
  view.Grid().LetWidth(r.width);
  view.Grid().LetHeight(r.height);
  PlaceWidget(view, r);
}

QIcon EntryHeadingIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(ToQColor(CurrentDataTableTheme().headingBackColor));
  return QIcon(pixmap);
}

}  // namespace varnel
