#include "platform/modMVControlsStatusBar.h"

#include <chrono>
#include <thread>

#include "core/VbError.h"

namespace varnel {

namespace {

constexpr int32_t kPressMilliseconds = 100;

PanelPause& Pause() {
  static PanelPause pause;
  return pause;
}

}  // namespace

StatusBarPanel& StatusBarStrip::Panel(int32_t number) {
  if (number < 1 || number > static_cast<int32_t>(panels.size())) RaiseError(kErrSubscriptOutOfRange);
  return panels[static_cast<size_t>(number - 1)];
}

void SetPanelPause(PanelPause pause) { Pause() = std::move(pause); }

void AnimateStatusBarPanelClick(StatusBarPanel& panel) {
  if (!panel.Enabled || panel.Bevel != kBevelRaised) return;
  panel.Bevel = kBevelInset;
  if (Pause())
    Pause()(panel, kPressMilliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(kPressMilliseconds));
  panel.Bevel = kBevelRaised;
}

}  // namespace varnel
