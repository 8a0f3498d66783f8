#include "platform/qt/MessageBoxFit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "platform/qt/MessageBoxText.h"
#include "platform/qt/TitleFit.h"

namespace varnel {
namespace {

// Qt's own name of the message box's text label, and that of the area made here.
constexpr const char* kTextLabelName = "qt_msgbox_label";
constexpr const char* kTextScrollName = "messageTextScroll";

// The lines of text the scrolled area shows at the least, however small the screen.
constexpr int kFewestLines = 3;

// The size the window frame adds: known once the window manager has framed
// the box, else room for a title bar and the frame's borders.
QSize FrameSize(const QWidget& box) {
  const QSize framed = box.frameGeometry().size() - box.size();
  return {framed.width() > 0 ? framed.width() : TitleBarHeight() / 2,
          framed.height() > 0 ? framed.height() : 2 * TitleBarHeight()};
}

// Puts `replacement` into the grid's cell of `current`, with its alignment.
bool ReplaceInGrid(QGridLayout& grid, QWidget& current, QWidget& replacement) {
  const int index = grid.indexOf(&current);
  if (index < 0) return false;
  int row = 0, column = 0, rows = 1, columns = 1;
  grid.getItemPosition(index, &row, &column, &rows, &columns);
  const Qt::Alignment alignment = grid.itemAt(index)->alignment();
  grid.removeWidget(&current);
  grid.addWidget(&replacement, row, column, rows, columns, alignment);
  return true;
}

// The text in a scrolled area that takes its place in the box's grid; the
// area looks like the box (no frame, no background of its own).
QScrollArea* TextInScrollArea(QMessageBox& box, QGridLayout& grid, MessageBoxText& text) {
  auto* area = new QScrollArea(&box);
  if (!ReplaceInGrid(grid, text, *area)) {
    delete area;
    return nullptr;
  }
  area->setObjectName(kTextScrollName);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setWidgetResizable(true);
  // As wide as the area, whatever width the text asks for: the area gives
  // a text no narrower than that and cuts its lines off at the area's edge.
  QSizePolicy policy = text.sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Ignored);
  text.setSizePolicy(policy);
  area->setWidget(&text);
  // The area takes the box's background (setWidget gives the text one of
  // its own).
  area->viewport()->setAutoFillBackground(false);
  text.setAutoFillBackground(false);
  area->show();  // a child made after its window is shown starts hidden
  return area;
}

}  // namespace

void FitMessageBoxToScreen(QMessageBox& box) {
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  auto* label = box.findChild<QLabel*>(kTextLabelName, Qt::FindDirectChildrenOnly);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (screen == nullptr || label == nullptr || grid == nullptr || box.findChild<MessageBoxText*>() != nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = FrameSize(box);
  // No wider than the screen, frame counted: the box makes itself as wide as
  // the screen for a word its label cannot wrap.
  const int widest = area.width() - frame.width();
  // The text keeps the width the box gave its label (less what the box must
  // lose), also when the box sizes itself again (it does on every layout
  // request); wrapped where the label would cut a word off, it may take
  // more lines.
  int width = std::min(box.width(), widest);
  int textWidth = label->width() - (box.width() - width);
  auto* text = new MessageBoxText(label->text(), &box);
  text->setMinimumWidth(textWidth);
  if (!ReplaceInGrid(*grid, *label, *text)) {
    delete text;
    return;
  }
  label->hide();
  text->show();
  grid->activate();
  int height = grid->totalHeightForWidth(width);
  const int overflow = height + frame.height() - area.height();
  if (overflow > 0) {
    QScrollArea* scroll = TextInScrollArea(box, *grid, *text);
    if (scroll == nullptr) return;
    // The scroll bar comes beside the text, which gives up its width where
    // the screen has no room for it.
    const int barWidth = scroll->verticalScrollBar()->sizeHint().width();
    textWidth -= std::max(0, width + barWidth - widest);
    text->setMinimumWidth(textWidth);
    const int fewest = kFewestLines * text->fontMetrics().lineSpacing();
    scroll->setFixedSize(textWidth + barWidth, std::max(fewest, text->heightForWidth(textWidth) - overflow));
    grid->activate();
    width = std::max(std::min(width + barWidth, widest), grid->totalMinimumSize().width());
    height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalMinimumSize().height();
  }
  box.setFixedSize(width, height);
  // Placed for its old size, the box may reach past the screen's edges.
  QPoint frameAt(std::clamp(box.x(), area.left(), std::max(area.left(), area.right() + 1 - width - frame.width())),
                 std::clamp(box.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height - frame.height())));
  // A box not framed yet is placed by its inside: the frame comes around it
  // (borders on either side, the title bar above).
  if (box.frameGeometry() == box.geometry()) frameAt += QPoint(frame.width() / 2, frame.height() - frame.width() / 2);
  box.move(frameAt);
}

void UnfitMessageBox(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(kTextLabelName, Qt::FindDirectChildrenOnly);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  QWidget* text = box.findChild<MessageBoxText*>();
  if (label == nullptr || grid == nullptr || text == nullptr) return;
  QWidget* shown = box.findChild<QScrollArea*>(kTextScrollName, Qt::FindDirectChildrenOnly);
  if (shown == nullptr) shown = text;
  ReplaceInGrid(*grid, *shown, *label);
  label->show();
  // Out of the box now (Fit finds no text of old), deleted later: the box
  // may be in the middle of handing an event to every widget.
  shown->hide();
  shown->setParent(nullptr);
  shown->deleteLater();
}

}  // namespace varnel
