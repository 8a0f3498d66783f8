// The pointer over every window of the program for the life of the object:
// the wait cursor for a command that works the disk or computes a while,
// the normal arrow over a window that waits for the user meanwhile, and
// the pointers set before put aside while a box or dialog waits for the
// user in the middle of such a command. The pointer before comes back when
// the object ends, however the scope is left.
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include <vector>

namespace varnel {

class OverridePointer {
 public:
  explicit OverridePointer(Qt::CursorShape shape) : set_(qGuiApp != nullptr) {
    if (set_) QGuiApplication::setOverrideCursor(QCursor(shape));
  }
  ~OverridePointer() {
    if (set_) QGuiApplication::restoreOverrideCursor();
  }
  OverridePointer(const OverridePointer&) = delete;
  OverridePointer& operator=(const OverridePointer&) = delete;

 private:
  bool set_;
};

class WaitCursor : public OverridePointer {
 public:
  WaitCursor() : OverridePointer(Qt::WaitCursor) {}
};

// The normal pointer while a window waits for the user, under a command
// that shows the wait cursor.
class ArrowPointer : public OverridePointer {
 public:
  ArrowPointer() : OverridePointer(Qt::ArrowCursor) {}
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
