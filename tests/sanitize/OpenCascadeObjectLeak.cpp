// Leaks an OpenCASCADE string made by our code, as a fault of the program's
// own would leak an OpenCASCADE object: its blocks come from OpenCASCADE's
// allocator (libTKernel). The sanitizer run's leak suppressions must not
// hide it: its test expects LeakSanitizer's report of this file's
// allocation with those suppressions in force.
#include "ClearStack.h"

#include <TCollection_AsciiString.hxx>

namespace {

TCollection_AsciiString* volatile lastString = nullptr;

// A frame of its own (never inlined), so that the report names it.
[[gnu::noinline]] void LeakOpenCascadeString() {
  auto* text = new TCollection_AsciiString("a string the program forgot to delete");
  lastString = text;
  lastString = nullptr;  // the only pointer to the string is gone
}

}  // namespace

int main() {
  // No stale copy of the string's address may keep it reachable at exit.
  return varnel_sanitize::RunOnClearedStack([] {
    LeakOpenCascadeString();
    return 0;
  });
}
