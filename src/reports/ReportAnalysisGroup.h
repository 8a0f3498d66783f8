// The "Analysis parameters" block the resistance and propulsion reports
// share: a title row, the box rows made up front, two halves with grey bands
// and parameter rows, a frame with a thick divider before column 5 and a
// 100-twip spacer below. Every piece runs as one step of the group's trap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "reports/modReports.h"

namespace varnel {

class AnalysisGroupLayout {
 public:
  enum Half { kLeft = 0, kRight = 1 };

  AnalysisGroupLayout(ReportState& state, ErrorTrap& trap) : state_(state), trap_(trap) {}

  // The title (Arial 9 bold over `titleSpan` columns) and `boxRows` rows.
  bool Start(int32_t titleSpan, int32_t boxRows);
  // A band: `text` (Arial 8 bold) over `span` columns and a grey box over
  // the half with only the top border when `topBorder`.
  bool Band(Half half, int32_t offset, const std::string& text, int32_t span, bool topBorder);
  // A text of the band row of its own (the left band's data-set cell).
  bool Text(int32_t offset, int32_t column, const std::string& text);
  // Caption, "[bracket]" when `showBracket`, value when `showValue`; a
  // `wrapValue` value takes the half's last column too and wraps there.
  bool Row(Half half, int32_t offset, const std::string& caption, bool showBracket,
           const std::function<std::string()>& bracket, bool showValue,
           const std::function<std::string()>& value, bool wrapValue = false);
  // The right half's "Water properties" band at `offset` and its three rows.
  bool WaterProperties(int32_t offset);
  // The frame, the divider and the spacer.
  bool Close();

  int32_t first() const { return first_; }

 private:
  ReportState& state_;
  ErrorTrap& trap_;
  int32_t first_ = 0;
  int32_t boxRows_ = 0;
};

// The file name that a reference ship's path or the engine's description
// names, as the reports print it: the text after its last "\", and of an
// absolute path written with "/" the text after its last "/" (a "/" in free
// text is kept); its first 20 characters (not bytes) and "..." when longer.
std::string ReportShortFileName(const std::string& text);

}  // namespace varnel
