// What the X server itself shows of the program's windows, asked on a
// connection of the test's own: whether a window is mapped and viewable,
// where it is, whether it has the keyboard focus, whether a keyboard grab
// (an open pop-up's) is in force. A test sends its keys and clicks only
// once the server shows their receiver ready, so on a loaded machine no
// input goes to a window the server has not yet mapped, moved or focused.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>

namespace varnel::test {

// The X window of a shown widget's window (0 when it has none yet).
unsigned XWindowOf(const QWidget& widget);
// Mapped and viewable on the server (its ancestors mapped too).
bool XWindowViewable(unsigned window);
// The window manager has framed the window: it is no longer a child of the
// root window but of the manager's frame.
bool XWindowFramed(unsigned window);
// A window manager has announced itself on the root window (its
// _NET_SUPPORTING_WM_CHECK window).
bool XWindowManagerAnnounced();
// The window's parent (for a framed window, the window manager's frame); 0
// when the server does not know the window.
unsigned XParentWindow(unsigned window);
// The window's size as the server has it, its border left out.
std::optional<QSize> XWindowSize(unsigned window);
// The widths of the frame's sides around the window as the window manager
// announces them on the server (_NET_FRAME_EXTENTS), read afresh: Qt's own
// frame margins are kept from its last configure event of the window and
// can miss a frame put round it later.
std::optional<QMargins> XFrameExtents(unsigned window);
// The window's top-left corner on the screen as the server has it.
std::optional<QPoint> XWindowOrigin(unsigned window);
// The server's keyboard focus is the window or a window inside it.
bool XFocusWithin(unsigned window);
// Some client holds an active keyboard grab (asked without taking one).
bool XKeyboardGrabbed();
// The server names a window of this program (of Qt's own connection) as the
// owner of the desktop clipboard (the CLIPBOARD selection).
bool XClipboardOwnedByProgram();
// Returns once the X server has carried out every request the program made
// so far (a round trip on the program's own connection).
void XRoundTripOfProgram();
// A message of the test's own, numbered `number`, sent to the program's X
// window `window`: the server hands it to the program after every event it
// had already sent it. False when it could not be sent.
bool XSendMarker(unsigned window, unsigned number);
// A configure notification sent to the program's window `window` as a
// window manager sends one, saying the window stands at `geometry` (on the
// screen): what the window system reports late of a window, the size it
// was made at for one. False when it could not be sent.
bool XSendConfigureNotify(unsigned window, const QRect& geometry);
// The number of such a message when the xcb event the program received is
// one.
std::optional<unsigned> XMarkerNumber(const void* xcbEvent);

}  // namespace varnel::test
