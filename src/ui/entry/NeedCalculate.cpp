#include "ui/entry/NeedCalculate.h"

#include "model/ProjectLifeCycle.h"
#include "ui/entry/EntryTableShell.h"

namespace varnel {

namespace {

bool TechniqueAllowsSensitivity(ProjectLifeCycle& life) {
  if (!life.HasProject() || !life.Objects().resistance) return false;
  const int32_t technique = life.Objects().resistance->HullDragTechnique();
  return technique == 0 || technique == 1;
}

}  // namespace

void SetNeedCalculate(ProjectLifeCycle& life, IEntryTableShell& shell, bool resistanceStale,
                      bool propulsionStale) {
  life.SetNeedCalcResistance(resistanceStale);
  life.SetNeedCalcPropulsion(propulsionStale);
  life.SetProjectChanged(true);
  RefreshCalculateButtons(life, shell);
}

void MarkResultsStale(ProjectLifeCycle& life, IEntryTableShell& shell, bool resistanceStale,
                      bool propulsionStale) {
  if (resistanceStale) life.SetNeedCalcResistance(true);
  if (propulsionStale) life.SetNeedCalcPropulsion(true);
  life.SetProjectChanged(true);
  RefreshCalculateButtons(life, shell);
}

void RefreshCalculateButtons(ProjectLifeCycle& life, IEntryTableShell& shell) {
  const bool resistanceMode = life.CurrentMode() == 0;
  const bool stale = ResultsNeedCalculating(life.NeedCalcResistance(), life.NeedCalcPropulsion(), resistanceMode ? 0 : 1);
  shell.SetCalculateImage(CalculateImageKey(life.NeedCalcResistance(), life.NeedCalcPropulsion(),
                                            resistanceMode ? 0 : 1));
  if (stale) {
    shell.EnableSensitivityButton(false);
    if (resistanceMode) shell.EnableSensitivityMenuItem(false);
  } else if (TechniqueAllowsSensitivity(life)) {
    shell.EnableSensitivityButton(true);
    if (resistanceMode) shell.EnableSensitivityMenuItem(true);
  }
}

}  // namespace varnel
