// Button strips: status bars whose panels act as push buttons, and the
// press animation every strip runs when a panel is clicked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varnel {

enum PanelBevel : int16_t { kBevelNone = 0, kBevelInset = 1, kBevelRaised = 2 };

struct StatusBarPanel {
  std::string Key;   // identifies the button: "OK", "Cancel", "Help", ...
  std::string Text;  // caption; spacers have none
  bool Enabled = true;
  int16_t Bevel = kBevelRaised;
  int32_t Width = 0;  // twips
};

// A strip of panels, left to right. Panels are numbered from 1, as the
// click handlers name them.
struct StatusBarStrip {
  std::vector<StatusBarPanel> panels;
  int32_t Height = 375;  // twips
  std::string FontName = "Arial";
  double FontSize = 9;  // points

  StatusBarPanel& Panel(int32_t number);
};

// Shows an enabled raised panel pressed for 100 ms (inset, a pause without
// processing events, raised again). A disabled panel or one that is not
// raised is left as it is.
void AnimateStatusBarPanelClick(StatusBarPanel& panel);

// The pause of the animation. The default sleeps; a window installs one
// that repaints the strip first, tests one that records the panel's look.
using PanelPause = std::function<void(const StatusBarPanel& panel, int32_t milliseconds)>;
void SetPanelPause(PanelPause pause);

}  // namespace varnel
