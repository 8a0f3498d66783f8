// The program's help. The help file of the original program is a compiled
// Windows help file, which does not exist here: at start-up the help layer
// looks for it beside the program and, not finding it, switches help off
// with the usual message. Help buttons and commands then do nothing.
#pragma once

#include <cstdint>
#include <string>

namespace varnel {

inline constexpr const char* kProgramHelpFileName = "VarnelDesk.chm";

// Looks for the help file in the program folder. Found: it becomes the help
// file. Not found: help is off and, the first time for this settings store,
// the box "<title> Help file not found." titled "<title> Help File Warning"
// is shown. True when found.
bool InitializeProgramHelp();

// The help file's path; "" while help is off.
const std::string& ProgramHelpFile();

// Opens the help file in the desktop's viewer for it (the context number
// cannot be passed on); does nothing while help is off.
void ShowHelpTopic(int32_t helpContext);

}  // namespace varnel
