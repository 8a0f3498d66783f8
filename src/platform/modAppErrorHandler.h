// The program's two hooks of the critical error handler: the rescue copy of
// the open project that the error report e-mail can carry, and the orderly
// exit when the user chooses to close. The application shell installs what
// they do (the project writer and its shut-down); until it has, there is no
// rescue copy and no exit, as in a host without a project.
#pragma once

#include <functional>
#include <string>

#include "core/Clock.h"

namespace varnel {

// What the project writer made of a rescue copy.
enum class RescueCopyStatus {
  Written,            // the whole project was written
  WrittenWithErrors,  // the file was written, but some blocks reported errors
  NotWritten,         // no file could be written
};

// Writes the current project to the given path (the project in memory keeps
// its own name and folder).
using RescueCopyWriter = std::function<RescueCopyStatus(const std::string& path)>;
void SetRescueCopyWriter(RescueCopyWriter writer);

// The rescue copy's path for the time `when`: the error report folder, the
// program's file name, "Error-", the date "yyyymmdd", "-", the time "hhmm"
// and ".mvvl".
std::string RescueCopyPath(const DateTime& when);

// Writes the rescue copy and returns its path, whether or not it could be
// written ("" when no writer is installed). A copy written with errors gets
// the "File Write Error" box naming the folder it went to; one that could not
// be written at all gets a box saying so, naming the folder it was meant for.
std::string SaveProjectForErrorReport();

// Ends the program in order, through the hook the shell installs; without
// one it does nothing and returns.
void SetExitApplicationHook(std::function<void()> hook);
void ExitApplication();

}  // namespace varnel
