// The user's part in the next message box (or modal window of a title) on
// the real X server: once the window manager has activated it (placed and
// focused it), an action looks at it and answers it, typically by a key
// through the server. A modal window shown before it is left alone.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace varnel::test {

class NextModal {
 public:
  // The next modal window titled `title`.
  NextModal(const QString& title, std::function<void(QWidget& window)> action);
  NextModal(const NextModal&) = delete;
  NextModal& operator=(const NextModal&) = delete;
  // The title of the window played; empty while none was.
  const QString& Title() const { return title_; }

 protected:
  NextModal(std::function<bool(QWidget&)> wanted, std::function<void(QWidget& window)> action);

 private:
  QTimer timer_;
  QElapsedTimer waiting_;  // for the window to be made active
  QString title_;
};

// The next message box, whatever its title.
class NextMessageBox : public NextModal {
 public:
  explicit NextMessageBox(std::function<void(QMessageBox& box)> action);
};

// The box is centred on `owner` as the X server shows both, once what the
// program set going is handled and the server shows the box where the
// program has it: a failure names both places.
[[nodiscard]] testing::AssertionResult CentredOn(QWidget& box, QWidget& owner);

// Watches, while it lives, every message box's window for a move or resize
// the program asks of it once the window is on its way to the screen: a box
// is sized and placed before it is shown, and the window manager alone
// moves it after that (the program's own place of the window, asked later,
// may be one the window system reported of it while framing it).
class BoxGeometryRequests {
 public:
  BoxGeometryRequests();
  ~BoxGeometryRequests();
  BoxGeometryRequests(const BoxGeometryRequests&) = delete;
  BoxGeometryRequests& operator=(const BoxGeometryRequests&) = delete;
  // Success when the program asked none; else names each.
  [[nodiscard]] testing::AssertionResult None() const;

 private:
  class Watch;
  std::unique_ptr<Watch> watch_;
};

// Reports the shown box's window to the program as the window system does
// now and then on a busy machine, late: at the screen's top-left corner
// (where the window stands while the window manager frames it), there at the
// size the window was made at, then where and at the size the X server shows
// it. Returns once the program has handled them.
[[nodiscard]] testing::AssertionResult ReportFramingLate(QWidget& box);

}  // namespace varnel::test
