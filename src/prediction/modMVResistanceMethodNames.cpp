#include "prediction/modMVResistanceMethodNames.h"

namespace varnel {

namespace {
std::string WhatAndLabel(std::string_view what, std::string_view label) {
  std::string text(what);
  if (!label.empty()) {
    text += ' ';
    text += label;
  }
  return text;
}
}  // namespace

std::string NotAvailableText(std::string_view what, std::string_view label) {
  return WhatAndLabel(what, label) + " is not available";
}

std::string TakenAsZeroText(std::string_view what, std::string_view label) {
  return WhatAndLabel(what, label) + " is " + std::string(kTakenAsZeroWords);
}

std::string LabelOrIndex(const std::vector<std::string>& labels, int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < labels.size()) {
    return labels[static_cast<size_t>(index)];
  }
  return std::to_string(index);
}

}  // namespace varnel
