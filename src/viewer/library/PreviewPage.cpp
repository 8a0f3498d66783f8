#include "viewer/library/PreviewPage.h"

#include <QPainter>

namespace varnel {

PreviewPage::PreviewPage(QWidget* parent) : QWidget(parent) { setObjectName("picPage"); }

void PreviewPage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PreviewPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  // The shadow lines along the right and bottom edges.
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

}  // namespace varnel
