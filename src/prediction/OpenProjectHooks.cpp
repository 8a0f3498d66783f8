#include "prediction/OpenProjectHooks.h"

#include <memory>
#include <utility>

#include "prediction/modEstimateWindow.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

void PublishKTKQData(const ProjectSet& set) {
  const KTKQData& points = set.referencePropeller.ktkq;
  if (set.objects.propulsion->KTKQFileIndex() != 1 || !points.Usable()) {
    SetUserKTKQData(nullptr);
    return;
  }
  auto data = std::make_shared<UserKTKQData>();
  data->J = points.J;
  data->KT = points.KT;
  data->KQ = points.KQ;
  data->KTN = points.KTN;
  data->pitchRatio = points.pitchRatio;
  const clsMVPropeller& reference = *set.referencePropeller.propeller;
  data->areaRatio = reference.ExpAreaRatio();
  data->bladeCount = reference.BladeCount();
  data->description = reference.Description();
  SetUserKTKQData(std::move(data));
}

int32_t AddKTKQPublisher(ProjectLifeCycle& lifeCycle) {
  // No project's points may outlive it.
  const int32_t observer = lifeCycle.AddInstallObserver([](ProjectSet& set) { PublishKTKQData(set); });
  if (lifeCycle.HasProject()) PublishKTKQData(lifeCycle.Open());
  return observer;
}

void InstallEstimateWindowServices(ProjectLifeCycle& lifeCycle, OpenProjectPredictionServices services) {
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
