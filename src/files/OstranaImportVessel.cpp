// [Project], [Units] and [Vessel] of the sister program's project file.
#include <array>
#include <cmath>

#include "files/LegacyImportBlocks.h"
#include "files/OstranaImport.h"

namespace varnel {
namespace {

const ImportWords kXReferenceWords{"FP", "AP"};
const ImportWords kWaterTypeWords{"Salt", "Fresh", "Brackish"};
const ImportWords kLengthWords{"Foot", "Meter", "Inch", "Millimeter"};
const ImportWords kAreaWords{"Foot2", "Meter2", "Dummy2", "Dummy3"};
const ImportWords kWeightWords{"LongTon", "MetricTon", "Pound", "Kilogram"};
const ImportWords kSpeedWords{"Knot", "MilePerH", "MeterPerS", "FootPerSec"};
const ImportWords kPowerWords{"Horsepower", "Kilowatt", "Dummy2", "Dummy3"};
const ImportWords kForceWords{"Pound", "Newton", "Kip", "Kilonewton"};
const ImportWords kFuelRateWords{"GallonPerHr", "LiterPerHr"};
const ImportWords kTipSpeedWords{"FootPerSec", "MeterPerSec", "InchPerSec", "MillimeterPerSec"};
const ImportWords kTorqueWords{"FootPound", "NewtonMeter", "FootKip", "KilonewtonMeter", "Dummy4"};
const ImportWords kPressureWords{"PoundPerIn2", "Kilopascal"};
const ImportWords kChineWords{"RoundBilge", "HardChine"};
const ImportWords kShapeWords{"UVert", "Normal", "VFlat", "VExtreme"};
const ImportWords kFlapLocationWords{"Yes", "No"};
const ImportWords kDragEnabledWords{"Off", "Dummy", "On"};
const ImportWords kMethodWords{
    "Holtrop 1984", "NTUA",        "HSTS",       "Roach tugboat", "Oortmerssen",
    "Delft 1",      "Delft 1/2",   "Delft 2",    "Delft 1/2/3",   "Delft 2/3",
    "USNA YP RB",   "USNA YP HC",  "CRTS",       "Jin 1980",      "Jin 1988",
    "DeGroot RB",   "DeGroot HC",  "Mercier",    "NPL",           "VTT RB",
    "VTT HC",       "Simple displ/semi", "UBC trawler", "Dummy",  "Dummy",
    "Dummy",        "Dummy",       "Dummy",      "Dummy",         "Dummy",
    "Dummy",        "Dummy",       "Savitsky planing", "Simple planing", "Series 62 planing",
    "Series 65B planing"};

struct UnitKey {
  const char* key;
  const ImportWords* words;
  UnitQuantity quantity;
};

const std::array<UnitKey, 11> kUnitKeys{{
    {"LengthIndex", &kLengthWords, UnitQuantity::Length},
    {"AreaIndex", &kAreaWords, UnitQuantity::Area},
    {"WeightIndex", &kWeightWords, UnitQuantity::Weight},
    {"SpeedIndex", &kSpeedWords, UnitQuantity::Speed},
    {"PowerIndex", &kPowerWords, UnitQuantity::Power},
    {"ForceIndex", &kForceWords, UnitQuantity::Force},
    {"FuelRateIndex", &kFuelRateWords, UnitQuantity::FuelRate},
    {"PropLengthIndex", &kLengthWords, UnitQuantity::PropLength},
    {"TipSpeedIndex", &kTipSpeedWords, UnitQuantity::TipSpeed},
    {"TorqueIndex", &kTorqueWords, UnitQuantity::Torque},
    {"PressureIndex", &kPressureWords, UnitQuantity::Pressure},
}};

double ShapeFactor(int16_t index) { return 1.0 - index; }

}  // namespace

void ReadOstranaProjectBlock(BlockTagImport& in, ProjectObjects& set, OstranaWorkingValues& w) {
  if (!in.Open("Project")) return;
  clsMVProject& project = *set.project;
  in.Row([&] { project.LetSource("Ostrana " + in.Text("Build")); });
  in.Row([&] { project.LetProjectID(in.Text("Name")); });
  in.Row([&] { project.LetDescription(in.Text("Description")); });
  in.Row([&] { project.LetLastModified(in.Text("LastModified")); });
  in.Row([&] { w.xReference = in.Word("XReferenceIndex", kXReferenceWords); });
  in.Row([&] { w.waterType = in.Word("WaterTypeIndex", kWaterTypeWords); });
}

void ReadOstranaUnitsBlock(BlockTagImport& in, ProjectObjects& set, const OstranaWorkingValues& w) {
  if (!in.Open("Units")) return;
  clsMVUnits& units = *set.units;
  for (const UnitKey& key : kUnitKeys) {
    in.Row([&] { units.LetIndex(key.quantity, in.Word(key.key, *key.words)); });
  }
  in.Row([&] {
    const int32_t length = units.LengthIndex();
    const int32_t system = length == 0 || length == 2 ? 0 : 1;
    units.LetDensityIndex(system);
    units.LetViscosityIndex(system);
  });
  in.Row([&] { set.waterProperties->SetWaterPropertiesToStandardValues(w.waterType); });
  in.Row([&] { units.LetTemperatureIndex(1); });
  ReadDecimalKeys(in, units);
}

void ReadOstranaVesselBlock(BlockTagImport& in, ProjectObjects& set, OstranaWorkingValues& w) {
  if (!in.Open("Vessel")) return;
  clsMVHull& hull = *set.hull;
  clsMVResistance& r = *set.resistance;
  clsMVITTC78Expansion& ittc = *set.ittc78Expansion;
  const auto number = [&](const char* key, auto let, Dim dim) {
    in.NumberRow(key, hull, let, *set.units, dim);
  };
  const auto positive = [&](const char* key, auto compute, auto let, Dim dim) {
    in.PositiveRow(key, hull, compute, let, *set.units, dim);
  };

  // 1. Hull form.
  in.Row([&] { in.Number("LengthRec"); });
  in.Row([&] { w.xLengthWL = in.Number("XLengthWL", *set.units, Dim::Length); });
  number("LengthWL", &clsMVHull::LetLengthWL, Dim::Length);
  number("BeamWLMax", &clsMVHull::LetBeamWLMax, Dim::Length);
  number("DraftMoldedMax", &clsMVHull::LetDraftSubmergedMax, Dim::Length);
  number("Displacement", &clsMVHull::LetDisplacement, Dim::Weight);
  number("WettedSurface", &clsMVHull::LetWettedSurface, Dim::Area);
  in.Row([&] { hull.LetChineType(in.Word("ChineTypeIndex", kChineWords)); });
  number("AreaSectMax", &clsMVHull::LetAreaSectMax, Dim::Area);
  number("AreaWaterplane", &clsMVHull::LetAreaWaterplane, Dim::Area);
  in.Row([&] { w.trim = in.Number("Trim", *set.units, Dim::Length); });
  positive("XBuoyancy",
           [&](double x) { return w.xReference == 1 ? x : hull.LengthWL() + w.xLengthWL - x; },
           &clsMVHull::LetXBuoyancyFwdTr, Dim::Length);
  positive("BulbLength", [&](double x) { return hull.LengthWL() + w.xLengthWL + x; },
           &clsMVHull::LetXBulbNoseFwdTr, Dim::Length);
  number("BulbAreaSect", &clsMVHull::LetBulbAreaSect, Dim::Area);
  positive("BulbZAreaSect", [&](double x) { return hull.DraftSubmergedMax() - 0.5 * w.trim - x; },
           &clsMVHull::LetZBulbAreaSectBelowWL, Dim::Length);
  number("AreaSectTr", &clsMVHull::LetAreaSectAtTr, Dim::Area);
  number("BeamWLTr", &clsMVHull::LetBeamWLAtTr, Dim::Length);
  number("DraftTr", &clsMVHull::LetImmersionDraftAtTr, Dim::Length);
  number("AngleHalfEnt", &clsMVHull::LetAngleHalfEntDeg, Dim::None);
  in.Row([&] { hull.LetBowShapeFactor(ShapeFactor(in.Word("BowShape", kShapeWords))); });
  in.Row([&] { hull.LetSternShapeFactor(ShapeFactor(in.Word("SternShape", kShapeWords))); });
  number("LengthChine", &clsMVHull::LetLengthProjPlaningBottom, Dim::Length);
  number("AreaBottomProj", &clsMVHull::LetAreaProjPlaningBottom, Dim::Area);
  number("XTrGravity", &clsMVHull::LetXGravityFwdTr, Dim::Length);
  positive("ZGravity", [&](double x) { return hull.DraftSubmergedMax() - x; },
           &clsMVHull::LetZGravityBelowWL, Dim::Length);
  in.Row([&] { hull.LetAngleShaftDeg(in.Number("AngleShaft")); });
  number("XTrProp", &clsMVHull::LetXPropulsorFwdTr, Dim::Length);
  positive("ZProp", [&](double x) { return hull.DraftSubmergedMax() - x; },
           &clsMVHull::LetZPropulsorBelowWL, Dim::Length);

  // 2. Planing stations.
  SetChineStations(in, *set.units, hull, "BeamChineMax", "AngleDeadrise");

  // 3. Transom lift device.
  in.Row([&] { hull.LetTransomLiftDeviceCount(in.Integer("FlapCount")); });
  in.Row([&] { hull.LetTransomLiftDeviceType(in.Word("FlapLocIndex", kFlapLocationWords)); });
  in.Row([&] {
    hull.LetTransomLiftDeviceChordDepth(in.Number("FlapChord", *set.units, Dim::Length));
  });
  number("FlapSpan", &clsMVHull::LetTransomLiftDeviceSpan, Dim::Length);
  number("FlapAngle", &clsMVHull::LetTransomLiftDeviceDeflectionDeg, Dim::None);

  // 4. What the file does not carry.
  in.Row([&] {
    hull.LetHullConfigType(0);
    hull.LetZBuoyancyBelowWL(0);
    hull.LetXAreaWaterplaneFwdTr(0);
    hull.LetEffectiveChineWarpDeg(0);
  });

  // 5. Hull resistance.
  in.Row([&] {
    r.LetHullDragEnabled(in.Word("DragEnabled", kDragEnabledWords) == 0 ? 0 : 2);
    r.LetHullDragTechnique(0);
  });
  in.Row([&] { r.LetHullDragMethod(in.Word("DragMethod", kMethodWords)); });
  in.Row([&] { r.LetMarginDragPercentage(in.Number("DragMargin")); });
  in.Row([&] { ittc.LetHullFormFactor(in.Number("CoefFormFactor")); });
  in.Row([&] { ittc.LetCorrelationAllowance(in.RoundedNumber("CoefCorrAllow", 4)); });
  // No tag carries the planing hump multiplier: off, factor 0.
  in.Row([&] {
    r.LetHullDragPlaningHumpMultiplierEnabled(0);
    r.LetHullDragPlaningHumpMultiplierApplyFactor(0);
  });

  // 6. to 8. Fixed resistance and expansion settings.
  in.Row([&] {
    r.LetHullDragCatamaranInterferenceEnabled(0);
    r.LetHullDragMethodCheckVessel(1);
    r.LetHullDragMethodCheckSpeed(1);
    r.LetHullDragMethodCheckDetails(1);
    r.LetHullDragPlaningPropulsorLiftCorrEnabled(0);
    r.LetHullDragPlaningPropulsorLiftCorrApplyFactor(0);
    r.LetMarginDragBasis(0);
    const int32_t type = HydrodynamicTypeOfMethod(r.HullDragMethod());
    ittc.LetHullHydrodynamicType(type);
    hull.LetHullHydrodynamicDataSet(type);
    r.LetHullDragReferenceShip("");
    r.LetHullDragExpansionDetail(1);
    r.LetHullDragITTC78ExpansionEnabled(1);
    r.LetHullDragRoughnessEnabled(0);
    r.LetHullDragFormFactorKMultEnabled(1);
    ittc.LetHullFrictionLine(0);
    ittc.LetHullRoughnessMM(0);
  });
}

}  // namespace varnel
