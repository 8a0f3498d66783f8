// The window a dialog or message box opened now belongs to, and the handing
// back of the activation to it when the dialog closes. Qt's active window
// lags behind the window manager: right after a dialog has closed it is
// still the hidden dialog (or none) until the window manager has activated
// the next window, so a box shown then would have a hidden owner, or none,
// and the window manager would place it in a corner and give the focus to
// no window once it closes.
#pragma once

class QDialog;
class QWidget;

namespace varnel {

// The visible window a new dialog or box belongs to: the modal window on
// top, else the active window, else the nearest visible window that owns a
// hidden active window (the window a dialog that just closed belonged to),
// else the program's one visible main window; nullptr when none is shown.
QWidget* OwnerWindow();

// Once `dialog` has closed: asks the window manager to activate the window
// that is to take the keyboard again, the modal window still open or else
// the dialog's owner. Asked, not left to the window manager alone: a box
// closed on its owner's closing makes it hand the focus to a window already
// gone, and then to none.
void ReturnActivation(const QDialog& dialog);

}  // namespace varnel
