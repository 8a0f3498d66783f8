// The user's KT-KQ points of the reference propeller: its pitch ratio and up
// to 30 points of J with KT, KQ and, for a ducted propeller, the nozzle's
// share KTN (dimensionless). The description, blade count and expanded area
// ratio are the reference propeller object's. The project file keeps both
// in its "KTKQData" block, written only while points exist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVPropeller;

struct KTKQData {
  static constexpr int32_t kMaxPoints = 30;
  double pitchRatio = 0;
  std::vector<double> J;
  std::vector<double> KT;
  std::vector<double> KQ;
  std::vector<double> KTN;  // empty, or one per point

  int32_t PointCount() const { return static_cast<int32_t>(J.size()); }
  bool Usable() const { return J.size() >= 2 && KT.size() == J.size() && KQ.size() == J.size(); }
  bool operator==(const KTKQData&) const = default;
};

inline constexpr const char* kKTKQDataBlock = "KTKQData";

// Writes the block under the document's root when `data` holds points, and
// removes a block the document had otherwise. 1, or 0 after an error.
int32_t WriteKTKQDataBlock(clsMVFileJSON& file, const clsMVPropeller& propeller, const KTKQData& data);
// Reads the block when the document has it (into the propeller's
// description, blade count and area ratio and into `data`); a document
// without it changes nothing and reports nothing. 1, or 0 after an error.
int32_t ReadKTKQDataBlock(clsMVFileJSON& file, clsMVPropeller& propeller, KTKQData& data);

}  // namespace varnel
