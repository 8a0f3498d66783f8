// The program's command line as one text: the arguments after the program's
// name joined by one blank, so a path with blanks given unquoted (several
// words) is still one path. Start-up trims it and drops its double quotes.
#pragma once

#include <string>

namespace varnel {

std::string CommandLineText(int argc, const char* const* argv);

}  // namespace varnel
