#include "prediction/modMVPropellerSizingWindow.h"

namespace varnel {

namespace {
IPropellerSizingWindow* gSizingWindow = nullptr;
}  // namespace

void SetPropellerSizingWindow(IPropellerSizingWindow* window) { gSizingWindow = window; }

IPropellerSizingWindow* InstalledPropellerSizingWindow() { return gSizingWindow; }

void ShowPropellerSizingWindow(ProjectObjects& objects) {
  if (gSizingWindow != nullptr) gSizingWindow->ShowModal(objects);
}

}  // namespace varnel
