// The main window at start-up, shown as the program shows it: the window
// manager's frame, title bar included, is centred in the screen's work area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

#include "display/DisplayTestSupport.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/GridQtServices.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"

namespace varnel::test {
namespace {

TEST(MainWindowAtStart, ItsFrameIsCentredInTheWorkArea) {
  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  GridQtServices grids;
  GraphState graphState;
  ProjectLifeCycle life;
  AssembledMainWindow window;
  window.Assemble(life, graphState);
  window->show();
  // Framed by the window manager, and placed for good: the frame stays
  // where it is for a while.
  QRect frame;
  int still = 0;
  ASSERT_TRUE(WaitUntil([&] {
    const QRect now = window->frameGeometry();
    still = now == frame && now.size() != window->size() ? still + 1 : 0;
    frame = now;
    return still >= 10;
  })) << "the window was not framed";
  const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  SaveScreenShot(*window, QStringLiteral("MainWindowAtStart.png"));
  EXPECT_EQ(window->size(), QSize(1024, 684));
  EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1)
      << "frame " << frame.left() << "-" << frame.right() << " in " << area.left() << "-" << area.right();
  EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1)
      << "frame " << frame.top() << "-" << frame.bottom() << " in " << area.top() << "-" << area.bottom();
}

}  // namespace
}  // namespace varnel::test
