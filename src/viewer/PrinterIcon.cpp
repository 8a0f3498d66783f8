#include "viewer/PrinterIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace varnel {
namespace {

// Drawn on a 24-unit grid and scaled to the pixmap.
QPixmap PrinterPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 24.0, size / 24.0);
  const QColor outline(60, 64, 72);
  painter.setPen(QPen(outline, 1.2));
  // The sheet waiting in the feed.
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(6.5, 2.5, 11, 7));
  // The body.
  QPainterPath body;
  body.addRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
  painter.setBrush(QColor(150, 158, 170));
  painter.drawPath(body);
  // The printed sheet with its lines of text.
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(6.5, 14.5, 11, 7));
  painter.setPen(QPen(outline, 1));
  painter.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
  painter.drawLine(QPointF(8.5, 19.2), QPointF(13.5, 19.2));
  // The ready light.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 170, 80));
  painter.drawEllipse(QPointF(18.5, 11.5), 1, 1);
  return pixmap;
}

}  // namespace

QIcon PrinterIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48}) icon.addPixmap(PrinterPixmap(size));
  return icon;
}

}  // namespace varnel
