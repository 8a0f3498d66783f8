#include "prediction/OpenProjectHooks.h"

#include <memory>
#include <utility>

#include "prediction/modEstimateWindow.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

void InstallOpenProjectPredictionHooks(ProjectLifeCycle& lifeCycle,
                                       OpenProjectPredictionServices services) {
  // No project carries user KT-KQ points yet: none may outlive its project.
  lifeCycle.AddInstallObserver([](ProjectSet&) { SetUserKTKQData(nullptr); });
  if (lifeCycle.HasProject()) SetUserKTKQData(nullptr);

  EstimateWindowServices estimate;
  estimate.clearAllErrorStacks = [&lifeCycle] { lifeCycle.ClearAllErrorStacks(); };
  if (services.checkMethod) {
    estimate.checkMethod = [&lifeCycle, check = std::move(services.checkMethod)](
                               int32_t methodCheckId, DataGrid& parameters) {
      if (!lifeCycle.HasProject()) return std::string();
      return check(lifeCycle.Objects(), lifeCycle.CurrentMode(), methodCheckId, parameters);
    };
  }
  estimate.showAsCoefsToggled = std::move(services.showAsCoefsToggled);
  SetEstimateWindowServices(std::move(estimate));
}

}  // namespace varnel
