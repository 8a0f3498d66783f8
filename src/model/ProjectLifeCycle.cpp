#include "model/ProjectLifeCycle.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/ClearAllErrorStacksHook.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {

bool ResultsNeedCalculating(bool needCalcResistance, bool needCalcPropulsion, int32_t mode) {
  return mode == 1 ? (needCalcResistance || needCalcPropulsion) : needCalcResistance;
}

const char* CalculateImageKey(bool needCalcResistance, bool needCalcPropulsion, int32_t mode) {
  return ResultsNeedCalculating(needCalcResistance, needCalcPropulsion, mode) ? kNeedCalculateImage
                                                                              : kCalculateImage;
}

namespace {
// The life cycle whose hooks are installed (the program has one).
const ProjectLifeCycle* gHookOwner = nullptr;
}  // namespace

ProjectLifeCycle::ProjectLifeCycle() {
  gHookOwner = this;
  SetRescueCopyWriter([this](const std::string& path) {
    if (!open_) return RescueCopyStatus::NotWritten;
    const SaveProjectResult saved = SaveProjectFile(path, *open_, taskList_, false);
    if (!saved.fileWritten) return RescueCopyStatus::NotWritten;
    return saved.result == 1 ? RescueCopyStatus::Written : RescueCopyStatus::WrittenWithErrors;
  });
  SetExitApplicationHook([this] {
    // The project is released with the life cycle when the program has
    // ended: the command that met the error may still run to its end and
    // must find it. Without a way to end, the program goes on.
    if (endProgram_) endProgram_();
  });
  SetClearAllErrorStacksHook([this] { ClearAllErrorStacks(); });
}

ProjectLifeCycle::~ProjectLifeCycle() {
  if (gHookOwner != this) return;
  gHookOwner = nullptr;
  SetRescueCopyWriter(nullptr);
  SetExitApplicationHook(nullptr);
  SetClearAllErrorStacksHook(nullptr);
  clsMVPropulsion::SetCurrentDataSets(nullptr, nullptr, nullptr);
  clsMVAppendage::SetProjectITTC78Expansion({});
}

bool ProjectLifeCycle::TemplateFileExists() const {
  if (templateEnabled_ == 0) return false;
  if (templateFile_.empty() || templateFile_ == "None defined") return false;
  // The name on disk must equal the stored one exactly: a regular file of
  // exactly that path (names are case-sensitive here).
  std::error_code ec;
  return std::filesystem::is_regular_file(templateFile_, ec);
}

std::unique_ptr<ProjectSet> ProjectLifeCycle::MakeNewProjectSet(TemplateMessages messages) const {
  std::unique_ptr<ProjectSet> set = MakeUntitledProjectSet();
  if (graphHook_) set->graphs = graphHook_->MakeProjectGraphs();
  if (TemplateFileExists()) LoadTemplateProject(GetTemplateFile(), *set, messages);
  return set;
}

std::unique_ptr<ProjectSet> ProjectLifeCycle::OpenProjectIntoNewSet(const std::string& path) const {
  std::unique_ptr<ProjectSet> set = MakeNewProjectSet(TemplateMessages::Silent);
  if (!OpenProjectFile(path, *set).opened) return nullptr;
  clsMVProject& project = *set->objects.project;
  project.LetFileName(GetFileNameFromPath(path));
  project.LetFileFolder(GetFolderFromPath(path));
  project.LetFilePath(path);
  return set;
}

void ProjectLifeCycle::InstallProject(std::unique_ptr<ProjectSet> set) {
  if (set->taskList) {
    taskList_ = *set->taskList;
    set->taskList.reset();
  }
  open_ = std::move(set);
  InstallEngineHooks();
  needCalcResistance_ = true;
  needCalcPropulsion_ = false;
  projectChanged_ = false;
  // A sizing task picked in the project before is no question about this one.
  propulsionSizingChanged_ = false;
  if (graphHook_) graphHook_->ProjectInstalled(*open_);
  for (const auto& [id, observer] : installObservers_) observer(*open_);
  RefreshCalculateImage();
}

void ProjectLifeCycle::CreateNewProject() { InstallProject(MakeNewProjectSet()); }

bool ProjectLifeCycle::OpenProject(const std::string& path) {
  std::unique_ptr<ProjectSet> set = OpenProjectIntoNewSet(path);
  if (!set) return false;
  InstallProject(std::move(set));
  return true;
}

SaveProjectResult ProjectLifeCycle::SaveProject() {
  const SaveProjectResult saved =
      SaveProjectFile(Objects().project->FilePath(), *open_, taskList_);
  if (saved.Saved()) projectChanged_ = false;
  return saved;
}

SaveProjectResult ProjectLifeCycle::SaveProjectAs(const std::string& path,
                                                  const std::string& lastModified) {
  clsMVProject& project = *Objects().project;
  const std::string oldPath = project.FilePath();
  const std::string oldName = project.FileName();
  const std::string oldFolder = project.FileFolder();
  const std::string oldLastModified = project.LastModified();
  project.LetFilePath(path);
  project.LetFileName(GetFileNameFromPath(path));
  project.LetFileFolder(GetFolderFromPath(path));
  project.LetLastModified(lastModified);
  // A file of another project at the path is replaced, never merged with.
  std::error_code ec;
  const bool ownFile = !oldPath.empty() && std::filesystem::equivalent(oldPath, path, ec) && !ec;
  const SaveProjectResult saved = SaveProjectFile(path, *open_, taskList_, true,
                                                  ownFile ? SaveOver::OwnFile : SaveOver::OtherFile);
  if (saved.Saved()) {
    projectChanged_ = false;
  } else {
    project.LetFilePath(oldPath);
    project.LetFileName(oldName);
    project.LetFileFolder(oldFolder);
    project.LetLastModified(oldLastModified);
  }
  return saved;
}

const char* ProjectLifeCycle::CalculateImage() const {
  return CalculateImageKey(needCalcResistance_, needCalcPropulsion_, currentMode_);
}

void ProjectLifeCycle::SetCalculateImageObserver(std::function<void(const char*)> observer) {
  calculateImageObserver_ = std::move(observer);
}

void ProjectLifeCycle::RefreshCalculateImage() {
  if (calculateImageObserver_) calculateImageObserver_(CalculateImage());
}

void ProjectLifeCycle::ClearAllErrorStacks() {
  if (open_) ClearProjectErrorStacks(open_->objects);
}

void ProjectLifeCycle::SetDefaultGraphSelections() {
  if (graphHook_) graphHook_->SetDefaultGraphSelections();
}

int32_t ProjectLifeCycle::AddInstallObserver(std::function<void(ProjectSet&)> observer) {
  installObservers_.emplace_back(++lastInstallObserver_, std::move(observer));
  return lastInstallObserver_;
}

void ProjectLifeCycle::RemoveInstallObserver(int32_t id) {
  std::erase_if(installObservers_, [id](const auto& observer) { return observer.first == id; });
}

bool ProjectLifeCycle::HasInstallObserver(int32_t id) const {
  return std::any_of(installObservers_.begin(), installObservers_.end(),
                     [id](const auto& observer) { return observer.first == id; });
}

void ProjectLifeCycle::InstallEngineHooks() {
  ProjectObjects& o = open_->objects;
  clsMVPropulsion::SetCurrentDataSets(o.engine, o.waterjet, open_->referencePropeller.propeller);
  clsMVAppendage::SetProjectITTC78Expansion(o.ittc78Expansion);
}

}  // namespace varnel
