// Speeds named in a message: as the results table shows them, set apart
// as the user's number format allows, the unit once at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

class clsMVSpeedPerformance;

// What sets the items of a list apart: "; " under a decimal comma, else ", ".
std::string ListSeparator();

// "10.00, 12.00, 14.00 kt": the speeds of `rows` and the speed unit.
std::string SpeedListText(const clsMVSpeedPerformance& speeds, const std::vector<int16_t>& rows);

}  // namespace varnel
