#include "support/qt/XServerProbe.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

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

// The server's atom of `name` (made when none is yet), XCB_NONE on failure.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.data()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_NONE);
}

xcb_atom_t MarkerAtom(xcb_connection_t* c) {
  static const xcb_atom_t atom = Atom(c, "_VARNEL_TEST_MARKER");
  return atom;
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

unsigned XParentWindow(unsigned window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return 0;
  const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  return tree ? tree->parent : 0;
}

bool XWindowFramed(unsigned window) {
  const unsigned parent = XParentWindow(window);
  return parent != 0 && parent != Root(Connection());
}

std::optional<QSize> XWindowSize(unsigned window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return std::nullopt;
  const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry) return std::nullopt;
  return QSize(geometry->width, geometry->height);
}

bool XWindowManagerAnnounced() {
  xcb_connection_t* c = Connection();
  if (c == nullptr) return false;
  const xcb_atom_t atom = Atom(c, "_NET_SUPPORTING_WM_CHECK");
  if (atom == XCB_NONE) return false;
  const Reply<xcb_get_property_reply_t> property(
      xcb_get_property_reply(c, xcb_get_property(c, 0, Root(c), atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
  return property && property->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(property.get()) >= 4;
}

std::optional<QMargins> XFrameExtents(unsigned window) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return std::nullopt;
  const xcb_atom_t atom = Atom(c, "_NET_FRAME_EXTENTS");
  if (atom == XCB_NONE) return std::nullopt;
  const Reply<xcb_get_property_reply_t> property(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!property || property->type != XCB_ATOM_CARDINAL || property->format != 32 ||
      xcb_get_property_value_length(property.get()) < 16) {
    return std::nullopt;
  }
  const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
  // left, right, top, bottom
  return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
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
  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
  if (clipboard == XCB_NONE) return false;
  const Reply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
  if (!owner || owner->owner == XCB_NONE) return false;
  // The server gives each connection's resources the same high bits.
  const xcb_setup_t* program = xcb_get_setup(x11->connection());
  return (owner->owner & ~program->resource_id_mask) == program->resource_id_base;
}

void XRoundTripOfProgram() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr) return;
  xcb_connection_t* c = x11->connection();
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool XSendMarker(unsigned window, unsigned number) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0 || MarkerAtom(c) == XCB_NONE) return false;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = MarkerAtom(c);
  message.data.data32[0] = number;
  // No event mask: the server sends it to the client that made the window.
  const Reply<xcb_generic_error_t> error(xcb_request_check(
      c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message))));
  return !error;
}

bool XSendConfigureNotify(unsigned window, const QRect& geometry) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || window == 0) return false;
  xcb_configure_notify_event_t event{};
  event.response_type = XCB_CONFIGURE_NOTIFY;
  event.event = window;
  event.window = window;
  event.x = static_cast<int16_t>(geometry.x());
  event.y = static_cast<int16_t>(geometry.y());
  event.width = static_cast<uint16_t>(geometry.width());
  event.height = static_cast<uint16_t>(geometry.height());
  // The server sends events of 32 bytes.
  char sent[32] = {};
  std::memcpy(sent, &event, sizeof event);
  const Reply<xcb_generic_error_t> error(
      xcb_request_check(c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, sent)));
  return !error;
}

std::optional<unsigned> XMarkerNumber(const void* xcbEvent) {
  const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
  // The server marks an event a client sent with the top bit.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return std::nullopt;
  const auto* message = static_cast<const xcb_client_message_event_t*>(xcbEvent);
  xcb_connection_t* c = Connection();
  if (c == nullptr || message->type != MarkerAtom(c)) return std::nullopt;
  return message->data.data32[0];
}

}  // namespace varnel::test
