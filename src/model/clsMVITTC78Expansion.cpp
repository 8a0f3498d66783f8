#include "model/clsMVITTC78Expansion.h"

#include "dataobjects/DataBlock.h"

namespace varnel {

namespace {

constexpr std::string_view kBlockName = "ITTC78";

const std::vector<std::string>& FrictionLineLabels() {
  static const std::vector<std::string> list{"ITTC-57", "Schoenherr", "Hughes",
                                             "Grigson", "Prandtl-Schlichting", "Froude"};
  return list;
}
const std::vector<std::string>& FrictionLineWords() {
  static const std::vector<std::string> list{"ITTC57",  "Schoenherr",         "Hughes",
                                             "Grigson", "PrandtlSchlichting", "Froude"};
  return list;
}
const std::vector<std::string>& RudderLocationLabels() {
  static const std::vector<std::string> list{"Behind propeller", "Free stream"};
  return list;
}
const std::vector<std::string>& RudderLocationWords() {
  static const std::vector<std::string> list{"BehindPropeller", "FreeStream"};
  return list;
}
const std::vector<std::string>& HydrodynamicTypeLabels() {
  static const std::vector<std::string> list{"Undefined", "ITTC-78 (CT)", "Planing"};
  return list;
}
const std::vector<std::string>& HydrodynamicTypeWords() {
  static const std::vector<std::string> list{"Undefined", "ITTC78CT", "Planing"};
  return list;
}

}  // namespace

using E = clsMVITTC78Expansion;

const NumberItem<E> E::kHullFormFactor{.field = &E::hullFormFactor_,
                                       .key = "HullFormFactor",
                                       .check = Check::NonNegative,
                                       .errorText = "Hull form factor",
                                       .caption = "Hull form factor:"};
const EnumItem<E> E::kHullFrictionLine{.field = &E::hullFrictionLine_,
                                       .key = "HullFrictionLine",
                                       .labels = &FrictionLineLabels(),
                                       .fileValues = &FrictionLineWords(),
                                       .caption = "Friction line:"};
const NumberItem<E> E::kCorrelationAllowance{.field = &E::correlationAllowance_,
                                             .key = "CorrelationAllowance",
                                             .check = Check::NonNegative,
                                             .errorText = "Correlation allowance",
                                             .caption = "Corr allowance:"};
const NumberItem<E> E::kHullRoughnessMM{.field = &E::hullRoughnessMM_,
                                        .key = "HullRoughnessMM",
                                        .check = Check::NonNegative,
                                        .errorText = "Hull roughness",
                                        .caption = "Roughness [mm]:",
                                        .indents = 2};
const EnumItem<E> E::kRudderLocation{.field = &E::rudderLocation_,
                                     .key = "RudderLocation",
                                     .labels = &RudderLocationLabels(),
                                     .fileValues = &RudderLocationWords(),
                                     .caption = "Rudder location:"};
const NumberItem<E> E::kModelLengthWL{.field = &E::modelLengthWL_,
                                      .key = "ModelLengthWL",
                                      .dim = Dim::Length,
                                      .check = Check::Positive,
                                      .errorText = "Model length on waterline",
                                      .caption = "Length on WL:"};
const EnumItem<E> E::kHullHydrodynamicType{.field = &E::hullHydrodynamicType_,
                                           .key = "HullHydrodynamicType",
                                           .labels = &HydrodynamicTypeLabels(),
                                           .fileValues = &HydrodynamicTypeWords(),
                                           .caption = "Scope:"};

void clsMVITTC78Expansion::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  ConvertItem(*this, kModelLengthWL, unitsFrom);
}

int32_t clsMVITTC78Expansion::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, kBlockName, [&](BlockReader& block) {
    block.Read(*this, kHullFormFactor);
    block.Read(*this, kHullFrictionLine);
    block.Read(*this, kCorrelationAllowance);
    block.Read(*this, kHullRoughnessMM);
    block.Read(*this, kRudderLocation);
    block.Read(*this, kModelLengthWL);
    block.Read(*this, kHullHydrodynamicType);
  });
}

int32_t clsMVITTC78Expansion::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, kBlockName, [&](BlockWriter& block) {
    block.Write(*this, kHullFormFactor);
    block.Write(*this, kHullFrictionLine);
    block.Write(*this, kCorrelationAllowance);
    block.Write(*this, kHullRoughnessMM);
    block.Write(*this, kRudderLocation);
    block.Write(*this, kModelLengthWL);
    block.Write(*this, kHullHydrodynamicType);
  });
}

}  // namespace varnel
