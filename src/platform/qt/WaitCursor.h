// The wait cursor over every window of the program for the life of the
// object, for a command that works the disk or computes a while.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace varnel {

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace varnel
