// Windows shown through the modal seam are as wide as their titles need;
// the real window manager's title bars are checked on the display tier.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "platform/qt/QtUserMessages.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/TitleFit.h"

namespace varnel {
namespace {

const QString kLongTitle = QStringLiteral("VarnelDesk Help File Warning");

TEST(TitleFit, ABoxSizedToAShortTextIsAsWideAsItsTitle) {
  ScriptedModalRunner runner;
  int width = 0;
  int height = 0;
  runner.Then([&](QDialog& box) {
    width = box.width();
    height = box.height();
    box.reject();
  });
  QtUserMessages().ShowMessage(kLongTitle.toStdString(), "Not found.", MessageButtons::Ok, MessageIcon::None);
  EXPECT_GE(width, TitleBarWidth(kLongTitle));
  EXPECT_GT(height, 0);
  // The "Warning!" box too.
  runner.Then([&](QDialog& box) {
    width = box.width();
    box.reject();
  });
  QtUserMessages().ShowWarningMessage(WarningKind::Warning, "m", "l", 0, -1);
  EXPECT_GE(width, TitleBarWidth(QStringLiteral("Warning!")));
}

TEST(TitleFit, DialogsAreWidenedKeepingFixedWidthsFixed) {
  struct Case {
    const char* name;
    int startWidth;
    bool fixed;
    Qt::WindowFlags flags;
    int expectedWidth;  // -1: TitleBarWidth of the title
  };
  const Case cases[] = {
      {"resizable", 100, false, Qt::Dialog, -1},
      {"fixed", 100, true, Qt::Dialog, -1},
      {"already wide", 2 * TitleBarWidth(kLongTitle), false, Qt::Dialog, 2 * TitleBarWidth(kLongTitle)},
      {"frameless", 100, true, Qt::Dialog | Qt::FramelessWindowHint, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog dialog(nullptr, c.flags);
    dialog.setWindowTitle(kLongTitle);
    if (c.fixed) dialog.setFixedSize(c.startWidth, 80);
    else dialog.resize(c.startWidth, 80);
    ScriptedModalRunner runner;
    int shownWidth = 0;
    bool stillFixed = false;
    runner.Then([&](QDialog& shown) {
      shownWidth = shown.width();
      stillFixed = shown.minimumWidth() == shown.maximumWidth();
      shown.reject();
    });
    RunModal(dialog);
    EXPECT_EQ(shownWidth, c.expectedWidth < 0 ? TitleBarWidth(kLongTitle) : c.expectedWidth);
    EXPECT_EQ(stillFixed, c.fixed);
    EXPECT_EQ(dialog.height(), 80);
  }
}

// A dialog its caller never sized (as Qt's print and page setup dialogs) is
// shown at its own size: the title only ever widens it.
TEST(TitleFit, ADialogNotSizedByItsCallerOpensAtLeastAtItsSizeHint) {
  struct Case {
    const char* name;
    const char* title;
    int labelWidth;
  };
  const Case cases[] = {
      {"short title, wide content", "Print", 420},
      {"long title, narrow content", "VarnelDesk Help File Warning and more", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget owner;
    QDialog dialog(&owner);
    dialog.setWindowTitle(QString::fromLatin1(c.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* content = new QLabel(QStringLiteral("Printer name and options"));
    content->setMinimumSize(c.labelWidth, 150);
    layout->addWidget(content);
    ScriptedModalRunner runner;
    QSize shown;
    QSize hint;
    runner.Then([&](QDialog& box) {
      shown = box.size();
      hint = box.sizeHint();
      box.reject();
    });
    RunModal(dialog);
    EXPECT_GE(shown.width(), hint.width());
    EXPECT_GE(shown.height(), hint.height());
    EXPECT_GE(shown.width(), TitleBarWidth(dialog.windowTitle()));
    // Widened to the title, not beyond it.
    EXPECT_EQ(shown.width(), std::max(hint.width(), TitleBarWidth(dialog.windowTitle())));
  }
}

TEST(TitleFit, ATitleSetWhileShownWidensTheWindowButNeverBeyondTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("A"));
  dialog.setFixedSize(100, 80);
  ScriptedModalRunner runner;
  int afterTitle = 0;
  int afterHugeTitle = 0;
  std::vector<QRect> placed;
  runner.Then([&](QDialog& shown) {
    // Widening keeps the window's centre, but a window at the screen's edge stays on it.
    shown.move(screen.topLeft());
    shown.setWindowTitle(kLongTitle);
    afterTitle = shown.width();
    placed.push_back(shown.frameGeometry());
    shown.move(screen.right() - shown.frameGeometry().width(), screen.top());
    shown.setWindowTitle(kLongTitle + kLongTitle);
    placed.push_back(shown.frameGeometry());
    shown.setWindowTitle(QString(2000, QLatin1Char('W')));
    afterHugeTitle = shown.frameGeometry().width();
    placed.push_back(shown.frameGeometry());
    shown.reject();
  });
  RunModal(dialog);
  EXPECT_EQ(afterTitle, TitleBarWidth(kLongTitle));
  EXPECT_EQ(afterHugeTitle, screen.width());
  for (const QRect& geometry : placed) {
    EXPECT_GE(geometry.left(), screen.left());
    EXPECT_LE(geometry.right(), screen.right());
  }
}

}  // namespace
}  // namespace varnel
