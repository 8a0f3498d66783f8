// The coastal ship changed and calculated in propulsion mode, and what the
// Calculate's message and rows then hold: for tests of what the propulsion
// prediction names.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel::test {

using ProjectChange = std::function<void(ProjectSet&)>;

inline constexpr int32_t kCPPFixedRPM = 0, kCPPVariableRPM = 1, kCPPDefinedLoad = 2;

// The sample's 1,000-RPM, 6,000-kW diesel given a defined load on the
// propeller law (power as the cube of the RPM) from 200 to 1,000 RPM,
// burning 0.2 gal/h a kW.
inline void GiveSampleEnginePropellerLaw(ProjectSet& set) {
  clsMVEngine& e = *set.objects.engine;
  e.LetDefinedLoadCount(9);
  for (int16_t i = 0; i < 9; ++i) {
    const double rpm = 1000 - 100 * i;
    e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
    e.LetDefinedLoadPower(i, -1, 6000 * std::pow(rpm / 1000, 3));
    e.LetDefinedLoadFuelRate(i, -1, 0.2 * e.DefinedLoadPower(i, -1));
  }
}

// A controllable-pitch propeller by `method`, at `fixedEngineRPM` under
// "Fixed RPM"; under "Defined load" a propeller law on the sample's
// 1,000-RPM, 6,000-kW diesel.
inline ProjectChange ControllablePitch(int32_t method, double fixedEngineRPM = 600) {
  return [=](ProjectSet& set) {
    set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
    set.objects.propulsion->LetCPPMethod(method);
    set.objects.propulsion->LetFixedEngineRPM(fixedEngineRPM);
    GiveSampleEnginePropellerLaw(set);
  };
}

class PropulsionCalculateTest : public ProgramWindowTest {
 protected:
  void CalculateChanged(const ProjectChange& change) {
    OpenChangedSample(change);
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  // The propulsion Calculate's message line by line, without the TABs and
  // line ends: the heading, "Cause: ", the causes, the tasks, the speed;
  // none without a message.
  std::vector<std::string> ReportLines() const {
    std::vector<std::string> lines;
    for (const auto& w : services.messages.warnings) {
      if (w.message != "Propulsion prediction") continue;
      const std::string& report = w.location;
      for (size_t start = 0; start < report.size();) {
        size_t end = report.find("\r\n", start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        line.erase(0, line.find_first_not_of('\t'));
        if (!line.empty()) lines.push_back(line);
        start = end + 2;
      }
    }
    return lines;
  }
  // Every speed keeps its result.
  bool EverySpeedComputed() const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    for (int16_t i = 0; i < speeds.count(); ++i)
      if (!(speeds.PowerBrakeTotal(i) > 0)) return false;
    return speeds.count() > 0 && !life.NeedCalcPropulsion();
  }
};

}  // namespace varnel::test
