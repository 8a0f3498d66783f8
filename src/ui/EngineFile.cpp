// Engine files: the ".engn" JSON document with the blocks "Project",
// "Units" and "Engine", written and read by the engine editor; the legacy
// ".eng" block/tag file is read only.
#include <filesystem>
#include <optional>
#include <string>

#include "core/CriticalError.h"
#include "core/FileRead.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/clsMVHashTable.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/DocumentFaultsAsLines.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/ClearAllErrorStacksHook.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/FileDialogService.h"
#include "prediction/modMVEngine.h"
#include "ui/EngineEditor.h"

namespace varnel {

namespace {
constexpr const char* kEngineObject = "Marivolta Common Engine Object";
constexpr const char* kEngineBlock = "Engine";
// How the file messages name an engine file.
constexpr const char* kEngineFile = "engine file";

// Why the engine file cannot be read: "" when it can, else the message.
std::string WhyEngineFileUnreadable(const std::filesystem::path& path, const FileKind& kind) {
  const FileReadResult look = LookAtFileToRead(path, kind.largest);
  if (look.fault == FileReadFault::TooLarge) {
    return "The engine file cannot be read. " + FileTooLargeText(look.size, kind.name, kind.largest) +
           "\r\n" + path.string();
  }
  return look ? std::string() : "The engine file cannot be read:\r\n" + path.string();
}

// Notes, while it lives, whether a run-time error reached the error window
// (which still shows it): a reading it stopped is not whole.
class RunTimeErrorSeen final : public ScopedCriticalErrorHandler {
 public:
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool> allowEmail,
                 std::optional<bool> allowAbort) override {
    seen_ = true;
    return PassOn(location, error, allowEmail, allowAbort);
  }
  bool Seen() const { return seen_; }

 private:
  bool seen_ = false;
};

// `encoding`: the sentence naming the file's encoding when it is wide text.
void ShowEngineFileNotImported(const std::string& why, const std::string& path, const std::string& encoding = {}) {
  ShowWarningMessage(WarningKind::Warning,
                     "The engine file was not imported: " + why + ", and the engine was left as it was:\r\n" +
                         path + (encoding.empty() ? "" : "\r\n\r\n" + encoding),
                     "reading Engine project file");
}

// Reads an engine document into copies of the editor's project, units and
// engine, and puts them in place only when the document is whole and no
// run-time error stopped its reading; otherwise says why and changes
// nothing. False when nothing was taken. `file` keeps the reading's lines.
bool ReadEngineDocument(const std::string& path, clsMVFileJSON& file, clsMVProject& project,
                        clsMVEngine& engine, bool& allRead) {
  // A value of the file that its field cannot take is a line of the reading;
  // any other error stops it.
  RunTimeErrorSeen runTimeError;
  DocumentFaultsAsLines faults(file);
  file.SetFileKind(kEngineFileKind);
  file.ReadFile(path);
  if (const std::optional<TextBreak>& at = file.DocumentBreak()) {
    ShowEngineFileNotImported("it is not a whole document (" + at->reason + " at line " +
                                  std::to_string(at->line) + ", column " +
                                  std::to_string(at->column) + ")",
                              path, file.WideTextFound());
    return false;
  }
  // A whole document of another kind (a task list, a ship) would leave an
  // engine of zeros in the window.
  const clsMVHashTable* root = file.Parsed.TableIf();
  if (root == nullptr || !root->Exists(kEngineBlock)) {
    ShowEngineFileNotImported(std::string("it holds no engine (no \"") + kEngineBlock + "\" block)", path);
    return false;
  }
  clsMVProject readProject = project;
  const std::shared_ptr<clsMVUnits> units = engine.Units();
  const auto readUnits = std::make_shared<clsMVUnits>(*units);
  clsMVEngine read = engine;
  read.SetLinkedClasses(readUnits);
  read.ClearAllData();
  const bool projectRead = readProject.ReadFileBlock(file) == 1;
  const bool unitsRead = readUnits->ReadFileBlock(file) == 1;
  const bool engineRead = read.ReadFileBlock(file) == 1;
  if (runTimeError.Seen()) {
    ShowEngineFileNotImported("an error stopped its reading", path);
    return false;
  }
  allRead = projectRead && unitsRead && engineRead;
  project = readProject;
  *units = *readUnits;
  engine = read;
  engine.SetLinkedClasses(units);
  return true;
}
}  // namespace

void EngineEditor::ExportEngineFile() {
  const bool valid = CheckEngineData(*engine_);
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  FillEntryTableDefinedLoadCurve(dtbDefinedLoadCurveTable);
  if (!valid) return;
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.title = "Save Engine File";
  request.filters = {{"Engine files (*.engn)", "*.engn"}};
  request.defaultExtension = "engn";
  request.initialFileName = engine_->ImportFilePath();
  request.filterIndex = 0;
  const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
  if (!answer.accepted || answer.path.empty() || answer.filterIndex == -1) return;

  const std::string path = answer.path;
  if (RefuseUnwritableFile(kEngineFile, path)) return;
  const std::string previousPath = engine_->ImportFilePath();
  engine_->LetImportFilePath(path);
  clsMVFileJSON file;
  file.SetFileKind(kEngineFileKind);
  project_->LetProjectID("");
  project_->LetDescription(kEngineObject);
  project_->LetFileName(GetFileNameFromPath(path));
  project_->LetFileFolder(GetFolderFromPath(path));
  project_->LetFilePath(path);
  bool written = project_->WriteFileBlock(file) == 1;
  written = engine_->Units()->WriteFileBlock(file) == 1 && written;
  written = engine_->WriteFileBlock(file) == 1 && written;
  // A document with a failed block is not written: the file on disk stays whole.
  FileWriteWatch watch;
  written = written && file.WriteFile(path);
  if (!written) {
    engine_->LetImportFilePath(previousPath);
    if (watch.Failed()) {
      ShowFileNotWritten(kEngineFile, path, watch);
    } else {
      ShowWarningMessage(WarningKind::Warning, "The engine file could not be written:\r\n" + path,
                         "writing Engine project file");
    }
    return;
  }
  engineChanged_ = false;
  untouchedEngine_ = false;
  CreateEnginePerformanceGraph();
}

void EngineEditor::ImportEngineFile() {
  if (engineChanged_) {
    const int answer = AskExportChanges();
    if (answer < 0) return;
    if (answer == 1) ExportEngineFile();
  }
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.title = "Open Engine File";
  request.filters = {{"Marivolta Common Engine Object (*.engn)", "*.engn"},
                     {"Legacy Varnel engine file (*.eng)", "*.eng"}};
  request.filterIndex = 0;
  const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
  if (!answer.accepted || answer.path.empty() || answer.filterIndex == -1) return;
  const std::string path = answer.path;
  const std::string unreadable =
      WhyEngineFileUnreadable(path, answer.filterIndex == 0 ? kEngineFileKind : kLegacyDataFileKind);
  if (!unreadable.empty()) {
    ShowWarningMessage(WarningKind::Warning, unreadable, "reading Engine project file");
    return;
  }
  if (answer.filterIndex == 0) {
    clsMVFileJSON file;
    bool allRead = true;
    if (!ReadEngineDocument(path, file, *project_, *engine_, allRead)) return;
    if (!allRead) {
      const MessageAnswer view = ShowMessage(
          "File Import Warning",
          "The format of the file does not fully conform to the latest Marivolta Common Engine Object file "
          "specification. This generally means that the file is a subset of the latest format, and that all "
          "data in the file was processed.\r\n\r\nRe-save file to update it. Do you wish to view missing items?",
          MessageButtons::YesNo, MessageIcon::None);
      if (view == MessageAnswer::Yes) {
        ShowWarningMessage(WarningKind::Warning, "File specification errors", file.GetParserErrors());
        file.ClearParserErrors();
      }
    }
  } else {
    const LegacyEngineImport read = ReadLegacyEngineFile(*engine_, path);
    if (!read.taken) {
      ShowEngineFileNotImported(read.stopped            ? "an error stopped its reading"
                                : read.notWhole.empty() ? "it is not a whole legacy engine file"
                                                        : "it is not a whole legacy engine file (" + read.notWhole + ")",
                                path, WideTextSentenceOfFile(path, kLegacyDataFileKind, TextStructure::BlockTag));
      return;
    }
    if (!read.namedValues.empty()) {
      ShowWarningMessage(WarningKind::DataError, "These values were read as 0:\r\n" + read.namedValues,
                         "Engine Import");
    }
  }
  ClearAllErrorStacks();
  engine_->LetImportFilePath(path);
  RefreshAll();
  untouchedEngine_ = false;
}

}  // namespace varnel
