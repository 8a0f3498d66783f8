// Whether a shown message box can be read and answered where it is: its
// frame within the screen's available area, its text (or the area it
// scrolls in) and its buttons shown inside the box.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QScreen>

#include <string>

namespace varnel::test {

inline void ExpectMessageBoxOnScreen(const QMessageBox& box) {
  ASSERT_NE(box.screen(), nullptr);
  const QRect area = box.screen()->availableGeometry();
  const QRect frame = box.frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << "box " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                    << frame.height() << " on a screen area of " << area.width() << "x"
                                    << area.height();
  // Each part where it is shown on the screen.
  const auto expectShown = [&](const QWidget& part, const std::string& name) {
    const QRect shown(part.mapToGlobal(QPoint(0, 0)), part.size());
    EXPECT_TRUE(part.isVisible()) << name;
    EXPECT_TRUE(box.geometry().contains(shown)) << name << " at " << shown.y() << ", " << shown.height() << " high";
    EXPECT_TRUE(area.contains(shown)) << name;
  };
  const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(text, nullptr);
  // A text in a scrolled area: the area's viewport.
  const QWidget* textArea = text->parentWidget() != &box ? text->parentWidget() : text;
  expectShown(*textArea, "the text");
  ASSERT_FALSE(box.buttons().isEmpty());
  for (const QAbstractButton* button : box.buttons()) expectShown(*button, button->text().toStdString());
}

}  // namespace varnel::test
