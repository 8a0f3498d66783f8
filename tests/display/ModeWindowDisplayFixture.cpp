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

struct ModalAction::Poll {
  QTimer timer;
  QElapsedTimer waiting;  // for the box to be made active, or to close
  QPointer<QWidget> played;
};

ModalAction::ModalAction(std::function<void(QWidget& box)> action) : poll_(std::make_unique<Poll>()) {
  poll_->timer.setInterval(20);
  QObject::connect(&poll_->timer, &QTimer::timeout, [this, action = std::move(action)] {
    QWidget* box = QApplication::activeModalWidget();
    if (done_) {
      // The box the action did not close (its key went elsewhere) is closed
      // once the safety net has run out, so that the test fails instead of
      // waiting for ever; a box shown after it is left to its own action.
      QWidget* played = poll_->played;
      if (played == nullptr || !played->isVisible() || poll_->waiting.elapsed() < kHangSafetyNetMs) return;
      poll_->timer.stop();
      forced_ = true;
      if (auto* dialog = qobject_cast<QDialog*>(played)) dialog->reject();
      return;
    }
    if (box == nullptr || !box->isVisible()) {
      poll_->waiting.invalidate();
      return;
    }
    if (!poll_->waiting.isValid()) poll_->waiting.start();
    // The box is played once it is the active window; one the window
    // manager never activates is closed unplayed, so that the test fails
    // instead of waiting for ever.
    if (!box->isActiveWindow()) {
      if (poll_->waiting.elapsed() < kHangSafetyNetMs) return;
      poll_->timer.stop();
      done_ = true;
      forced_ = true;
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
      return;
    }
    title_ = box->windowTitle();
    poll_->played = box;
    poll_->waiting.start();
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
  ASSERT_TRUE(WaitUntilActive(*window));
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
