#include "ui/entry/AppendageRowTable.h"

#include <array>

#include "core/VbFormat.h"

namespace varnel {

namespace {

using A = clsMVAppendage;
using U = AppendageUnit;
using R = AppendageRule;

// A row of member `Name` with its caption, formatted text and store in current units.
#define VARNEL_APPENDAGE_ROW(id, estimate, unit, rule, Name)                          \
  AppendageNumberRow {                                                                \
    id, estimate, unit, rule, [](const A& a) { return a.Name##FieldName(); },         \
        [](const A& a) { return a.Name##Formatted(); },                               \
        [](A& a, double x) { a.Let##Name(x); }                                        \
  }
#define VALUE(id, unit, rule, Name) VARNEL_APPENDAGE_ROW(id, false, unit, rule, Name)
#define ESTIMATE(id, unit, rule, Name) VARNEL_APPENDAGE_ROW(id, true, unit, rule, Name)

const auto kRows = std::to_array<AppendageNumberRow>({
    ESTIMATE(2, U::Percent, R::Percentage, PercentageHullDrag),
    VALUE(4, U::Length, R::HullDataSet, XAppendageFwdTr),
    ESTIMATE(5, U::Length, R::HullDataSet, ZAppendageBelowWL),
    // The hull's maximum propeller diameter and shaft angle have no text of
    // their own: the number in the general form.
    AppendageNumberRow{8, false, U::PropLength, R::ShaftLine,
                       [](const A& a) { return a.PropellerDiameterMaxFieldName(); },
                       [](const A& a) { return FormatGeneral(a.PropellerDiameterMax(-1)); },
                       [](A& a, double x) { a.LetPropellerDiameterMax(x, -1); }},
    AppendageNumberRow{9, false, U::Degrees, R::ShaftLine, [](const A& a) { return a.AngleShaftDegFieldName(); },
                       [](const A& a) { return FormatGeneral(a.AngleShaftDeg()); },
                       [](A& a, double x) { a.LetAngleShaftDeg(x); }},
    VALUE(10, U::Length, R::Shafting, ShaftLength),
    VALUE(11, U::Length, R::Shafting, ShaftDiameter),
    ESTIMATE(12, U::Area, R::Shafting, ShaftWettedSurface),
    VALUE(13, U::Length, R::Shafting, ShaftStrutBossingLength),
    VALUE(14, U::Length, R::Shafting, ShaftStrutBossingDiameter),
    ESTIMATE(15, U::Area, R::Shafting, ShaftStrutBossingWettedSurface),
    VALUE(16, U::Length, R::Shafting, ShaftHullBossingLength),
    VALUE(17, U::Length, R::Shafting, ShaftHullBossingDiameter),
    ESTIMATE(18, U::Area, R::Shafting, ShaftHullBossingWettedSurface),
    VALUE(21, U::Length, R::Strut, StrutRootChord),
    VALUE(22, U::Length, R::Strut, StrutTipChord),
    VALUE(23, U::Length, R::Strut, StrutSpan),
    ESTIMATE(24, U::None, R::Strut, StrutTCRatio),
    ESTIMATE(25, U::Area, R::Strut, StrutProjectedArea),
    ESTIMATE(26, U::Area, R::Strut, StrutWettedSurface),
    VALUE(27, U::Length, R::Strut, StrutPalmDepth),
    VALUE(28, U::Length, R::Strut, StrutPalmWidth),
    VALUE(33, U::Length, R::Rudder, RudderRootChord),
    VALUE(34, U::Length, R::Rudder, RudderTipChord),
    VALUE(35, U::Length, R::Rudder, RudderSpan),
    ESTIMATE(36, U::None, R::Rudder, RudderTCRatio),
    VALUE(36, U::Length, R::Rudder, RudderPlateThickness),
    VALUE(37, U::Degrees, R::Rudder, RudderLESweepAngleDeg),
    ESTIMATE(38, U::Area, R::Rudder, RudderProjectedArea),
    ESTIMATE(39, U::Area, R::Rudder, RudderWettedSurface),
    VALUE(43, U::Length, R::Skeg, SkegMeanLength),
    VALUE(44, U::Length, R::Skeg, SkegMeanWidth),
    VALUE(45, U::Length, R::Skeg, SkegHeightAft),
    VALUE(46, U::Length, R::Skeg, SkegHeightMid),
    VALUE(47, U::Length, R::Skeg, SkegHeightFwd),
    VALUE(48, U::Length, R::Keel, KeelRootChord),
    VALUE(49, U::Length, R::Keel, KeelTipChord),
    VALUE(50, U::Length, R::Keel, KeelSpan),
    ESTIMATE(51, U::None, R::Keel, KeelTCRatio),
    ESTIMATE(52, U::Degrees, R::Keel, KeelLESweepAngleDeg),
    VALUE(53, U::Length, R::Keel, KeelBulbLength),
    VALUE(54, U::Length, R::Keel, KeelBulbDiameter),
    // Rows 55 and 56 are captioned by the skeg/keel type in the layout.
    ESTIMATE(55, U::Area, R::SkegKeel, SkegKeelProjectedArea),
    ESTIMATE(56, U::Area, R::SkegKeel, SkegKeelWettedSurface),
    VALUE(59, U::Length, R::Stabilizer, StabilizerRootChord),
    VALUE(60, U::Length, R::Stabilizer, StabilizerTipChord),
    VALUE(61, U::Length, R::Stabilizer, StabilizerSpan),
    ESTIMATE(62, U::None, R::Stabilizer, StabilizerTCRatio),
    ESTIMATE(63, U::Degrees, R::Stabilizer, StabilizerLESweepAngleDeg),
    ESTIMATE(64, U::Area, R::Stabilizer, StabilizerProjectedArea),
    ESTIMATE(65, U::Area, R::Stabilizer, StabilizerWettedSurface),
    ESTIMATE(66, U::None, R::Stabilizer, StabilizerDynamicMultiplier),
    VALUE(69, U::Length, R::BilgeKeel, BilgeKeelMeanLength),
    VALUE(70, U::Length, R::BilgeKeel, BilgeKeelMeanBaseWidth),
    VALUE(71, U::Length, R::BilgeKeel, BilgeKeelMeanProjection),
    ESTIMATE(72, U::Area, R::BilgeKeel, BilgeKeelWettedSurface),
    VALUE(75, U::Length, R::Tunnel, TunnelThrusterDiameter),
    VALUE(78, U::Area, R::Sonar, SonarDomeWettedSurface),
    VALUE(81, U::Area, R::Misc, MiscAppendageDragArea),
    ESTIMATE(82, U::None, R::Misc, MiscAppendageDragCoef),
});

#undef ESTIMATE
#undef VALUE
#undef VARNEL_APPENDAGE_ROW

}  // namespace

std::span<const AppendageNumberRow> AppendageNumberRows() { return kRows; }

const AppendageNumberRow* FindAppendageNumberRow(int32_t row, bool estimate) {
  for (const AppendageNumberRow& r : kRows)
    if (r.row == row && r.estimate == estimate) return &r;
  return nullptr;
}

}  // namespace varnel
