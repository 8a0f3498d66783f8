#include "display/MessageBoxPlay.h"

#include <QApplication>
#include <QDialog>
#include <QRect>

#include <cstdlib>
#include <optional>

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
