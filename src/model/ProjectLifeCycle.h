// The open project and its life: the project set being edited, the task
// list, the need-calculate state, the template settings, and the making of
// new and opened projects. Headless: the main window drives it, the import
// readers and the entry tables read and change its state, tests run it
// without a screen.
//
// A new or opened project is made as a set of its own (MakeNewProjectSet,
// OpenProjectIntoNewSet) and installed as the open project only when it is
// complete (InstallProject). Installing also installs what the engine reads
// of the open project: the data-set labels of clsMVPropulsion, the rudder
// location of clsMVAppendage, the rescue copy writer and exit hook of the
// critical error handler, the import readers' clear-all-stacks hook, and
// whatever the layers above register with AddInstallObserver (the
// prediction side registers the user's KT-KQ data and the estimate window's
// hooks, prediction/OpenProjectHooks.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"

namespace varnel {

// What the chart engine does with the graph part of a project. Until it
// installs its own, nothing happens and a set has no graph objects.
class IProjectGraphHook {
 public:
  virtual ~IProjectGraphHook() = default;
  // The graph objects of a new set (the new project's graphs are made with it).
  virtual std::shared_ptr<ProjectGraphObjects> MakeProjectGraphs() = 0;
  // `set` has become the open project: its graphs are the ones in use, the
  // line style of the active project's slot is reset and the overlays count
  // as not loaded.
  virtual void ProjectInstalled(ProjectSet& set) = 0;
  // The default selections of the custom graph of both modes.
  virtual void SetDefaultGraphSelections() = 0;
};

// The image key of the Calculate button for the need-calculate flags and
// the mode (0 resistance: the resistance flag; 1 propulsion: either flag).
inline constexpr const char* kNeedCalculateImage = "NeedCalculate";
inline constexpr const char* kCalculateImage = "Calculate";
const char* CalculateImageKey(bool needCalcResistance, bool needCalcPropulsion, int32_t mode);
// Whether the mode's results need calculating by the same rule.
bool ResultsNeedCalculating(bool needCalcResistance, bool needCalcPropulsion, int32_t mode);

class ProjectLifeCycle {
 public:
  // Installs the critical error handler's rescue copy writer and exit hook
  // and the import readers' clear-all-stacks hook; no project is open until
  // the first CreateNewProject or InstallProject.
  ProjectLifeCycle();
  // Removes the hooks it installed (unless a later life cycle replaced them).
  ~ProjectLifeCycle();
  ProjectLifeCycle(const ProjectLifeCycle&) = delete;
  ProjectLifeCycle& operator=(const ProjectLifeCycle&) = delete;

  // ---- The open project ----
  // Open() and Objects() only while HasProject() (from the first install on).
  bool HasProject() const { return open_ != nullptr; }
  ProjectSet& Open() { return *open_; }
  const ProjectSet& Open() const { return *open_; }
  ProjectObjects& Objects() { return open_->objects; }
  const ProjectObjects& Objects() const { return open_->objects; }
  // The open project's task list (lives for the whole run).
  TaskListData& TaskList() { return taskList_; }
  const TaskListData& TaskList() const { return taskList_; }

  // ---- Template settings ----
  void SetTemplateEnabled(int32_t enabled) { templateEnabled_ = enabled; }
  int32_t GetTemplateEnabled() const { return templateEnabled_; }
  void SetTemplateFile(std::string path) { templateFile_ = std::move(path); }
  std::string GetTemplateFile() const { return templateFile_; }
  // Templates enabled, a path other than "" and "None defined", and a file
  // of exactly that name.
  bool TemplateFileExists() const;

  // ---- Making and installing projects ----
  // A new untitled set, filled from the template when TemplateFileExists(),
  // with the graph objects of the graph hook. A set that a file is read into
  // next loads the template silently (TemplateMessages::Silent).
  std::unique_ptr<ProjectSet> MakeNewProjectSet(TemplateMessages messages = TemplateMessages::Shown) const;
  // A new set (template included) with the file read into it; nullptr when
  // the open failed (one message shown, nothing changed). The project
  // identity (FileName, FileFolder, FilePath) is set from the path.
  std::unique_ptr<ProjectSet> OpenProjectIntoNewSet(const std::string& path) const;
  // `set` becomes the open project: the old one is released, a task list the
  // set brought replaces the open one, the engine's hooks are installed, the
  // graph hook is told, the resistance results count as stale and the rest
  // as current and unchanged, no sizing task counts as just picked, and the
  // Calculate image is refreshed.
  void InstallProject(std::unique_ptr<ProjectSet> set);
  // InstallProject(MakeNewProjectSet()).
  void CreateNewProject();
  // Open into a new set and install it on success; false when the open failed.
  bool OpenProject(const std::string& path);

  // ---- Saving ----
  // Saves the open project to its own FilePath. "Changed" is cleared only
  // when the whole project was written (SaveProjectResult::Saved()).
  SaveProjectResult SaveProject();
  // Gives the project the new path (FilePath, FileName, FileFolder and
  // LastModified) and saves it there; when the save did not write the whole
  // project the old identity comes back. Changed is cleared only on success.
  // Only the project's own file is merged with; a file of another project at
  // the path is replaced by this project alone.
  SaveProjectResult SaveProjectAs(const std::string& path, const std::string& lastModified);

  // ---- Need-calculate state ----
  bool NeedCalcResistance() const { return needCalcResistance_; }
  void SetNeedCalcResistance(bool value) { needCalcResistance_ = value; }
  bool NeedCalcPropulsion() const { return needCalcPropulsion_; }
  void SetNeedCalcPropulsion(bool value) { needCalcPropulsion_ = value; }
  bool ProjectChanged() const { return projectChanged_; }
  void SetProjectChanged(bool value) { projectChanged_ = value; }
  // The sizing task was picked in the propulsor table since the last
  // Calculate (start-up, Calculate and every installed project clear it).
  bool PropulsionSizingChanged() const { return propulsionSizingChanged_; }
  void SetPropulsionSizingChanged(bool value) { propulsionSizingChanged_ = value; }
  // The main window's current mode (0 resistance, 1 propulsion).
  int32_t CurrentMode() const { return currentMode_; }
  void SetCurrentMode(int32_t mode) { currentMode_ = mode; }
  // The Calculate button's image for the flags and the current mode.
  const char* CalculateImage() const;
  // Told the image key whenever RefreshCalculateImage runs (the main window
  // sets its button's picture).
  void SetCalculateImageObserver(std::function<void(const char* imageKey)> observer);
  bool HasCalculateImageObserver() const { return static_cast<bool>(calculateImageObserver_); }
  void RefreshCalculateImage();

  // ---- Error stacks ----
  // Clears the stacks of the open project's water properties, hull,
  // appendage, environment, propeller, propulsion, propeller series,
  // propeller sizing, speed performance and engine, in this order; the
  // project, units, ITTC-78 expansion, resistance and waterjet keep theirs.
  void ClearAllErrorStacks();

  // ---- Hooks ----
  // The graph hook (nullptr: none). Not owned.
  void SetGraphHook(IProjectGraphHook* hook) { graphHook_ = hook; }
  IProjectGraphHook* GraphHook() const { return graphHook_; }
  // Forwards to the graph hook (nothing without one).
  void SetDefaultGraphSelections();
  // Called with the new open set at the end of every InstallProject, until
  // removed by the number AddInstallObserver returns.
  int32_t AddInstallObserver(std::function<void(ProjectSet&)> observer);
  void RemoveInstallObserver(int32_t id);
  bool HasInstallObserver(int32_t id) const;
  int32_t InstallObserverCount() const { return static_cast<int32_t>(installObservers_.size()); }
  // How the program ends when the critical error window asks it to (the
  // open project is released with the life cycle); none: the program goes on.
  void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
  bool HasEndProgram() const { return static_cast<bool>(endProgram_); }

 private:
  void InstallEngineHooks();

  std::unique_ptr<ProjectSet> open_;
  TaskListData taskList_;
  int32_t templateEnabled_ = 0;
  std::string templateFile_;
  bool needCalcResistance_ = true;
  bool needCalcPropulsion_ = false;
  bool projectChanged_ = false;
  bool propulsionSizingChanged_ = false;
  int32_t currentMode_ = 0;
  std::function<void(const char*)> calculateImageObserver_;
  IProjectGraphHook* graphHook_ = nullptr;
  std::vector<std::pair<int32_t, std::function<void(ProjectSet&)>>> installObservers_;
  int32_t lastInstallObserver_ = 0;
  std::function<void()> endProgram_;
};

}  // namespace varnel
