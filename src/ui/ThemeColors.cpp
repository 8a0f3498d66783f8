#include "ui/ThemeColors.h"

#include "shell/modMVInterfaceTheme.h"

namespace varnel {

ColorRef ThemeColor(int32_t number) {
  const InterfaceThemeState& t = InterfaceTheme();
  switch (number) {
    case 0: return t.panelColor;
    case 1: return t.lineColor;
    case 2: return t.shadowFillColor;
    case 3: return t.shadowBorderColor;
    case 4: return t.headingBackColor;
    case 5: return t.headingTextColor;
    case 6: return t.windowBackColor;
    case 7: return t.windowTextColor;
    case 8: return t.editBackColor;
    case 9: return t.readOnlyBackColor;
    case 10: return t.editTextColor;
    case 11: return t.readOnlyTextColor;
    case 12: return t.windowBackColor2;
    case 13: return t.readOnlyBackColor;
    case 14: return t.editTextColor2;
    case 15: return t.readOnlyTextColor2;
    default: return 0;
  }
}

bool IsLockedBackColor(ColorRef color) {
  return color == ThemeColor(4) || color == ThemeColor(6) || color == ThemeColor(9) || color == ThemeColor(12);
}

}  // namespace varnel
