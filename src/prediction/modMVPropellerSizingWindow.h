// The propeller sizing window as the propulsion prediction sees it. When a
// sizing task is set, the prediction shows the window modally on its object
// set between the interaction coefficients and the free-run analysis; the
// user sizes the propeller there (RunPropellerSizing) and what the user takes
// is written into the set's propeller and propulsion objects, for which the
// prediction then computes the interaction coefficients again before the
// free-run analysis. Nothing else passes between the two.
//
// The program installs the window; tests install a stand-in that plays the
// user. Without one, nothing is shown and the prediction goes on with the
// objects as they are.
#pragma once

#include "model/ProjectObjects.h"

namespace varnel {

class IPropellerSizingWindow {
 public:
  virtual ~IPropellerSizingWindow() = default;
  // Returns when the user has closed the window.
  virtual void ShowModal(ProjectObjects& objects) = 0;
};

// Installs the window (not owned; nullptr: none).
void SetPropellerSizingWindow(IPropellerSizingWindow* window);
IPropellerSizingWindow* InstalledPropellerSizingWindow();

// Shows the installed window on the set, if there is one.
void ShowPropellerSizingWindow(ProjectObjects& objects);

}  // namespace varnel
