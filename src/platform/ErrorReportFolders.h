// Where the error log and the rescue copies of the project go: the program
// folder when files can be created there (a program run from its build or
// unpacked folder), else $XDG_STATE_HOME/Marivolta/Varnel/ (an installed
// program). Neither folder is made here; the writers make them when they
// write, and a folder that cannot be made only means that nothing is written.
#pragma once

#include <string>

namespace varnel {

// The program folder or the program's state folder, ending in "/"; "" when
// neither can be named.
std::string ErrorReportBaseFolder();

// The errors folder: ErrorReportBaseFolder() + "Errors/".
std::string ErrorsFolder();

}  // namespace varnel
