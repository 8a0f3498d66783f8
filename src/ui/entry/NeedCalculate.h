// The need-calculate state as the main window shows it: the Calculate
// button's image and whether the resistance sensitivity tool is offered.
// The flags themselves are the project life cycle's.
#pragma once

namespace varnel {

class IEntryTableShell;
class ProjectLifeCycle;

// Stores both flags as given (Calculate and a new project), marks the
// project changed and applies the display rule.
void SetNeedCalculate(ProjectLifeCycle& life, IEntryTableShell& shell, bool resistanceStale,
                      bool propulsionStale);

// What an edit does: sets the flags it is given and never clears one, so a
// propulsor edit after a hull edit leaves the resistance results stale; then
// marks the project changed and applies the display rule.
void MarkResultsStale(ProjectLifeCycle& life, IEntryTableShell& shell, bool resistanceStale,
                      bool propulsionStale);

// Applies the display rule from the stored flags, changing none:
// resistance mode follows the resistance flag and also sets the menu item;
// propulsion mode follows either flag and leaves the menu item alone. The
// sensitivity tool is enabled only for current results and hull drag
// technique 0 or 1; other techniques leave it as it was.
void RefreshCalculateButtons(ProjectLifeCycle& life, IEntryTableShell& shell);

}  // namespace varnel
