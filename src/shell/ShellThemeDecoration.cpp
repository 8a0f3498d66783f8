#include "shell/ShellThemeDecoration.h"

#include "shell/ThemeShadows.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {

ColorRef ShellThemeDecoration::PanelBackColor() const { return InterfaceTheme().panelColor; }

void ShellThemeDecoration::ApplyFormShadow(QWidget& form) { varnel::ApplyFormShadow(form); }

void ShellThemeDecoration::CreateSimpleShadows(QWidget& form, QWidget& control, int16_t& shapeCount,
                                               int32_t offsetTwips) {
  varnel::CreateSimpleShadows(form, control, shapeCount, offsetTwips);
}

void ShellThemeDecoration::RemoveSimpleShadows(QWidget& form, int16_t& shapeCount) {
  varnel::RemoveSimpleShadows(form, shapeCount);
}

}  // namespace varnel
