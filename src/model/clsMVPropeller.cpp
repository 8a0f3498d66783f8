#include "model/clsMVPropeller.h"

#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"
#include "model/PropellerInputRanges.h"

namespace varnel {

using P = clsMVPropeller;

// The ranges are those of model/PropellerInputRanges.h.
const CountItem<P> P::kBladeCount{.field = &P::bladeCount_,
                                  .key = "BladeCount",
                                  .check = Check::Range,
                                  .errorText = "Propeller blade count",
                                  .caption = "Blade count:",
                                  .minValue = kLeastBladeCount,
                                  .maxValue = kLargestBladeCount};
const NumberItem<P> P::kDiameter{.field = &P::diameter_,
                                 .key = "Diameter",
                                 .dim = Dim::PropLength,
                                 .check = Check::Positive,
                                 .errorText = "Propeller diameter",
                                 .caption = "Propeller diameter:"};
const NumberItem<P> P::kPitchMean{.field = &P::pitchMean_,
                                  .key = "PitchMean",
                                  .dim = Dim::PropLength,
                                  .check = Check::Positive,
                                  .errorText = "Propeller mean pitch",
                                  .caption = "Propeller mean pitch:"};
const NumberItem<P> P::kPitchOfRecord{.field = &P::pitchOfRecord_,
                                      .key = "PitchOfRecord",
                                      .dim = Dim::PropLength,
                                      .check = Check::Positive,
                                      .errorText = "Propeller pitch of record"};
const EnumItem<P> P::kPropellerType{.field = &P::propellerType_,
                                    .key = "PropellerType",
                                    .labels = &PropellerTypeLabels(),
                                    .fileValues = &PropellerTypeFileValues(),
                                    .caption = "Propeller type:",
                                    .indents = 2,
                                    .defaultIndex = 0};
const NumberItem<P> P::kHubDiameter{.field = &P::hubDiameter_,
                                    .key = "HubDiameter",
                                    .dim = Dim::PropLength,
                                    .check = Check::Positive,
                                    .errorText = "Propeller hub diameter",
                                    .caption = "Prop hub diameter:"};
// 0 while the sizing is to find it.
const NumberItem<P> P::kExpAreaRatio{.field = &P::expAreaRatio_,
                                     .key = "ExpAreaRatio",
                                     .check = Check::Range,
                                     .errorText = "Expanded area ratio",
                                     .caption = "Expanded area ratio:",
                                     .format = "0.0000",
                                     .minValue = 0,
                                     .maxValue = kLargestAreaRatio};
// Below the surface: a negative immersion leaves no static pressure.
const NumberItem<P> P::kHubImmersion{.field = &P::hubImmersion_,
                                     .key = "HubImmersion",
                                     .dim = Dim::PropLength,
                                     .check = Check::NonNegative,
                                     .errorText = "Hub immersion",
                                     .caption = "Hub immersion:"};
const NumberItem<P> P::kTCRatio07R{.field = &P::tcRatio07R_,
                                   .key = "TCRatio07R",
                                   .check = Check::Range,
                                   .errorText = "Blade T/C at 0.7R",
                                   .caption = "Blade T/C [0.7R]:",
                                   .indents = 2,
                                   .format = "0.00#",
                                   .minValue = 0,
                                   .maxValue = 0.5};
const NumberItem<P> P::kChord07R{.field = &P::chord07R_,
                                 .key = "Chord07R",
                                 .dim = Dim::PropLength,
                                 .check = Check::Positive,
                                 .errorText = "Chord 0.7R",
                                 .caption = "Chord 07R:"};
const NumberItem<P> P::kBladeRoughnessMM{.field = &P::bladeRoughnessMM_,
                                         .key = "BladeRoughnessMM",
                                         .check = Check::NonNegative,
                                         .errorText = "Blade roughness",
                                         .caption = "Roughness:",
                                         .indents = 2,
                                         .format = "0.00"};
const NumberItem<P> P::kCupDrop{.field = &P::cupDrop_,
                                .key = "CupDrop",
                                .dim = Dim::PropLength,
                                .check = Check::NonNegative,
                                .errorText = "Propeller cup",
                                .caption = "Propeller cup:"};
const NumberItem<P> P::kBladeThicknessFraction{.field = &P::bladeThicknessFraction_,
                                               .key = "BladeThicknessFraction"};
const NumberItem<P> P::kMeanWidthRatio{.field = &P::meanWidthRatio_, .key = "MeanWidthRatio"};
const NumberItem<P> P::kRakeAngleDeg{
    .field = &P::rakeAngleDeg_, .key = "RakeAngleDeg", .format = "0.000"};
const NumberItem<P> P::kSkewAngleTotalDeg{
    .field = &P::skewAngleTotalDeg_, .key = "SkewAngleTotalDeg", .format = "0.00"};
const NumberItem<P> P::kSkewAngleMaxDeg{.field = &P::skewAngleMaxDeg_, .key = "SkewAngleMaxDeg"};
const NumberItem<P> P::kSkewAngleMinDeg{.field = &P::skewAngleMinDeg_, .key = "SkewAngleMinDeg"};
const NumberItem<P> P::kSkewAngleMinRadialPos{.field = &P::skewAngleMinRadialPos_,
                                              .key = "SkewAngleMinRadialPos"};
const NumberItem<P> P::kMaterialDensity{.field = &P::materialDensity_,
                                        .key = "MaterialDensity",
                                        .dim = Dim::Density,
                                        .check = Check::Positive,
                                        .errorText = "Material density"};
const NumberItem<P> P::kMaterialYieldStrength{.field = &P::materialYieldStrength_,
                                              .key = "MaterialYieldStrength",
                                              .dim = Dim::Pressure,
                                              .check = Check::Positive,
                                              .errorText = "Material yield strength"};

const std::vector<std::string>& P::PropellerTypeLabels() {
  static const std::vector<std::string> labels{"FPP", "CPP", "CRP (Simple)"};
  return labels;
}

const std::vector<std::string>& P::PropellerTypeFileValues() {
  static const std::vector<std::string> values{"FPP", "CPP", "CRPSimple"};
  return values;
}

std::shared_ptr<P> P::CopyClass() const {
  auto copy = std::make_shared<P>(*this);
  copy->SetUnits(LinkedUnits().CopyClass());
  copy->ClearErrorStack();
  return copy;
}

void P::ClearAllData() {
  description_.clear();
  importFilePath_.clear();
  bladeCount_ = 2;
  diameter_ = 0;
  pitchMean_ = 0;
  expAreaRatio_ = 0;
  hubImmersion_ = 0;
}

double P::HubDiameterRatio() const {
  double ratio = 0;
  if (diameter_ > 0 && hubDiameter_ > 0) {
    std::string pattern;
    ratio = SetSignificantDigits(hubDiameter_ / diameter_, 16, pattern);
  }
  if (!(ratio > 0 && ratio <= 1)) LetErrors(HubDiameterRatioSymbol());
  return ratio;
}

void P::LetHubDiameterRatio(double dblValue) {
  hubDiameter_ = (diameter_ > 0 && dblValue > 0) ? dblValue * diameter_ : 0;
}

std::string P::HubDiameterRatioFormatted() const {
  return FormatValue(HubDiameterRatio(), Dim::None, "0.00####");
}

const std::vector<P::BlockItem>& P::BlockItems() {
  static const std::vector<BlockItem> items{
      // the ship object file's items
      &kBladeCount,
      &kExpAreaRatio,
      &kDiameter,
      &kPitchMean,
      &kHubImmersion,
      &kChord07R,
      // the rest of the project file's block
      &kPitchOfRecord,
      &kHubDiameter,
      &kTCRatio07R,
      &kBladeRoughnessMM,
      &kCupDrop,
      &kBladeThicknessFraction,
      &kMeanWidthRatio,
      &kRakeAngleDeg,
      &kSkewAngleTotalDeg,
      &kSkewAngleMaxDeg,
      &kSkewAngleMinDeg,
      &kSkewAngleMinRadialPos,
      &kPropellerType,
      &kMaterialDensity,
      &kMaterialYieldStrength,
  };
  return items;
}

std::span<const P::BlockItem> P::BlockItemsOf(int32_t mode) {
  const std::span<const BlockItem> items(BlockItems());
  return mode == kShipObjectBlock ? items.first(kShipObjectItemCount) : items;
}

// The propeller's own units object converts, from the old system's unit to
// the new system's unit of each quantity.
void P::ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom) {
  for (const BlockItem& item : BlockItems()) {
    const auto* number = std::get_if<const NumberItem<P>*>(&item);
    if (!number || (*number)->dim == Dim::None) continue;  // the items with a unit only
    const UnitQuantity quantity = QuantityOf((*number)->dim);
    double& value = this->*(*number)->field;
    value = ConvertDim(LinkedUnits(), (*number)->dim, value, unitsTo.Index(quantity),
                       unitsFrom.Index(quantity));
  }
}

int32_t P::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent, int32_t mode) {
  return ReadBlock(file, parent, "Propeller", [&](BlockReader& block) {
    block.ReadString(description_, "Description");
    block.ReadString(importFilePath_, "ImportFilePath", "FileNamePath");
    for (const BlockItem& item : BlockItemsOf(mode)) {
      std::visit([&](const auto* descriptor) { block.Read(*this, *descriptor); }, item);
    }
    if (mode == kShipObjectBlock) return;
    // Older files give the hub as a ratio of the diameter.
    block.Step([&] {
      if (hubDiameter_ > 0) return;
      const double ratio = block.Float("HubDiameterRatio", false);
      if (ratio > 0 && diameter_ > 0) hubDiameter_ = ratio * diameter_;
    });
  });
}

int32_t P::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent, int32_t mode) {
  return WriteBlock(file, parent, "Propeller", [&](BlockWriter& block) {
    block.String("Description", description_);
    block.String("ImportFilePath", importFilePath_);
    for (const BlockItem& item : BlockItemsOf(mode)) {
      std::visit([&](const auto* descriptor) { block.Write(*this, *descriptor); }, item);
    }
  });
}

}  // namespace varnel
