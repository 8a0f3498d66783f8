#include "model/HullFlowLabels.h"

namespace varnel {

std::string BowFlowLabel(double shapeFactor) {
  if (shapeFactor < -0.5) return "[BTK flow]";
  if (shapeFactor < 0.5) return "[AVG flow]";
  return "[WL flow]";
}

std::string SternFlowLabel(double shapeFactor) {
  if (shapeFactor < -1.5) return "[EX flat]";
  return BowFlowLabel(shapeFactor);
}

}  // namespace varnel
