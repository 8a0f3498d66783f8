// Export of a whole project to the legacy project file (".vl5"): seventeen
// bracketed blocks of tag lines in the older layout's tags, units and words.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/LegacyKeptBlocks.h"
#include "model/ProjectObjects.h"
#include "model/TaskList.h"
#include "platform/ProgramVersion.h"

namespace varnel {

// Writes the project of `set` with its task list `tasks` to `path`: 1 when the file was written with
// every tag the legacy layout can hold, 0 when an error left a tag out or
// the file was not written.
//
// The blocks are gathered in memory on the text of the existing file (its
// blocks of other names are kept, each exported block replaces its namesake)
// and the file is replaced once, atomically, at the end. An existing file
// that cannot be read (larger than a legacy file can be, or written in UTF-16
// or UTF-32) is not replaced. A run-time error in
// a tag goes to the critical error handler under the block's location text
// ("Writing [Hull] block"): retry runs the tag again, go on leaves only that
// tag out (the result is then 0), any other answer ends the export with the
// file untouched. A value without a word in its key's list (outside [Units])
// leaves its key out without an error window; the rest is written as usual,
// the result stays 1 and the report names the key (LegacyExportReport::leftOut). The
// error stacks of the set are cleared at the end (not after a "leave"). A
// number that is NaN or infinite has no text in the file: nothing is written
// and the result is 0 (ExportLegacyVL5FileReport names such numbers).
//
// The project's values are read, never changed (sized by power, a gear or shaft
// efficiency of 0 or less counts as 1.0 in "DesignLoad" only).
int32_t ExportLegacyVL5File(const std::filesystem::path& path, ProjectObjects& set,
                            const TaskListData& tasks,
                            const ProgramVersionNumbers& version = ProgramVersion());

// A number of the project that the legacy file cannot hold as a number: NaN
// or an infinity (such as a value beyond the largest double after a unit
// conversion). For a list, its first such element.
struct LegacyUnwritableValue {
  std::string block;
  std::string key;
  double value = 0;
};

// A key of a block of the legacy file.
struct LegacyBlockKey {
  std::string block;
  std::string key;
};

// The export with the numbers that kept it from writing the file. When there
// are any, every block is still gathered (so that all of them are named),
// nothing is written (an existing file stays as it was), the error stacks are
// cleared and the result is 0.
struct LegacyExportReport {
  int32_t result = 0;
  std::vector<LegacyUnwritableValue> unwritable;
  // Texts with characters the legacy file's code page has none for (after
  // their letters were composed): the file holds "?" in their place.
  std::vector<LegacyBlockKey> questionMarked;
  // Task lines whose fields held "|" or a line break, written replaced.
  std::vector<LegacyBlockKey> replaced;
  // Keys whose value has no word in the key's list: not in the file.
  std::vector<LegacyBlockKey> leftOut;
  // Characters of the blocks kept from the existing file that its code page
  // has none for: the file holds "?" in their place.
  std::vector<LegacyKeptCharacter> keptCharacters;
  // Why nothing was written when the existing file could not be read for
  // the blocks it keeps (too large, with its size, unreadable, or written in
  // UTF-16 or UTF-32, with its encoding); "" else.
  std::string existingFileRefusal;
};
LegacyExportReport ExportLegacyVL5FileReport(const std::filesystem::path& path,
                                             ProjectObjects& set, const TaskListData& tasks,
                                             const ProgramVersionNumbers& version = ProgramVersion());

// The text of the one message for unwritable numbers: the file, each block
// and key once with its value in words, and that nothing was written.
std::string LegacyUnwritableValuesText(const std::string& path,
                                       const std::vector<LegacyUnwritableValue>& values);

// The text of the one message for keys left out for want of a word: the
// file, then each block and key once.
std::string LegacyLeftOutKeysText(const std::string& path, const std::vector<LegacyBlockKey>& keys);

// The text of the one message for texts whose characters the file cannot
// hold: the file, then each block and key once under what became of them
// (written as "?", or a task line's "|" and line breaks replaced), then each
// character of a kept block written as "?", with its block.
std::string LegacyCharactersText(const std::string& path,
                                 const std::vector<LegacyBlockKey>& questionMarked,
                                 const std::vector<LegacyBlockKey>& replaced,
                                 const std::vector<LegacyKeptCharacter>& keptCharacters = {});

// The text of the message for an existing file the export could not read
// for the blocks it keeps: the file, that nothing was written, and why.
std::string LegacyExistingFileText(const std::string& path, const std::string& refusal);

// Writes the ship object file: a fresh identity (description "Marivolta
// Common Ship Object", empty "ID", the path's name and folder), then units,
// water, hull, appendage, ITTC-78, the reduced propeller and speed blocks.
// The file is replaced whole (atomically). 1 when written, else 0. The
// project argument is not read.
int32_t ExportShipObjectFile(const std::filesystem::path& path, clsMVProject& project,
                             clsMVUnits& units, clsMVWaterProperties& water, clsMVHull& hull,
                             clsMVAppendage& appendage, clsMVITTC78Expansion& ittc78,
                             clsMVPropeller& propeller, clsMVSpeedPerformance& speeds);
int32_t ExportShipObjectFile(const std::filesystem::path& path, ProjectObjects& set);

}  // namespace varnel
