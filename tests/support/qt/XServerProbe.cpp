#include "support/qt/XServerProbe.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace varnel::test {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// One connection for the test program, to the display the program shows on.
xcb_connection_t* Connection() {
  static xcb_connection_t* connection = [] {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
      xcb_disconnect(c);
      return static_cast<xcb_connection_t*>(nullptr);
    }
    return c;
  }();
  return connection;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// A window of this connection that is never mapped: a grab asked for it is
// refused as not viewable unless another client already holds a grab, so
// asking never takes one.
xcb_window_t UnmappedProbeWindow(xcb_connection_t* c) {
  static xcb_window_t window = [c] {
    const xcb_window_t id = xcb_generate_id(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    xcb_flush(c);
    return id;
  }();
  return window;
}

}  // namespace

unsigned XWindowOf(const QWidget& widget) {
  const QWidget* window = widget.window();
  return window->testAttribute(Qt::WA_WState_Created) ? static_cast<unsigned>(window->winId()) : 0;
}

bool XWindowViewable(unsigned window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return false;
  const Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QPoint> XWindowOrigin(unsigned window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return std::nullopt;
  const Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(c), 0, 0), nullptr));
  if (!at) return std::nullopt;
  return QPoint(at->dst_x, at->dst_y);
}

bool XFocusWithin(unsigned window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return false;
  const Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  if (!focus) return false;
  const xcb_window_t root = Root(c);
  // From the focus window up to the root.
  for (xcb_window_t at = focus->focus; at != XCB_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT && at != root;) {
    if (at == window) return true;
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr));
    if (!tree) return false;
    at = tree->parent;
  }
  return false;
}

bool XKeyboardGrabbed() {
  xcb_connection_t* c = Connection();
  if (c == nullptr) return false;
  const Reply<xcb_grab_keyboard_reply_t> grab(xcb_grab_keyboard_reply(
      c,
      xcb_grab_keyboard(c, 0, UnmappedProbeWindow(c), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
      nullptr));
  if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS) {
    // Not expected for an unmapped window; never keep it.
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
  }
  return grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

bool XClipboardOwnedByProgram() {
  xcb_connection_t* c = Connection();
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (c == nullptr || x11 == nullptr) return false;
  constexpr char kName[] = "CLIPBOARD";
  const Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr));
  if (!atom || atom->atom == XCB_NONE) return false;
  const Reply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
  if (!owner || owner->owner == XCB_NONE) return false;
  // The server gives each connection's resources the same high bits.
  const xcb_setup_t* program = xcb_get_setup(x11->connection());
  return (owner->owner & ~program->resource_id_mask) == program->resource_id_base;
}

}  // namespace varnel::test
