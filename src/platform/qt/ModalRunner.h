// The one door through which every modal window of the program is shown.
// The program runs dialogs with exec(); tests install a ScriptedModalRunner
// that shows the dialog, plays the user's part and closes it, so no test
// ever waits on a modal window (under the offscreen platform a real exec()
// would wait for ever).
#pragma once

class QDialog;

namespace varnel {

class IModalRunner {
 public:
  virtual ~IModalRunner() = default;
  // Shows the dialog modally and returns its result code once it has closed.
  virtual int Run(QDialog& dialog) = 0;
};

// Installs the runner (not owned; nullptr restores exec()).
void SetModalRunner(IModalRunner* runner);

// Runs the dialog through the installed runner, as wide as its title needs
// (TitleFit.h), with the normal pointers while it is open (UserPointers,
// WaitCursor.h); once it has closed, the window it belongs to takes the
// keyboard again (ReturnActivation, OwnerWindow.h). Without a scripted runner under the offscreen platform the
// dialog is not shown: a warning names it and the result is "rejected", so
// a forgotten script fails a test instead of hanging it.
int RunModal(QDialog& dialog);

}  // namespace varnel
