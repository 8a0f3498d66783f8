#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "platform/modMVWarningHandler.h"
#include "platform/qt/QtCalculationUi.h"
#include "platform/qt/modMVMinMaxFormSize.h"

namespace varnel {
namespace {

TEST(WindowLimits, StartUpSizeBecomesTheMinimumWithNoMaximum) {
  QWidget window;
  SetFormMinMaxSize(window, 15360, 10260, -1, -1);
  EXPECT_EQ(window.minimumSize(), QSize(1024, 684));
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  window.resize(500, 500);
  EXPECT_EQ(window.size(), QSize(1024, 684));

  SetFormMinMaxSize(window, -1, -1, 3000, 4500);
  EXPECT_EQ(window.minimumSize(), QSize(0, 0));
  EXPECT_EQ(window.maximumSize(), QSize(300, 200));
}

TEST(WindowLimits, CentresInTheWorkAreaOrKeepsToItsCorner) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget small;
  small.resize(area.width() / 2, area.height() / 2);
  CenterFormInWorkArea(small);
  EXPECT_EQ(small.frameGeometry().topLeft(),
            area.topLeft() + QPoint((area.width() - small.frameGeometry().width()) / 2,
                                    (area.height() - small.frameGeometry().height()) / 2));

  QWidget large;
  large.setMinimumSize(area.width() + 200, area.height() + 100);
  CenterFormInWorkArea(large);
  EXPECT_EQ(large.frameGeometry().topLeft(), area.topLeft());
}

TEST(WindowLimits, WorkAreaInTwips) {
  const TwipsRect twips = GetWorkAreaTwips(QRect(10, 20, 1024, 684));
  EXPECT_EQ(twips.left, 150);
  EXPECT_EQ(twips.top, 300);
  EXPECT_EQ(twips.right, 15510);
  EXPECT_EQ(twips.bottom, 10560);
}

// A widget that counts its paints.
class PaintCounter final : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

struct CalculationFixture {
  CalculationFixture() {
    SetCalculationUi(&ui);
    auto* layout = new QVBoxLayout(&window);
    button = new QPushButton("New", &window);
    canvas = new PaintCounter;
    canvas->setMinimumSize(50, 50);
    layout->addWidget(button);
    layout->addWidget(canvas);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    window.show();
    QCoreApplication::processEvents();
  }
  ~CalculationFixture() { SetCalculationUi(nullptr); }

  QtCalculationUi ui;
  QWidget window;
  QPushButton* button = nullptr;
  PaintCounter* canvas = nullptr;
  int clicks = 0;
};

TEST(CalculationUi, WindowsRefuseInputButStillRepaint) {
  CalculationFixture f;
  {
    CalculationGuard guard;
    QTest::mouseClick(f.button, Qt::LeftButton);
    QTest::keyClick(f.button, Qt::Key_Space);
    const int paintsBefore = f.canvas->paints;
    f.canvas->update();
    EXPECT_FALSE(CheckCalcInterrupt());
    EXPECT_GT(f.canvas->paints, paintsBefore);
    EXPECT_EQ(f.clicks, 0);
  }
  QTest::mouseClick(f.button, Qt::LeftButton);
  EXPECT_EQ(f.clicks, 1);
}

TEST(CalculationUi, AModalWindowOfTheCalculationTakesInput) {
  CalculationFixture f;
  CalculationGuard guard;
  QDialog dialog(&f.window);
  dialog.setModal(true);
  auto* ok = new QPushButton("OK", &dialog);
  int okClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  dialog.show();
  QCoreApplication::processEvents();
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(okClicks, 1);
  QTest::mouseClick(f.button, Qt::LeftButton);
  EXPECT_EQ(f.clicks, 0);
}

TEST(CalculationUi, AModalWindowThatStartedTheCalculationRefusesInput) {
  CalculationFixture f;
  QDialog dialog(&f.window);
  dialog.setModal(true);
  auto* again = new QPushButton("Calculate", &dialog);
  int clicks = 0;
  QObject::connect(again, &QPushButton::clicked, [&] { ++clicks; });
  dialog.show();
  QCoreApplication::processEvents();
  {
    CalculationGuard guard;
    QTest::mouseClick(again, Qt::LeftButton);
  }
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(again, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace varnel
