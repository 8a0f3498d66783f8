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

// A frame of its own (never inlined into the slot), so that the report names it.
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
  // No stale copy of the block's address, in the slot's frames or in the
  // event loop's, may keep the block reachable at exit.
  return varnel_sanitize::RunOnClearedStack([] { return QCoreApplication::exec(); });
}
