// The import and file readers fill object sets of their own (a new project,
// an overlay, a reference ship) and then clear the error stacks of the open
// project as well. The project life cycle installs what that does; until
// then it does nothing.
#pragma once

#include <functional>

namespace varnel {

void SetClearAllErrorStacksHook(std::function<void()> hook);
// Clears the open project's error stacks through the installed hook.
void ClearAllErrorStacks();

}  // namespace varnel
