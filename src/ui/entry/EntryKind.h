// The entry kinds: what a mode window's entry table shows. The numbers are
// also the positions of the kinds' buttons on the main window's edit toolbar.
#pragma once

#include <cstdint>

namespace varnel {

enum EntryKind : int32_t {
  kEntryCondition = 6,
  kEntryHull = 7,
  kEntryAppendage = 8,
  kEntryEnvironment = 9,
  kEntryMargin = 10,
  kEntryPropulsor = 11,
};

}  // namespace varnel
