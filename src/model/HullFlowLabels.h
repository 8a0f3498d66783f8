// The flow class of a hull's bow or stern shape factor as its bracket text,
// shared by the hull entry table and the hull data of the reports.
#pragma once

#include <string>

namespace varnel {

// "[BTK flow]" below -0.5, "[AVG flow]" below 0.5, else "[WL flow]".
std::string BowFlowLabel(double shapeFactor);
// "[EX flat]" below -1.5, else the bow's bands.
std::string SternFlowLabel(double shapeFactor);

}  // namespace varnel
