// What the program installs once its main window exists: the theme as the
// windows' decoration (panels and shadows of the Method Expert), and the
// estimate window's services over the open project: the method checks over
// the open set in the current mode, and its "A/B" button driving the main
// window's "ShowAsCoefs" button and the active entry table.
#pragma once

namespace varnel {

class ProjectLifeCycle;
class frmVarnel;

void InstallProgramHooks(ProjectLifeCycle& lifeCycle, frmVarnel& window);
// Removes what InstallProgramHooks installed program-wide, once its window is gone.
void RemoveProgramHooks();

}  // namespace varnel
