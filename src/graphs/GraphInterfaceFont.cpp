#include "graphs/GraphInterfaceFont.h"

namespace varnel {

namespace {
struct InterfaceFont {
  std::string name = "Arial";
  double size = 9;
};
InterfaceFont& Font() {
  static InterfaceFont font;
  return font;
}
}  // namespace

const std::string& GraphInterfaceFontName() { return Font().name; }
double GraphInterfaceFontSize() { return Font().size; }
void SetGraphInterfaceFont(const std::string& name, double size) {
  Font().name = name;
  Font().size = size;
}

}  // namespace varnel
