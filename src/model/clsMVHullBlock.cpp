// The whole-object operations of the hull: its "Hull" file block, the copy
// and the change of unit system.
#include <algorithm>
#include <variant>

#include "dataobjects/DataBlock.h"
#include "model/clsMVHull.h"

namespace varnel {

struct clsMVHull::BlockKeys {
  using Key = std::variant<const Enum*, const Count*, const Number*>;

  // The order in which the writer appends missing keys: every stored item once.
  static const std::vector<Key>& WriteOrder() {
    static const std::vector<Key> keys{
        &kHullConfigType,
        &kHullHydrodynamicDataSet,
        &kChineType,
        &kHullPropulsorType,
        &kDisplacement,
        &kLengthWL,
        &kBeamWLMax,
        &kDraftSubmergedMax,
        &kDemihullSpacing,
        &kWettedSurface,
        &kAreaSectMax,
        &kAreaWaterplane,
        &kXBuoyancyFwdTr,
        &kZBuoyancyBelowWL,
        &kXAreaWaterplaneFwdTr,
        &kBulbAreaSect,
        &kZBulbAreaSectBelowWL,
        &kXBulbNoseFwdTr,
        &kAreaSectAtTr,
        &kBeamWLAtTr,
        &kImmersionDraftAtTr,
        &kAngleHalfEntDeg,
        &kBowShapeFactor,
        &kSternShapeFactor,
        &kLengthProjPlaningBottom,
        &kAreaProjPlaningBottom,
        &kFwdStationXPositionFwdTr,
        &kFwdStationChineBeam,
        &kFwdStationAngleDeadriseDeg,
        &kFwdStationZChineHeightBelowWL,
        &kAftStationXPositionFwdTr,
        &kAftStationChineBeam,
        &kAftStationAngleDeadriseDeg,
        &kAftStationZChineHeightBelowWL,
        &kEffectiveChineWarpDeg,
        &kTransomLiftDeviceCount,
        &kTransomLiftDeviceType,
        &kTransomLiftDeviceChordDepth,
        &kTransomLiftDeviceSpan,
        &kTransomLiftDeviceDeflectionDeg,
        &kPropulsorCountPerHull,
        &kAngleShaftDeg,
        &kPropellerDiameterMax,
        &kLengthOfAftRun,
        &kVolumeOfAftRun,
        &kAreaWaterplaneOfAftRun,
        &kXGravityFwdTr,
        &kZGravityBelowWL,
        &kXPropulsorFwdTr,
        &kZPropulsorBelowWL,
        &kPropellerTunnelEffectiveDiameter,
        &kPropellerTunnelRecessDepth,
        &kRadiusLonglMetacenter,
        &kWLReferenceXPositionFwdTr,
        &kWLReferenceZHeightAboveBL,
        &kWLReferenceTrimDeg,
    };
    return keys;
  }

  // The reader's order, which fixes the order of its missing-key lines: the
  // half entrance angle before the transom immersion, and the centre of
  // gravity and propulsor positions right after the aft station.
  static const std::vector<Key>& ReadOrder() {
    static const std::vector<Key> keys = [] {
      std::vector<Key> order = WriteOrder();
      std::iter_swap(order.begin() + 20, order.begin() + 21);
      std::rotate(order.begin() + 34, order.begin() + 46, order.begin() + 50);
      return order;
    }();
    return keys;
  }
};

int32_t clsMVHull::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, "Hull", [&](BlockReader& block) {
    // Straight into the fields: no conversion, no check.
    for (const auto& key : BlockKeys::ReadOrder()) {
      std::visit([&](const auto* descriptor) { block.Read(*this, *descriptor); }, key);
    }
  });
}

int32_t clsMVHull::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, "Hull", [&](BlockWriter& block) {
    for (const auto& key : BlockKeys::WriteOrder()) {
      std::visit([&](const auto* descriptor) { block.Write(*this, *descriptor); }, key);
    }
  });
}

std::shared_ptr<clsMVHull> clsMVHull::CopyClass() const {
  // Every item and both links; the copy's error stack starts empty.
  std::shared_ptr<clsMVHull> copy(new clsMVHull(*this));
  copy->ClearErrorStack();
  return copy;
}

void clsMVHull::CopyValuesFrom(const clsMVHull& source) {
  if (&source == this) return;
  const std::shared_ptr<clsMVUnits> units = Units();
  const std::shared_ptr<clsMVWaterProperties> water = water_;
  *this = source;
  SetUnits(units);
  water_ = water;
  ClearErrorStack();
}

void clsMVHull::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  for (const auto& key : BlockKeys::WriteOrder()) {
    if (const auto* const* number = std::get_if<const Number*>(&key)) {
      ConvertItem(*this, **number, unitsFrom);
    }
  }
}

}  // namespace varnel
