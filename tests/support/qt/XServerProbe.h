// What the X server itself shows of the program's windows, asked on a
// connection of the test's own: whether a window is mapped and viewable,
// where it is, whether it has the keyboard focus, whether a keyboard grab
// (an open pop-up's) is in force. A test sends its keys and clicks only
// once the server shows their receiver ready, so on a loaded machine no
// input goes to a window the server has not yet mapped, moved or focused.
#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

namespace varnel::test {

// The X window of a shown widget's window (0 when it has none yet).
unsigned XWindowOf(const QWidget& widget);
// Mapped and viewable on the server (its ancestors mapped too).
bool XWindowViewable(unsigned window);
// The window's top-left corner on the screen as the server has it.
std::optional<QPoint> XWindowOrigin(unsigned window);
// The server's keyboard focus is the window or a window inside it.
bool XFocusWithin(unsigned window);
// Some client holds an active keyboard grab (asked without taking one).
bool XKeyboardGrabbed();
// The server names a window of this program (of Qt's own connection) as the
// owner of the desktop clipboard (the CLIPBOARD selection).
bool XClipboardOwnedByProgram();

}  // namespace varnel::test
