// Leaks 4 KB in a timer slot that Qt's event loop runs, as a fault of the
// program's own would leak. The sanitizer run's leak suppressions must not
// hide it: its test expects LeakSanitizer's report of this file's
// allocation with those suppressions in force and full stacks (every frame
// down to main, through the event loop's libraries).
#include "ClearStack.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstring>

namespace {

char* volatile lastBlock = nullptr;

// A frame of its own (never inlined into the slot): the block's address lives
// only in this call's frame and registers, which main clears once the event
// loop has returned.
[[gnu::noinline]] void LeakInSlot() {
  char* block = new char[4096];
  std::memset(block, 1, 4096);
  lastBlock = block;
  lastBlock = nullptr;  // the only pointer to the block is gone
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTimer::singleShot(0, &app, [&app] {
    LeakInSlot();
    app.quit();
  });
  const int status = QCoreApplication::exec();
  // No stale copy of the block's address, in this call's frame or in the
  // event loop's below it, may keep the block reachable at exit.
  varnel_sanitize::ClearStackBelowCaller();
  return status;
}
