#include "platform/qt/MessageBoxText.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace varnel {

MessageBoxText::MessageBoxText(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setObjectName(QStringLiteral("messageText"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setAccessibleName(text);
  document_.setDocumentMargin(0);
  QTextOption option = document_.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document_.setDefaultTextOption(option);
  document_.setPlainText(text);
}

const QTextDocument& MessageBoxText::LaidOut(int width) const {
  if (document_.defaultFont() != font()) document_.setDefaultFont(font());
  if (document_.textWidth() != width) document_.setTextWidth(width);
  return document_;
}

int MessageBoxText::WidestLine() const { return static_cast<int>(std::ceil(LaidOut(width()).idealWidth())); }

QSize MessageBoxText::sizeHint() const { return {minimumWidth(), heightForWidth(minimumWidth())}; }

int MessageBoxText::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(LaidOut(width).size().height()));
}

void MessageBoxText::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
  context.clip = event->rect();
  LaidOut(width()).documentLayout()->draw(&painter, context);
}

}  // namespace varnel
