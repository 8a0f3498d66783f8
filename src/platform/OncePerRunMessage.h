// A message box that a program run shows only once: for a condition that
// does not change while the program runs, so that every later call that
// meets it again goes on without a box.
#pragma once

#include <string>

#include "core/UserMessages.h"

namespace varnel {

// Shows the box the first time this title and text are asked for in the
// run; later calls show nothing. True when the box was shown now.
bool ShowMessageOncePerRun(const std::string& title, const std::string& text,
                           MessageButtons buttons = MessageButtons::Ok,
                           MessageIcon icon = MessageIcon::None);

}  // namespace varnel
