// The mouse on the preview's page, the large zooms drawn straight onto the
// page, and the about box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "viewer/library/ControlFixture.h"

namespace varnel::test {
namespace {

// Screenshots go into the build tree beside the test binary.
QString BesideTheTest(const char* name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

class MouseToolsTest : public ControlTest {
 protected:
  MouseToolsTest() {
    BuildReport(1);
    control.PL_SetStartupView(0, idPLZoom100);
    control.PL_UpdatePrintPreview(nullptr);
  }
  // A point of the page picture at a part of the page's width and height.
  QPoint At(double across, double down) {
    QWidget* page = control.PageWidget();
    return {static_cast<int>(across * page->width()), static_cast<int>(down * page->height())};
  }
  // Draws a zoom window with Shift + right button from one part of the page to another.
  void ZoomWindow(QPointF from, QPointF to) {
    QWidget* page = control.PageWidget();
    QTest::mousePress(page, Qt::RightButton, Qt::ShiftModifier, At(from.x(), from.y()));
    QTest::mouseMove(page, At(to.x(), to.y()));
    QTest::mouseRelease(page, Qt::RightButton, Qt::ShiftModifier, At(to.x(), to.y()));
  }
};

TEST_F(MouseToolsTest, ZoomWindowZoomsOntoTheRectangle) {
  // A quarter of the width and a tenth of the height: the width limits, 4.
  ZoomWindow({0.25, 0.2}, {0.5, 0.3});
  EXPECT_NEAR(control.ZoomFactor(), 4, 0.05);
  EXPECT_EQ(control.ZoomBox()->currentText().toStdString(), "400%");
  EXPECT_EQ(control.ZoomIndex(), idPLZoom100);  // the zoom index stays
  EXPECT_TRUE(control.PageWidget()->isVisible());
  // 1/20 of the width and 1/40 of the height would be 20: cut to 16.
  control.PL_SetZoom(idPLZoom100);
  ZoomWindow({0.5, 0.5}, {0.55, 0.525});
  EXPECT_DOUBLE_EQ(control.ZoomFactor(), 16);
  EXPECT_EQ(control.ZoomBox()->currentText().toStdString(), "1600%");
  // The armed tool and a click without a drag zoom to 16 around the point.
  control.PL_SetZoom(idPLZoom100);
  control.PL_ZoomWindowTool();
  QTest::mouseClick(control.PageWidget(), Qt::LeftButton, Qt::NoModifier, At(0.5, 0.5));
  EXPECT_DOUBLE_EQ(control.ZoomFactor(), 16);
}

TEST_F(MouseToolsTest, RightClickOpensTheZoomMenuUnlessDisabled) {
  QWidget* page = control.PageWidget();
  QTest::mouseClick(page, Qt::RightButton, Qt::ControlModifier, At(0.5, 0.5));
  EXPECT_FALSE(control.ZoomMenu()->isVisible());
  QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, At(0.5, 0.5));
  EXPECT_TRUE(control.ZoomMenu()->isVisible());
  control.ZoomMenu()->hide();
  control.ZoomMenu()->findChild<QAction*>("mnuZoom200")->trigger();
  EXPECT_EQ(control.ZoomIndex(), idPLZoom200);
  control.PL_DisableZoomMenu(kTrue);
  QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, At(0.5, 0.5));
  EXPECT_FALSE(control.ZoomMenu()->isVisible());
}

TEST_F(MouseToolsTest, PanningMovesAlongEnabledBarsWithinTheirRange) {
  control.PL_SetZoom(idPLZoom200);
  QScrollBar* across = control.HorizontalScrollBar();
  QScrollBar* down = control.VerticalScrollBar();
  ASSERT_TRUE(across->isEnabled());
  ASSERT_TRUE(down->isEnabled());
  EXPECT_EQ(across->value(), 5000);
  QWidget* page = control.PageWidget();
  const QPoint start = At(0.5, 0.5);
  QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(page, start - QPoint(page->width() / 10, 0));  // dragged to the left
  EXPECT_GT(across->value(), 5000);
  EXPECT_EQ(down->value(), 0);
  for (int i = 0; i < 3; ++i) {  // far beyond the end, again and again
    QTest::mouseMove(page, start - QPoint(page->width() * (i + 1), page->height() * (i + 1)));
  }
  EXPECT_EQ(across->value(), across->maximum());
  EXPECT_EQ(down->value(), down->maximum());
  QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, At(0.1, 0.1));
  const int held = across->value();
  QTest::mouseMove(page, At(0.9, 0.9));  // released: moving no longer pans
  EXPECT_EQ(across->value(), held);
}

TEST_F(MouseToolsTest, ScrollGeometryKeepsTheGaps) {
  control.PL_SetZoom(idPLZoom200);
  QWidget* page = control.PageWidget();
  QWidget* view = control.ViewPort();
  control.VerticalScrollBar()->setValue(0);
  control.HorizontalScrollBar()->setValue(0);
  EXPECT_EQ(page->pos(), QPoint(33, 33));  // 500 twips at 15 twips a pixel
  control.VerticalScrollBar()->setValue(10000);
  control.HorizontalScrollBar()->setValue(10000);
  EXPECT_NEAR(page->geometry().right() + 1, view->width() - 33, 1);
  EXPECT_NEAR(page->geometry().bottom() + 1, view->height() - 33, 1);
  // The shadow runs along the page's right edge.
  const QWidget* shadow = control.findChild<QWidget*>("lnShadowRight");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->x(), page->geometry().right() + 1);
  EXPECT_EQ(control.VerticalScrollBar()->pageStep(), 2500);
  EXPECT_EQ(control.VerticalScrollBar()->singleStep(), 62);
}

TEST_F(MouseToolsTest, ThePageAt1600PercentIsDrawn) {
  control.PL_SetZoom(idPLZoom1600);
  QWidget* page = control.PageWidget();
  EXPECT_EQ(page->width(), std::lround(12240 * 16 / 15.0));
  // Around the first text, one inch in from the corner.
  const int inch = 96 * 16;
  const QImage part = page->grab(QRect(inch - 50, inch - 50, 1200, 600)).toImage();
  int dark = 0;
  for (int y = 0; y < part.height(); y += 2)
    for (int x = 0; x < part.width(); x += 2) dark += qGray(part.pixel(x, y)) < 128;
  EXPECT_GT(dark, 50);
  ASSERT_TRUE(control.grab().save(BesideTheTest("viewer_control_1600.png")));
}

TEST_F(MouseToolsTest, TheAboutBoxShows) {
  std::string title;
  watcher.onDialog = [&](QDialog& dialog) {
    title = dialog.windowTitle().toStdString();
    dialog.grab().save(BesideTheTest("viewer_about_box.png"));
    return int(QDialog::Accepted);
  };
  QWidget* about = control.findChild<QWidget*>("imgAbout");
  ASSERT_NE(about, nullptr);
  QTest::mouseDClick(about, Qt::LeftButton);
  EXPECT_EQ(title.rfind("About ", 0), 0u) << title;
}

}  // namespace
}  // namespace varnel::test
