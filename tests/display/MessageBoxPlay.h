// The user's part in the next message box on the real X server: once the
// window manager has activated the box (placed and focused it), an action
// looks at it and answers it, typically by a key through the server. A
// dialog shown before the box is left alone.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>

namespace varnel::test {

class NextMessageBox {
 public:
  explicit NextMessageBox(std::function<void(QMessageBox& box)> action);
  NextMessageBox(const NextMessageBox&) = delete;
  NextMessageBox& operator=(const NextMessageBox&) = delete;
  // The title of the box played; empty while none was.
  const QString& Title() const { return title_; }

 private:
  QTimer timer_;
  int waits_ = 0;
  QString title_;
};

// The box is centred on `owner` as the X server shows both, once the window
// manager has stopped moving the box: a failure names both places.
[[nodiscard]] testing::AssertionResult CentredOn(QWidget& box, QWidget& owner);

}  // namespace varnel::test
