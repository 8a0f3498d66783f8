// Measures grid texts as a GridView draws them: with the item and heading
// margins of the application's style and the cell's font.
#pragma once

#include "platform/DataGridTypes.h"

namespace varnel {

class QtGridTextMeasure final : public IGridTextMeasure {
 public:
  int32_t CellTextWidth(std::string_view text, const GridFont& font, bool picture) const override;
  int32_t HeadingTextWidth(std::string_view heading, const GridFont& font) const override;
};

}  // namespace varnel
