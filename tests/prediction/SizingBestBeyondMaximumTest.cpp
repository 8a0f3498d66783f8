// A sizing of the diameter, the pitch and the area ratio at a kept rate of
// rotation that refuses at the maximum diameter names the most efficient
// propeller of the problem whenever it lies beyond the maximum, however the
// run came to refuse; that diameter, typed as the maximum, succeeds. The
// best propeller is the brute force's over the whole pitch band with no
// maximum; the problems are a fixed table, each maximum a share of its
// best propeller's diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string TakeCalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

// The lines of a report's cause, without their TAB.
std::vector<std::string> CauseLines(const std::string& report) {
  std::vector<std::string> lines;
  const std::string head = "Cause: \r\n";
  size_t at = report.find(head);
  if (at == std::string::npos) return lines;
  at += head.size();
  for (size_t end; (end = report.find("\r\n", at)) != std::string::npos && end > at; at = end + 2) {
    lines.push_back(report.substr(at + 1, end - at - 1));
  }
  return lines;
}

struct Problem {
  bool byPower;
  double load;  // hp or lbf
  double advanceSpeed;
  double rps;
  int criterion;
  int16_t bladeCount;
  double hubImmersion;
  double maximumShare;  // of the best propeller's diameter
};

const Problem kProblems[] = {
    // by power, load, Va, n, criterion, blades, hub immersion, maximum's share
    {true, 10798, 24.79, 8.81, 3, 5, 11.55, 0.757},
    {false, 13282, 14.73, 4.07, 2, 5, 3.5, 0.936},
    {true, 4511, 15.37, 5.74, 0, 3, 11.54, 0.623},
    {true, 4949, 22.08, 2.62, 3, 4, 2.25, 0.714},
    {false, 15029, 29.73, 8.46, 3, 5, 3.23, 0.681},
    {true, 3983, 34.0, 5.07, 1, 5, 9.89, 0.784}, {false, 60124, 31.26, 5.59, 3, 3, 6.7, 0.744},
    {false, 154239, 27.06, 8.56, 0, 4, 5.7, 0.875},
    {false, 66579, 25.59, 3.8, 2, 4, 11.12, 0.932},
    {false, 75789, 21.1, 4.85, 3, 6, 9.31, 0.708},
    {true, 14203, 26.14, 8.91, 1, 5, 4.92, 0.942},
    {true, 14732, 12.61, 6.85, 2, 4, 5.67, 0.704},
    {true, 13916, 33.48, 8.07, 1, 6, 8.19, 0.622},
    {false, 32175, 13.54, 6.26, 3, 6, 9.06, 0.605},
    {false, 62165, 16.16, 8.6, 2, 5, 1.63, 0.942},
    {false, 35844, 15.71, 3.05, 3, 3, 8.15, 0.646},
    {false, 109568, 13.3, 5.6, 3, 5, 10.02, 0.732},
    {false, 42724, 16.28, 4.77, 3, 6, 7.98, 0.946},
    {true, 13272, 24.81, 3.53, 2, 4, 8.31, 0.696},
    {false, 24432, 22.03, 3.86, 3, 6, 7.31, 0.672},
    {true, 6467, 19.39, 2.28, 1, 5, 4.8, 0.751}, {false, 38101, 20.31, 5.02, 3, 6, 8.99, 0.79},
    {true, 5407, 19.1, 3.03, 0, 3, 2.26, 0.799}, {true, 11832, 30.78, 8.53, 3, 5, 8.86, 0.606},
    {true, 1462, 17.81, 4.91, 3, 5, 5.87, 0.878}, {true, 7335, 24.32, 2.3, 1, 4, 8.96, 0.907},
    {false, 112968, 27.18, 4.2, 3, 6, 11.85, 0.776},
    {true, 3267, 32.88, 7.14, 1, 5, 4.53, 0.723}, {false, 117508, 27.66, 5.8, 3, 3, 9.6, 0.83},
    {true, 7794, 19.86, 4.83, 2, 5, 3.13, 0.956},
    {false, 32159, 16.95, 4.94, 2, 3, 6.95, 0.957},
    {true, 10277, 19.67, 7.83, 1, 5, 4.62, 0.64},
    {false, 60069, 19.7, 7.81, 3, 3, 7.93, 0.728},
    {true, 2305, 26.63, 4.83, 1, 6, 2.91, 0.684}, {true, 2991, 17.8, 2.32, 2, 6, 4.87, 0.743},
    {false, 101803, 27.2, 2.98, 2, 6, 5.06, 0.783},
    {false, 98514, 31.37, 4.67, 0, 4, 4.74, 0.892},
    {false, 49373, 17.1, 4.13, 0, 3, 2.0, 0.671},
    {false, 126946, 18.1, 6.98, 3, 6, 6.85, 0.606},
    {true, 10464, 28.37, 6.77, 0, 5, 7.31, 0.655},
    {true, 7441, 32.47, 2.11, 3, 3, 11.22, 0.647},
    {true, 14815, 18.91, 2.27, 3, 6, 2.07, 0.769},
    {false, 152877, 12.12, 7.4, 1, 4, 6.66, 0.787},
    {true, 3687, 30.41, 4.2, 3, 3, 7.89, 0.643}, {true, 1745, 15.19, 5.15, 1, 6, 10.32, 0.854},
    {true, 15820, 18.06, 6.44, 2, 5, 4.02, 0.671},
    {false, 109363, 15.11, 2.45, 3, 4, 1.84, 0.601},
    {false, 28556, 22.6, 3.49, 2, 6, 5.87, 0.685},
    {true, 12607, 23.96, 6.34, 3, 6, 5.28, 0.888},
    {true, 11221, 12.28, 6.32, 1, 3, 6.19, 0.796}, {true, 8254, 29.81, 3.15, 1, 4, 6.25, 0.89},
    {false, 66799, 23.14, 7.91, 3, 4, 2.93, 0.893},
    {true, 4511, 25.77, 7.38, 0, 3, 11.3, 0.948},
    {true, 1568, 29.58, 5.56, 1, 4, 10.34, 0.921},
    {false, 42215, 16.06, 7.68, 2, 3, 8.54, 0.891},
    {true, 4897, 24.38, 2.8, 2, 4, 2.82, 0.722},
    {false, 108916, 29.62, 3.14, 2, 3, 5.95, 0.652},
    {true, 2795, 22.28, 5.66, 3, 6, 2.13, 0.857},
    {false, 63644, 26.73, 3.1, 1, 5, 10.68, 0.915},
    {true, 9739, 22.76, 2.08, 3, 5, 2.97, 0.725}, {true, 15743, 29.66, 7.33, 0, 5, 8.2, 0.821},
    {false, 86805, 24.83, 8.9, 0, 3, 8.69, 0.621},
    {true, 15556, 13.66, 2.36, 1, 3, 8.85, 0.867},
    {true, 5826, 18.6, 7.38, 0, 3, 10.83, 0.765},
    {false, 140384, 22.84, 3.95, 3, 5, 9.84, 0.661},
    {false, 69318, 19.04, 4.97, 0, 6, 5.47, 0.854},
    {false, 142667, 29.21, 5.2, 0, 3, 9.22, 0.767},
    {true, 7221, 26.75, 6.88, 2, 6, 1.91, 0.669},
    {false, 83703, 22.31, 4.19, 2, 6, 9.67, 0.867},
    {true, 5032, 33.15, 7.66, 0, 4, 6.01, 0.705},
    {true, 11148, 18.68, 7.13, 3, 5, 11.95, 0.97},
    {false, 93187, 26.22, 4.54, 0, 6, 11.95, 0.842},
    {false, 150010, 30.38, 7.56, 2, 4, 4.8, 0.72},
    {false, 23058, 21.77, 3.45, 0, 3, 9.02, 0.963},
    {true, 8284, 17.37, 8.58, 1, 3, 11.8, 0.791}, {true, 9659, 28.55, 6.99, 0, 5, 4.67, 0.641},
    {false, 36742, 19.8, 4.25, 1, 6, 9.15, 0.958}, {true, 7196, 27.88, 5.03, 2, 3, 1.9, 0.62},
    {true, 4809, 15.55, 8.46, 2, 3, 11.69, 0.871},
    {false, 43929, 20.06, 5.63, 0, 6, 8.27, 0.885},
    {false, 41286, 25.08, 8.9, 3, 3, 9.07, 0.812}, {true, 2868, 14.8, 8.9, 2, 6, 9.75, 0.857},
    {false, 156568, 29.58, 6.51, 2, 5, 4.63, 0.605},
    {false, 85572, 24.1, 3.49, 3, 5, 9.5, 0.964},
    {false, 61804, 31.42, 7.88, 1, 5, 9.97, 0.679},
    {true, 8350, 23.05, 7.66, 3, 5, 2.13, 0.875},
    {false, 110173, 21.78, 7.6, 2, 6, 3.92, 0.642},
    {false, 145210, 25.77, 7.56, 1, 5, 8.73, 0.821},
    {false, 87578, 24.55, 4.81, 1, 5, 11.95, 0.805},
    {true, 3977, 24.6, 4.38, 3, 6, 5.26, 0.765},
    {false, 37817, 31.17, 2.35, 1, 3, 3.67, 0.624},
    {true, 10961, 22.56, 3.04, 0, 5, 7.41, 0.892},
    {true, 12340, 24.03, 7.51, 3, 4, 7.4, 0.805},
    {true, 10345, 26.69, 6.73, 0, 3, 1.97, 0.914},
    {true, 14786, 23.52, 4.04, 2, 6, 3.91, 0.666},
    {true, 15256, 22.26, 7.76, 0, 4, 5.05, 0.814}
};

TEST(SizingBestBeyondMaximum, ARefusalAtTheMaximumNamesTheBestPropellerOfTheProblem) {
  test::ScopedTestServices services;
  int named = 0;
  for (const Problem& p : kProblems) {
    SCOPED_TRACE(std::to_string(p.load) + (p.byPower ? " hp" : " lbf") + " n " +
                 std::to_string(p.rps) + " Va " + std::to_string(p.advanceSpeed));
    ProjectObjects set = test::MakeSizingSet(p.hubImmersion);
    set.propeller->LetBladeCount(p.bladeCount);
    set.propulsion->LetCavCriteriaMethod(p.criterion);
    test::SizingProblem unlimited;
    unlimited.load = {p.byPower, p.load, p.advanceSpeed, 1.0, set.waterProperties->Density(0)};
    unlimited.bladeCount = p.bladeCount;
    unlimited.rps = p.rps;
    unlimited.criterion = p.criterion;
    unlimited.hubImmersion = p.hubImmersion;
    unlimited.maxDiameter = std::numeric_limits<double>::infinity();
    const test::SizedBestPropeller best = test::BestSizedPropeller(unlimited);
    if (!(best.efficiency > 0)) continue;
    PropellerDesignCondition design;
    design.advanceSpeed = p.advanceSpeed;
    design.relRotEfficiency = 1.0;
    design.designThrust = p.byPower ? 0 : p.load;
    design.designPower = p.byPower ? p.load : 0;
    design.sizingBasis = p.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
    const auto size = [&](double maximum) {
      design.maxDiameter = maximum;
      SizedPropeller sized{p.rps, 0, 0, 0, 0, 0, false};
      const int32_t result =
          RunPropellerSizing(*set.waterProperties, *set.propulsion, *set.propeller,
                             *set.propellerSeries, design, {0, 1, 1, 1}, sized, false);
      return result;
    };
    const double maximum = p.maximumShare * best.diameter;
    if (size(maximum) == kSizingConverged) continue;
    const std::vector<std::string> lines = CauseLines(TakeCalcErrorReport());
    const std::string says = std::string("The best propeller for the ") +
                             (p.byPower ? "design power" : "design thrust") +
                             " has a diameter of ";
    size_t line = 0;
    while (line < lines.size() && !lines[line].starts_with(says)) ++line;
    ASSERT_LT(line, lines.size()) << "D " << best.diameter << " P/D " << best.pitchRatio
                                  << " needs " << best.criterionAreaRatio << ": "
                                  << (lines.empty() ? "" : lines[0]);
    ++named;
    // The maximum as its cell shows it (four decimals of a foot), beside a
    // diameter that never reads as it.
    const std::string maximumShown = FormatNumber(maximum, "0.00##");
    EXPECT_TRUE(lines[line].ends_with("; the maximum is " + maximumShown + " ft.")) << lines[line];
    EXPECT_EQ(lines[line].find("diameter of " + maximumShown + " ft"), std::string::npos);
    const double shown = std::stod(lines[line].substr(says.size()));
    EXPECT_NEAR(shown, best.diameter, 0.01 * best.diameter + 0.01);
    const bool cavitates = best.criterionAreaRatio > 2.05;
    if (cavitates) {
      EXPECT_EQ(lines[0], "Excessive cavitation is indicated. Thrust breakdown is likely.");
    }
    const bool onBandEnd = lines[line].find("on the series' limit") != std::string::npos;
    EXPECT_EQ(onBandEnd, best.pitchRatio > 1.53) << lines[line];
    // Typed as the maximum, the named best propeller is the answer.
    if (!cavitates && !onBandEnd && best.criterionAreaRatio < 1.95) {
      EXPECT_EQ(size(shown), kSizingConverged) << shown << ": " << TakeCalcErrorReport();
    }
  }
  EXPECT_GT(named, 10);
}

}  // namespace
}  // namespace varnel
