#include "model/KTKQData.h"

#include <algorithm>

#include "dataobjects/DataBlock.h"
#include "model/clsMVPropeller.h"

namespace varnel {

int32_t WriteKTKQDataBlock(clsMVFileJSON& file, const clsMVPropeller& propeller, const KTKQData& data) {
  const JsonTablePtr root = file.ParsedTable();
  if (data.J.empty()) {
    if (root->Find(kKTKQDataBlock)) root->Remove(kKTKQDataBlock);
    return 1;
  }
  return WriteBlock(file, nullptr, kKTKQDataBlock, [&](BlockWriter& block) {
    block.String("Description", propeller.Description());
    block.Integer("BladeCount", propeller.BladeCount());
    block.Float("PitchRatio", data.pitchRatio);
    block.Float("ExpAreaRatio", propeller.ExpAreaRatio());
    for (const auto& [key, values] : {std::pair<const char*, const std::vector<double>*>{"J", &data.J},
                                      {"KT", &data.KT}, {"KQ", &data.KQ}, {"KTN", &data.KTN}}) {
      const char* k = key;
      const std::vector<double>* v = values;
      block.Step([&] { block.File().SetFloatArrayToBlockTag(block.Block(), k, *v, true); });
    }
  });
}

int32_t ReadKTKQDataBlock(clsMVFileJSON& file, clsMVPropeller& propeller, KTKQData& data) {
  if (!file.ParsedTable()->Find(kKTKQDataBlock)) return 1;
  KTKQData read;
  const int32_t result = ReadBlock(file, nullptr, kKTKQDataBlock, [&](BlockReader& block) {
    block.Step([&] { propeller.LetDescription(block.String("Description")); });
    block.Step([&] { propeller.LetBladeCount(block.Integer("BladeCount")); });
    block.ReadFloat(read.pitchRatio, "PitchRatio");
    block.Step([&] { propeller.LetExpAreaRatio(block.Float("ExpAreaRatio")); });
    for (const auto& [key, values] : {std::pair<const char*, std::vector<double>*>{"J", &read.J},
                                      {"KT", &read.KT}, {"KQ", &read.KQ}, {"KTN", &read.KTN}}) {
      const char* k = key;
      std::vector<double>* v = values;
      block.Step([&] {
        const int16_t count = block.File().GetFloatArrayFromBlockTag(block.Block(), k, *v);
        v->resize(static_cast<size_t>(count > 0 ? count : 0));
      });
    }
  });
  // Lists of other lengths than J's are cut to the points all three give.
  const size_t points = std::min({read.J.size(), read.KT.size(), read.KQ.size(), size_t(KTKQData::kMaxPoints)});
  read.J.resize(points);
  read.KT.resize(points);
  read.KQ.resize(points);
  if (read.KTN.size() != points) read.KTN.clear();
  data = std::move(read);
  return result;
}

}  // namespace varnel
