#include "prediction/modMVResistanceMethodNames.h"

namespace varnel {

std::string NotAvailableText(std::string_view what, std::string_view label) {
  std::string text(what);
  if (!label.empty()) {
    text += ' ';
    text += label;
  }
  text += " is not available";
  return text;
}

std::string TakenAsZeroText(std::string_view what, std::string_view label) {
  return NotAvailableText(what, label) + ": taken as 0";
}

std::string LabelOrIndex(const std::vector<std::string>& labels, int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < labels.size()) {
    return labels[static_cast<size_t>(index)];
  }
  return std::to_string(index);
}

}  // namespace varnel
