#include "prediction/SpeedListText.h"

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

std::string ListSeparator() { return DecimalSeparatorCode() == ',' ? "; " : ", "; }

std::string SpeedListText(const clsMVSpeedPerformance& speeds, const std::vector<int16_t>& rows) {
  const std::string separator = ListSeparator();
  std::string list;
  for (const int16_t row : rows) {
    if (!list.empty()) list += separator;
    list += speeds.SpeedFormatted(row);
  }
  return list + " " + speeds.LinkedUnits().GetUnitSpeedLabel();
}

}  // namespace varnel
