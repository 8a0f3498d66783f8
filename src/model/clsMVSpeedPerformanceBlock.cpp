// The "SpeedPerformance" block: "Count", "DesignSpeedIndex" and one array per
// stored result, element i belonging to speed point i. Numbers are written
// rounded to 6 significant digits, check codes as their value strings. The
// ship object file carries the reduced block, whose arrays end after
// "RelRotEfficiency".
#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>

#include "core/VbError.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

namespace {

constexpr std::string_view kBlockName = "SpeedPerformance";
constexpr int16_t kWrittenDigits = 6;

// A number array, or a whole-number array (check strings when the item has
// file values, plain numbers when it has none).
using BlockKey = std::variant<const ResultItem*, const CodeItem*>;
using S = clsMVSpeedPerformance;

// The arrays of the block, in written order; SigmaN, Sigma07R and
// ParameterTest are not stored.
const BlockKey kBlockKeys[] = {
    // the reduced block
    &S::kSpeed,
    &S::kCoefReynoldsLength,
    &S::kCoefFroudeVolume,
    &S::kCoefFroudeLength,
    &S::kCoefDragBareHullFriction,
    &S::kCoefDragBareHullViscous,
    &S::kCoefDragBareHullResiduary,
    &S::kCoefDragBareHullRoughness,
    &S::kCoefDragBareHullCorrAllowance,
    &S::kCoefDragBareHull,
    &S::kDragBareHull,
    &S::kDynamicTrimDeg,
    &S::kDynamicZGravityBelowWL,
    &S::kWakeFraction,
    &S::kThrustDeduction,
    &S::kRelRotEfficiency,
    // the rest of the full block
    &S::kCoefFroudeChineBeam,
    &S::kCoefFroudeChineLength,
    &S::kCoefDragBareHullWavemakingTransverse,
    &S::kCoefDragBareHullWavemakingDivergent,
    &S::kCoefPlaningHumpSpeedMultiplier,
    &S::kDragBareHullResiduary,
    &S::kDragBareHullIndividual,
    &S::kDragAppendages,
    &S::kDragWind,
    &S::kDragEquilibriumPlaning,
    &S::kDragSeas,
    &S::kDragChannel,
    &S::kDragMargin,
    &S::kDragTotal,
    &S::kCoefDragBareHullResiduaryTelfer,
    &S::kCoefDragBareHullTelfer,
    &S::kCoefDragBareHullWeightRatio,
    &S::kDragBareHullSpeedCheck,
    &S::kHullPropulsorInteractionSpeedCheck,
    &S::kPropulsorEfficiency,
    &S::kQuasiPropulsiveEfficiency,
    &S::kOverallPropulsiveEfficiency,
    &S::kPowerEffectiveBareHull,
    &S::kPowerEffectiveTotal,
    &S::kPowerBrakePerProp,
    &S::kPowerShaftPerProp,
    &S::kPowerDeliveredPerProp,
    &S::kPowerBrakeTotal,
    &S::kPowerShaftTotal,
    &S::kFuelRatePerEngine,
    &S::kTransportFactor,
    &S::kPercentEngineLoadFactor,
    &S::kEffectiveChineBeam,
    &S::kEffectiveAngleDeadriseDeg,
    &S::kPlaningDynamicStability,
    &S::kLengthWettedKeel,
    &S::kLengthWettedMean,
    &S::kPressureAverageBottom,
    &S::kCoefPlaningLift,
    &S::kCoefPlaningLkeelLpRatio,
    &S::kCoefPropulsorReynolds,
    &S::kCoefPropulsorJ,
    &S::kCoefPropulsorKT,
    &S::kCoefPropulsorKQ,
    &S::kCoefPropulsorKTN,
    &S::kCoefPropulsorKTJ2,
    &S::kCoefPropulsorKQJ3,
    &S::kCoefPropulsorCTH,
    &S::kCoefPropulsorCP,
    &S::kEngineRPM,
    &S::kPropulsorRPM,
    &S::kCPMeanPitch,
    &S::kPropulsorThrust,
    &S::kTotalDeliveredThrust,
    &S::kTotalNetTowpull,
    &S::kPropulsorTorque,
    &S::kSigmaV,
    &S::kMinPitchFaceCav,
    &S::kTipSpeed,
    &S::kMeanBladePressure,
    &S::kRecommendedEAR,
    &S::kPercentCavAverage,
    &S::kPercentCavPeak,
    &S::kPropellerBreakdownCheck,
    &S::kNozzleBreakdownCheck,
    &S::kAccelDistance,
    &S::kAccelGravities,
    &S::kAccelTimeSecs,
    &S::kTipSpeedCheck,
    &S::kPercentCavAverageCheck,
    &S::kRecommendedEARCheck,
    &S::kMeanBladePressureCheck,
    &S::kMinPitchFaceCavCheck,
    &S::kCoefDragBareHullResiduaryAlignmentMultiplier,
    &S::kWakeFractionAlignmentMultiplier,
    &S::kThrustDeductionAlignmentMultiplier,
    &S::kRelRotEfficiencyAlignmentMultiplier,
};
constexpr size_t kReducedKeyCount = 16;

std::span<const BlockKey> KeysOf(int32_t mode) {
  std::span<const BlockKey> keys(kBlockKeys);
  return mode == 0 ? keys : keys.first(kReducedKeyCount);
}

double Rounded(double value) {
  std::string scratch;
  return SetSignificantDigits(value, kWrittenDigits, scratch);
}

void WriteArray(BlockWriter& block, const BlockKey& key,
                std::span<const SpeedPerformanceRecord> records) {
  clsMVFileJSON& file = block.File();
  if (const auto* const* number = std::get_if<const ResultItem*>(&key)) {
    std::vector<double> values;
    for (const auto& record : records) values.push_back(Rounded(record.*(*number)->field));
    file.SetFloatArrayToBlockTag(block.Block(), (*number)->key, values, true);
    return;
  }
  const CodeItem& item = *std::get<const CodeItem*>(key);
  if (!item.fileValues) {  // a whole number, written as a number
    std::vector<double> values;
    for (const auto& record : records) values.push_back(Rounded(record.*item.field));
    file.SetFloatArrayToBlockTag(block.Block(), item.key, values, true);
    return;
  }
  std::vector<int16_t> codes;
  for (const auto& record : records) codes.push_back(CheckedInt16(int64_t{record.*item.field}));
  // A code outside the list raises the subscript-out-of-range error.
  file.SetIndexArrayToBlockTag(block.Block(), item.key, codes, *item.fileValues, true);
}

// Fills the field from the array's elements; more elements than records are
// ignored, records beyond the elements keep their values. A number in a unit
// (`units` are the table's) that the base unit cannot hold reads as 0.
void ReadArray(BlockReader& block, const BlockKey& key, std::span<SpeedPerformanceRecord> records,
               const clsMVUnits* units) {
  clsMVFileJSON& file = block.File();
  const auto used = [&](int16_t found) {
    return std::min(static_cast<size_t>(std::max<int16_t>(found, 0)), records.size());
  };
  if (const auto* const* number = std::get_if<const ResultItem*>(&key)) {
    std::vector<double> values;
    const size_t n = used(
        block.ConvertibleFloatArray(block.Block(), (*number)->key, (*number)->dim, units, values, -1));
    for (size_t i = 0; i < n; ++i) records[i].*(*number)->field = values[i];
    return;
  }
  const CodeItem& item = *std::get<const CodeItem*>(key);
  if (!item.fileValues) {  // nearest whole number, halves to even
    std::vector<double> values;
    const size_t n = used(file.GetFloatArrayFromBlockTag(block.Block(), item.key, values, -1));
    for (size_t i = 0; i < n; ++i) records[i].*item.field = CheckedInt32(values[i]);
    return;
  }
  std::vector<int16_t> codes;
  const size_t n =
      used(file.GetIndexArrayFromBlockTag(block.Block(), item.key, *item.fileValues, codes, -1));
  for (size_t i = 0; i < n; ++i) records[i].*item.field = codes[i];
}

// The number of elements of the block's "Speed" list (0 without one), at
// most as many as a table holds.
int16_t SpeedsListed(clsMVHashTable& block) {
  const JsonList* speeds = block.Item(S::kSpeed.key).ListIf();
  if (!speeds) return 0;
  return static_cast<int16_t>(std::min<size_t>(speeds->size(), INT16_MAX));
}

}  // namespace

void clsMVSpeedPerformance::ReadCountAndDesignSpeed(BlockReader& block) {
  // Each key is a step of its own: a value that cannot be read leaves the
  // other one and the speeds to be read.
  std::optional<int16_t> count = block.ReadableCount("Count");
  // An unreadable count: as many speeds as the file lists.
  if (!count) block.Step([&] { count = SpeedsListed(block.Block()); });
  int16_t design = designSpeedIndex_;
  block.ReadInteger(design, "DesignSpeedIndex");
  if (!count) return;
  block.Step([&] {
    // A count below 1 leaves the records' storage alone (nothing reaches it).
    if (*count >= 1) ResizeRecords(*count);
    count_ = *count;
    LetDesignSpeedIndex(design);
  });
}

int32_t clsMVSpeedPerformance::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent,
                                             int32_t mode) {
  return ReadBlock(file, std::move(parent), kBlockName, [&](BlockReader& block) {
    ReadCountAndDesignSpeed(block);
    if (count_ < 1) return;
    const std::span<SpeedPerformanceRecord> records(records_.data(), static_cast<size_t>(count_));
    for (const BlockKey& key : KeysOf(mode)) {
      block.Step([&] { ReadArray(block, key, records, Units().get()); });
    }
  });
}

int32_t clsMVSpeedPerformance::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent,
                                              int32_t mode) const {
  return WriteBlock(
      file, std::move(parent), kBlockName,
      [&](BlockWriter& block) {
        block.Integer("Count", count_);
        // The rule the table and the reader keep: a list of speeds always has
        // a design speed, so that the file opens with the index it holds.
        block.Integer("DesignSpeedIndex", DesignSpeedIndexWithin(designSpeedIndex_, count_));
        // Without records the arrays a merged block already holds stay as they are.
        if (count_ < 1) return;
        const std::span<const SpeedPerformanceRecord> records(records_.data(),
                                                              static_cast<size_t>(count_));
        for (const BlockKey& key : KeysOf(mode)) {
          block.Step([&] { WriteArray(block, key, records); });
        }
      },
      kWrittenDigits);
}

}  // namespace varnel
