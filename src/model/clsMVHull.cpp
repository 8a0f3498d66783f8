#include "model/clsMVHull.h"

#include <limits>

#include "core/VbError.h"
#include "core/modMVAllData.h"

namespace varnel {

namespace {

// The digits a coefficient is compared with its accepted range at.
constexpr int16_t kComparedDigits = 10;

const std::vector<std::string>& ConfigTypeLabels() {
  static const std::vector<std::string> list{"Monohull", "Catamaran"};
  return list;
}
const std::vector<std::string>& DataSetLabels() {
  static const std::vector<std::string> list{"Undefined", "ITTC-78 (CT)", "Planing"};
  return list;
}
const std::vector<std::string>& DataSetWords() {
  static const std::vector<std::string> list{"Undefined", "ITTC78CT", "Planing"};
  return list;
}
const std::vector<std::string>& ChineTypeLabels() {
  static const std::vector<std::string> list{"Round/multiple", "Single/hard"};
  return list;
}
const std::vector<std::string>& ChineTypeWords() {
  static const std::vector<std::string> list{"RoundMultiple", "SingleHard"};
  return list;
}
const std::vector<std::string>& PropulsorTypeLabels() {
  static const std::vector<std::string> list{"Propeller", "SPP", "Waterjet", "Horizontal tow"};
  return list;
}
const std::vector<std::string>& PropulsorTypeWords() {
  static const std::vector<std::string> list{"Propeller", "SPP", "Waterjet", "HorizontalTow"};
  return list;
}
const std::vector<std::string>& LiftDeviceTypeLabels() {
  static const std::vector<std::string> list{"Flap", "Wedge", "Interceptor"};
  return list;
}

constexpr double kNoUpperBound = std::numeric_limits<int16_t>::max();

}  // namespace

const std::vector<std::string>& clsMVHull::HullConfigTypeFileValues() { return ConfigTypeLabels(); }
const std::vector<std::string>& clsMVHull::HullHydrodynamicDataSetFileValues() {
  return DataSetWords();
}
const std::vector<std::string>& clsMVHull::ChineTypeFileValues() { return ChineTypeWords(); }
const std::vector<std::string>& clsMVHull::HullPropulsorTypeFileValues() {
  return PropulsorTypeWords();
}
const std::vector<std::string>& clsMVHull::TransomLiftDeviceTypeFileValues() {
  return LiftDeviceTypeLabels();
}

using H = clsMVHull;

// ---- Configuration, main dimensions, areas, centres ----

const H::Enum H::kHullConfigType{.field = &H::hullConfigType_,
                                 .key = "HullConfigType",
                                 .labels = &ConfigTypeLabels(),
                                 .fileValues = &ConfigTypeLabels(),
                                 .caption = "Configuration:"};
const H::Enum H::kHullHydrodynamicDataSet{.field = &H::hullHydrodynamicDataSet_,
                                          .key = "HullHydrodynamicDataSet",
                                          .labels = &DataSetLabels(),
                                          .fileValues = &DataSetWords(),
                                          .caption = "Scope:"};
const H::Enum H::kChineType{.field = &H::chineType_,
                            .key = "ChineType",
                            .labels = &ChineTypeLabels(),
                            .fileValues = &ChineTypeWords(),
                            .caption = "Chine type:"};
const H::Number H::kDisplacement{.field = &H::displacement_,
                                 .key = "Displacement",
                                 .dim = Dim::Weight,
                                 .check = Check::Positive,
                                 .errorText = "Displacement",
                                 .caption = "Displacement:"};
const H::Number H::kLengthWL{.field = &H::lengthWL_,
                             .key = "LengthWL",
                             .dim = Dim::Length,
                             .check = Check::Positive,
                             .errorText = "Length on waterline",
                             .caption = "Length on WL:",
                             .symbol = "LWL"};
const H::Number H::kBeamWLMax{.field = &H::beamWLMax_,
                              .key = "BeamWLMax",
                              .dim = Dim::Length,
                              .check = Check::Positive,
                              .errorText = "Max beam on waterline",
                              .caption = "Max beam on WL:",
                              .symbol = "BWL"};
const H::Number H::kDraftSubmergedMax{.field = &H::draftSubmergedMax_,
                                      .key = "DraftSubmergedMax",
                                      .dim = Dim::Length,
                                      .check = Check::Positive,
                                      .errorText = "Max draft of submerged volume",
                                      .caption = "Max molded draft:",
                                      .symbol = "T"};
const H::Number H::kDemihullSpacing{.field = &H::demihullSpacing_,
                                    .key = "DemihullSpacing",
                                    .dim = Dim::Length,
                                    .check = Check::NonNegative,
                                    .errorText = "Catamaran demihull spacing",
                                    .caption = "Demi-hull spacing:",
                                    .symbol = "S"};
const H::Number H::kWettedSurface{.field = &H::wettedSurface_,
                                  .key = "WettedSurface",
                                  .dim = Dim::Area,
                                  .check = Check::Positive,
                                  .errorText = "Wetted surface",
                                  .caption = "Wetted surface:"};
const H::Number H::kAreaSectMax{.field = &H::areaSectMax_,
                                .key = "AreaSectMax",
                                .dim = Dim::Area,
                                .check = Check::Positive,
                                .errorText = "Max sectional area",
                                .caption = "Max section area:",
                                .symbol = "AX"};
const H::Number H::kAreaWaterplane{.field = &H::areaWaterplane_,
                                   .key = "AreaWaterplane",
                                   .dim = Dim::Area,
                                   .check = Check::Positive,
                                   .errorText = "Waterplane area",
                                   .caption = "Waterplane area:"};
const H::Number H::kXBuoyancyFwdTr{.field = &H::xBuoyancyFwdTr_,
                                   .key = "XBuoyancyFwdTr",
                                   .dim = Dim::Length,
                                   .check = Check::Positive,
                                   .errorText = "XCB fwd transom",
                                   .caption = "LCB fwd TR:",
                                   .symbol = "XCB"};
const H::Number H::kZBuoyancyBelowWL{.field = &H::zBuoyancyBelowWL_,
                                     .key = "ZBuoyancyBelowWL",
                                     .dim = Dim::Length,
                                     .check = Check::Positive,
                                     .errorText = "VCB below waterline"};
const H::Number H::kXAreaWaterplaneFwdTr{.field = &H::xAreaWaterplaneFwdTr_,
                                         .key = "XAreaWaterplaneFwdTr",
                                         .dim = Dim::Length,
                                         .check = Check::Positive,
                                         .errorText = "XCF fwd transom",
                                         .caption = "LCF fwd TR:",
                                         .symbol = "XCF"};
const H::Number H::kBulbAreaSect{.field = &H::bulbAreaSect_,
                                 .key = "BulbAreaSect",
                                 .dim = Dim::Area,
                                 .check = Check::NonNegative,
                                 .errorText = "Bulb sectional area",
                                 .caption = "Bulb section area:",
                                 .symbol = "ABT"};
const H::Number H::kZBulbAreaSectBelowWL{.field = &H::zBulbAreaSectBelowWL_,
                                         .key = "ZBulbAreaSectBelowWL",
                                         .dim = Dim::Length,
                                         .check = Check::NonNegative,
                                         .errorText = "Bulb area centroid below waterline",
                                         .caption = "Bulb ctr below WL:",
                                         .indents = 2};
const H::Number H::kXBulbNoseFwdTr{.field = &H::xBulbNoseFwdTr_,
                                   .key = "XBulbNoseFwdTr",
                                   .dim = Dim::Length,
                                   .check = Check::NonNegative,
                                   .errorText = "Bulb nose fwd transom",
                                   .caption = "Bulb nose fwd TR:"};
const H::Number H::kAreaSectAtTr{.field = &H::areaSectAtTr_,
                                 .key = "AreaSectAtTr",
                                 .dim = Dim::Area,
                                 .check = Check::NonNegative,
                                 .errorText = "Immersed sectional area at transom",
                                 .caption = "Transom area:",
                                 .symbol = "ATR"};
const H::Number H::kBeamWLAtTr{.field = &H::beamWLAtTr_,
                               .key = "BeamWLAtTr",
                               .dim = Dim::Length,
                               .check = Check::NonNegative,
                               .errorText = "Beam on waterline at transom",
                               .caption = "Transom beam WL:",
                               .indents = 2,
                               .symbol = "BTR"};
const H::Number H::kImmersionDraftAtTr{.field = &H::immersionDraftAtTr_,
                                       .key = "ImmersionDraftAtTr",
                                       .dim = Dim::Length,
                                       .check = Check::NonNegative,
                                       .errorText = "Immersion draft at transom",
                                       .caption = "Transom immersion:",
                                       .indents = 2,
                                       .symbol = "TTR"};
const H::Number H::kAngleHalfEntDeg{.field = &H::angleHalfEntDeg_,
                                    .key = "AngleHalfEntDeg",
                                    .check = Check::Positive,
                                    .errorText = "Half angle of entrance",
                                    .caption = "Half entrance angle:",
                                    .format = "0.00",
                                    .symbol = "IE"};
const H::Number H::kBowShapeFactor{.field = &H::bowShapeFactor_,
                                   .key = "BowShapeFactor",
                                   .caption = "Bow shape factor:",
                                   .format = "0.0"};
const H::Number H::kSternShapeFactor{.field = &H::sternShapeFactor_,
                                     .key = "SternShapeFactor",
                                     .caption = "Stern shape factor:",
                                     .format = "0.0"};
const H::Number H::kRadiusLonglMetacenter{.field = &H::radiusLonglMetacenter_,
                                          .key = "RadiusLonglMetacenter",
                                          .dim = Dim::Length,
                                          .check = Check::Positive,
                                          .errorText = "Radius of longitudinal metacenter",
                                          .caption = "BML:"};
const H::Number H::kWLReferenceXPositionFwdTr{.field = &H::wlReferenceXPositionFwdTr_,
                                              .key = "WLReferenceXPositionFwdTr",
                                              .dim = Dim::Length};
const H::Number H::kWLReferenceZHeightAboveBL{.field = &H::wlReferenceZHeightAboveBL_,
                                              .key = "WLReferenceZHeightAboveBL",
                                              .dim = Dim::Length,
                                              .check = Check::Positive,
                                              .errorText = "WL reference height above baseline"};
const H::Number H::kWLReferenceTrimDeg{
    .field = &H::wlReferenceTrimDeg_, .key = "WLReferenceTrimDeg", .format = "0.000"};

// ---- Planing bottom, centre of gravity, propulsor, devices ----

const H::Number H::kLengthProjPlaningBottom{.field = &H::lengthProjPlaningBottom_,
                                            .key = "LengthProjPlaningBottom",
                                            .dim = Dim::Length,
                                            .check = Check::Positive,
                                            .errorText = "Length of projected planing area",
                                            .caption = "Proj chine length:",
                                            .symbol = "LP"};
const H::Number H::kAreaProjPlaningBottom{.field = &H::areaProjPlaningBottom_,
                                          .key = "AreaProjPlaningBottom",
                                          .dim = Dim::Area,
                                          .check = Check::Positive,
                                          .errorText = "Projected planing area",
                                          .caption = "Proj bottom area:",
                                          .symbol = "AP"};
const H::Number H::kFwdStationXPositionFwdTr{.field = &H::fwdStationXPositionFwdTr_,
                                             .key = "FwdStationXPositionFwdTr",
                                             .dim = Dim::Length,
                                             .check = Check::Positive,
                                             .errorText = "Position fwd transom of fwd station",
                                             .caption = "Fwd station (fwd TR):"};
const H::Number H::kFwdStationChineBeam{.field = &H::fwdStationChineBeam_,
                                        .key = "FwdStationChineBeam",
                                        .dim = Dim::Length,
                                        .check = Check::Positive,
                                        .errorText = "Chine beam at fwd station",
                                        .caption = "Chine beam:",
                                        .indents = 2};
const H::Number H::kFwdStationAngleDeadriseDeg{.field = &H::fwdStationAngleDeadriseDeg_,
                                               .key = "FwdStationAngleDeadriseDeg",
                                               .check = Check::Range,
                                               .errorText = "Deadrise angle at fwd station",
                                               .caption = "Deadrise:",
                                               .indents = 2,
                                               .format = "0.00",
                                               .minValue = -20,
                                               .maxValue = 75};
const H::Number H::kFwdStationZChineHeightBelowWL{.field = &H::fwdStationZChineHeightBelowWL_,
                                                  .key = "FwdStationZChineHeightBelowWL",
                                                  .dim = Dim::Length,
                                                  .caption = "Chine ht below WL:",
                                                  .indents = 2};
const H::Number H::kAftStationXPositionFwdTr{.field = &H::aftStationXPositionFwdTr_,
                                             .key = "AftStationXPositionFwdTr",
                                             .dim = Dim::Length,
                                             .caption = "Aft station (fwd TR):"};
const H::Number H::kAftStationChineBeam{.field = &H::aftStationChineBeam_,
                                        .key = "AftStationChineBeam",
                                        .dim = Dim::Length,
                                        .check = Check::Positive,
                                        .errorText = "Chine beam at aft station",
                                        .caption = "Chine beam:",
                                        .indents = 2};
const H::Number H::kAftStationAngleDeadriseDeg{.field = &H::aftStationAngleDeadriseDeg_,
                                               .key = "AftStationAngleDeadriseDeg",
                                               .check = Check::Range,
                                               .errorText = "Deadrise angle at aft station",
                                               .caption = "Deadrise:",
                                               .indents = 2,
                                               .format = "0.00",
                                               .minValue = -20,
                                               .maxValue = 75};
const H::Number H::kAftStationZChineHeightBelowWL{.field = &H::aftStationZChineHeightBelowWL_,
                                                  .key = "AftStationZChineHeightBelowWL",
                                                  .dim = Dim::Length,
                                                  .caption = "Chine ht below WL:",
                                                  .indents = 2};
const H::Number H::kXGravityFwdTr{.field = &H::xGravityFwdTr_,
                                  .key = "XGravityFwdTr",
                                  .dim = Dim::Length,
                                  .check = Check::Positive,
                                  .errorText = "XCG forward transom",
                                  .caption = "LCG fwd TR:",
                                  .symbol = "XCG"};
const H::Number H::kZGravityBelowWL{.field = &H::zGravityBelowWL_,
                                    .key = "ZGravityBelowWL",
                                    .dim = Dim::Length,
                                    .caption = "VCG below WL:"};
const H::Number H::kXPropulsorFwdTr{.field = &H::xPropulsorFwdTr_,
                                    .key = "XPropulsorFwdTr",
                                    .dim = Dim::Length,
                                    .caption = "Position fwd TR:",
                                    .indents = 2};
const H::Number H::kZPropulsorBelowWL{.field = &H::zPropulsorBelowWL_,
                                      .key = "ZPropulsorBelowWL",
                                      .dim = Dim::Length,
                                      .caption = "Position below WL:",
                                      .indents = 2};
// The file keeps the propulsor type under "PropulsorType".
const H::Enum H::kHullPropulsorType{.field = &H::hullPropulsorType_,
                                    .key = "PropulsorType",
                                    .labels = &PropulsorTypeLabels(),
                                    .fileValues = &PropulsorTypeWords(),
                                    .caption = "Propulsor type:"};
const H::Number H::kEffectiveChineWarpDeg{.field = &H::effectiveChineWarpDeg_,
                                          .key = "EffectiveChineWarpDeg",
                                          .check = Check::Range,
                                          .errorText = "Effective chine warp angle",
                                          .minValue = -45,
                                          .maxValue = 45};
const H::Count H::kTransomLiftDeviceCount{.field = &H::transomLiftDeviceCount_,
                                          .key = "TransomLiftDeviceCount",
                                          .check = Check::NonNegative,
                                          .errorText = "Transom lift device count",
                                          .caption = "Device count:",
                                          .indents = 2};
const H::Enum H::kTransomLiftDeviceType{.field = &H::transomLiftDeviceType_,
                                        .key = "TransomLiftDeviceType",
                                        .labels = &LiftDeviceTypeLabels(),
                                        .fileValues = &LiftDeviceTypeLabels(),
                                        .caption = "Transom lift device:"};
const H::Number H::kTransomLiftDeviceChordDepth{.field = &H::transomLiftDeviceChordDepth_,
                                                .key = "TransomLiftDeviceChordDepth",
                                                .dim = Dim::Length,
                                                .check = Check::NonNegative,
                                                .errorText = "Transom lift device chord/depth",
                                                .indents = 2};
const H::Number H::kTransomLiftDeviceSpan{.field = &H::transomLiftDeviceSpan_,
                                          .key = "TransomLiftDeviceSpan",
                                          .dim = Dim::Length,
                                          .check = Check::NonNegative,
                                          .errorText = "Transom lift device span",
                                          .caption = "Span:",
                                          .indents = 2};
const H::Number H::kTransomLiftDeviceDeflectionDeg{.field = &H::transomLiftDeviceDeflectionDeg_,
                                                   .key = "TransomLiftDeviceDeflectionDeg",
                                                   .check = Check::NonNegative,
                                                   .errorText = "Flap/wedge deflection angle",
                                                   .caption = "Deflection angle:",
                                                   .indents = 2,
                                                   .format = "0.00"};
const H::Number H::kLengthOfAftRun{.field = &H::lengthOfAftRun_,
                                   .key = "LengthOfAftRun",
                                   .dim = Dim::Length,
                                   .check = Check::Positive,
                                   .errorText = "Length of aft run"};
const H::Number H::kVolumeOfAftRun{.field = &H::volumeOfAftRun_,
                                   .key = "VolumeOfAftRun",
                                   .dim = Dim::Length3,
                                   .check = Check::Positive,
                                   .errorText = "Volume of aft run"};
const H::Number H::kAreaWaterplaneOfAftRun{.field = &H::areaWaterplaneOfAftRun_,
                                           .key = "AreaWaterplaneOfAftRun",
                                           .dim = Dim::Area,
                                           .check = Check::Positive,
                                           .errorText = "Waterplane area of aft run"};
const H::Count H::kPropulsorCountPerHull{.field = &H::propulsorCountPerHull_,
                                         .key = "PropulsorCountPerHull",
                                         .check = Check::Range,
                                         .errorText = "Propulsor count per hull",
                                         .caption = "Propulsor count:",
                                         .minValue = 1,
                                         .maxValue = kNoUpperBound};
const H::Number H::kAngleShaftDeg{.field = &H::angleShaftDeg_,
                                  .key = "AngleShaftDeg",
                                  .check = Check::Range,
                                  .errorText = "Shaft angle",
                                  .caption = "Shaft angle to WL:",
                                  .minValue = -45,
                                  .maxValue = 45};
const H::Number H::kPropellerDiameterMax{.field = &H::propellerDiameterMax_,
                                         .key = "PropellerDiameterMax",
                                         .dim = Dim::PropLength,
                                         .check = Check::NonNegative,
                                         .errorText = "Max propeller diameter",
                                         .caption = "Max prop diameter:"};
const H::Number H::kPropellerTunnelEffectiveDiameter{
    .field = &H::propellerTunnelEffectiveDiameter_,
    .key = "PropellerTunnelEffectiveDiameter",
    .dim = Dim::Length,
    .check = Check::Positive,
    .errorText = "Tunnel diameter",
    .caption = "Effective diam:",
    .indents = 2};
const H::Number H::kPropellerTunnelRecessDepth{.field = &H::propellerTunnelRecessDepth_,
                                               .key = "PropellerTunnelRecessDepth",
                                               .dim = Dim::Length,
                                               .check = Check::Positive,
                                               .errorText = "Tunnel Recess",
                                               .caption = "Recess depth:",
                                               .indents = 2};

// ---- Members written by hand ----

std::string clsMVHull::AngleShaftDegRangeError() const {
  const Number& item = kAngleShaftDeg;
  if (PassesCheck(item.check, angleShaftDeg_, item.minValue, item.maxValue)) return "";
  return std::string(item.errorText);
}

double clsMVHull::WaterDensityKgM3() const {
  if (!water_) RaiseError(kErrObjectNotSet, "water properties");
  return water_->Density(1);
}

double clsMVHull::DisplacementVolume(int32_t intUnitIndex) const {
  const double density = WaterDensityKgM3();
  double volume = 0;
  // The division stays behind the test, so no water gives 0, not an error.
  if (density > 0) volume = U().ConvertUnitLength3(Displacement(3) / density, intUnitIndex, 1);
  if (!PassesCheck(kDisplacement.check, displacement_)) LetErrors(kDisplacement.errorText);
  return volume;
}

std::string clsMVHull::TransomLiftDeviceChordDepthFieldName() const {
  return FieldNameOf(transomLiftDeviceType_ == kInterceptor ? "Depth:" : "Chord length:",
                     kTransomLiftDeviceChordDepth.indents);
}

std::string clsMVHull::PropellerTunnelEffectiveDiameterFieldNameWithUnits() const {
  return FieldNameWithUnitsOf("Effective diam", 2, U(), Dim::Length);
}

std::string clsMVHull::PropellerTunnelRecessDepthFieldNameWithUnits() const {
  return FieldNameWithUnitsOf("Recess depth", 2, U(), Dim::Length);
}

bool clsMVHull::Inside(double value, Accepted range) {
  // Compared at 10 significant digits: a coefficient formed from values
  // converted into feet (1.1 from metres is 1.1000000000000001) lies on the
  // limit it lies on in the units it was entered in.
  const double compared = RoundToSignificantDigitsUntrapped(value, kComparedDigits).value_or(value);
  const bool aboveLo = range.loOpen ? compared > range.lo : compared >= range.lo;
  return aboveLo && compared <= range.hi;
}

double clsMVHull::RecordOutside(double value, Accepted range, std::string_view item) const {
  if (!Inside(value, range)) LetErrors(item);
  return value;
}

}  // namespace varnel
