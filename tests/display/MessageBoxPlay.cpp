#include "display/MessageBoxPlay.h"

#include <QApplication>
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
    // Played once active (or after a while, so that a window manager that
    // never activates it cannot hang the test).
    if (!box->isActiveWindow() && ++waits_ < 500) return;
    timer_.stop();
    title_ = box->windowTitle();
    action(*box);
  });
  timer_.start();
}

testing::AssertionResult CentredOn(QWidget& box, QWidget& owner) {
  // Placed for good: the server shows the box at one place for a while.
  std::optional<QRect> placed;
  int still = 0;
  WaitUntil(
      [&] {
        const std::optional<QRect> now = ServerRect(box);
        still = now && now == placed ? still + 1 : 0;
        placed = now;
        return still >= 5;
      },
      5000);
  const std::optional<QRect> under = ServerRect(owner);
  if (!placed || !under) return testing::AssertionFailure() << "the X server does not show the box or its owner";
  const QPoint offset = placed->center() - under->center();
  // A box sized to its text after Qt placed it may stand off a little.
  constexpr int kSlack = 40;
  if (std::abs(offset.x()) <= kSlack && std::abs(offset.y()) <= kSlack) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the box " << box.windowTitle().toStdString() << " at " << Text(*placed)
                                     << " is not centred on " << owner.windowTitle().toStdString() << " at "
                                     << Text(*under);
}

}  // namespace varnel::test
