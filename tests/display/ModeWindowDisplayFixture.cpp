#include "display/ModeWindowDisplayFixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>


#include "display/DisplayTestSupport.h"
#include "support/qt/ProgramMainWindowAssembly.h"

namespace varnel::test {

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(10);
  }
  return true;
}

struct ModalAction::Poll {
  QTimer timer;
  int waits = 0;
  QPointer<QWidget> played;
};

ModalAction::ModalAction(std::function<void(QWidget& box)> action) : poll_(std::make_unique<Poll>()) {
  poll_->timer.setInterval(20);
  QObject::connect(&poll_->timer, &QTimer::timeout, [this, action = std::move(action)] {
    QWidget* box = QApplication::activeModalWidget();
    if (done_) {
      // The box the action did not close (its key went elsewhere) is closed
      // here after a while, so that the test fails instead of waiting for
      // ever; a box shown after it is left to its own action.
      QWidget* played = poll_->played;
      if (played == nullptr || !played->isVisible() || ++poll_->waits < 1000) return;
      poll_->timer.stop();
      forced_ = true;
      if (auto* dialog = qobject_cast<QDialog*>(played)) dialog->reject();
      return;
    }
    if (box == nullptr || !box->isVisible()) return;
    // The box is played once it is the active window (or after a while, so
    // that a window manager that never activates it cannot hang the test).
    if (!box->isActiveWindow() && ++poll_->waits < 500) return;
    poll_->waits = 0;
    title_ = box->windowTitle();
    poll_->played = box;
    done_ = true;
    action(*box);
  });
  poll_->timer.start();
}

ModalAction::~ModalAction() = default;

testing::AssertionResult PressKeyThroughServer(Qt::Key key) { return SendKey(key); }

std::function<void(QWidget& box)> PressKeyIn(Qt::Key key) {
  return [key](QWidget&) { EXPECT_TRUE(PressKeyThroughServer(key)); };
}

void ModeWindowDisplayTest::SetUp() {
  grids = std::make_unique<GridQtServices>();
  window.Assemble(life, graphState);
  window->show();
  window->raise();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void ModeWindowDisplayTest::TearDown() {
  window.TakeApart();
  grids.reset();
}

testing::AssertionResult ModeWindowDisplayTest::Open(const std::string& fixture) {
  testing::AssertionResult opened = OpenFixtureThroughFileMenu(*window, dialogs, dir.path(), fixture);
  QApplication::processEvents();
  return opened;
}

GridView* ModeWindowDisplayTest::ModeGrid(IModeWindow& mode, const char* name) { return FindModeGrid(mode, name); }

}  // namespace varnel::test
