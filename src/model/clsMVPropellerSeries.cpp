#include "model/clsMVPropellerSeries.h"

#include <limits>

#include "core/VbError.h"
#include "model/PropellerInputRanges.h"
#include "dataobjects/DataBlock.h"

namespace varnel {

using S = clsMVPropellerSeries;

namespace {

using Texts = std::vector<std::string>;

const Texts& SeriesLabels() {
  static const Texts labels{"B Series",      "Gawn AEW",  "Gawn KCA",  "Kaplan 19A",
                            "Kaplan 19A KC", "Kaplan 33", "Kaplan 37", "Kaplan 37 KC",
                            "SP Series",     "Cycloidal", "Kaplan Cylinder"};
  return labels;
}
const Texts& SeriesFileValues() {
  static const Texts values{"BSeries",    "GawnAEW",  "GawnKCA",  "Kaplan19A",
                            "Kaplan19AKC", "Kaplan33", "Kaplan37", "Kaplan37KC",
                            "SPSeries",   "Cycloidal", "KaplanCylinder"};
  return values;
}
const Texts& ScaleCorrectionLabels() {
  static const Texts labels{"None", "B Series", "Equiv profile", "Part ITTC", "Full ITTC"};
  return labels;
}
const Texts& ScaleCorrectionFileValues() {
  static const Texts values{"NoCorrection", "BSeries", "EquivProfile", "PartITTC", "FullITTC"};
  return values;
}
const Texts& OffOn() {
  static const Texts values{"Off", "On"};
  return values;
}
const Texts& KTKQCorrectionValues() {
  static const Texts values{"Standard", "Custom"};
  return values;
}
const Texts& RudderLocationFileValues() {
  static const Texts values{"BehindPropeller", "NoneOrFreeStream"};
  return values;
}

}  // namespace

const EnumItem<S> S::kSeries{.field = &S::series_,
                             .key = "Series",
                             .labels = &SeriesLabels(),
                             .fileValues = &SeriesFileValues(),
                             .caption = "Propeller series:",
                             .indents = 2};
const EnumItem<S> S::kCavBreakdownEnabled{.field = &S::cavBreakdownEnabled_,
                                          .key = "CavBreakdownEnabled",
                                          .labels = &OffOn(),
                                          .fileValues = &OffOn(),
                                          .caption = "Cav breakdown:",
                                          .indents = 2};
const EnumItem<S> S::kScaleCorrection{.field = &S::scaleCorrection_,
                                      .key = "ScaleCorrection",
                                      .labels = &ScaleCorrectionLabels(),
                                      .fileValues = &ScaleCorrectionFileValues(),
                                      .caption = "Scale correction:",
                                      .indents = 2};
const EnumItem<S> S::kKTKQCorrection{.field = &S::ktkqCorrection_,
                                     .key = "KTKQCorrection",
                                     .labels = &KTKQCorrectionValues(),
                                     .fileValues = &KTKQCorrectionValues(),
                                     .caption = "KTKQ corrections:"};
const EnumItem<S> S::kObliqueAngleCorrEnabled{.field = &S::obliqueAngleCorrEnabled_,
                                              .key = "ObliqueAngleCorrEnabled",
                                              .labels = &OffOn(),
                                              .fileValues = &OffOn(),
                                              .caption = "Oblique angle corr:"};
// A correction of the series' coefficients; 0 or less stands for none (1).
// Its range is that of model/PropellerInputRanges.h.
constexpr double kNoLowerBound = -std::numeric_limits<double>::infinity();
const NumberItem<S> S::kKTMultiplier{.field = &S::ktMultiplier_,
                                     .key = "KTMultiplier",
                                     .check = Check::Range,
                                     .errorText = "KT multiplier",
                                     .caption = "KT multiplier:",
                                     .indents = 2,
                                     .format = "0.000",
                                     .minValue = kNoLowerBound,
                                     .maxValue = kLargestCoefficientMultiplier};
const NumberItem<S> S::kKQMultiplier{.field = &S::kqMultiplier_,
                                     .key = "KQMultiplier",
                                     .check = Check::Range,
                                     .errorText = "KQ multiplier",
                                     .caption = "KQ multiplier:",
                                     .indents = 2,
                                     .format = "0.000",
                                     .minValue = kNoLowerBound,
                                     .maxValue = kLargestCoefficientMultiplier};
const NumberItem<S> S::kNozzleLengthDiameterRatio{.field = &S::nozzleLengthDiameterRatio_,
                                                  .key = "NozzleLengthDiameterRatio",
                                                  .caption = "Nozzle L/D:",
                                                  .indents = 2,
                                                  .format = "0.00"};

void S::SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                         std::shared_ptr<clsMVWaterProperties> waterProperties,
                         std::shared_ptr<clsMVPropeller> propeller) {
  SetUnits(std::move(units));
  water_ = std::move(waterProperties);
  propeller_ = std::move(propeller);
}

std::shared_ptr<S> S::CopyClass() const {
  if (!propeller_) RaiseError(kErrObjectNotSet, "propeller");
  if (!water_) RaiseError(kErrObjectNotSet, "water properties");
  auto copy = std::make_shared<S>(*this);
  copy->SetLinkedClasses(LinkedUnits().CopyClass(), water_->CopyClass(), propeller_->CopyClass());
  copy->ClearErrorStack();
  return copy;
}

std::vector<NumberRange> S::NumberRanges() {
  return {RangeOf(kKTMultiplier), RangeOf(kKQMultiplier), RangeOf(kNozzleLengthDiameterRatio)};
}

int32_t S::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, "PropellerSeries", [&](BlockReader& block) {
    int16_t schemaVersion = 0;
    block.ReadInteger(schemaVersion, "SchemaVersion", false);
    block.Read(*this, kSeries);
    block.Read(*this, kScaleCorrection);
    block.Read(*this, kCavBreakdownEnabled);
    block.Read(*this, kObliqueAngleCorrEnabled);
    block.Read(*this, kKTMultiplier);
    block.Read(*this, kKQMultiplier);
    block.Read(*this, kKTKQCorrection);
    block.ReadIndex(crpRudderLocation_, "CRPRudderLocation", RudderLocationFileValues());
    if (schemaVersion >= 1) block.Read(*this, kNozzleLengthDiameterRatio);
    // Multipliers and the nozzle length need a positive value.
    block.Step([&] {
      if (!(ktMultiplier_ > 0)) ktMultiplier_ = 1.0;
      if (!(kqMultiplier_ > 0)) kqMultiplier_ = 1.0;
      if (!(nozzleLengthDiameterRatio_ > 0)) nozzleLengthDiameterRatio_ = 0.5;
    });
  });
}

int32_t S::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, "PropellerSeries", [&](BlockWriter& block) {
    block.Integer("SchemaVersion", 1);
    block.Write(*this, kSeries);
    block.Write(*this, kScaleCorrection);
    block.Write(*this, kCavBreakdownEnabled);
    block.Write(*this, kObliqueAngleCorrEnabled);
    block.Write(*this, kKTMultiplier);
    block.Write(*this, kKQMultiplier);
    block.Write(*this, kKTKQCorrection);
    block.Index("CRPRudderLocation", crpRudderLocation_, RudderLocationFileValues());
    block.Write(*this, kNozzleLengthDiameterRatio);
  });
}

}  // namespace varnel
