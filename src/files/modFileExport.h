// Export of a whole project to the legacy project file (".vl5"): seventeen
// bracketed blocks of tag lines in the older layout's tags, units and words.
#pragma once

#include <cstdint>
#include <filesystem>

#include "model/ProjectObjects.h"
#include "platform/ProgramVersion.h"

namespace varnel {

// Writes the project of `set` to `path`: 1 when every tag was written, 0
// when something is missing from the file or the file was not written.
//
// The blocks are gathered in memory on the text of the existing file (its
// blocks of other names are kept, each exported block replaces its namesake)
// and the file is replaced once, atomically, at the end. A run-time error in
// a tag goes to the critical error handler under the block's location text
// ("Writing [Hull] block"): retry runs the tag again, go on leaves only that
// tag out (the result is then 0), any other answer ends the export with the
// file untouched. A value without a word in its key's list (outside [Units])
// leaves its key out without an error window, and the result is 0. The
// error stacks of the set are cleared at the end (not after a "leave").
//
// Sized by power, a gear or shaft efficiency of 0 or less becomes 1.0 in the
// project; nothing else of the project changes.
int32_t ExportLegacyVL5File(const std::filesystem::path& path, ProjectObjects& set,
                            const ProgramVersionNumbers& version = ProgramVersion());

}  // namespace varnel
