// The program's command line as one text: the arguments after the program's
// name joined by one blank, so a path with blanks given unquoted (several
// words) is still one path. Start-up trims it and drops its double quotes.
#pragma once

#include <string>

namespace varnel {

std::string CommandLineText(int argc, const char* const* argv);

// A path as given on the command line, made whole against the folder the
// program started in, so that the project's folder, the recent-file list
// and the tracker log name the file wherever the program runs later: the
// folder as the system resolves it (links followed, so that ".." after a
// link leads where the link leads) joined with the file's name. A folder
// that does not exist keeps its parts, "." dropped.
std::string AbsoluteFromStartFolder(const std::string& path);

}  // namespace varnel
