// The engine step over a ship's whole speed range, through the main
// window's resistance and propulsion Calculate: engines of every kind, each
// geared to turn at its rated RPM at the coastal ship's top speed, run from
// 25 % to 110 % of that speed. At every speed the fuel rate is positive or
// "---" with the speed (or the engine as a whole) named, and the engine
// load follows the rating, empty where the engine has none (also when the
// project is saved and opened again).
#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/VbFormat.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"

namespace varnel {
namespace {

constexpr int32_t kColumnFuelRate = 10, kColumnEngineLoad = 11;
constexpr double kTopSpeed = 18;  // kt, the coastal ship's highest speed
const std::vector<double> kShares = {0.25, 0.4, 0.55, 0.7, 0.85, 1.0, 1.1};
// The share of its rated RPM an engine turns at the top speed.
constexpr double kTopSpeedShareOfRating = 0.98;

// One curve point: RPM, kW, and the fuel rate in gal/h.
struct Point {
  double rpm, power, fuel;
};

// The fuel a diesel burns at a specific consumption in g/kWh (0.85 kg/L),
// in gal/h.
double GalPerHour(double kW, double gramsPerKWh) { return kW * gramsPerKWh / 1000 / 0.85 / 3.785411784; }

// A maximum-power curve from its RPMs, powers and specific consumptions.
std::vector<Point> Curve(const std::vector<double>& rpm, const std::vector<double>& power,
                         const std::vector<double>& gramsPerKWh) {
  std::vector<Point> points;
  for (size_t i = 0; i < rpm.size(); ++i) points.push_back({rpm[i], power[i], GalPerHour(power[i], gramsPerKWh[i])});
  return points;
}

void SetCurves(clsMVEngine& e, const std::vector<Point>& maxPower, const std::vector<Point>& definedLoad) {
  for (int16_t i = 0; i < clsMVEngine::kMaxPoints; ++i) {
    e.LetMaxPowerRPM(i, 0);
    e.LetDefinedLoadRPM(i, 0);
  }
  e.LetMaxPowerCount(static_cast<int16_t>(maxPower.size()));
  for (int16_t i = 0; i < static_cast<int16_t>(maxPower.size()); ++i) {
    e.LetMaxPowerRPM(i, static_cast<int16_t>(maxPower[size_t(i)].rpm));
    e.LetMaxPowerPower(i, -1, maxPower[size_t(i)].power);
    e.LetMaxPowerFuelRate(i, -1, maxPower[size_t(i)].fuel);
  }
  e.LetDefinedLoadCount(static_cast<int16_t>(definedLoad.size()));
  for (int16_t i = 0; i < static_cast<int16_t>(definedLoad.size()); ++i) {
    e.LetDefinedLoadRPM(i, static_cast<int16_t>(definedLoad[size_t(i)].rpm));
    e.LetDefinedLoadPower(i, -1, definedLoad[size_t(i)].power);
    e.LetDefinedLoadFuelRate(i, -1, definedLoad[size_t(i)].fuel);
  }
}

// The sample's engine: 6,000 kW at 1,000 RPM, full load 1000 / 850 / 700 /
// 500 RPM at 6,000 / 5,000 / 3,800 / 2,200 kW.
const std::vector<Point> kSampleCurve = {{1000, 6000, 1400}, {850, 5000, 1150}, {700, 3800, 880}, {500, 2200, 520}};

// A propeller-law load curve, 6,000 kW at 1,000 RPM down to 200 RPM, below
// the sample's full-load curve's lowest point, at 200 g/kWh.
std::vector<Point> PropellerLaw() {
  std::vector<Point> points;
  for (int rpm = 1000; rpm >= 200; rpm -= 100) {
    const double power = 6000 * std::pow(rpm / 1000., 3);
    points.push_back({double(rpm), power, GalPerHour(power, 200)});
  }
  return points;
}

const std::string kNoRatedPower = "Engine rated power is not above 0; no engine load.";
const std::string kNoRatedRPM = "Engine rated RPM is not above 0; no engine RPM is checked against it.";
const std::string kFewerThanTwoPoints =
    "Engine maximum-power curve is not usable: fewer than two points with RPM and power above 0; no fuel rate.";

struct EngineRow {
  const char* name;
  double ratedPower, ratedRPM;  // kW, RPM
  std::vector<Point> maxPower, definedLoad;
  // The gear ratio; 0: the one that turns the engine at its rated RPM at
  // the top speed.
  double gearRatio;
  // What the Calculate tells of the engine as a whole ("" nothing).
  std::vector<std::string> engineNotes;
  bool someFuelRate;  // some speed has one
};

std::vector<EngineRow> Engines() {
  return {
      // A low-speed two-stroke, direct drive: its layout's full-load line at
      // constant torque (power with the RPM) down to 62.5 % of the rating.
      {"low-speed two-stroke, 36 MW at 104 RPM", 36000, 104,
       Curve({104, 95, 85, 75, 65}, {36000, 32885, 29423, 25962, 22500}, {170, 167, 166, 168, 172}), {}, 0, {},
       true},
      {"medium-speed four-stroke, 3,000 kW at 750 RPM", 3000, 750,
       Curve({750, 675, 600, 500, 400}, {3000, 2850, 2550, 2000, 1450}, {185, 183, 184, 188, 195}), {}, 0, {},
       true},
      // Its power peaks 1.3 % before the rated RPM, as many full-load
      // curves do.
      {"high-speed diesel whose power dips at its top", 1480, 2100,
       Curve({2100, 2000, 1800, 1500, 1200}, {1480, 1500, 1390, 1100, 760}, {215, 212, 208, 210, 218}), {}, 0,
       {}, true},
      // Constant power over its top RPMs.
      {"gas turbine, 20 MW at 3,600 RPM", 20000, 3600,
       Curve({3600, 3300, 3000, 2500, 2000}, {20000, 20000, 19500, 17500, 15000}, {230, 232, 236, 245, 255}), {},
       0, {}, true},
      {"the sample's medium-speed diesel", 6000, 1000, kSampleCurve, {}, 4, {}, true},
      {"a defined-load curve below the full-load curve's lowest RPM", 6000, 1000, kSampleCurve, PropellerLaw(), 4,
       {}, true},
      {"known by its rating only, one full-load point", 6000, 1000, {{1000, 6000, 1400}}, {}, 4,
       {kFewerThanTwoPoints}, false},
      {"known by its rating only, no full-load curve", 6000, 1000, {}, {}, 4, {kFewerThanTwoPoints}, false},
      {"rated RPM 0", 6000, 0, kSampleCurve, {}, 4, {kNoRatedRPM}, true},
      {"rated power 0", 0, 1000, kSampleCurve, {}, 4, {kNoRatedPower}, true},
  };
}

// The lines of a Calculate's report, without their indent and line ends.
std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t text = line.find_first_not_of('\t');
    if (text != std::string::npos) lines.push_back(line.substr(text));
  }
  return lines;
}

// Whether `line` names the speed `speed` ("6.00") as a word of its own.
bool NamesSpeed(const std::string& line, const std::string& speed) {
  for (size_t at = line.find(speed); at != std::string::npos; at = line.find(speed, at + 1)) {
    const auto apart = [](char c) { return c == ' ' || c == ',' || c == ';' || c == ':' || c == '('; };
    const bool before = at == 0 || apart(line[at - 1]);
    const size_t end = at + speed.size();
    const bool after = end == line.size() || apart(line[end]);
    if (before && after) return true;
  }
  return false;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class MainWindowEngineSpeedRange : public test::ProgramWindowTest {
 protected:
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  // The sample at `knots` (design speed the row `design`), as `change`
  // leaves it, through the resistance and then the propulsion Calculate;
  // the report of the propulsion Calculate.
  std::string CalculateAt(const std::vector<double>& knots, int16_t design,
                          const std::function<void(ProjectSet&)>& change) {
    OpenChangedSample([&](ProjectSet& set) {
      clsMVSpeedPerformance& s = *set.objects.speedPerformance;
      s.LetCount(static_cast<int16_t>(knots.size()));
      for (int16_t i = 0; i < s.count(); ++i) s.LetSpeed(knots[size_t(i)], i, 0);
      s.LetDesignSpeedIndex(design);
      change(set);
    });
    window->mnuViewResistance->trigger();
    Calculate();
    window->mnuViewPropulsion->trigger();
    services.messages.warnings.clear();
    Calculate();
    std::string report;
    for (const auto& w : services.messages.warnings) {
      if (w.message == "Propulsion prediction") report += w.location;
    }
    return report;
  }
  static std::vector<double> Range() {
    std::vector<double> knots;
    for (const double share : kShares) knots.push_back(share * kTopSpeed);
    return knots;
  }
};

TEST_F(MainWindowEngineSpeedRange, EveryEngineGivesAFuelRateOrNamesTheSpeedAndItsLoadFollowsTheRating) {
  // The propeller's RPM at the top speed, whatever engine drives it.
  CalculateAt(Range(), 5, [](ProjectSet&) {});
  const double propellerRPMAtTop = Speeds().PropulsorRPM(5);
  ASSERT_GT(propellerRPMAtTop, 0);

  for (const EngineRow& row : Engines()) {
    SCOPED_TRACE(row.name);
    const std::string report = CalculateAt(Range(), 5, [&](ProjectSet& set) {
      clsMVEngine& e = *set.objects.engine;
      e.LetMaxRatedPower(row.ratedPower);
      e.LetMaxRatedRPM(row.ratedRPM);
      SetCurves(e, row.maxPower, row.definedLoad);
      set.objects.propulsion->LetGearRatio(row.gearRatio > 0 ? row.gearRatio
                                                             : kTopSpeedShareOfRating * row.ratedRPM / propellerRPMAtTop);
    });
    // No box: the engine's data are judged once, in the report.
    EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages.front().text;
    const std::vector<std::string> lines = Lines(report);
    for (const std::string& note : row.engineNotes) {
      EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 1) << note << "\n" << report;
    }
    // A note of the engine as a whole that it gives no fuel rate.
    bool engineGivesNone = false;
    for (const std::string& line : lines) engineGivesNone = engineGivesNone || EndsWith(line, "; no fuel rate.");

    DataGrid& table = propulsion->ResultsGrid();
    bool someFuelRate = false;
    ASSERT_EQ(Speeds().count(), static_cast<int16_t>(kShares.size()));
    for (int16_t i = 0; i < Speeds().count(); ++i) {
      const std::string speed = Speeds().SpeedFormatted(i);
      SCOPED_TRACE(speed + " kt");
      const double brakePower = Speeds().PowerBrakePerProp(i, 1);
      ASSERT_GT(brakePower, 0) << report;

      // The load follows the rating; without one the cell is empty.
      if (row.ratedPower > 0) {
        EXPECT_NEAR(Speeds().PercentEngineLoadFactor(i), 100 * brakePower / row.ratedPower, 1e-9);
        EXPECT_EQ(table.Cell(i, kColumnEngineLoad).Text(), Speeds().PercentEngineLoadFactorFormatted(i));
      } else {
        EXPECT_EQ(table.Cell(i, kColumnEngineLoad).Text(), "");
      }

      // The lines that name this speed: at most one.
      std::vector<std::string> naming;
      for (const std::string& line : lines) {
        if (NamesSpeed(line, speed)) naming.push_back(line);
      }
      EXPECT_LE(naming.size(), 1u) << report;
      const bool namedWithoutFuel = !naming.empty() && EndsWith(naming.front(), "; no fuel rate");
      const double fuel = Speeds().FuelRatePerEngine(i);
      if (fuel > 0) {
        someFuelRate = true;
        EXPECT_NE(table.Cell(i, kColumnFuelRate).Text(), "---");
        EXPECT_FALSE(namedWithoutFuel) << report;
      } else {
        EXPECT_EQ(fuel, -1);
        EXPECT_EQ(table.Cell(i, kColumnFuelRate).Text(), "---");
        // Named with its speed, or with the engine as a whole: never both.
        EXPECT_NE(namedWithoutFuel, engineGivesNone) << report;
      }
    }
    EXPECT_EQ(someFuelRate, row.someFuelRate) << report;

    // Saved and opened again, the table shows the same cells.
    if (row.ratedPower > 0) continue;
    std::vector<std::string> cells;
    for (int16_t i = 0; i < Speeds().count(); ++i) cells.push_back(table.Cell(i, kColumnEngineLoad).Text());
    const std::string path = life.Objects().project->FilePath();
    window->mnuFileSave->trigger();
    OpenProject(path);
    window->mnuViewPropulsion->trigger();
    for (int16_t i = 0; i < Speeds().count(); ++i) {
      EXPECT_EQ(propulsion->ResultsGrid().Cell(i, kColumnEngineLoad).Text(), cells[size_t(i)]) << i;
    }
  }
}

// The sample run slowly: below its full-load curve's lowest point (500 RPM)
// the curve extended along its lowest segment reaches 0 kW at 225 RPM. The
// fuel rate stands while the extension can deliver the brake power; where
// it cannot there is none, and the speed is named with both powers. The
// rates at 10 and 12 kt are those of the sample; along a defined-load curve
// the rate below the full-load curve is that curve's.
TEST_F(MainWindowEngineSpeedRange, BelowTheMaximumPowerCurveTheExtensionStandsWhileItDeliversThePower) {
  const std::vector<double> knots = {5, 5.5, 6, 6.5, 7, 8, 9, 10, 12};
  const std::string report = CalculateAt(knots, 7, [](ProjectSet&) {});
  EXPECT_NE(report.find("\tEngine RPM 225 at 6.00 kt: the engine's maximum-power curve, extended below its lowest "
                        "point (500 RPM), gives 2.7 kW for 96 kW; no fuel rate\r\n"),
            std::string::npos)
      << report;
  const clsMVEngine& engine = *life.Objects().engine;
  for (int16_t i = 0; i < Speeds().count(); ++i) {
    SCOPED_TRACE(knots[size_t(i)]);
    const double rpm = Speeds().EngineRPM(i);
    const double delivered = engine.GetMaxPowerFromRPM(rpm);
    const bool named = report.find(" at " + Speeds().SpeedFormatted(i) + " kt: the engine's maximum-power curve, "
                                   "extended") != std::string::npos;
    if (delivered >= Speeds().PowerBrakePerProp(i, -1)) {
      EXPECT_GT(Speeds().FuelRatePerEngine(i), 0);
      EXPECT_FALSE(named);
    } else {
      EXPECT_LT(rpm, 500);
      EXPECT_EQ(Speeds().FuelRatePerEngine(i), -1);
      EXPECT_TRUE(named) << report;
    }
  }
  EXPECT_EQ(Speeds().FuelRatePerEngine(2), -1);
  EXPECT_EQ(Speeds().EngineRPMFormatted(7), "370");
  EXPECT_EQ(Speeds().FuelRatePerEngineFormatted(7), "100.3");
  EXPECT_EQ(Speeds().EngineRPMFormatted(8), "443");
  EXPECT_EQ(Speeds().FuelRatePerEngineFormatted(8), "164.8");

  // Along a defined-load curve down to 200 RPM every speed has its rate.
  const std::string alongLoadCurve = CalculateAt(knots, 7, [](ProjectSet& set) {
    SetCurves(*set.objects.engine, kSampleCurve, PropellerLaw());
  });
  for (int16_t i = 0; i < Speeds().count(); ++i) EXPECT_GT(Speeds().FuelRatePerEngine(i), 0) << i;
  EXPECT_EQ(alongLoadCurve.find("no fuel rate"), std::string::npos) << alongLoadCurve;
}

// Turned beyond its full-load curve's top (the rated 1,000 RPM), the
// sample's engine gives no fuel rate: the speeds up to 10 % above the
// rating are named in one line, a speed further above in the one line that
// names its RPM against the rating.
TEST_F(MainWindowEngineSpeedRange, BeyondTheCurvesTopTheSpeedsAreNamedOnce) {
  const std::string report = CalculateAt({10, 12, 14, 16, 18}, 3, [](ProjectSet& set) {
    set.objects.engine->LetMaxRatedRPM(1000);
    set.objects.propulsion->LetGearRatio(7);
  });
  std::vector<int16_t> beyondCurve, beyondRating;
  for (int16_t i = 0; i < Speeds().count(); ++i) {
    const double rpm = Speeds().EngineRPM(i);
    if (rpm > 1000) {
      EXPECT_EQ(Speeds().FuelRatePerEngine(i), -1) << i;
      (rpm > 1100 ? beyondRating : beyondCurve).push_back(i);
    } else {
      EXPECT_GT(Speeds().FuelRatePerEngine(i), 0) << i;
    }
  }
  ASSERT_FALSE(beyondCurve.empty()) << report;
  ASSERT_FALSE(beyondRating.empty()) << report;
  std::string listed;
  for (const int16_t i : beyondCurve) listed += (listed.empty() ? "" : ", ") + Speeds().SpeedFormatted(i);
  EXPECT_NE(report.find("\tEngine RPM above the highest point of the engine's maximum-power curve (1,000 RPM) at " +
                        listed + " kt; no fuel rate\r\n"),
            std::string::npos)
      << report;
  for (const int16_t i : beyondRating) {
    EXPECT_NE(report.find("\tEngine RPM " + FormatNumber(Speeds().EngineRPM(i), "#,##0") + " at " + Speeds().SpeedFormatted(i) +
                          " kt is above the engine's rated 1,000 RPM and the highest point of its maximum-power "
                          "curve (1,000 RPM); no fuel rate\r\n"),
              std::string::npos)
        << report;
  }
}

}  // namespace
}  // namespace varnel
