// The running program's version numbers, set once at start-up by the
// application shell (the error report, its e-mail and the project file's
// source stamp show them).
#pragma once

#include <string>

namespace varnel {

struct ProgramVersionNumbers {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

void SetProgramVersion(const ProgramVersionNumbers& version);
const ProgramVersionNumbers& ProgramVersion();

// The version as the program shows it: major, ".", minor in two digits, ".",
// revision in four digits (13, 3, 24 gives "13.03.0024").
std::string FormatProgramVersion(const ProgramVersionNumbers& version = ProgramVersion());

}  // namespace varnel
