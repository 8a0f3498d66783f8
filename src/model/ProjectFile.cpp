#include "model/ProjectFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/AtomicFile.h"
#include "core/CriticalError.h"
#include "core/ErrorTrap.h"
#include "core/FileRead.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/DocumentFaultsAsLines.h"
#include "platform/ProgramSettings.h"
#include "platform/ProgramVersion.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

constexpr const char* kReadingProject = "reading Varnel project file";
constexpr const char* kReadingTemplate = "reading Varnel new file template";
constexpr const char* kWritingProject = "writing Varnel project file";

constexpr std::string_view kPropellerBlock = "Propeller";
constexpr std::string_view kSeriesBlock = "PropellerSeries";
constexpr std::string_view kSizingBlock = "PropellerSizing";

bool IsWaterjet(const ProjectObjects& objects) {
  return objects.propulsion->PropulsorCalcType() == clsMVPropulsion::kWaterjetData;
}

// The project holds waterjet data of its own (read from a file or imported):
// its "Waterjet" block is written with it.
bool HoldsWaterjetData(const ProjectObjects& objects) {
  return objects.propulsion->WaterjetFileIndex() == 1;
}

JsonValue BlockOf(clsMVFileJSON& file, std::string_view name) {
  const JsonTablePtr root = file.ParsedTable();
  const JsonValue* value = root->Find(name);
  return value ? *value : JsonValue();
}

// The first bytes of the file ("" when it cannot be read).
std::string FileStart(const std::string& path) {
  std::string start;
  ReadWholeFile(path, start, kProjectFileKind.largest, [](std::string_view) { return false; });
  return start;
}

}  // namespace

std::string WithEncodingFound(std::string reason, const std::string& path) {
  const std::string sentence = WideTextSentence(FileStart(path), kProjectFileKind.name, TextStructure::Json);
  return sentence.empty() ? reason : reason + " " + sentence;
}

std::string WhyFileNotRead(const std::string& path, const FileReadResult& read, const FileKind& kind) {
  switch (read.fault) {
    case FileReadFault::None:
      if (read.size == 0) return "The file is empty.";
      return {};
    case FileReadFault::StartRefused:
      return {};
    case FileReadFault::TooLarge:
      return FileTooLargeText(read.size, kind.name, kind.largest);
    case FileReadFault::NotAFile:
      return "The file does not exist or is not a file.";
    case FileReadFault::CannotOpen: {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) return "The file does not exist or is not a file.";
      return "The file cannot be read.";
    }
    case FileReadFault::CannotRead:
      return "The file cannot be read.";
  }
  return {};
}

std::string WhyNotAProject(const std::string& path, clsMVFileJSON& file) {
  // Read as code-page text, a UTF-16 or UTF-32 file would make whatever its
  // NULs and letters happen to: it is read no further than a mark that ends
  // the document at its start.
  if (const std::string start = FileStart(path);
      !WideTextEncoding(start, TextStructure::Json).empty() && clsMVFileJSON::DocumentStartAccepted(start)) {
    return WithEncodingFound("The file holds no project data the program can read.", path);
  }
  file.ReadFile(path);
  if (std::string why = WhyFileNotRead(path, file.LastRead(), kProjectFileKind); !why.empty()) return why;
  // A file cut short or broken would open as a part of the project under
  // the file's own name, and the next save would write that part over it.
  if (const std::optional<TextBreak>& at = file.DocumentBreak()) {
    return WithEncodingFound("The file is not a whole project document: " + at->reason +
                                 " at line " + std::to_string(at->line) + ", column " +
                                 std::to_string(at->column) + " (byte " +
                                 std::to_string(at->byte) + ").",
                             path);
  }
  const clsMVHashTable* root = file.Parsed.TableIf();
  if (root) {
    for (const std::string_view block : kProjectFileBlocks) {
      if (root->Exists(block)) return {};
    }
    if (root->Exists("Waterjet")) return {};
  }
  return WithEncodingFound("The file holds no project data.", path);
}

namespace {

// The blocks both the open and the template load read, from "Units" to the
// propulsor's blocks; false when a reader reported a missing block or tag.
// A waterjet project keeps the file's propeller blocks instead of reading them.
bool ReadPropulsionBlocks(ErrorTrap& trap, clsMVFileJSON& file, ProjectSet& set, bool& left) {
  ProjectObjects& o = set.objects;
  bool allRead = true;
  const auto read = [&](auto&& reader) {
    if (left) return;
    left = !trap.Run([&] { allRead = reader() != 0 && allRead; });
  };
  read([&] { return o.units->ReadFileBlock(file); });
  read([&] {
    const int32_t result = o.waterProperties->ReadFileBlock(file);
    // A standard water holds its standard values in the units just read,
    // whatever the file stated.
    o.waterProperties->ApplyWaterDefinition();
    return result;
  });
  read([&] { return o.hull->ReadFileBlock(file); });
  read([&] { return o.appendage->ReadFileBlock(file); });
  read([&] { return o.environment->ReadFileBlock(file); });
  read([&] { return o.ittc78Expansion->ReadFileBlock(file); });
  read([&] { return o.resistance->ReadFileBlock(file); });
  read([&] { return o.propulsion->ReadFileBlock(file); });
  if (left) return allRead;
  if (!IsWaterjet(o)) {
    read([&] { return o.propeller->ReadFileBlock(file, nullptr, 1); });
    read([&] { return o.propellerSeries->ReadFileBlock(file); });
    read([&] { return o.propellerSizing->ReadFileBlock(file); });
  } else {
    read([&] { return o.waterjet->ReadFileBlock(file); });
    read([&] {
      set.keptPropellerBlocks = KeptPropellerBlocks{BlockOf(file, kPropellerBlock),
                                                    BlockOf(file, kSeriesBlock),
                                                    BlockOf(file, kSizingBlock)};
      return 1;
    });
  }
  return allRead;
}

bool ReadTaskList(ErrorTrap& trap, clsMVFileJSON& file, ProjectSet& set, bool& left) {
  bool read = false;
  if (left) return false;
  left = !trap.Run([&] {
    set.taskList.emplace();
    JsonTablePtr root;
    read = ReadTaskListBlock(*set.taskList, file, root) != 0;
  });
  return read;
}

// Puts a kept block back: in its place when the document holds it, else
// appended; a block the file did not have stays absent.
void PutBlock(clsMVFileJSON& file, std::string_view name, const JsonValue& block) {
  if (block.IsEmpty()) return;
  const JsonTablePtr root = file.ParsedTable();
  if (JsonValue* stored = root->Find(name)) {
    *stored = block;
  } else {
    root->Add(name, block);
  }
}

// The three numbers of a version text "12.0.14" (blanks allowed around each).
bool ParseVersion(std::string_view text, int32_t numbers[3]) {
  int part = 0;
  size_t begin = 0;
  for (;;) {
    const size_t dot = text.find('.', begin);
    const std::string_view piece =
        text.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin);
    if (part == 3) return false;
    const std::optional<int16_t> number = ParseStoredWholeNumber(piece);
    if (!number) return false;
    numbers[part++] = *number;
    if (dot == std::string_view::npos) break;
    begin = dot + 1;
  }
  return part == 3;
}

// The message of a save whose file could not be written: why, when the
// system said, and what is on disk now.
void ShowProjectNotSaved(const std::string& path, const FileWriteWatch& watch, bool fileExisted) {
  std::string text = "The project could not be saved to:\r\n" + path + "\r\n\r\n";
  if (watch.Failed()) text += watch.Reason() + " ";
  text += fileExisted ? "The file on disk was left as it was." : "Nothing was written.";
  ShowMessage("File Write Error", text, MessageButtons::Ok, MessageIcon::Exclamation);
}

// The message of a save that left out comments of the merged file that
// stood where the document keeps none (in a list, between a key and its
// value): each by its line and text.
void ShowCommentsNotKept(const std::string& path, const clsMVFileJSON& file) {
  std::string text = "The project was saved to:\r\n" + path +
                     "\r\n\r\nThese comments of the file stood inside a list or between a key and its value, "
                     "where a saved file keeps none, and are no longer in it:";
  for (const DroppedComment& comment : file.DroppedComments()) {
    text += "\r\n    line " + std::to_string(comment.line) + ": " + comment.text;
  }
  if (file.DroppedCommentCount() > file.DroppedComments().size()) {
    text += "\r\n    and " + std::to_string(file.DroppedCommentCount() - file.DroppedComments().size()) + " more";
  }
  ShowMessage("Save Project", text, MessageButtons::Ok, MessageIcon::Information);
}

// Asks whether a save may replace the project's own file that cannot be
// merged with, saying why as File > Open would; true for OK.
bool ReplaceUnmergedFile(const std::string& path, const std::string& whyNot) {
  return ShowMessage("Save Project",
                     "The project's file cannot be read for the blocks a save keeps:\r\n" + path + "\r\n\r\n" +
                         whyNot +
                         "\r\n\r\nIts blocks that this program does not write cannot be kept. Replace the "
                         "file with the project?",
                     MessageButtons::OkCancel, MessageIcon::Exclamation) == MessageAnswer::Ok;
}

}  // namespace

OpenProjectResult OpenProjectFile(const std::string& path, ProjectSet& set) {
  OpenProjectResult result;
  // A save killed half-way leaves its temporary: it goes when the file is next opened.
  RemoveStaleTemporaries(path);
  clsMVFileJSON file;
  const std::string whyNot = WhyNotAProject(path, file);
  if (!whyNot.empty()) {
    ShowMessage("File Open Error",
                "The project file could not be opened:\r\n" + path + "\r\n\r\n" + whyNot,
                MessageButtons::Ok, MessageIcon::Exclamation);
    return result;
  }
  result.opened = true;

  ProjectObjects& o = set.objects;
  DocumentFaultsAsLines faults(file);
  ErrorTrap trap(kReadingProject);
  bool left = false;
  bool allRead = true;
  const auto step = [&](auto&& body) {
    if (!left) left = !trap.Run(body);
  };
  step([&] { allRead = o.project->ReadFileBlock(file) != 0 && allRead; });
  if (!left) allRead = ReadPropulsionBlocks(trap, file, set, left) && allRead;
  step([&] { allRead = o.engine->ReadFileBlock(file) != 0 && allRead; });
  step([&] {
    o.propulsion->LetEngineRatedRPM(o.engine->MaxRatedRPM());
    o.propulsion->LetEngineRatedPower(o.engine->MaxRatedPower());
  });
  step([&] { allRead = o.speedPerformance->ReadFileBlock(file, nullptr, 0) != 0 && allRead; });
  if (!left) allRead = ReadTaskList(trap, file, set, left) && allRead;
  step([&] {
    ReferencePropellerSet& reference = set.referencePropeller;
    allRead = ReadKTKQDataBlock(file, *reference.propeller, reference.ktkq) != 0 && allRead;
  });
  if (left) return result;

  step([&] {
    if (!allRead) AskFileSpecificationWarning(file, o.project->Source());
  });
  step([&] { FixLegacyFileIndexes(set); });
  step([&] { ClearProjectErrorStacks(o); });
  result.complete = allRead;
  return result;
}

void AskFileSpecificationWarning(clsMVFileJSON& file, const std::string& fileSource,
                                 MessageIcon icon) {
  const MessageAnswer answer = ShowMessage(
      "File specification warning",
      "The file is not in the current format. Data in the old format will be read, but please "
      "re-save the file to update it to the current specification. \r\n\r\n"
      "Do you wish to view the new or updated items in the file?",
      MessageButtons::YesNo, icon);
  if (answer != MessageAnswer::Yes) return;
  ShowWarningMessage(WarningKind::Warning,
                     "Project file specification warning\r\n    File Source: " + fileSource +
                         "\r\n    Application: " + ProgramSourceStamp(),
                     file.GetParserErrors());
  file.ClearParserErrors();
}

void LoadTemplateProject(const std::string& path, ProjectSet& set, TemplateMessages messages) {
  const bool tell = messages == TemplateMessages::Shown;
  clsMVFileJSON file;
  file.LetShowLossOfData(false);  // named with the file below
  DocumentFaultsAsLines faults(file);
  ErrorTrap trap(kReadingTemplate);
  // A template is read as File > Open reads a project: one Open would
  // refuse is not used at all, never in part.
  std::string whyNot;
  bool left = !trap.Run([&] { whyNot = WhyNotAProject(path, file); });
  if (left) return;
  if (!whyNot.empty()) {
    if (tell) {
      ShowMessage("New Project",
                  "The template project file was not used:\r\n" + path + "\r\n\r\n" + whyNot +
                      "\r\n\r\nThe new project starts from the program's defaults.",
                  MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return;
  }
  if (!left) ReadPropulsionBlocks(trap, file, set, left);
  // The template's engine ratings go into the propulsion, as an open copies
  // them; its engine itself is not taken.
  if (!left) {
    left = !trap.Run([&] {
      clsMVEngine ratings;
      ratings.SetLinkedClasses(set.objects.units);
      ratings.ReadFileBlock(file);
      set.objects.propulsion->LetEngineRatedRPM(ratings.MaxRatedRPM());
      set.objects.propulsion->LetEngineRatedPower(ratings.MaxRatedPower());
    });
  }
  ReadTaskList(trap, file, set, left);
  if (!left) {
    left = !trap.Run([&] {
      ReadKTKQDataBlock(file, *set.referencePropeller.propeller, set.referencePropeller.ktkq);
    });
  }
  // Values the template held that could not be read are named with it, as
  // an open names them; a block it lacks is no fault of a template.
  if (tell && !left && (!file.LossOfData().empty() || faults.FaultsFound())) {
    std::string lost = file.LossOfData();
    if (faults.FaultsFound()) lost += (lost.empty() ? "" : "\r\n") + file.GetParserErrors();
    ShowMessage("Loss of data", "The template project file\r\n" + path + "\r\n\r\nwas read without these values:\r\n" + lost,
                MessageButtons::Ok, MessageIcon::Information);
  }
  if (!left) trap.Run([&] { ClearProjectErrorStacks(set.objects); });
}

SaveProjectResult SaveProjectFile(const std::string& path, ProjectSet& set,
                                  const TaskListData& taskList, bool reportWriteFailure,
                                  SaveOver over) {
  SaveProjectResult saved;
  ProjectObjects& o = set.objects;
  clsMVFileJSON file;
  ErrorTrap trap(kWritingProject);
  bool left = false;
  const auto step = [&](auto&& body) {
    if (!left) left = !trap.Run(body);
  };
  const auto write = [&](auto&& writer) {
    step([&] {
      if (writer() == 0) saved.result = 0;
    });
  };

  // The project's own file is merged with only when File > Open would open
  // it: anything else (UTF-16 text, a document cut short, no project data)
  // would leave its own reading in the file beside the project's blocks.
  std::string whyNotMerged;
  step([&] {
    std::string ownFile;
    std::error_code ec;
    if (over == SaveOver::OwnFile &&
        FindFileInFolder(o.project->FileName(), o.project->FileFolder(), ownFile) &&
        std::filesystem::exists(path, ec)) {
      whyNotMerged = WhyNotAProject(path, file);
      file.ClearParserErrors();
      if (!whyNotMerged.empty()) file.ResetParsed();
    }
  });
  if (left) return saved;
  // The rescue copy asks nothing: it writes the project alone.
  if (!whyNotMerged.empty() && reportWriteFailure && !ReplaceUnmergedFile(path, whyNotMerged)) return saved;
  saved.result = 1;
  step([&] { o.project->LetSource(ProgramSourceStamp()); });
  write([&] { return o.project->WriteFileBlock(file); });
  write([&] { return o.units->WriteFileBlock(file); });
  write([&] { return o.waterProperties->WriteFileBlock(file); });
  write([&] { return o.hull->WriteFileBlock(file); });
  write([&] { return o.appendage->WriteFileBlock(file); });
  write([&] { return o.environment->WriteFileBlock(file); });
  write([&] { return o.resistance->WriteFileBlock(file); });
  write([&] { return o.ittc78Expansion->WriteFileBlock(file); });
  write([&] { return o.propulsion->WriteFileBlock(file); });
  if (IsWaterjet(o) && set.keptPropellerBlocks) {
    // The propeller blocks of a waterjet project go back as they were read.
    step([&] {
      PutBlock(file, kPropellerBlock, set.keptPropellerBlocks->propeller);
      PutBlock(file, kSeriesBlock, set.keptPropellerBlocks->propellerSeries);
      PutBlock(file, kSizingBlock, set.keptPropellerBlocks->propellerSizing);
    });
  } else {
    write([&] { return o.propeller->WriteFileBlock(file, nullptr, 1); });
    write([&] { return o.propellerSeries->WriteFileBlock(file); });
    write([&] { return o.propellerSizing->WriteFileBlock(file); });
  }
  write([&] { return o.engine->WriteFileBlock(file); });
  write([&] { return o.speedPerformance->WriteFileBlock(file, nullptr, 0); });
  write([&] {
    JsonTablePtr root;
    return WriteTaskListBlock(taskList, file, root);
  });
  if (HoldsWaterjetData(o)) write([&] { return o.waterjet->WriteFileBlock(file); });
  write([&] { return WriteKTKQDataBlock(file, *set.referencePropeller.propeller, set.referencePropeller.ktkq); });
  if (left) {
    saved.result = 0;
    return saved;
  }

  // Whether a file stood at the path decides what the failure message can say.
  std::error_code ec;
  const bool fileExisted = std::filesystem::exists(path, ec);
  FileWriteWatch watch;
  step([&] { saved.fileWritten = file.WriteFile(path); });
  if (!saved.fileWritten) {
    saved.result = 0;
    if (reportWriteFailure) ShowProjectNotSaved(path, watch, fileExisted);
  } else if (reportWriteFailure && file.DroppedCommentCount() > 0) {
    ShowCommentsNotKept(path, file);
  }
  return saved;
}

void FixLegacyFileIndexes(ProjectSet& set) {
  ProjectObjects& o = set.objects;
  const std::string& source = o.project->Source();
  int32_t ktkqIndex = -1;
  if (source == "Marivolta Varnel 2012") {
    ktkqIndex = 1;
  } else if (source.find("Varnel ") != std::string::npos) {
    int32_t version[3] = {0, 0, 0};
    const std::string_view rest = source.size() > 6 ? std::string_view(source).substr(6) : "";
    if (!ParseVersion(rest, version)) return;
    if (version[0] != 12 || version[1] > 0 || version[2] > 14) return;
    ktkqIndex = 0;
  } else {
    return;
  }
  if (!o.engine->Description().empty()) o.propulsion->LetEngineFileIndex(1);
  if (!o.waterjet->Description().empty()) o.propulsion->LetWaterjetFileIndex(1);
  if (!set.referencePropeller.propeller->Description().empty()) {
    o.propulsion->LetKTKQFileIndex(ktkqIndex);
  }
}

bool ProjectFileIsReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write |
                               fs::perms::others_write;
  std::error_code ec;
  const fs::file_status file = fs::status(path, ec);
  if (!ec && fs::exists(file) && (file.permissions() & kWrite) == fs::perms::none) return true;
  const std::string folder = GetFolderFromPath(path);
  const fs::file_status folderStatus = fs::status(folder.empty() ? "." : folder, ec);
  return !ec && fs::is_directory(folderStatus) &&
         (folderStatus.permissions() & kWrite) == fs::perms::none;
}

}  // namespace varnel
