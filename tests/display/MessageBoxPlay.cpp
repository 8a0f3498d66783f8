#include "display/MessageBoxPlay.h"

#include <QApplication>
#include <QDialog>
#include <QMoveEvent>
#include <QRect>
#include <QResizeEvent>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "support/qt/XServerProbe.h"

namespace varnel::test {
namespace {

// The window's rectangle on the screen as the X server has it.
std::optional<QRect> ServerRect(const QWidget& window) {
  const std::optional<QPoint> origin = XWindowOrigin(XWindowOf(window));
  if (!origin) return std::nullopt;
  return QRect(*origin, window.size());
}

std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y());
}

}  // namespace

// Events the program sends itself for its own requests; those the window
// system's reports bring are spontaneous.
class BoxGeometryRequests::Watch final : public QObject {
 public:
  Watch() { qApp->installEventFilter(this); }
  ~Watch() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Move && type != QEvent::Resize) || event->spontaneous()) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isVisible()) return false;
    const QString title = box->windowTitle();
    if (type == QEvent::Move) {
      const QPoint to = static_cast<QMoveEvent*>(event)->pos();
      asked.push_back(title.toStdString() + " moved to " + std::to_string(to.x()) + "," + std::to_string(to.y()));
    } else {
      const QSize to = static_cast<QResizeEvent*>(event)->size();
      asked.push_back(title.toStdString() + " resized to " + std::to_string(to.width()) + "x" +
                      std::to_string(to.height()));
    }
    return false;
  }

  std::vector<std::string> asked;
};

BoxGeometryRequests::BoxGeometryRequests() : watch_(std::make_unique<Watch>()) {}

BoxGeometryRequests::~BoxGeometryRequests() = default;

testing::AssertionResult BoxGeometryRequests::None() const {
  if (watch_->asked.empty()) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "the program moved or resized a box after it was shown:";
  for (const std::string& asked : watch_->asked) failure << " " << asked << ";";
  return failure;
}

testing::AssertionResult ReportFramingLate(QWidget& box) {
  const unsigned window = XWindowOf(box);
  const std::optional<QPoint> origin = XWindowOrigin(window);
  const std::optional<QSize> size = XWindowSize(window);
  if (!origin || !size) return testing::AssertionFailure() << "the X server does not show the box";
  // The size a widget's window is made at.
  const QSize madeAt(100, 30);
  // Each report is handled before the next is sent: the program takes only
  // the last of the reports of a window waiting together.
  for (const QRect& reported : {QRect(QPoint(0, 0), *size), QRect(QPoint(0, 0), madeAt), QRect(*origin, *size)}) {
    if (!XSendConfigureNotify(window, reported)) return testing::AssertionFailure() << "a report could not be sent";
    if (testing::AssertionResult handled = HandleEverythingInFlight(); !handled) return handled;
  }
  return testing::AssertionSuccess();
}

NextModal::NextModal(const QString& title, std::function<void(QWidget& window)> action)
    : NextModal([title](QWidget& window) { return window.windowTitle() == title; }, std::move(action)) {}

NextMessageBox::NextMessageBox(std::function<void(QMessageBox& box)> action)
    : NextModal([](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
                [action = std::move(action)](QWidget& box) { action(static_cast<QMessageBox&>(box)); }) {}

NextModal::NextModal(std::function<bool(QWidget&)> wanted, std::function<void(QWidget& window)> action) {
  timer_.setInterval(20);
  QObject::connect(&timer_, &QTimer::timeout, [this, wanted = std::move(wanted), action = std::move(action)] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible() || !wanted(*box)) return;
    // Played once active; one the window manager never activates is closed
    // unplayed, so that the test fails instead of waiting for ever.
    if (!box->isActiveWindow()) {
      if (!waiting_.isValid()) waiting_.start();
      if (waiting_.elapsed() < kHangSafetyNetMs) return;
      timer_.stop();
      ADD_FAILURE() << "the window manager never activated " << box->windowTitle().toStdString();
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
      return;
    }
    timer_.stop();
    title_ = box->windowTitle();
    action(*box);
  });
  timer_.start();
}

testing::AssertionResult CentredOn(QWidget& box, QWidget& owner) {
  // Placed for good: what the program set going handled (a box sized anew
  // to its text), and the X server showing the box where the program has it.
  if (testing::AssertionResult settled = HandleEverythingInFlight(); !settled) return settled;
  const auto agreed = [&] {
    const std::optional<QRect> shown = ServerRect(box);
    return XWindowViewable(XWindowOf(box)) && shown && shown->topLeft() == box.mapToGlobal(QPoint(0, 0));
  };
  const bool shownWhereHeld = WaitUntil(agreed);
  const std::optional<QRect> placed = ServerRect(box);
  const std::optional<QRect> under = ServerRect(owner);
  if (!shownWhereHeld || !placed || !under)
    return testing::AssertionFailure() << "the X server does not show the box where the program has it, or its owner";
  const QPoint offset = placed->center() - under->center();
  // A box sized to its text after Qt placed it may stand off a little.
  constexpr int kSlack = 40;
  if (std::abs(offset.x()) <= kSlack && std::abs(offset.y()) <= kSlack) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the box " << box.windowTitle().toStdString() << " at " << Text(*placed)
                                     << " is not centred on " << owner.windowTitle().toStdString() << " at "
                                     << Text(*under);
}

}  // namespace varnel::test
