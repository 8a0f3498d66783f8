#include "viewer/library/PreviewPage.h"

#include <QMouseEvent>
#include <QPainter>

namespace varnel {

PreviewPage::PreviewPage(QWidget* parent) : QWidget(parent) {
  setObjectName("picPage");
  setMouseTracking(true);  // the zoom window follows the mouse without a button
}

void PreviewPage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PreviewPage::SetDirectDraw(std::function<void()> draw) {
  direct_ = std::move(draw);
  update();
}

void PreviewPage::paintEvent(QPaintEvent*) {
  {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  }
  if (DrawsDirectly()) direct_();
}

void PreviewPage::mousePressEvent(QMouseEvent* event) {
  if (MousePressed) MousePressed(event);
}
void PreviewPage::mouseMoveEvent(QMouseEvent* event) {
  if (MouseMoved) MouseMoved(event);
}
void PreviewPage::mouseReleaseEvent(QMouseEvent* event) {
  if (MouseReleased) MouseReleased(event);
}

}  // namespace varnel
