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

}  // namespace varnel::test
