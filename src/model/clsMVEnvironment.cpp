#include "model/clsMVEnvironment.h"

#include <cmath>

#include "core/modMVAllData.h"

namespace varnel {

namespace {

const std::vector<std::string> kGradientCorrLabels{"Off", "On"};
const std::vector<std::string> kGradientCorrFileValues{"Off", "On"};
const std::vector<std::string> kShapeLabels{"Box/Flat front", "Tanker/Bulker", "Container ship",
                                            "Cruise ship",    "Cargo ship",    "Combatant",
                                            "Motor yacht",    "Ferry/Liner"};
const std::vector<std::string> kShapeFileValues{"BoxFlat",    "TankerBulker", "ContainerShip",
                                                "CruiseShip", "CargoShip",    "Combatant",
                                                "MotorYacht", "FerryLiner"};
const std::vector<std::string> kShallowWaterTypeLabels{"Shallow water", "Restricted channel"};
const std::vector<std::string> kShallowWaterTypeFileValues{"ShallowWater", "RestrictedChannel"};

constexpr int32_t kMetres = 1;        // length unit index
constexpr int32_t kSquareMetres = 1;  // area unit index

}  // namespace

const std::vector<std::string>& clsMVEnvironment::WindGradientCorrFileValues() {
  return kGradientCorrFileValues;
}
const std::vector<std::string>& clsMVEnvironment::WindSuperstructureShapeFileValues() {
  return kShapeFileValues;
}
const std::vector<std::string>& clsMVEnvironment::ShallowWaterTypeFileValues() {
  return kShallowWaterTypeFileValues;
}

using E = clsMVEnvironment;

const E::Enum E::kWindGradientCorr{.field = &E::windGradientCorr_,
                                   .key = "WindGradientCorr",
                                   .labels = &kGradientCorrLabels,
                                   .fileValues = &kGradientCorrFileValues,
                                   .caption = "Gradient correction:",
                                   .indents = 2};
const E::Enum E::kWindSuperstructureShape{.field = &E::windSuperstructureShape_,
                                          .key = "WindSuperstructureShape",
                                          .labels = &kShapeLabels,
                                          .fileValues = &kShapeFileValues,
                                          .caption = "Superstructure shape:",
                                          .defaultIndex = kCargoShip};
const E::Enum E::kShallowWaterType{.field = &E::shallowWaterType_,
                                   .key = "ShallowWaterType",
                                   .labels = &kShallowWaterTypeLabels,
                                   .fileValues = &kShallowWaterTypeFileValues,
                                   .caption = "Type:"};
const E::Number E::kWindSpeed{.field = &E::windSpeed_,
                              .key = "WindSpeed",
                              .dim = Dim::Speed,
                              .check = Check::NonNegative,
                              .errorText = "Wind speed",
                              .caption = "Wind speed:"};
const E::Number E::kWindAngleOffBowDeg{.field = &E::windAngleOffBowDeg_,
                                       .key = "WindAngleOffBowDeg",
                                       .check = Check::NonNegative,
                                       .errorText = "Angle off bow",
                                       .caption = "Angle off bow:",
                                       .indents = 2,
                                       .format = "0.00"};
const E::Number E::kWindHullProfileArea{.field = &E::windHullProfileArea_,
                                        .key = "WindHullProfileArea",
                                        .dim = Dim::Area,
                                        .check = Check::NonNegative,
                                        .errorText = "Hull profile area",
                                        .caption = "Profile area:"};
const E::Number E::kWindHullTransverseArea{.field = &E::windHullTransverseArea_,
                                           .key = "WindHullTransverseArea",
                                           .dim = Dim::Area,
                                           .check = Check::NonNegative,
                                           .errorText = "Hull transverse area",
                                           .caption = "Transverse area:"};
const E::Number E::kWindSuperstructureProfileArea{.field = &E::windSuperstructureProfileArea_,
                                                  .key = "WindSuperstructureProfileArea",
                                                  .dim = Dim::Area,
                                                  .check = Check::NonNegative,
                                                  .errorText = "Superst profile area",
                                                  .caption = "Profile area:"};
const E::Number E::kWindSuperstructureTransverseArea{.field = &E::windSuperstructureTransverseArea_,
                                                     .key = "WindSuperstructureTransverseArea",
                                                     .dim = Dim::Area,
                                                     .check = Check::NonNegative,
                                                     .errorText = "Superst transverse area",
                                                     .caption = "Transverse area:"};
const E::Number E::kWindHullZAreaAboveWL{.field = &E::windHullZAreaAboveWL_,
                                         .key = "WindHullZAreaAboveWL",
                                         .dim = Dim::Length,
                                         .check = Check::NonNegative,
                                         .errorText = "Hull ZCE above WL",
                                         .caption = "VCE above WL:",
                                         .indents = 2};
const E::Number E::kWindSuperstructureZAreaAboveWL{.field = &E::windSuperstructureZAreaAboveWL_,
                                                   .key = "WindSuperstructureZAreaAboveWL",
                                                   .dim = Dim::Length,
                                                   .check = Check::NonNegative,
                                                   .errorText = "Superst ZCE above WL",
                                                   .caption = "VCE above WL:",
                                                   .indents = 2};
const E::Number E::kSeasSignificantWaveHeight{.field = &E::seasSignificantWaveHeight_,
                                              .key = "SeasSignificantWaveHeight",
                                              .dim = Dim::Length,
                                              .check = Check::NonNegative,
                                              .errorText = "Significant wave height",
                                              .caption = "Significant wave ht:",
                                              .symbol = "HS"};
const E::Number E::kSeasModalWavePeriodSec{.field = &E::seasModalWavePeriodSec_,
                                           .key = "SeasModalWavePeriodSec",
                                           .check = Check::NonNegative,
                                           .errorText = "Modal wave period",
                                           .caption = "Modal wave period:",
                                           .format = "0.0"};
const E::Number E::kShallowWaterChannelSideSlopeAngleDeg{
    .field = &E::shallowWaterChannelSideSlopeAngleDeg_,
    .key = "ShallowWaterChannelSideSlopeAngleDeg",
    .check = Check::NonNegative,
    .errorText = "Channel side slope angle",
    .caption = "Channel side slope:",
    .format = "0.00"};
const E::Number E::kShallowWaterDepth{.field = &E::shallowWaterDepth_,
                                      .key = "ShallowWaterDepth",
                                      .dim = Dim::Length,
                                      .check = Check::NonNegative,
                                      .errorText = "Water depth",
                                      .caption = "Water depth:",
                                      .symbol = "H"};
const E::Number E::kShallowWaterChannelWidth{.field = &E::shallowWaterChannelWidth_,
                                             .key = "ShallowWaterChannelWidth",
                                             .dim = Dim::Length,
                                             .check = Check::NonNegative,
                                             .errorText = "Channel width",
                                             .caption = "Channel width:",
                                             .symbol = "W"};
const E::Number E::kShallowWaterChannelHullGirth{.field = &E::shallowWaterChannelHullGirth_,
                                                 .key = "ShallowWaterChannelHullGirth",
                                                 .dim = Dim::Length,
                                                 .check = Check::NonNegative,
                                                 .errorText = "Hull girth",
                                                 .caption = "Hull girth:"};

const std::vector<E::Item>& E::BlockItems() {
  static const std::vector<Item> items{
      &kWindSpeed,
      &kWindAngleOffBowDeg,
      &kWindGradientCorr,
      &kWindHullProfileArea,
      &kWindHullTransverseArea,
      &kWindHullZAreaAboveWL,
      &kWindSuperstructureProfileArea,
      &kWindSuperstructureTransverseArea,
      &kWindSuperstructureZAreaAboveWL,
      &kWindSuperstructureShape,
      &kSeasSignificantWaveHeight,
      &kSeasModalWavePeriodSec,
      &kShallowWaterDepth,
      &kShallowWaterType,
      &kShallowWaterChannelWidth,
      &kShallowWaterChannelSideSlopeAngleDeg,
      &kShallowWaterChannelHullGirth,
  };
  return items;
}

// ---- Channel geometry ----

E::ChannelSection E::ReadChannelSection() const {
  ChannelSection section{};
  section.depth = ShallowWaterDepth(kMetres);
  section.width = ShallowWaterChannelWidth(kMetres);
  section.slopeDeg = ShallowWaterChannelSideSlopeAngleDeg();
  section.vertical = section.slopeDeg >= 90;
  if (section.vertical) {
    section.bottomWidth = section.width;
  } else {
    // A flatter bank is taken as 30 degrees, which also keeps tan() off 0.
    if (section.slopeDeg < 30) section.slopeDeg = 30;
    section.bottomWidth =
        section.width - 2 * section.depth / std::tan(section.slopeDeg * DegToRad());
  }
  return section;
}

double E::CalcChannelAreaSect(int32_t intUnitIndex) const {
  const ChannelSection s = ReadChannelSection();
  // A negative bottom width enters the trapezoid unchanged.
  const double area = s.vertical ? s.depth * s.width : s.depth * 0.5 * (s.width + s.bottomWidth);
  return LinkedUnits().ConvertUnitArea(area, intUnitIndex, kSquareMetres);
}

double E::CalcChannelGirth(int32_t intUnitIndex) const {
  const ChannelSection s = ReadChannelSection();
  double girth = 0;
  if (s.vertical) {
    girth = 2 * s.depth + s.width;
  } else {
    const double bottom = s.bottomWidth < 0 ? 0 : s.bottomWidth;
    girth = 2 * s.depth / std::sin(s.slopeDeg * DegToRad()) + bottom;
  }
  return LinkedUnits().ConvertUnitLength(girth, intUnitIndex, kMetres);
}

}  // namespace varnel
