// Leaks an OpenCASCADE string made by our code, as a fault of the program's
// own would leak an OpenCASCADE object: its blocks come from OpenCASCADE's
// allocator (libTKernel). The sanitizer run's leak suppressions must not
// hide it: its test expects LeakSanitizer's report of this file's
// allocation with those suppressions in force.
#include "ClearStack.h"

#include <TCollection_AsciiString.hxx>

namespace {

TCollection_AsciiString* volatile lastString = nullptr;

// A frame of its own (never inlined into main): the string's address lives
// only in this call's frame and registers, which main clears once it returns.
[[gnu::noinline]] void LeakOpenCascadeString() {
  auto* text = new TCollection_AsciiString("a string the program forgot to delete");
  lastString = text;
  lastString = nullptr;  // the only pointer to the string is gone
}

}  // namespace

int main() {
  LeakOpenCascadeString();
  // No stale copy of the string's address may keep it reachable at exit.
  varnel_sanitize::ClearStackBelowCaller();
  return 0;
}
