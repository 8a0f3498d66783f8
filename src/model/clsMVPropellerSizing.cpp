#include "model/clsMVPropellerSizing.h"

#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"

namespace varnel {

using Z = clsMVPropellerSizing;

namespace {

using Texts = std::vector<std::string>;

const Texts& IdentityLabels() {
  static const Texts labels{"No sizing", "By power", "By thrust", "By total drag"};
  return labels;
}
const Texts& IdentityFileValues() {
  static const Texts values{"NoSizing", "ByPower", "ByThrust", "ByTotalDrag"};
  return values;
}
const Texts& SolutionValues() {
  static const Texts values{"Keep", "Size"};
  return values;
}

EnumItem<Z> SolutionItem(int32_t Z::*field, std::string_view key) {
  return {.field = field, .key = key, .labels = &SolutionValues(), .fileValues = &SolutionValues()};
}

NumberItem<Z> DesignPoint(double Z::*field, std::string_view key, std::string_view errorText) {
  return {.field = field,
          .key = key,
          .check = Check::Positive,
          .errorText = errorText,
          .caption = "Design point:",
          .indents = 2,
          .format = "0.000"};
}

}  // namespace

const EnumItem<Z> Z::kPropellerSizingIdentity{.field = &Z::propellerSizingIdentity_,
                                              .key = "PropellerSizingIdentity",
                                              .labels = &IdentityLabels(),
                                              .fileValues = &IdentityFileValues(),
                                              .caption = "Propeller sizing:",
                                              .indents = 2};
const EnumItem<Z> Z::kGearRatioSolution = SolutionItem(&Z::gearRatioSolution_, "GearRatioSolution");
const EnumItem<Z> Z::kExpAreaRatioSolution =
    SolutionItem(&Z::expAreaRatioSolution_, "ExpAreaRatioSolution");
const EnumItem<Z> Z::kDiameterSolution = SolutionItem(&Z::diameterSolution_, "DiameterSolution");
const EnumItem<Z> Z::kPitchMeanSolution = SolutionItem(&Z::pitchMeanSolution_, "PitchMeanSolution");

const NumberItem<Z> Z::kReferenceThrustPerPropeller{.field = &Z::referenceThrustPerPropeller_,
                                                    .key = "ReferenceThrustPerPropeller",
                                                    .dim = Dim::Force,
                                                    .check = Check::Positive,
                                                    .errorText = "Reference thrust per propeller",
                                                    .caption = "Reference thrust:"};
const NumberItem<Z> Z::kReferencePowerBrakePerPropeller{
    .field = &Z::referencePowerBrakePerPropeller_,
    .key = "ReferencePowerBrakePerPropeller",
    .dim = Dim::Power,
    .check = Check::Positive,
    .errorText = "Reference power per propeller",
    .caption = "Reference power:"};
const NumberItem<Z> Z::kReferenceThrustDesignPoint = DesignPoint(
    &Z::referenceThrustDesignPoint_, "ReferenceThrustDesignPoint", "Reference thrust design point");
const NumberItem<Z> Z::kReferencePowerDesignPoint = DesignPoint(
    &Z::referencePowerDesignPoint_, "ReferencePowerDesignPoint", "Reference power design point");
const NumberItem<Z> Z::kReferenceEngineRPM{.field = &Z::referenceEngineRPM_,
                                           .key = "ReferenceEngineRPM",
                                           .check = Check::Positive,
                                           .errorText = "Reference engine RPM",
                                           .caption = "Reference RPM:",
                                           .format = "0.0"};
const NumberItem<Z> Z::kReferenceEngineRPMDesignPoint =
    DesignPoint(&Z::referenceEngineRPMDesignPoint_, "ReferenceEngineRPMDesignPoint",
                "Reference engine RPM design point");

std::string Z::GearRatioSolutionLabelFormatted(int32_t intIndex) const {
  return EncloseInBrackets(GearRatioSolutionLabel(intIndex));
}
std::string Z::ExpAreaRatioSolutionLabelFormatted(int32_t intIndex) const {
  return EncloseInBrackets(ExpAreaRatioSolutionLabel(intIndex));
}
std::string Z::DiameterSolutionLabelFormatted(int32_t intIndex) const {
  return EncloseInBrackets(DiameterSolutionLabel(intIndex));
}
std::string Z::PitchMeanSolutionLabelFormatted(int32_t intIndex) const {
  return EncloseInBrackets(PitchMeanSolutionLabel(intIndex));
}

std::shared_ptr<Z> Z::CopyClass() const {
  auto copy = std::make_shared<Z>(*this);
  copy->SetUnits(LinkedUnits().CopyClass());
  copy->ClearErrorStack();
  return copy;
}

void Z::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  ConvertItem(*this, kReferenceThrustPerPropeller, unitsFrom);
  ConvertItem(*this, kReferencePowerBrakePerPropeller, unitsFrom);
}

const std::vector<Z::BlockItem>& Z::BlockItems() {
  static const std::vector<BlockItem> items{
      &kPropellerSizingIdentity,
      &kGearRatioSolution,
      &kExpAreaRatioSolution,
      &kDiameterSolution,
      &kPitchMeanSolution,
      &kReferenceThrustPerPropeller,
      &kReferencePowerBrakePerPropeller,
      &kReferenceThrustDesignPoint,
      &kReferencePowerDesignPoint,
      &kReferenceEngineRPM,
      &kReferenceEngineRPMDesignPoint,
  };
  return items;
}

int32_t Z::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, "PropellerSizing", [&](BlockReader& block) {
    for (const BlockItem& item : BlockItems()) {
      std::visit([&](const auto* descriptor) { block.Read(*this, *descriptor); }, item);
    }
  });
}

int32_t Z::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, "PropellerSizing", [&](BlockWriter& block) {
    for (const BlockItem& item : BlockItems()) {
      std::visit([&](const auto* descriptor) { block.Write(*this, *descriptor); }, item);
    }
  });
}

}  // namespace varnel
