// The added drags the resistance prediction takes as 0: components set to
// "Calc" whose method it does not compute (the margin has none). The
// prediction names each in a calculation error and the reports mark their
// rows, both from this one list.
#pragma once

#include <string>
#include <vector>

#include "model/clsMVResistance.h"

namespace varnel {

enum class AddedDragComponent { Wind, Seas, Channel, Margin };

struct AddedDragTakenAsZero {
  AddedDragComponent drag;
  std::string what;   // "Wind drag", ...
  std::string label;  // the method's label; empty for the margin
};

// In the order the prediction names them.
std::vector<AddedDragTakenAsZero> AddedDragsTakenAsZero(const clsMVResistance& resistance);
bool TakenAsZero(const clsMVResistance& resistance, AddedDragComponent drag);

}  // namespace varnel
