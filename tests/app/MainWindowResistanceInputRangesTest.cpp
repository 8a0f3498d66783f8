// The hull, the water (custom) and the speeds the resistance and propulsion
// Calculates read, each given values of every size in the coastal ship and
// run through the main window's resistance Calculate and then its
// propulsion Calculate: a value no routine can compute from stops the
// Calculate with a message of its own, never in the error report window,
// and a result it lets through is finite. Beside the sweep, real hulls from
// a towing-tank model to a 500 m ship, whose results are those they have
// always been.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/VbFormat.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVSpeedPerformance.h"
#include "shell/GraphBlend.h"

namespace varnel {
namespace {

using Let = std::function<void(ProjectSet&, double)>;

constexpr int16_t kDesignRow = 3;  // 16 kt

struct Row {
  const char* member;
  Let let;
  // Values tried besides those of every row.
  std::vector<double> more = {};
};

template <class Member>
Let HullValue(Member let) {
  return [let](ProjectSet& s, double v) { ((*s.objects.hull).*let)(v, -1); };
}

template <class Member>
Let CustomWater(Member let) {
  return [let](ProjectSet& s, double v) {
    clsMVWaterProperties& water = *s.objects.waterProperties;
    water.LetWaterDefinitionIndex(clsMVWaterProperties::kCustom);
    (water.*let)(v, -1);
  };
}

// Every number of the hull the two predictions read (the Holtrop
// resistance, appendages and interaction), the water's and a speed.
std::vector<Row> Rows() {
  using H = clsMVHull;
  return {
      {"LengthWL", HullValue(&H::LetLengthWL), {1e4, 1e5, 2147483648.0}},
      {"BeamWLMax", HullValue(&H::LetBeamWLMax)},
      {"DraftSubmergedMax", HullValue(&H::LetDraftSubmergedMax)},
      {"Displacement", HullValue(&H::LetDisplacement)},
      {"WettedSurface", HullValue(&H::LetWettedSurface)},
      {"AreaSectMax", HullValue(&H::LetAreaSectMax)},
      {"AreaWaterplane", HullValue(&H::LetAreaWaterplane)},
      {"XBuoyancyFwdTr", HullValue(&H::LetXBuoyancyFwdTr)},
      {"BulbAreaSect", HullValue(&H::LetBulbAreaSect)},
      {"ZBulbAreaSectBelowWL", HullValue(&H::LetZBulbAreaSectBelowWL)},
      {"AreaSectAtTr", HullValue(&H::LetAreaSectAtTr)},
      {"AngleHalfEntDeg", HullValue(&H::LetAngleHalfEntDeg)},
      {"SternShapeFactor", HullValue(&H::LetSternShapeFactor)},
      {"PropellerDiameterMax", HullValue(&H::LetPropellerDiameterMax)},
      {"water Density", CustomWater(&clsMVWaterProperties::LetDensity)},
      {"water Viscosity", CustomWater(&clsMVWaterProperties::LetViscosity)},
      {"Speed at 16 kt",
       [](ProjectSet& s, double v) { s.objects.speedPerformance->LetSpeed(v, kDesignRow, -1); }},
  };
}

class MainWindowResistanceInputRanges : public test::ProgramWindowTest {
 protected:
  // The graphs blend from one mode to the other without pausing.
  void SetUp() override {
    SetGraphBlendSleeper([](int32_t) {});
    ProgramWindowTest::SetUp();
  }
  void TearDown() override {
    ProgramWindowTest::TearDown();
    SetGraphBlendSleeper(nullptr);
  }
  // The changed sample opened, calculated in resistance mode and then in
  // propulsion mode.
  void CalculateBoth(const std::function<void(ProjectSet&)>& change) {
    OpenChangedSample(change);
    window->mnuViewResistance->trigger();
    Calculate();
    resistanceStopped = life.NeedCalcResistance();
    resistanceTold = Told();
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  std::string Told() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    for (const auto& m : services.messages.messages) all += m.title + "\n" + m.text + "\n";
    return all;
  }
  // Every number of every speed with a bare-hull drag finite.
  void ExpectFiniteResults() const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    for (int16_t i = 0; i < speeds.count(); ++i) {
      const SpeedPerformanceRecord& r = speeds.Record(i);
      if (r.DragBareHull == 0) continue;
      for (const ResultItem* item : clsMVSpeedPerformance::NumberItems())
        EXPECT_TRUE(std::isfinite(r.*item->field)) << "speed " << i << " " << item->key << " " << r.*item->field;
    }
  }
  bool resistanceStopped = false;
  std::string resistanceTold;
};

// Every row at 0, -1 and values of every size: the Calculates never reach
// the error report window; each either computes, its results finite, or
// stops with a message.
TEST_F(MainWindowResistanceInputRanges, NoHullWaterOrSpeedValueReachesTheErrorWindow) {
  for (const Row& row : Rows()) {
    std::vector<double> values{0, -1, 1e-300, 5e-324, 1e6, 1e9, 1e300};
    values.insert(values.end(), row.more.begin(), row.more.end());
    for (const double value : values) {
      SCOPED_TRACE(std::string(row.member) + " = " + FormatGeneral(value));
      CalculateBoth([&](ProjectSet& set) { row.let(set, value); });
      for (const auto& e : services.errors.errors)
        ADD_FAILURE() << e.location << ": " << e.number << " " << e.description;
      services.errors.errors.clear();
      if (resistanceStopped) {
        EXPECT_NE(resistanceTold, "");
      } else {
        ExpectFiniteResults();
      }
      if (life.NeedCalcPropulsion()) {
        EXPECT_NE(Told(), "");
      } else {
        ExpectFiniteResults();
      }
    }
  }
}

// Where a routine's arithmetic fails on such values, the Calculate names
// what the routine computed from and the routine with its fault, at the
// speed; a length of a million metres ends as one of a hundred thousand does.
TEST_F(MainWindowResistanceInputRanges, AFailedRoutineNamesWhatItComputedFrom) {
  using Change = std::function<void(ProjectSet&)>;
  const auto hull = [](void (clsMVHull::*let)(double, int32_t), double value) -> Change {
    return [=](ProjectSet& s) { ((*s.objects.hull).*let)(value, -1); };
  };
  // Only a speed on the Holtrop bridge (FN 0.45).
  const auto bridged = [](Change change, double knots) -> Change {
    return [=](ProjectSet& s) {
      s.objects.speedPerformance->LetCount(1);
      s.objects.speedPerformance->LetSpeed(knots, 0, -1);
      change(s);
    };
  };
  const struct {
    const char* name;
    Change change;
    bool propulsion;  // named by the propulsion Calculate, else by the resistance Calculate
    std::vector<std::string> named;
    const char* routine;
    const char* speed;
  } cases[] = {
      {"waterline length 1e6 m, 2740 kt", bridged(hull(&clsMVHull::LetLengthWL, 1e6), 2740), false,
       {"waterline length 1000000 m", "beam 18 m", "draft 6 m", "displacement 7000 t", "half angle of entrance 15 deg"},
       "Holtrop bridge over FN 0.40-0.55 [Overflow]", "Speed: 2740"},
      {"beam 1e300 m, 30 kt", bridged(hull(&clsMVHull::LetBeamWLMax, 1e300), 30), false,
       {"waterline length 120 m", "beam 1E+300 m", "draft 6 m", "displacement 7000 t"},
       "Holtrop bridge over FN 0.40-0.55 [Invalid procedure call or argument]", "Speed: 30"},
      {"water density 1e-300 kg/m3", [](ProjectSet& s) { CustomWater(&clsMVWaterProperties::LetDensity)(s, 1e-300); },
       false, {"displacement 7000 t", "water density 1E-300 kg/m3"},
       "displaced volume, waterline length and wetted surface [Overflow]", "Speed: 10"},
      {"water viscosity 5e-324 m2/s",
       [](ProjectSet& s) { CustomWater(&clsMVWaterProperties::LetViscosity)(s, 5e-324); }, true,
       {"waterline length 120 m", "water viscosity 4.94065645841247E-324 m2/s"},
       "Froude and Reynolds numbers [Overflow]", "Speed: 10"},
      {"waterline length 1e300 m", hull(&clsMVHull::LetLengthWL, 1e300), true, {"waterline length 1E+300 m"},
       "Froude and Reynolds numbers [Overflow]", "Speed: 10"},
      {"speed 5e-324 kt", [](ProjectSet& s) { s.objects.speedPerformance->LetSpeed(5e-324, 0, -1); }, true,
       {"waterline length 120 m", "beam 18 m", "Froude number 0"},
       "Holtrop wake fraction, thrust deduction and relative-rotative efficiency [Division by zero]",
       "Speed: 4.94065645841247E-324"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CalculateBoth(c.change);
    EXPECT_TRUE(services.errors.errors.empty());
    const std::string told = c.propulsion ? Told() : resistanceTold;
    const size_t cause = told.find("\tComputed from: ");
    ASSERT_NE(cause, std::string::npos) << told;
    const size_t end = told.find('\n', cause);
    const std::string computedFrom = told.substr(cause, end - cause);
    for (const std::string& input : c.named) EXPECT_NE(computedFrom.find(input), std::string::npos) << input << "\n" << told;
    EXPECT_EQ(told.substr(end + 1, told.find('\n', end + 1) - end - 1), "\t" + std::string(c.routine) + "\r") << told;
    EXPECT_NE(told.find(c.speed, end), std::string::npos) << told;
    services.errors.errors.clear();
  }
  // A million metres, as a hundred thousand: the prismatic coefficient
  // the method cannot take.
  CalculateBoth(hull(&clsMVHull::LetLengthWL, 1e5));
  const std::string atHundredThousand = resistanceTold;
  CalculateBoth(hull(&clsMVHull::LetLengthWL, 1e6));
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(resistanceTold.find("Holtrop coef dblCoefPrismatic"), std::string::npos) << resistanceTold;
  EXPECT_EQ(resistanceTold, atHundredThousand);
}

// Geosims of the coastal ship, from a towing-tank model in fresh water to a
// 500 m ship, at the speeds of the sample's Froude numbers 0.15 and 0.27, of
// 0.45 on the Holtrop bridge and of 0.6 beyond it: each computes, and its
// results are those the program has always given (the drags and powers
// recorded before the arithmetic of the predictions named its faults).
struct RealHull {
  const char* name;
  double length;  // m
  // Total drag (kN), wake fraction, thrust deduction, relative-rotative
  // efficiency and brake power (kW) of each speed.
  std::vector<std::array<double, 5>> results;
};

void GiveGeosim(ProjectSet& set, double length) {
  const double s = length / 120;  // the sample's waterline length
  clsMVHull& h = *set.objects.hull;
  for (auto [get, let] : {std::pair{&clsMVHull::LengthWL, &clsMVHull::LetLengthWL},
                          {&clsMVHull::BeamWLMax, &clsMVHull::LetBeamWLMax},
                          {&clsMVHull::DraftSubmergedMax, &clsMVHull::LetDraftSubmergedMax},
                          {&clsMVHull::XBuoyancyFwdTr, &clsMVHull::LetXBuoyancyFwdTr},
                          {&clsMVHull::ZBulbAreaSectBelowWL, &clsMVHull::LetZBulbAreaSectBelowWL},
                          {&clsMVHull::XBulbNoseFwdTr, &clsMVHull::LetXBulbNoseFwdTr},
                          {&clsMVHull::BeamWLAtTr, &clsMVHull::LetBeamWLAtTr},
                          {&clsMVHull::ImmersionDraftAtTr, &clsMVHull::LetImmersionDraftAtTr}})
    (h.*let)(s * (h.*get)(-1), -1);
  for (auto [get, let] : {std::pair{&clsMVHull::WettedSurface, &clsMVHull::LetWettedSurface},
                          {&clsMVHull::AreaSectMax, &clsMVHull::LetAreaSectMax},
                          {&clsMVHull::AreaWaterplane, &clsMVHull::LetAreaWaterplane},
                          {&clsMVHull::BulbAreaSect, &clsMVHull::LetBulbAreaSect},
                          {&clsMVHull::AreaSectAtTr, &clsMVHull::LetAreaSectAtTr}})
    (h.*let)(s * s * (h.*get)(-1), -1);
  h.LetDisplacement(s * s * s * h.Displacement(-1), -1);
  // The model's propeller is the least the series take, its pitch ratio kept.
  clsMVPropeller& p = *set.objects.propeller;
  const double diameter = std::max(0.1, s * p.Diameter(-1));
  p.LetPitchMean(diameter / p.Diameter(-1) * p.PitchMean(-1), -1);
  p.LetDiameter(diameter, -1);
  p.LetHubImmersion(s * p.HubImmersion(-1), -1);
  h.LetPropellerDiameterMax(diameter, -1);
  clsMVSpeedPerformance& speeds = *set.objects.speedPerformance;
  const double knots[] = {10, 18, 30, 40};
  speeds.LetCount(4);
  for (int16_t i = 0; i < 4; ++i) speeds.LetSpeed(knots[i] * std::sqrt(s), i, -1);
  speeds.LetDesignSpeedIndex(1);
  if (length < 2) set.objects.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kFresh);
}

std::string Listed(const std::vector<std::array<double, 5>>& results) {
  std::string text;
  for (const auto& r : results) {
    text += "{";
    for (size_t k = 0; k < r.size(); ++k) {
      std::array<char, 32> number{};
      std::snprintf(number.data(), number.size(), "%.17g", r[k]);
      text += (k == 0 ? "" : ", ") + std::string(number.data());
    }
    text += "},\n";
  }
  return text;
}

TEST_F(MainWindowResistanceInputRanges, RealHullsComputeAsTheyAlwaysHave) {
  const RealHull hulls[] = {
      {"1 m towing-tank model", 1.0,
       {
        {0.13677969477020002, -0.058460954501755091, -0.041962799573592696, 0.98043742372240805, 0.50417684119999995},
        {0.41970764514059999, -0.063117659926234193, -0.041962799573592696, 0.98043742372240805, 2.71529051},
        {1.1169141178119999, -0.066477296565103428, -0.041962799573592696, 0.98043742372240805, 11.806097299999999},
        {1.939590088419, -0.068140395269671528, -0.041962799573592696, 0.98043742372240805, 27.040686390000001}
       }},
      {"5.5 m workboat", 5.5,
       {
        {0.56427110315000006, 0.10285214076560328, 0.102165738664949, 0.97879888401109361, 3.1148442489999999},
        {1.74283434666, 0.10075620931543508, 0.102165738664949, 0.97879888401109361, 16.956107029999998},
        {4.7386277402999992, 0.099180463792819251, 0.102165738664949, 0.97879888401109361, 76.124084749999994},
        {8.2060712140999996, 0.098378699139351433, 0.102165738664949, 0.97879888401109361, 173.7533067}
       }},
      {"30 m tug", 30,
       {
        {4.0792842509999998, 0.095208358006663191, 0.10216573861072392, 0.97879888398897208, 18.12638338},
        {13.431819243, 0.094078678364589802, 0.10216573861072392, 0.97879888398897208, 107.8194804},
        {52.812300989999997, 0.09320654499026812, 0.10216573861072392, 0.97879888398897208, 757.43263590000004},
        {92.241578470000007, 0.09275472465827439, 0.10216573861072392, 0.97879888398897208, 1757.428058}
       }},
      {"120 m coastal ship", 120,
       {
        {97.911862181000004, 0.090702833207097086, 0.10216573864774123, 0.97879888403503768, 811.68409559999998},
        {355.76450792999998, 0.089964158038061418, 0.10216573864774123, 0.97879888403503768, 5303.7981600000003},
        {2050.2291480899999, 0.089385036924005803, 0.10216573864774123, 0.97879888403503768, 53754.158389999997},
        {3602.3536972299999, 0.089081827131154076, 0.10216573864774123, 0.97879888403503768, 125752.5208}
       }},
      {"320 m tanker", 320,
       {
        {1329.7603064300001, 0.087803302417957002, 0.10216573858532334, 0.97879888397194192, 18486.93489},
        {5069.9652637999998, 0.087238236390596052, 0.10216573858532334, 0.97879888397194192, 125110.74559999999},
        {34402.552465460001, 0.086791365781410945, 0.10216573858532334, 0.97879888397194192, 1452514.679},
        {60474.636603300001, 0.086555991513086378, 0.10216573858532334, 0.97879888397194192, 3400531.2310000001}
       }},
      {"500 m ship", 500,
       {
        {4334.8771440299997, 0.08655762932118484, 0.10216573853491456, 0.97879888399646475, 77031.928899999999},
        {16978.42541267, 0.086053653551161333, 0.10216573853491456, 0.97879888399646475, 530483.17370000004},
        {124894.8550654, 0.08565370115020253, 0.10216573853491456, 0.97879888399646475, 6560405.1689999998},
        {219554.43711140001, 0.085442529813904919, 0.10216573853491456, 0.97879888399646475, 15360839.75}
       }},
  };
  for (const RealHull& hull : hulls) {
    SCOPED_TRACE(hull.name);
    CalculateBoth([&](ProjectSet& set) { GiveGeosim(set, hull.length); });
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_FALSE(resistanceStopped) << resistanceTold;
    std::vector<std::array<double, 5>> results;
    for (const SpeedPerformanceRecord& r : Records())
      results.push_back({r.DragTotal, r.WakeFraction, r.ThrustDeduction, r.RelRotEfficiency, r.PowerBrakeTotal});
    if (results.size() != hull.results.size()) {
      ADD_FAILURE() << Listed(results) << Told();
      continue;
    }
    for (size_t i = 0; i < results.size(); ++i)
      for (size_t k = 0; k < results[i].size(); ++k)
        EXPECT_NEAR(results[i][k], hull.results[i][k], 1e-12 * std::abs(hull.results[i][k]))
            << "speed " << i << ", column " << k << "\n" << Listed(results);
  }
}

}  // namespace
}  // namespace varnel
