// The project file ("*.mvvl"): one JSON document of one block per data class
// and the task list. These drivers move a project set to and from such a
// document; each data class reads and writes its own block.
//
// Blocks in the order a new file shows them: "Project", "Units",
// "WaterProperties", "Hull", "Appendage", "Environment", "Resistance",
// "ITTC78", "Propulsion", "Propeller", "PropellerSeries", "PropellerSizing",
// "Engine", "SpeedPerformance", "TaskList" (and "Waterjet" after them for a
// project that holds waterjet data).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FileRead.h"
#include "core/UserMessages.h"
#include "files/dialect/FileKinds.h"
#include "model/ProjectSet.h"

namespace varnel {

class clsMVFileJSON;

inline constexpr std::array<std::string_view, 15> kProjectFileBlocks = {
    "Project",   "Units",           "WaterProperties", "Hull",   "Appendage",
    "Environment", "Resistance",    "ITTC78",          "Propulsion", "Propeller",
    "PropellerSeries", "PropellerSizing", "Engine",    "SpeedPerformance", "TaskList"};

struct OpenProjectResult {
  // False when the file could not be read, was empty, was not one whole
  // document (cut short, broken, of another format: the message names the
  // place) or held none of the project blocks: the set was left untouched
  // and one message was shown.
  bool opened = false;
  // True when every block and tag was found (no format question was asked).
  bool complete = false;
};

// Why a file File > Open refuses, in its words ("" when it can be read):
// WhyFileNotRead for a read of a file of `kind` that failed or found it
// empty ("The file does not exist or is not a file.", its size when too
// large); WhyNotAProject reads the file into `file` and also refuses a
// document cut short or broken, one that holds no project block, and one
// written in UTF-16 or UTF-32 (WideTextEncoding), naming the encoding of a
// file written so through WithEncodingFound.
std::string WhyFileNotRead(const std::string& path, const FileReadResult& read, const FileKind& kind);
std::string WhyNotAProject(const std::string& path, clsMVFileJSON& file);
std::string WithEncodingFound(std::string reason, const std::string& path);

// Reads the project file into `set` (a set fresh from the new-project
// routine) and its task list; a waterjet project keeps the file's three
// propeller blocks for the save. Asks the format question when a block or
// tag was missing, shows the detail on Yes, repairs the indexes of older
// releases and clears the set's error stacks. A value that does not fit its
// item is a reading error line of its key, shown with the detail.
OpenProjectResult OpenProjectFile(const std::string& path, ProjectSet& set);

// The question a read file asks when it is not in the current format, or
// held values its readers could not take: "File specification warning";
// Yes shows the file's reading errors (under the file's Source) and clears
// them. The ship object import asks it without an icon.
void AskFileSpecificationWarning(clsMVFileJSON& file, const std::string& fileSource,
                                 MessageIcon icon = MessageIcon::Question);

// Whether the template load says what kept its file from being read whole
// (File > New), or reads silently (a set made to open or import a file into).
enum class TemplateMessages { Shown, Silent };

// Fills a new set from the template file: no project, engine or speed block
// (Source, FileName and the speed table stay as they were); the template's
// engine ratings in the "Propulsion" block are kept. A template File > Open
// would refuse (WhyNotAProject) is not used, the set keeping its defaults;
// with `messages` shown one box names the file and why. Values lost in a
// template that is read are named with the file; blocks or tags it lacks
// are not.
void LoadTemplateProject(const std::string& path, ProjectSet& set,
                         TemplateMessages messages = TemplateMessages::Shown);

struct SaveProjectResult {
  int32_t result = 0;       // 1 when every block was written without error
  bool fileWritten = false;  // the file itself was replaced
  // The whole project is on disk: only then is the project unchanged.
  bool Saved() const { return result == 1 && fileWritten; }
};

// What a save does with a file already at its path.
enum class SaveOver {
  // Saving the project again: its file is read first, so blocks, tags and
  // comments this program does not write survive (read-merge-write). Only a
  // file File > Open would open is merged with (WhyNotAProject); for any
  // other the save says why and asks whether to replace the file with the
  // project (OK) or to leave it as it is (Cancel: nothing is written).
  OwnFile,
  // The file belongs to another project: the set is written alone.
  OtherFile,
};

// Writes the set and the task list to `path`; with SaveOver::OwnFile an
// existing file at the path (when the project's own file exists) is merged
// with. The file is replaced atomically. Stamps the project's Source. A
// waterjet project writes its kept propeller blocks back; "Waterjet" is
// written from the object when the project holds waterjet data. When the file
// cannot be written one message says so (unless `reportWriteFailure` is false);
// a merged file's comments that a saved file cannot keep (in a list, between
// a key and its value) are named in one message after the write.
SaveProjectResult SaveProjectFile(const std::string& path, ProjectSet& set,
                                  const TaskListData& taskList, bool reportWriteFailure = true,
                                  SaveOver over = SaveOver::OwnFile);

// Repairs the engine, waterjet and KT-KQ file indexes of projects written by
// two older releases ("Marivolta Varnel 2012", and "Varnel " 12.0.x up to
// revision 14); a Source whose version is not three whole numbers needs none.
void FixLegacyFileIndexes(ProjectSet& set);

// True when the file exists without any write permission bit, or its folder
// has none (the read-only attribute of other systems; holds for root too).
bool ProjectFileIsReadOnly(const std::string& path);

}  // namespace varnel
