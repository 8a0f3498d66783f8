// What the program installs once its main window exists: the estimate
// window's services over the open project (its "A/B" button drives the main
// window's "ShowAsCoefs" button and the active entry table).
#pragma once

namespace varnel {

class ProjectLifeCycle;
class frmVarnel;

void InstallProgramHooks(ProjectLifeCycle& lifeCycle, frmVarnel& window);

}  // namespace varnel
