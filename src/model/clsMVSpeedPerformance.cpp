#include "model/clsMVSpeedPerformance.h"

#include <algorithm>
#include <utility>

#include "core/VbError.h"

namespace varnel {

namespace {

using Field = double SpeedPerformanceRecord::*;

// The results a bare-hull prediction starts afresh.
constexpr Field kBareHullFields[] = {
    &SpeedPerformanceRecord::CoefDragBareHullViscous,
    &SpeedPerformanceRecord::CoefDragBareHullResiduary,
    &SpeedPerformanceRecord::CoefDragBareHullRoughness,
    &SpeedPerformanceRecord::CoefDragBareHull,
    &SpeedPerformanceRecord::CoefDragBareHullWavemakingTransverse,
    &SpeedPerformanceRecord::CoefDragBareHullWavemakingDivergent,
    &SpeedPerformanceRecord::CoefDragBareHullResiduaryTelfer,
    &SpeedPerformanceRecord::CoefDragBareHullTelfer,
    &SpeedPerformanceRecord::CoefDragBareHullWeightRatio,
    &SpeedPerformanceRecord::DragBareHullResiduary,
    &SpeedPerformanceRecord::DragBareHullIndividual,
    &SpeedPerformanceRecord::DragBareHull,
    &SpeedPerformanceRecord::DynamicTrimDeg,
    &SpeedPerformanceRecord::DynamicZGravityBelowWL,
    &SpeedPerformanceRecord::LengthWettedKeel,
    &SpeedPerformanceRecord::LengthWettedMean,
    &SpeedPerformanceRecord::CoefPlaningHumpSpeedMultiplier,
    &SpeedPerformanceRecord::CoefDragBareHullResiduaryAlignmentMultiplier,
    &SpeedPerformanceRecord::WakeFractionAlignmentMultiplier,
    &SpeedPerformanceRecord::ThrustDeductionAlignmentMultiplier,
    &SpeedPerformanceRecord::RelRotEfficiencyAlignmentMultiplier,
};

constexpr Field kEngineFields[] = {
    &SpeedPerformanceRecord::FuelRatePerEngine,
    &SpeedPerformanceRecord::PercentEngineLoadFactor,
};

}  // namespace

const SpeedPerformanceRecord& clsMVSpeedPerformance::RecordAt(int16_t intSpeedIndex) const {
  const int32_t index = intSpeedIndex == -1 ? speedIndex_ : intSpeedIndex;
  // The stored count is the bound: storage may hold records a file read left
  // behind with a count below 1.
  if (index < 0 || index >= count_ || static_cast<size_t>(index) >= records_.size()) {
    RaiseError(kErrSubscriptOutOfRange, "clsMVSpeedPerformance");
  }
  return records_[static_cast<size_t>(index)];
}

SpeedPerformanceRecord& clsMVSpeedPerformance::RecordAt(int16_t intSpeedIndex) {
  return const_cast<SpeedPerformanceRecord&>(std::as_const(*this).RecordAt(intSpeedIndex));
}

void clsMVSpeedPerformance::ResizeRecords(int16_t intCount) {
  // Only the records below the stored count are live; any beyond it (left by
  // a file read with a count below 1) start afresh.
  const size_t live = std::min(records_.size(), static_cast<size_t>(std::max<int16_t>(count_, 0)));
  records_.resize(live);
  records_.resize(static_cast<size_t>(intCount));
}

int16_t clsMVSpeedPerformance::DesignSpeedIndexWithin(int16_t index, int16_t count) {
  if (count < 1) return -1;
  if (index >= count) return static_cast<int16_t>(count - 1);
  if (index < 0) return 0;
  return index;
}

void clsMVSpeedPerformance::LetDesignSpeedIndex(int16_t intIndex) {
  designSpeedIndex_ = DesignSpeedIndexWithin(intIndex, count_);
}

void clsMVSpeedPerformance::LetCount(int16_t intCount) {
  if (intCount >= 1) {
    ResizeRecords(intCount);
  } else {
    records_.clear();
    records_.shrink_to_fit();
  }
  count_ = intCount;
  LetDesignSpeedIndex(designSpeedIndex_);
}

void clsMVSpeedPerformance::SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                                             std::shared_ptr<clsMVWaterProperties> waterProperties) {
  SetUnits(std::move(units));
  water_ = std::move(waterProperties);
}

std::shared_ptr<clsMVSpeedPerformance> clsMVSpeedPerformance::CopyClass() const {
  if (!Units() || !water_) RaiseError(kErrObjectNotSet, "clsMVSpeedPerformance");
  auto copy = std::make_shared<clsMVSpeedPerformance>();
  copy->SetLinkedClasses(Units()->CopyClass(), water_->CopyClass());
  copy->LetCount(count_);
  copy->speedIndex_ = speedIndex_;
  copy->designSpeedIndex_ = designSpeedIndex_;
  if (count_ >= 1) {
    std::copy_n(records_.begin(), count_, copy->records_.begin());
  }
  return copy;
}

std::string clsMVSpeedPerformance::ParameterTest(int16_t intSpeedIndex) const {
  return RecordAt(intSpeedIndex).ParameterTest;
}

void clsMVSpeedPerformance::LetParameterTest(std::string strValue, int16_t intSpeedIndex) {
  RecordAt(intSpeedIndex).ParameterTest = std::move(strValue);
}

void clsMVSpeedPerformance::ZeroBareHullPropertiesArrays() {
  for (int16_t i = 0; i < count_; ++i) {
    for (const Field field : kBareHullFields) RecordAt(i).*field = 0;
  }
}

void clsMVSpeedPerformance::ZeroEnginePropertiesArrays() {
  for (int16_t i = 0; i < count_; ++i) {
    for (const Field field : kEngineFields) RecordAt(i).*field = 0;
  }
}

void clsMVSpeedPerformance::ClearErrorStack() {
  DataObject::ClearErrorStack();
  if (!water_) RaiseError(kErrObjectNotSet, "clsMVSpeedPerformance");
  water_->ClearErrorStack();
}

void clsMVSpeedPerformance::ConvertAllData(const clsMVUnits& /*unitsTo*/,
                                           const clsMVUnits& unitsFrom) {
  if (count_ < 1) return;
  // Convert a copy and store it only when every conversion succeeded.
  std::vector<SpeedPerformanceRecord> converted(records_.begin(), records_.begin() + count_);
  for (SpeedPerformanceRecord& record : converted) {
    for (const ResultItem* item : NumberItems()) ConvertItem(record, *item, unitsFrom);
  }
  std::move(converted.begin(), converted.end(), records_.begin());
}

}  // namespace varnel
