#include "platform/qt/ThemeDecoration.h"

#include "platform/modMVDataTable.h"

namespace varnel {

namespace {

class PlainDecoration final : public IThemeDecoration {
 public:
  ColorRef PanelBackColor() const override { return CurrentDataTableTheme().tableBackColor; }
  void ApplyFormShadow(QWidget&) override {}
  void CreateSimpleShadows(QWidget&, QWidget&, int16_t&, int32_t) override {}
  void RemoveSimpleShadows(QWidget&, int16_t& shapeCount) override { shapeCount = 0; }
};

IThemeDecoration* gDecoration = nullptr;

}  // namespace

void SetThemeDecoration(IThemeDecoration* decoration) { gDecoration = decoration; }

IThemeDecoration& ThemeDecoration() {
  static PlainDecoration plain;
  return gDecoration ? *gDecoration : plain;
}

}  // namespace varnel
