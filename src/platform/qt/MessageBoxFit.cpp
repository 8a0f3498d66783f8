#include "platform/qt/MessageBoxFit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "platform/qt/TitleFit.h"

namespace varnel {
namespace {

// Qt's own names of the message box's text and of the area made here.
constexpr const char* kTextLabelName = "qt_msgbox_label";
constexpr const char* kTextScrollName = "messageTextScroll";

// The lines of text the scrolled area shows at the least, however small the screen.
constexpr int kFewestLines = 3;

// The height the window frame adds: known once the window manager has
// framed the box, else room for a title bar and the frame's borders.
int FrameHeight(const QWidget& box) {
  const int framed = box.frameGeometry().height() - box.height();
  return framed > 0 ? framed : 2 * TitleBarHeight();
}

// The text label in a scrolled area that takes the label's place in the
// box's grid; the area looks like the box (no frame, no background of its own).
QScrollArea* TextInScrollArea(QMessageBox& box, QLabel& label) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int index = grid != nullptr ? grid->indexOf(&label) : -1;
  if (index < 0) return nullptr;
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(index, &row, &column, &rows, &columns);
  const Qt::Alignment alignment = grid->itemAt(index)->alignment();
  grid->removeWidget(&label);
  auto* area = new QScrollArea(&box);
  area->setObjectName(kTextScrollName);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setWidgetResizable(true);
  area->setWidget(&label);
  // The area takes the box's background (setWidget gives the text one of
  // its own).
  area->viewport()->setAutoFillBackground(false);
  label.setAutoFillBackground(false);
  grid->addWidget(area, row, column, rows, columns, alignment);
  area->show();  // a child made after its window is shown starts hidden
  return area;
}

}  // namespace

void FitMessageBoxToScreen(QMessageBox& box) {
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  auto* label = box.findChild<QLabel*>(kTextLabelName);
  if (screen == nullptr || label == nullptr) return;
  const QRect area = screen->availableGeometry();
  const int frame = FrameHeight(box);
  const int overflow = box.height() + frame - area.height();
  if (overflow <= 0) return;

  // The text keeps the width the box gave it; the scroll bar comes beside it.
  // A box fitted before and shown again shortens its area further.
  auto* scroll = box.findChild<QScrollArea*>(kTextScrollName);
  const bool scrolled = scroll != nullptr;
  const QSize shown = scrolled ? scroll->size() : label->size();
  if (!scrolled) scroll = TextInScrollArea(box, *label);
  if (scroll == nullptr) return;
  const int barWidth = scrolled ? 0 : scroll->verticalScrollBar()->sizeHint().width();
  const int fewest = kFewestLines * label->fontMetrics().lineSpacing();
  scroll->setFixedSize(shown.width() + barWidth, std::max(fewest, shown.height() - overflow));

  QLayout* layout = box.layout();
  layout->activate();
  const int width = std::max(box.width() + barWidth, layout->totalMinimumSize().width());
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                 : layout->totalMinimumSize().height();
  box.setFixedSize(width, height);
  // Centred on the screen's height: a box placed for its old height would
  // start at the screen's top edge.
  const int top = area.top() + std::max(0, (area.height() - height - frame) / 2);
  box.move(box.x(), top);
}

}  // namespace varnel
