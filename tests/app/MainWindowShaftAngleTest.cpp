// The coastal ship's propulsion Calculate through the main window with the
// shaft inclined: the oblique-flow correction's back cavitation agrees with
// the axial one as the angle vanishes, for a contra-rotating pair as for a
// single propeller, and a shaft angle outside its range stops the
// prediction, naming it, whether it came from the file or was typed; in
// resistance mode it stops the component appendage drag as well.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "prediction/modMVResistanceAppendage.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {
namespace {

// The criterion of the 10 % back-cavitation line.
constexpr int32_t kTenPercentLine = 2;
constexpr int32_t kOff = 0, kOn = 1;

class MainWindowShaftAngle : public test::ProgramWindowTest {
 protected:
  void CalculatePropulsion() {
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  // Types `text` into the hull table's "Shaft angle to WL" row, which takes
  // it without a word.
  void TypeShaftAngle(const std::string& text) {
    window->mnuEditHull->trigger();
    DataGrid& hull = resistance->EntryGrid();
    int32_t row = -1;
    for (int32_t r = 0; r < hull.RowCount() && row < 0; ++r) {
      if (hull.Cell(r, kEntryLabelColumn).Text().find("Shaft angle to WL") != std::string::npos) row = r;
    }
    ASSERT_GE(row, 0);
    hull.CurCell().LetRow(row);
    hull.CurCell().LetColumn(kEntryValueColumn);
    for (const char c : text) hull.UserKeyPress(c);
    hull.CurCell().EndEdit();
    ASSERT_EQ(life.Objects().hull->AngleShaftDeg(), std::stod(text));
    services.messages.warnings.clear();
  }
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  // The warnings but the engine step's lines (the fuel rate off the
  // engine's curve at the gear that keeps the engine near its rating).
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) {
      std::string location = w.location;
      for (size_t at = location.find("\tEngine "); at != std::string::npos; at = location.find("\tEngine ", at)) {
        location.erase(at, location.find("\r\n", at) + 2 - at);
      }
      all += w.message + "\n" + location + "\n";
    }
    return all;
  }
};

struct Cavitation {
  std::vector<double> average, peak;
};

// A propeller of the test (lengths in metres), judged by the 10 % line.
struct PropellerCase {
  const char* name;
  int32_t type;
  double diameter, pitch, hubImmersion;  // m
  double areaRatio;
  bool aboveFloor;  // some speed above the 2 % floor of the formula
  // An area ratio below the series' data for the sample's five blades is
  // named by the Calculate, which computes all the same.
  bool areaRatioBelowSeriesData = false;
};

// With the oblique-flow correction on, a shaft angle of 0.01 deg gives the
// back cavitation of the axial inflow (the correction off) within a small
// tolerance, and 0 deg gives it exactly; at the sample's 8 deg the peak is
// not below the average. For a contra-rotating pair as for a single propeller.
TEST_F(MainWindowShaftAngle, ObliqueFlowCavitationTendsToTheAxialOneAsTheAngleVanishes) {
  const PropellerCase cases[] = {
      {"contra-rotating 2.6 m", clsMVPropeller::kCRPSimple, 2.6, 2.5, 1.5, 0.75, false},
      {"contra-rotating 2.0 m", clsMVPropeller::kCRPSimple, 2.0, 2.0, 1.0, 0.4, true, true},
      {"fixed pitch 2.0 m", clsMVPropeller::kFPP, 2.0, 2.0, 1.0, 0.4, true, true},
  };
  for (const PropellerCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = [&](double angle, int32_t correction) {
      OpenChangedSample([&](ProjectSet& set) {
        clsMVPropeller& p = *set.objects.propeller;
        p.LetPropellerType(c.type);
        p.LetDiameter(c.diameter);
        p.LetPitchMean(c.pitch);
        p.LetHubImmersion(c.hubImmersion);
        p.LetExpAreaRatio(c.areaRatio);
        set.objects.propulsion->LetCavCriteriaMethod(kTenPercentLine);
        set.objects.hull->LetAngleShaftDeg(angle);
        set.objects.propellerSeries->LetObliqueAngleCorrEnabled(correction);
        // The smaller propellers turn faster: a gear that keeps the engine
        // within its rating.
        set.objects.propulsion->LetGearRatio(2.5);
      });
      CalculatePropulsion();
      EXPECT_EQ(Warnings(), c.areaRatioBelowSeriesData
                                ? "Propulsion prediction\n\tBuilding Propulsion prediction\r\n\r\nCause: \r\n"
                                  "\tB Series data set for 5 bladed propellers is 0.45-1.05 EAR.\r\n\r\n\n"
                                : "");
      Cavitation cavitation;
      for (int16_t i = 0; i < Speeds().count(); ++i) {
        cavitation.average.push_back(Speeds().PercentCavAverage(i));
        cavitation.peak.push_back(Speeds().PercentCavPeak(i));
      }
      return cavitation;
    };
    const Cavitation axial = run(0.01, kOff);

    ASSERT_EQ(axial.average.size(), 5u);
    const Cavitation axialNone = run(0, kOff);
    const Cavitation none = run(0, kOn);
    const Cavitation small = run(0.01, kOn);
    const Cavitation sample = run(8, kOn);
    bool aboveFloor = false;

    for (size_t i = 0; i < axial.average.size(); ++i) {
      SCOPED_TRACE(i);
      aboveFloor = aboveFloor || axial.average[i] > 2.5;
      EXPECT_EQ(none.average[i], axialNone.average[i]);
      EXPECT_EQ(none.peak[i], axialNone.peak[i]);
      // The worst blade position moves off the mean at the first order of the angle.
      EXPECT_NEAR(small.average[i], axial.average[i], 1e-3 * axial.average[i]);
      EXPECT_NEAR(small.peak[i], axial.peak[i], 1e-3 * axial.peak[i]);
      EXPECT_GE(small.peak[i], small.average[i] - 1e-9);
      EXPECT_GE(sample.peak[i], sample.average[i]);
    }
    // Some speed off the 2 % floor of the formula, where any loading agrees.
    EXPECT_EQ(aboveFloor, c.aboveFloor);
  }
}

// An angle of 80 deg, outside the range of -45 to 45, from the file or
// typed into the hull table's row: the propulsion Calculate stops with the
// calculation error naming the shaft angle, with the correction on or off,
// and no speed shows a result; the resistance prediction it runs first on
// the opened project's stale results stops naming it as well.
TEST_F(MainWindowShaftAngle, AnAngleOutsideItsRangeStopsThePrediction) {
  for (const bool typed : {false, true}) {
    for (const int32_t correction : {kOn, kOff}) {
      SCOPED_TRACE(std::string(typed ? "typed" : "from the file") +
                   (correction == kOn ? ", correction on" : ", correction off"));
      OpenChangedSample([&](ProjectSet& set) {
        if (!typed) set.objects.hull->LetAngleShaftDeg(80);
        set.objects.propellerSeries->LetObliqueAngleCorrEnabled(correction);
      });
      if (typed) TypeShaftAngle("80");
      // The stale resistance is predicted first and stops on the angle too.
      CalculatePropulsion();
      ASSERT_EQ(services.messages.warnings.size(), 2u) << Warnings();
      const char* const predictions[] = {"Resistance prediction", "Propulsion prediction"};
      for (size_t n = 0; n < 2; ++n) {
        const test::RecordedWarning& w = services.messages.warnings[n];
        EXPECT_EQ(w.message, predictions[n]);
        EXPECT_NE(w.location.find("Shaft angle"), std::string::npos) << w.location;
      }
      EXPECT_TRUE(life.NeedCalcResistance());
      EXPECT_TRUE(life.NeedCalcPropulsion());
      for (int16_t i = 0; i < Speeds().count(); ++i) {
        EXPECT_EQ(Speeds().PowerBrakeTotal(i), 0) << i;
      }
    }
  }
}

// In resistance mode the angle enters the component appendage drag through
// the shaft's form factor: outside the range of -45 to 45 deg, from the file
// or typed, it stops the prediction naming the shaft angle. The range's ends
// compute, and so do the percentage method and a hull without propulsors,
// which do not read the angle.
TEST_F(MainWindowShaftAngle, InResistanceModeAnAngleOutsideItsRangeStopsTheComponentAppendageDrag) {
  struct Case {
    const char* name;
    double angle;
    const char* typed;  // the text typed into the hull table, or none: from the file
    bool percentage;
    int16_t propulsors;  // per hull; -1 keeps the sample's
    bool refused;
  };
  const Case cases[] = {
      {"80 from the file", 80, nullptr, false, -1, true},
      {"-80 from the file", -80, nullptr, false, -1, true},
      {"80 typed", 80, "80", false, -1, true},
      {"-80 typed", -80, "-80", false, -1, true},
      {"45", 45, nullptr, false, -1, false},
      {"-45 typed", -45, "-45", false, -1, false},
      {"80, percentage method", 80, nullptr, true, -1, false},
      {"80, no propulsors", 80, nullptr, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenChangedSample([&](ProjectSet& set) {
      if (!c.typed) set.objects.hull->LetAngleShaftDeg(c.angle);
      if (c.percentage) {
        set.objects.resistance->LetAppendageDragMethod(kAppendagePercentage);
        set.objects.appendage->LetPercentageHullDrag(10);
      }
      if (c.propulsors >= 0) set.objects.hull->LetPropulsorCountPerHull(c.propulsors);
    });
    window->mnuViewResistance->trigger();
    if (c.typed) TypeShaftAngle(c.typed);
    ASSERT_EQ(life.Objects().hull->AngleShaftDeg(), c.angle);
    Calculate();
    if (c.refused) {
      ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
      const test::RecordedWarning& w = services.messages.warnings[0];
      EXPECT_EQ(w.message, "Resistance prediction");
      EXPECT_NE(w.location.find("Shaft angle"), std::string::npos) << w.location;
      EXPECT_TRUE(life.NeedCalcResistance());
      continue;
    }
    EXPECT_EQ(Warnings(), "");
    EXPECT_FALSE(life.NeedCalcResistance());
    ASSERT_GT(Speeds().count(), 0);
    for (int16_t i = 0; i < Speeds().count(); ++i) {
      EXPECT_GT(Speeds().DragAppendages(i, -1), 0) << i;
      EXPECT_GT(Speeds().PowerEffectiveTotal(i, -1), 0) << i;
    }
  }
}

}  // namespace
}  // namespace varnel
