// Whether a shown message box can be read and answered where it is: its
// frame within the screen's available area, its text (or the area it
// scrolls in) and its buttons shown inside the box; and whether it shows its
// whole text, each line wrapped within the box.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QScrollArea>

#include <sstream>
#include <string>

#include "platform/qt/MessageBoxText.h"

namespace varnel::test {

// Success, or a failure that names every part out of place.
[[nodiscard]] inline testing::AssertionResult MessageBoxOnScreen(const QMessageBox& box) {
  if (box.screen() == nullptr) return testing::AssertionFailure() << "the box is on no screen";
  const QRect area = box.screen()->availableGeometry();
  const QRect frame = box.frameGeometry();
  std::ostringstream faults;
  if (!area.contains(frame)) {
    faults << "box " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
           << " on a screen area of " << area.width() << "x" << area.height() << "; ";
  }
  // Each part where it is shown on the screen.
  const auto checkShown = [&](const QWidget& part, const std::string& name) {
    const QRect shown(part.mapToGlobal(QPoint(0, 0)), part.size());
    if (!part.isVisible()) faults << name << " hidden; ";
    if (!box.geometry().contains(shown))
      faults << name << " outside the box at " << shown.y() << ", " << shown.height() << " high; ";
    if (!area.contains(shown)) faults << name << " off the screen; ";
  };
  // The text as the box shows it, else the box's own label.
  const QWidget* text = box.findChild<QWidget*>("messageText");
  if (text == nullptr) text = box.findChild<QLabel*>("qt_msgbox_label");
  if (text == nullptr) return testing::AssertionFailure() << "the box has no text";
  // A text in a scrolled area: the area's viewport.
  const QWidget* textArea = text->parentWidget() != &box ? text->parentWidget() : text;
  checkShown(*textArea, "the text");
  if (box.buttons().isEmpty()) faults << "no buttons; ";
  for (const QAbstractButton* button : box.buttons()) checkShown(*button, button->text().toStdString());
  if (faults.str().empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << faults.str();
}

// Success when the box shows its whole text: every line, wrapped, within
// the text's width, the text as high as its lines and, when it scrolls, as
// wide as the area it scrolls in.
[[nodiscard]] inline testing::AssertionResult MessageBoxShowsWholeText(const QMessageBox& box) {
  const auto* text = box.findChild<MessageBoxText*>();
  if (text == nullptr) return testing::AssertionFailure() << "the text is the box's own label";
  if (text->text() != box.text()) return testing::AssertionFailure() << "the text is not the box's";
  if (text->WidestLine() > text->width())
    return testing::AssertionFailure() << "a line " << text->WidestLine() << " wide in " << text->width();
  if (text->height() < text->heightForWidth(text->width()))
    return testing::AssertionFailure() << "lines " << text->heightForWidth(text->width()) << " high in "
                                       << text->height();
  const auto* scroll = box.findChild<QScrollArea*>();
  if (scroll != nullptr && text->width() != scroll->viewport()->width())
    return testing::AssertionFailure() << "the text " << text->width() << " wide in an area "
                                       << scroll->viewport()->width() << " wide";
  return testing::AssertionSuccess();
}

}  // namespace varnel::test
