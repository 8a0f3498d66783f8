// The interface theme as the windows' decoration hook: panels in the theme's
// panel colour, flat shadows behind their parts.
#pragma once

#include "platform/qt/ThemeDecoration.h"

namespace varnel {

class ShellThemeDecoration final : public IThemeDecoration {
 public:
  ColorRef PanelBackColor() const override;
  void ApplyFormShadow(QWidget& form) override;
  void CreateSimpleShadows(QWidget& form, QWidget& control, int16_t& shapeCount, int32_t offsetTwips) override;
  void RemoveSimpleShadows(QWidget& form, int16_t& shapeCount) override;
};

}  // namespace varnel
