// The wait cursor over every window of the program for the life of the
// object, for a command that works the disk or computes a while; and the
// normal pointers back while a window waits for the user in the middle of
// such a command.
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include <vector>

namespace varnel {

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The normal pointers for the life of the object (the arrow, the text
// cursor over a text field), over a box or dialog that waits for the user:
// the pointers set before it (a command's wait cursor) are put aside and
// set again after it, while the command's work goes on.
class UserPointers {
 public:
  UserPointers() {
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
      aside_.push_back(*cursor);
      QGuiApplication::restoreOverrideCursor();
    }
  }
  ~UserPointers() {
    for (auto cursor = aside_.rbegin(); cursor != aside_.rend(); ++cursor) QGuiApplication::setOverrideCursor(*cursor);
  }
  UserPointers(const UserPointers&) = delete;
  UserPointers& operator=(const UserPointers&) = delete;

 private:
  std::vector<QCursor> aside_;  // the top of the stack first
};

}  // namespace varnel
