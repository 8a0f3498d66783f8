// The item table of the appendage data: file key, unit quantity, read test
// with its error text, caption and display format of every stored item, in
// the order of the file block.
#include <limits>

#include "model/clsMVAppendage.h"

namespace varnel {

namespace {

const std::vector<std::string> kDefinitionLabels{"Percentage", "Simple", "Component"};
const std::vector<std::string> kDefinitionFileValues{"Percentage", "Simple", "Component"};
const std::vector<std::string> kRudderTypeLabels{"Balanced foil", "Balanced plate", "Aft of skeg",
                                                 "Aft of stern"};
const std::vector<std::string> kRudderTypeFileValues{"BalancedFoil", "BalancedPlate", "AftOfSkeg",
                                                     "AftOfStern"};
const std::vector<std::string> kSkegKeelTypeLabels{"Skeg", "Keel"};
const std::vector<std::string> kSkegKeelTypeFileValues{"Skeg", "Keel"};

// A count "below 1" fails; there is no upper bound.
constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

}  // namespace

const std::vector<std::string>& clsMVAppendage::AppendageDefinitionFileValues() {
  return kDefinitionFileValues;
}
const std::vector<std::string>& clsMVAppendage::RudderTypeFileValues() {
  return kRudderTypeFileValues;
}
const std::vector<std::string>& clsMVAppendage::SkegKeelTypeFileValues() {
  return kSkegKeelTypeFileValues;
}

using A = clsMVAppendage;

const A::Enum A::kAppendageDefinition{.field = &A::appendageDefinition_,
                                      .key = "AppendageDefinition",
                                      .labels = &kDefinitionLabels,
                                      .fileValues = &kDefinitionFileValues,
                                      .caption = "Definition:",
                                      .defaultIndex = 2};
const A::Number A::kXAppendageFwdTr{.field = &A::xAppendageFwdTr_,
                                    .key = "XAppendageFwdTr",
                                    .dim = Dim::Length,
                                    .caption = "LCE fwd TR:"};
const A::Number A::kZAppendageBelowWL{.field = &A::zAppendageBelowWL_,
                                      .key = "ZAppendageBelowWL",
                                      .dim = Dim::Length,
                                      .caption = "VCE below WL:"};
const A::Number A::kPercentageHullDrag{.field = &A::percentageHullDrag_,
                                       .key = "PercentageHullDrag",
                                       .check = Check::NonNegative,
                                       .errorText = "Appendage percentage hull drag",
                                       .caption = "Percent of hull drag:",
                                       .format = "0.00"};
const A::Number A::kShaftLength{.field = &A::shaftLength_,
                                .key = "ShaftLength",
                                .dim = Dim::Length,
                                .check = Check::NonNegative,
                                .errorText = "Appendage shaft length",
                                .caption = "Exposed shaft length:"};
const A::Number A::kShaftDiameter{.field = &A::shaftDiameter_,
                                  .key = "ShaftDiameter",
                                  .dim = Dim::Length,
                                  .check = Check::NonNegative,
                                  .errorText = "Appendage shaft diameter",
                                  .caption = "Shaft diameter:",
                                  .indents = 2};
const A::Number A::kShaftWettedSurface{.field = &A::shaftWettedSurface_,
                                       .key = "ShaftWettedSurface",
                                       .dim = Dim::Area,
                                       .check = Check::NonNegative,
                                       .errorText = "Appendage shaft wetted surface",
                                       .caption = "Wetted surface:",
                                       .indents = 2};
const A::Number A::kShaftStrutBossingLength{.field = &A::shaftStrutBossingLength_,
                                            .key = "ShaftStrutBossingLength",
                                            .dim = Dim::Length,
                                            .check = Check::NonNegative,
                                            .errorText = "Appendage shaft strut bossing length",
                                            .caption = "Strut bossing length:"};
const A::Number A::kShaftStrutBossingDiameter{.field = &A::shaftStrutBossingDiameter_,
                                              .key = "ShaftStrutBossingDiameter",
                                              .dim = Dim::Length,
                                              .check = Check::NonNegative,
                                              .errorText = "Appendage shaft strut bossing diameter",
                                              .caption = "Bossing diameter:",
                                              .indents = 2};
const A::Number A::kShaftStrutBossingWettedSurface{
    .field = &A::shaftStrutBossingWettedSurface_,
    .key = "ShaftStrutBossingWettedSurface",
    .dim = Dim::Area,
    .check = Check::NonNegative,
    .errorText = "Appendage shaft strut bossing wetted surface",
    .caption = "Wetted surface:",
    .indents = 2};
const A::Number A::kShaftHullBossingLength{.field = &A::shaftHullBossingLength_,
                                           .key = "ShaftHullBossingLength",
                                           .dim = Dim::Length,
                                           .check = Check::NonNegative,
                                           .errorText = "Appendage shaft hull bossing length",
                                           .caption = "Hull bossing length:"};
const A::Number A::kShaftHullBossingDiameter{.field = &A::shaftHullBossingDiameter_,
                                             .key = "ShaftHullBossingDiameter",
                                             .dim = Dim::Length,
                                             .check = Check::NonNegative,
                                             .errorText = "Appendage shaft hull bossing diameter",
                                             .caption = "Bossing diameter:",
                                             .indents = 2};
const A::Number A::kShaftHullBossingWettedSurface{
    .field = &A::shaftHullBossingWettedSurface_,
    .key = "ShaftHullBossingWettedSurface",
    .dim = Dim::Area,
    .check = Check::NonNegative,
    .errorText = "Appendage shaft hull bossing wetted surface",
    .caption = "Wetted surface:",
    .indents = 2};
const A::Count A::kStrutCount{.field = &A::strutCount_,
                              .key = "StrutCount",
                              .check = Check::Range,
                              .errorText = "Appendage strut count",
                              .caption = "Count:",
                              .minValue = 1,
                              .maxValue = kNoUpperBound};
const A::Number A::kStrutRootChord{.field = &A::strutRootChord_,
                                   .key = "StrutRootChord",
                                   .dim = Dim::Length,
                                   .check = Check::Positive,
                                   .errorText = "Appendage strut root chord",
                                   .caption = "Root chord:"};
const A::Number A::kStrutTipChord{.field = &A::strutTipChord_,
                                  .key = "StrutTipChord",
                                  .dim = Dim::Length,
                                  .check = Check::NonNegative,
                                  .errorText = "Appendage strut tip chord",
                                  .caption = "Tip chord:"};
const A::Number A::kStrutSpan{.field = &A::strutSpan_,
                              .key = "StrutSpan",
                              .dim = Dim::Length,
                              .check = Check::Positive,
                              .errorText = "Appendage strut span",
                              .caption = "Span:"};
const A::Number A::kStrutTCRatio{.field = &A::strutTCRatio_,
                                 .key = "StrutTCRatio",
                                 .check = Check::Positive,
                                 .errorText = "Appendage strut t/c ratio",
                                 .caption = "T/C ratio:",
                                 .format = "0.000"};
const A::Number A::kStrutProjectedArea{.field = &A::strutProjectedArea_,
                                       .key = "StrutProjectedArea",
                                       .dim = Dim::Area,
                                       .check = Check::Positive,
                                       .errorText = "Appendage strut projected area",
                                       .caption = "Projected area:"};
const A::Number A::kStrutWettedSurface{.field = &A::strutWettedSurface_,
                                       .key = "StrutWettedSurface",
                                       .dim = Dim::Area,
                                       .check = Check::Positive,
                                       .errorText = "Appendage strut wetted surface",
                                       .caption = "Wetted surface:"};
const A::Number A::kStrutPalmDepth{.field = &A::strutPalmDepth_,
                                   .key = "StrutPalmDepth",
                                   .dim = Dim::Length,
                                   .check = Check::NonNegative,
                                   .errorText = "Appendage strut palm depth",
                                   .caption = "Exposed palm depth:"};
const A::Number A::kStrutPalmWidth{.field = &A::strutPalmWidth_,
                                   .key = "StrutPalmWidth",
                                   .dim = Dim::Length,
                                   .check = Check::NonNegative,
                                   .errorText = "Appendage strut palm width",
                                   .caption = "Exposed palm width:"};
const A::Count A::kRudderCount{.field = &A::rudderCount_,
                               .key = "RudderCount",
                               .check = Check::Range,
                               .errorText = "Appendage rudder count",
                               .caption = "Count:",
                               .minValue = 1,
                               .maxValue = kNoUpperBound};
const A::Enum A::kRudderType{.field = &A::rudderType_,
                             .key = "RudderType",
                             .labels = &kRudderTypeLabels,
                             .fileValues = &kRudderTypeFileValues,
                             .caption = "Type:"};
const A::Number A::kRudderRootChord{.field = &A::rudderRootChord_,
                                    .key = "RudderRootChord",
                                    .dim = Dim::Length,
                                    .check = Check::Positive,
                                    .errorText = "Appendage rudder root chord",
                                    .caption = "Root chord:"};
const A::Number A::kRudderTipChord{.field = &A::rudderTipChord_,
                                   .key = "RudderTipChord",
                                   .dim = Dim::Length,
                                   .check = Check::NonNegative,
                                   .errorText = "Appendage rudder tip chord",
                                   .caption = "Tip chord:"};
const A::Number A::kRudderSpan{.field = &A::rudderSpan_,
                               .key = "RudderSpan",
                               .dim = Dim::Length,
                               .check = Check::Positive,
                               .errorText = "Appendage rudder span",
                               .caption = "Span:"};
const A::Number A::kRudderTCRatio{.field = &A::rudderTCRatio_,
                                  .key = "RudderTCRatio",
                                  .check = Check::Positive,
                                  .errorText = "Appendage rudder t/c ratio",
                                  .caption = "T/C ratio:",
                                  .format = "0.000"};
const A::Number A::kRudderPlateThickness{.field = &A::rudderPlateThickness_,
                                         .key = "RudderPlateThickness",
                                         .dim = Dim::Length,
                                         .check = Check::Positive,
                                         .errorText = "Appendage rudder plate thickness",
                                         .caption = "Plate thickness:"};
const A::Number A::kRudderLESweepAngleDeg{.field = &A::rudderLESweepAngleDeg_,
                                          .key = "RudderLESweepAngleDeg",
                                          .check = Check::NonNegative,
                                          .errorText = "Appendage rudder LE sweep angle",
                                          .caption = "LE sweep:",
                                          .format = "0.00"};
const A::Number A::kRudderProjectedArea{.field = &A::rudderProjectedArea_,
                                        .key = "RudderProjectedArea",
                                        .dim = Dim::Area,
                                        .check = Check::Positive,
                                        .errorText = "Appendage rudder projected area",
                                        .caption = "Projected area:"};
const A::Number A::kRudderWettedSurface{.field = &A::rudderWettedSurface_,
                                        .key = "RudderWettedSurface",
                                        .dim = Dim::Area,
                                        .check = Check::Positive,
                                        .errorText = "Appendage rudder wetted surface",
                                        .caption = "Wetted surface:"};
const A::Count A::kSkegKeelCount{.field = &A::skegKeelCount_,
                                 .key = "SkegKeelCount",
                                 .check = Check::Range,
                                 .errorText = "Appendage skeg/keel count",
                                 .caption = "Count:",
                                 .minValue = 1,
                                 .maxValue = kNoUpperBound};
const A::Enum A::kSkegKeelType{.field = &A::skegKeelType_,
                               .key = "SkegKeelType",
                               .labels = &kSkegKeelTypeLabels,
                               .fileValues = &kSkegKeelTypeFileValues,
                               .caption = "Type:"};
const A::Number A::kSkegMeanLength{.field = &A::skegMeanLength_,
                                   .key = "SkegMeanLength",
                                   .dim = Dim::Length,
                                   .check = Check::Positive,
                                   .errorText = "Appendage skeg mean length",
                                   .caption = "Mean length:"};
const A::Number A::kSkegMeanWidth{.field = &A::skegMeanWidth_,
                                  .key = "SkegMeanWidth",
                                  .dim = Dim::Length,
                                  .check = Check::Positive,
                                  .errorText = "Appendage skeg mean width",
                                  .caption = "Mean width:"};
const A::Number A::kSkegHeightAft{.field = &A::skegHeightAft_,
                                  .key = "SkegHeightAft",
                                  .dim = Dim::Length,
                                  .check = Check::Positive,
                                  .errorText = "Appendage skeg height aft",
                                  .caption = "Height aft:"};
const A::Number A::kSkegHeightMid{.field = &A::skegHeightMid_,
                                  .key = "SkegHeightMid",
                                  .dim = Dim::Length,
                                  .check = Check::Positive,
                                  .errorText = "Appendage skeg height mid",
                                  .caption = "Height mid:"};
const A::Number A::kSkegHeightFwd{.field = &A::skegHeightFwd_,
                                  .key = "SkegHeightFwd",
                                  .dim = Dim::Length,
                                  .check = Check::Positive,
                                  .errorText = "Appendage skeg height fwd",
                                  .caption = "Height fwd:"};
const A::Number A::kKeelRootChord{.field = &A::keelRootChord_,
                                  .key = "KeelRootChord",
                                  .dim = Dim::Length,
                                  .check = Check::Positive,
                                  .errorText = "Appendage keel root chord",
                                  .caption = "Root chord:"};
const A::Number A::kKeelTipChord{.field = &A::keelTipChord_,
                                 .key = "KeelTipChord",
                                 .dim = Dim::Length,
                                 .check = Check::NonNegative,
                                 .errorText = "Appendage keel tip chord",
                                 .caption = "Tip chord:"};
const A::Number A::kKeelSpan{.field = &A::keelSpan_,
                             .key = "KeelSpan",
                             .dim = Dim::Length,
                             .check = Check::Positive,
                             .errorText = "Appendage keel span",
                             .caption = "Span:"};
const A::Number A::kKeelTCRatio{.field = &A::keelTCRatio_,
                                .key = "KeelTCRatio",
                                .check = Check::Positive,
                                .errorText = "Appendage keel t/c ratio",
                                .caption = "T/C ratio:",
                                .format = "0.000"};
const A::Number A::kKeelLESweepAngleDeg{.field = &A::keelLESweepAngleDeg_,
                                        .key = "KeelLESweepAngleDeg",
                                        .check = Check::NonNegative,
                                        .errorText = "Appendage keel LE sweep angle",
                                        .caption = "LE sweep:",
                                        .format = "0.00"};
const A::Number A::kKeelBulbLength{.field = &A::keelBulbLength_,
                                   .key = "KeelBulbLength",
                                   .dim = Dim::Length,
                                   .check = Check::Positive,
                                   .errorText = "Appendage keel bulb length",
                                   .caption = "Keel bulb length:"};
const A::Number A::kKeelBulbDiameter{.field = &A::keelBulbDiameter_,
                                     .key = "KeelBulbDiameter",
                                     .dim = Dim::Length,
                                     .check = Check::Positive,
                                     .errorText = "Appendage keel bulb diameter",
                                     .caption = "Keel bulb diameter:"};
const A::Number A::kSkegKeelProjectedArea{.field = &A::skegKeelProjectedArea_,
                                          .key = "SkegKeelProjectedArea",
                                          .dim = Dim::Area,
                                          .check = Check::Positive,
                                          .errorText = "Appendage skeg/keel projected area",
                                          .caption = "Projected area:"};
const A::Number A::kSkegKeelWettedSurface{.field = &A::skegKeelWettedSurface_,
                                          .key = "SkegKeelWettedSurface",
                                          .dim = Dim::Area,
                                          .check = Check::Positive,
                                          .errorText = "Appendage skeg/keel wetted surface",
                                          .caption = "Wetted surface:"};
const A::Count A::kStabilizerCount{.field = &A::stabilizerCount_,
                                   .key = "StabilizerCount",
                                   .check = Check::Range,
                                   .errorText = "Appendage stabilizer count",
                                   .caption = "Count:",
                                   .minValue = 1,
                                   .maxValue = kNoUpperBound};
const A::Number A::kStabilizerRootChord{.field = &A::stabilizerRootChord_,
                                        .key = "StabilizerRootChord",
                                        .dim = Dim::Length,
                                        .check = Check::Positive,
                                        .errorText = "Appendage stabilizer root chord",
                                        .caption = "Root chord:"};
const A::Number A::kStabilizerTipChord{.field = &A::stabilizerTipChord_,
                                       .key = "StabilizerTipChord",
                                       .dim = Dim::Length,
                                       .check = Check::NonNegative,
                                       .errorText = "Appendage stabilizer tip chord",
                                       .caption = "Tip chord:"};
const A::Number A::kStabilizerSpan{.field = &A::stabilizerSpan_,
                                   .key = "StabilizerSpan",
                                   .dim = Dim::Length,
                                   .check = Check::Positive,
                                   .errorText = "Appendage stabilizer span",
                                   .caption = "Span:"};
const A::Number A::kStabilizerTCRatio{.field = &A::stabilizerTCRatio_,
                                      .key = "StabilizerTCRatio",
                                      .check = Check::Positive,
                                      .errorText = "Appendage stabilizer t/c ratio",
                                      .caption = "T/C ratio:",
                                      .format = "0.000"};
const A::Number A::kStabilizerLESweepAngleDeg{.field = &A::stabilizerLESweepAngleDeg_,
                                              .key = "StabilizerLESweepAngleDeg",
                                              .check = Check::NonNegative,
                                              .errorText = "Appendage stabilizer LE sweep angle",
                                              .caption = "LE sweep:",
                                              .format = "0.00"};
const A::Number A::kStabilizerProjectedArea{.field = &A::stabilizerProjectedArea_,
                                            .key = "StabilizerProjectedArea",
                                            .dim = Dim::Area,
                                            .check = Check::Positive,
                                            .errorText = "Appendage stabilizer projected area",
                                            .caption = "Projected area:"};
const A::Number A::kStabilizerWettedSurface{.field = &A::stabilizerWettedSurface_,
                                            .key = "StabilizerWettedSurface",
                                            .dim = Dim::Area,
                                            .check = Check::Positive,
                                            .errorText = "Appendage stabilizer wetted surface",
                                            .caption = "Wetted surface:"};
const A::Number A::kStabilizerDynamicMultiplier{
    .field = &A::stabilizerDynamicMultiplier_,
    .key = "StabilizerDynamicMultiplier",
    .check = Check::NonNegative,
    .errorText = "Appendage stabilizer dynamic multiplier",
    .caption = "Dynamic multiplier:",
    .format = "0.00"};
const A::Count A::kBilgeKeelCount{.field = &A::bilgeKeelCount_,
                                  .key = "BilgeKeelCount",
                                  .check = Check::Range,
                                  .errorText = "Appendage bilge keel count",
                                  .caption = "Count:",
                                  .minValue = 1,
                                  .maxValue = kNoUpperBound};
const A::Number A::kBilgeKeelMeanLength{.field = &A::bilgeKeelMeanLength_,
                                        .key = "BilgeKeelMeanLength",
                                        .dim = Dim::Length,
                                        .check = Check::Positive,
                                        .errorText = "Appendage bilge keel mean length",
                                        .caption = "Mean length:"};
const A::Number A::kBilgeKeelMeanBaseWidth{.field = &A::bilgeKeelMeanBaseWidth_,
                                           .key = "BilgeKeelMeanBaseWidth",
                                           .dim = Dim::Length,
                                           .check = Check::Positive,
                                           .errorText = "Appendage bilge keel mean base width",
                                           .caption = "Mean base width:"};
const A::Number A::kBilgeKeelMeanProjection{.field = &A::bilgeKeelMeanProjection_,
                                            .key = "BilgeKeelMeanProjection",
                                            .dim = Dim::Length,
                                            .check = Check::Positive,
                                            .errorText = "Appendage bilge keel mean projection",
                                            .caption = "Mean projection:"};
const A::Number A::kBilgeKeelWettedSurface{.field = &A::bilgeKeelWettedSurface_,
                                           .key = "BilgeKeelWettedSurface",
                                           .dim = Dim::Area,
                                           .check = Check::Positive,
                                           .errorText = "Appendage bilge keel wetted surface",
                                           .caption = "Wetted surface:"};
const A::Count A::kTunnelThrusterCount{.field = &A::tunnelThrusterCount_,
                                       .key = "TunnelThrusterCount",
                                       .check = Check::Range,
                                       .errorText = "Appendage tunnel thruster count",
                                       .caption = "Count:",
                                       .minValue = 1,
                                       .maxValue = kNoUpperBound};
const A::Number A::kTunnelThrusterDiameter{.field = &A::tunnelThrusterDiameter_,
                                           .key = "TunnelThrusterDiameter",
                                           .dim = Dim::Length,
                                           .check = Check::Positive,
                                           .errorText = "Appendage tunnel thruster diameter",
                                           .caption = "Diameter:"};
const A::Count A::kSonarDomeCount{.field = &A::sonarDomeCount_,
                                  .key = "SonarDomeCount",
                                  .check = Check::NonNegative,
                                  .errorText = "Sonar dome count",
                                  .caption = "Count:"};
const A::Number A::kSonarDomeWettedSurface{.field = &A::sonarDomeWettedSurface_,
                                           .key = "SonarDomeWettedSurface",
                                           .dim = Dim::Area,
                                           .check = Check::Positive,
                                           .errorText = "Appendage sonar dome wetted surface",
                                           .caption = "Wetted surface:"};
const A::Count A::kMiscAppendageCount{.field = &A::miscAppendageCount_,
                                      .key = "MiscAppendageCount",
                                      .check = Check::Range,
                                      .errorText = "Misc appendage count",
                                      .caption = "Count:",
                                      .minValue = 1,
                                      .maxValue = kNoUpperBound};
const A::Number A::kMiscAppendageDragArea{.field = &A::miscAppendageDragArea_,
                                          .key = "MiscAppendageDragArea",
                                          .dim = Dim::Area,
                                          .check = Check::Positive,
                                          .errorText = "Misc appendage drag area",
                                          .caption = "Drag area:"};
const A::Number A::kMiscAppendageDragCoef{.field = &A::miscAppendageDragCoef_,
                                          .key = "MiscAppendageDragCoef",
                                          .check = Check::Positive,
                                          .errorText = "Misc appendage drag coef",
                                          .caption = "Drag coef:",
                                          .format = "0.00"};

const std::vector<A::Item>& A::BlockItems() {
  static const std::vector<Item> items{
      &kAppendageDefinition,
      &kXAppendageFwdTr,
      &kZAppendageBelowWL,
      &kPercentageHullDrag,
      &kShaftLength,
      &kShaftDiameter,
      &kShaftWettedSurface,
      &kShaftStrutBossingLength,
      &kShaftStrutBossingDiameter,
      &kShaftStrutBossingWettedSurface,
      &kShaftHullBossingLength,
      &kShaftHullBossingDiameter,
      &kShaftHullBossingWettedSurface,
      &kStrutCount,
      &kStrutRootChord,
      &kStrutTipChord,
      &kStrutSpan,
      &kStrutTCRatio,
      &kStrutProjectedArea,
      &kStrutWettedSurface,
      &kStrutPalmDepth,
      &kStrutPalmWidth,
      &kRudderCount,
      &kRudderType,
      &kRudderRootChord,
      &kRudderTipChord,
      &kRudderSpan,
      &kRudderTCRatio,
      &kRudderPlateThickness,
      &kRudderLESweepAngleDeg,
      &kRudderProjectedArea,
      &kRudderWettedSurface,
      &kSkegKeelCount,
      &kSkegKeelType,
      &kSkegMeanLength,
      &kSkegMeanWidth,
      &kSkegHeightAft,
      &kSkegHeightMid,
      &kSkegHeightFwd,
      &kKeelRootChord,
      &kKeelTipChord,
      &kKeelSpan,
      &kKeelTCRatio,
      &kKeelLESweepAngleDeg,
      &kKeelBulbLength,
      &kKeelBulbDiameter,
      &kSkegKeelProjectedArea,
      &kSkegKeelWettedSurface,
      &kStabilizerCount,
      &kStabilizerRootChord,
      &kStabilizerTipChord,
      &kStabilizerSpan,
      &kStabilizerTCRatio,
      &kStabilizerLESweepAngleDeg,
      &kStabilizerProjectedArea,
      &kStabilizerWettedSurface,
      &kStabilizerDynamicMultiplier,
      &kBilgeKeelCount,
      &kBilgeKeelMeanLength,
      &kBilgeKeelMeanBaseWidth,
      &kBilgeKeelMeanProjection,
      &kBilgeKeelWettedSurface,
      &kTunnelThrusterCount,
      &kTunnelThrusterDiameter,
      &kSonarDomeCount,
      &kSonarDomeWettedSurface,
      &kMiscAppendageCount,
      &kMiscAppendageDragArea,
      &kMiscAppendageDragCoef,
  };
  return items;
}

}  // namespace varnel
