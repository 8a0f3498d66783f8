// The pointer over every window of the program for the life of the object:
// the wait cursor for a command that works the disk or computes a while,
// the normal arrow over a window that waits for the user meanwhile. The
// pointer before comes back when the object ends, however the scope is left.
#pragma once

#include <QCursor>
#include <QGuiApplication>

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

}  // namespace varnel
