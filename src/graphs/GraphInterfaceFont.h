// The interface font the graphs read (titles, tick labels, label and legend
// defaults): "Arial" at 9 points until the interface theme sets it.
#pragma once

#include <string>

namespace varnel {

const std::string& GraphInterfaceFontName();
double GraphInterfaceFontSize();
void SetGraphInterfaceFont(const std::string& name, double size);

}  // namespace varnel
