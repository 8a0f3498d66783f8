#include "display/DisplayTestSupport.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/qt/ThemeDecoration.h"
#include "prediction/modEstimate.h"
#include "reports/ReportAssembly.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/qt/PostedEvents.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "support/qt/XServerProbe.h"

namespace varnel::test {

// ---- Waiting -------------------------------------------------------------------------

namespace {

// Sees the X server's marker numbered `awaited` reach the program.
class MarkerWatch final : public QAbstractNativeEventFilter {
 public:
  explicit MarkerWatch(unsigned awaited) : awaited_(awaited) { qApp->installNativeEventFilter(this); }
  ~MarkerWatch() override { qApp->removeNativeEventFilter(this); }
  MarkerWatch(const MarkerWatch&) = delete;
  MarkerWatch& operator=(const MarkerWatch&) = delete;
  bool Seen() const { return seen_; }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type == "xcb_generic_event_t" && XMarkerNumber(message) == awaited_) seen_ = true;
    return false;
  }

 private:
  unsigned awaited_;
  bool seen_ = false;
};

}  // namespace

testing::AssertionResult HandleEverythingInFlight() {
  // The marker goes to a window of its own, made on the server first: a
  // window of the program's may close while the marker is on its way.
  QWindow window;
  window.create();
  XRoundTripOfProgram();
  static unsigned markers = 0;
  const MarkerWatch watch(++markers);
  if (!XSendMarker(static_cast<unsigned>(window.winId()), markers))
    return testing::AssertionFailure() << "no marker could be sent through the X server";
  // The server's events reach the program in the order it sent them: those
  // before the marker have been handled once the marker has.
  if (!WaitUntil([&] { return watch.Seen(); }))
    return testing::AssertionFailure() << "the marker sent through the X server never reached the program";
  return HandleEveryPostedEvent();
}

bool ShowAndActivate(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  if (!WaitUntilExposed(window)) return false;
  return WaitUntil([&] { return QApplication::activeWindow() == window.window(); });
}

QWidget* WaitForPopup() {
  if (!WaitUntil([] { return QApplication::activePopupWidget() != nullptr; })) return nullptr;
  QPointer<QWidget> popup = QApplication::activePopupWidget();
  if (!WaitUntilExposed(*popup) || !popup) return nullptr;
  return popup;
}

bool WaitForNoPopup() {
  return WaitUntil([] { return QApplication::activePopupWidget() == nullptr; });
}

// ---- Real input ----------------------------------------------------------------------

namespace {

// Counts the clicks and keys the program receives from the window system:
// each reaches one of its windows (QWindow) first, whichever widget then
// takes it.
class ReceivedInput final : public QObject {
 public:
  static ReceivedInput& Watch() {
    static QPointer<ReceivedInput> watch;
    if (!watch) {
      watch = new ReceivedInput(qApp);
      qApp->installEventFilter(watch);
    }
    return *watch;
  }
  int presses = 0;
  int releases = 0;
  int moves = 0;
  int wheels = 0;
  // Key strokes, modifiers left out, each counted once at its press or, when
  // a shortcut took the press, at its release: a key that closes a pop-up
  // (Escape on a list) can have the pop-up gone before its release is
  // handled, and a shortcut's press reaches no window.
  int keys = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: ++presses; break;
      case QEvent::MouseButtonRelease: ++releases; break;
      case QEvent::MouseMove: ++moves; break;
      case QEvent::Wheel: ++wheels; break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsModifier(key->key()) || key->isAutoRepeat()) break;
        if (event->type() == QEvent::KeyPress) {
          ++keys;
          pressed_.insert(key->key());
        } else if (pressed_.erase(key->key()) == 0) {
          ++keys;
        }
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  using QObject::QObject;
  std::set<int> pressed_;  // pressed keys whose release has not come
  static bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
  }
};

// The key's name as the X server knows it (its keysym).
QString KeysymName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Enter: return QStringLiteral("KP_Enter");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backspace: return QStringLiteral("BackSpace");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_PageUp: return QStringLiteral("Prior");
    case Qt::Key_PageDown: return QStringLiteral("Next");
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_Period: return QStringLiteral("period");
    case Qt::Key_Minus: return QStringLiteral("minus");
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(u'a' + (key - Qt::Key_A)));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(u'0' + (key - Qt::Key_0)));
  return {};
}

// The key with its modifiers as xdotool names them; empty for a key the
// server has no name for here.
QString KeyChord(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (KeysymName(key).isEmpty()) return {};
  QString chord;
  if (modifiers & Qt::ControlModifier) chord += QStringLiteral("ctrl+");
  if (modifiers & Qt::AltModifier) chord += QStringLiteral("alt+");
  if (modifiers & Qt::ShiftModifier) chord += QStringLiteral("shift+");
  // AltGr: the key that gives a layout's third level.
  if (modifiers & Qt::GroupSwitchModifier) chord += QStringLiteral("ISO_Level3_Shift+");
  return chord + KeysymName(key);
}

// Runs xdotool; it returns once the X server has taken its events.
testing::AssertionResult Xdotool(const QStringList& arguments) {
  const int status = QProcess::execute(QStringLiteral("xdotool"), arguments);
  if (status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "xdotool " << arguments.join(u' ').toStdString() << " failed"
                                     << (status == -2 ? ": it is missing (install the package xdotool)" : "");
}

testing::AssertionResult WaitForKeys(int before, int count, const QString& what) {
  ReceivedInput& watch = ReceivedInput::Watch();
  if (WaitUntil([&] { return watch.keys >= before + count; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << what.toStdString() << " did not reach the program ("
                                     << watch.keys - before << " of " << count << " keys came)";
}

// A click where the last one went, sooner than the double-click time after
// it, would be taken for its second click (whatever window each went to, as
// a test's first click after the last test's): it waits that time out. The
// time counts from when the program received the last click: the X server
// stamped that click no later, while xdotool, slow to start on a loaded
// machine, may send it well after the moment it was asked for.
struct LastClick {
  QElapsedTimer sinceReceived;
  QPoint at;
};
LastClick& TheLastClick() {
  static LastClick last;
  return last;
}

void WaitOutADoubleClick(QPoint global) {
  const LastClick& last = TheLastClick();
  const QStyleHints& hints = *QGuiApplication::styleHints();
  if (last.sinceReceived.isValid() && (global - last.at).manhattanLength() <= hints.mouseDoubleClickDistance()) {
    const qint64 left = hints.mouseDoubleClickInterval() + 50 - last.sinceReceived.elapsed();
    if (left > 0) QTest::qWait(static_cast<int>(left));
  }
}

void ClickReceived(QPoint global) {
  LastClick& last = TheLastClick();
  last.at = global;
  last.sinceReceived.start();
}

// The widget's window is mapped on the X server where the program has it, so
// a point of the widget is where the server puts the pointer.
testing::AssertionResult WaitUntilPlacedOnServer(QWidget& widget) {
  const auto placed = [&] {
    const unsigned window = XWindowOf(widget);
    const std::optional<QPoint> origin = XWindowOrigin(window);
    return XWindowViewable(window) && origin && *origin == widget.window()->mapToGlobal(QPoint(0, 0));
  };
  if (WaitUntil(placed)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the X server does not show " << widget.window()->objectName().toStdString()
                                     << " mapped where the program has it";
}

// The window a key goes to is ready on the X server: an open pop-up mapped,
// with the keyboard grabbed or the focus in the window it opened from (the
// program hands it the keys either way); else the program's focus window
// mapped, with the server's keyboard focus.
testing::AssertionResult WaitForKeyReceiver(const QString& what) {
  // Without xdotool no key can be sent: said first, whichever window has the keyboard.
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return testing::AssertionFailure() << "no key can be sent for " << what.toStdString()
                                       << ": xdotool is missing (install the package xdotool)";
  const auto ready = [] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      const QWidget* owner = QApplication::activeWindow();
      return XWindowViewable(XWindowOf(*popup)) &&
             (XKeyboardGrabbed() || (owner != nullptr && XFocusWithin(XWindowOf(*owner))));
    }
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus == nullptr) return false;
    // A modal box takes the keys once it is the focus window.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal->windowHandle() != focus)
      return false;
    const auto window = static_cast<unsigned>(focus->winId());
    return XWindowViewable(window) && XFocusWithin(window);
  };
  if (WaitUntil(ready)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no window of the program has the keyboard on the X server for "
                                     << what.toStdString();
}

// `clicks` clicks of the left button at `point` of `widget` (two: a double-click).
testing::AssertionResult ClickTimes(QWidget& widget, QPoint point, int clicks) {
  if (!widget.isVisible()) return testing::AssertionFailure() << "the widget is not on the screen";
  if (testing::AssertionResult placed = WaitUntilPlacedOnServer(widget); !placed) return placed;
  ReceivedInput& watch = ReceivedInput::Watch();
  const int presses = watch.presses;
  const QPoint global = widget.mapToGlobal(point);
  WaitOutADoubleClick(global);
  const testing::AssertionResult sent =
      Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
               QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
               QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
  if (!sent) return sent;
  if (!WaitUntil([&] { return watch.presses >= presses + clicks; }))
    return testing::AssertionFailure() << "the click at " << global.x() << "," << global.y()
                                       << " did not reach the program";
  ClickReceived(global);
  // A press that closes a pop-up may leave its release to no window of the
  // program: the release, when it comes, has come once what the server sent
  // is handled.
  return HandleEverythingInFlight();
}

}  // namespace

testing::AssertionResult Click(QWidget& widget, QPoint point) { return ClickTimes(widget, point, 1); }

testing::AssertionResult DoubleClick(QWidget& widget, QPoint point) { return ClickTimes(widget, point, 2); }

testing::AssertionResult MovePointer(QWidget& widget, QPoint point) {
  if (!widget.isVisible()) return testing::AssertionFailure() << "the widget is not on the screen";
  if (testing::AssertionResult placed = WaitUntilPlacedOnServer(widget); !placed) return placed;
  ReceivedInput& watch = ReceivedInput::Watch();
  const int moves = watch.moves;
  const QPoint global = widget.mapToGlobal(point);
  // In two steps: a pointer already at the point would not move at all.
  const testing::AssertionResult sent =
      Xdotool({QStringLiteral("mousemove"), QString::number(global.x() + 1), QString::number(global.y()),
               QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
  if (!sent) return sent;
  if (!WaitUntil([&] { return watch.moves > moves; }))
    return testing::AssertionFailure() << "the move to " << global.x() << "," << global.y()
                                       << " did not reach the program";
  return testing::AssertionSuccess();
}

testing::AssertionResult TurnWheel(QWidget& widget, QPoint point, int notches) {
  if (!widget.isVisible()) return testing::AssertionFailure() << "the widget is not on the screen";
  if (testing::AssertionResult placed = WaitUntilPlacedOnServer(widget); !placed) return placed;
  ReceivedInput& watch = ReceivedInput::Watch();
  const int wheels = watch.wheels;
  const QPoint global = widget.mapToGlobal(point);
  // Buttons 4 and 5 of the X server are the wheel turned up and down.
  const QString button = notches < 0 ? QStringLiteral("4") : QStringLiteral("5");
  const testing::AssertionResult sent =
      Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
               QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(std::abs(notches)),
               QStringLiteral("--delay"), QStringLiteral("20"), button});
  if (!sent) return sent;
  if (!WaitUntil([&] { return watch.wheels >= wheels + std::abs(notches); }))
    return testing::AssertionFailure() << watch.wheels - wheels << " of " << std::abs(notches)
                                       << " turns of the wheel reached the program";
  return testing::AssertionSuccess();
}

testing::AssertionResult TurnWheelDown(QWidget& widget, QPoint point, int notches) {
  if (!widget.isVisible()) return testing::AssertionFailure() << "the widget is not on the screen";
  if (testing::AssertionResult placed = WaitUntilPlacedOnServer(widget); !placed) return placed;
  const QPoint global = widget.mapToGlobal(point);
  // The X server's button 5 is the wheel's turn towards the user.
  return Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                  QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(notches),
                  QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("5")});
}

testing::AssertionResult SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QString chord = KeyChord(key, modifiers);
  if (chord.isEmpty()) return testing::AssertionFailure() << "no keysym for Qt key " << key;
  if (testing::AssertionResult ready = WaitForKeyReceiver(chord); !ready) return ready;
  return Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), chord});
}

testing::AssertionResult PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const int before = ReceivedInput::Watch().keys;
  if (testing::AssertionResult sent = SendKey(key, modifiers); !sent) return sent;
  return WaitForKeys(before, 1, KeyChord(key, modifiers));
}

testing::AssertionResult TypeText(const QString& text, Qt::Key finish) {
  const int before = ReceivedInput::Watch().keys;
  if (!text.isEmpty()) {
    if (testing::AssertionResult ready = WaitForKeyReceiver(text); !ready) return ready;
    const testing::AssertionResult typed =
        Xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                 QStringLiteral("20"), QStringLiteral("--"), text});
    if (!typed) return typed;
  }
  int count = static_cast<int>(text.size());
  if (finish != Qt::Key_unknown) {
    if (testing::AssertionResult sent = SendKey(finish); !sent) return sent;
    ++count;
  }
  return WaitForKeys(before, count, QStringLiteral("typing \"%1\"").arg(text));
}

testing::AssertionResult ChooseFromMenu(QMenuBar& bar, QAction& command) {
  QMenu* menu = nullptr;
  for (QObject* owner : command.associatedObjects())
    if (auto* candidate = qobject_cast<QMenu*>(owner); candidate && bar.actions().contains(candidate->menuAction()))
      menu = candidate;
  if (menu == nullptr)
    return testing::AssertionFailure() << command.text().toStdString() << " is in no menu of the bar";
  if (testing::AssertionResult clicked = Click(bar, bar.actionGeometry(menu->menuAction()).center()); !clicked)
    return clicked;
  QPointer<QWidget> popup = WaitForPopup();
  if (!popup || popup != menu)
    return testing::AssertionFailure() << "the menu " << menu->title().toStdString() << " did not open";
  // A menu takes a release only a moment after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  if (!popup || !popup->isVisible())
    return testing::AssertionFailure() << "the menu closed before its item was clicked";
  return Click(*menu, menu->actionGeometry(&command).center());
}

testing::AssertionResult PutOnClipboard(const QString& text) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.setText(text);
  if (WaitUntil([&] { return XClipboardOwnedByProgram() && clipboard.text() == text; }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the X server does not name the program as the clipboard's owner, or the "
                                     << "clipboard does not give back \"" << text.toStdString() << "\"";
}

// ---- Grids ---------------------------------------------------------------------------

QRect CellRect(GridView& view, int row, int column) {
  view.Grid().Cell(row, column).MakeVisible();
  QCoreApplication::processEvents();
  return view.visualRect(view.model()->index(row, column));
}

testing::AssertionResult ClickCell(GridView& view, int row, int column) {
  const QRect rect = CellRect(view, row, column);
  // Left of the cell's centre: never on a list arrow or a "..." button.
  return Click(*view.viewport(), QPoint(rect.left() + rect.width() / 4, rect.center().y()));
}

testing::AssertionResult ClickListArrow(GridView& view, int row, int column) {
  const QRect rect = CellRect(view, row, column);
  const int arrow = view.ButtonWidthPixels(row, column);
  return Click(*view.viewport(), QPoint(rect.right() - arrow / 2, rect.center().y()));
}

const char* ListOpeningName(ListOpening how) {
  switch (how) {
    case ListOpening::ArrowClick: return "arrow click";
    case ListOpening::F4: return "F4";
    case ListOpening::AltDown: return "Alt+Down";
    case ListOpening::F2: return "F2";
  }
  return "?";
}

testing::AssertionResult OpenListBy(GridView& view, int row, int column, ListOpening how) {
  if (how == ListOpening::ArrowClick) return ClickListArrow(view, row, column);
  if (testing::AssertionResult clicked = ClickCell(view, row, column); !clicked) return clicked;
  switch (how) {
    case ListOpening::F4: return PressKey(Qt::Key_F4);
    case ListOpening::F2: return PressKey(Qt::Key_F2);
    default: return PressKey(Qt::Key_Down, Qt::AltModifier);
  }
}

QComboBox* WaitForOpenList(GridView& view) {
  const auto shown = [&] {
    QComboBox* box = view.ListBox();
    return box && box->view() && box->view()->isVisible();
  };
  if (!WaitUntil(shown)) return nullptr;
  // The list closes and its box goes when another window takes the focus:
  // it is held through a guard across every wait.
  QPointer<QWidget> popup = view.ListBox()->view()->window();
  if (!WaitUntilExposed(*popup) || !popup) return nullptr;
  // A list that closes again at once (the focus taken for leaving the grid)
  // has not opened: what the opening set going is handled first.
  if (!HandleEverythingInFlight()) return nullptr;
  return shown() ? view.ListBox() : nullptr;
}

const char* ListChoosingName(ListChoosing how) { return how == ListChoosing::Mouse ? "mouse" : "keys"; }

namespace {

// The open list's box and its pop-up list, both gone when the list closes.
struct OpenList {
  explicit OpenList(GridView& view) : box(view.ListBox()), list(box ? box->view() : nullptr) {}
  bool Open() const { return box && list && list->isVisible(); }
  QPointer<QComboBox> box;
  QPointer<QAbstractItemView> list;
};

}  // namespace

testing::AssertionResult ChooseFromOpenList(GridView& view, const QString& text, ListChoosing how) {
  const OpenList open(view);
  if (!open.Open()) return testing::AssertionFailure() << "no list is open";
  const int index = open.box->findText(text);
  if (index < 0) return testing::AssertionFailure() << "the list has no entry " << text.toStdString();
  // Fails, saying when, once the list has closed.
  const auto stillOpen = [&](const char* when) {
    return open.Open() ? testing::AssertionSuccess() : testing::AssertionFailure() << "the list closed " << when;
  };
  if (how == ListChoosing::Mouse) {
    const QModelIndex item = open.list->model()->index(index, open.box->modelColumn(), open.list->rootIndex());
    open.list->scrollTo(item);
    QCoreApplication::processEvents();
    // The pop-up takes a release only a moment after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    if (testing::AssertionResult isOpen = stillOpen("before the click on its entry"); !isOpen) return isOpen;
    const QPoint centre = open.list->visualRect(item).intersected(open.list->viewport()->rect()).center();
    if (testing::AssertionResult clicked = Click(*open.list->viewport(), centre); !clicked) return clicked;
  } else {
    int current = open.list->currentIndex().row();
    for (int guard = 0; current != index && guard < open.box->count() + 1; ++guard) {
      if (testing::AssertionResult pressed = PressKey(current < index ? Qt::Key_Down : Qt::Key_Up); !pressed)
        return pressed;
      if (testing::AssertionResult isOpen = stillOpen("while its entry was chosen by keys"); !isOpen) return isOpen;
      current = open.list->currentIndex().row();
    }
    if (current != index)
      return testing::AssertionFailure() << "the keys did not reach the entry " << text.toStdString();
    if (testing::AssertionResult pressed = PressKey(Qt::Key_Return); !pressed) return pressed;
  }
  if (!WaitUntil([&] { return !view.ListOpen(); }))
    return testing::AssertionFailure() << "the list stayed open after the choice";
  return testing::AssertionSuccess();
}

// ---- Screenshots ---------------------------------------------------------------------

QString ScreenshotPath(const QString& name) {
  // The test binary lives in <build>/tests.
  QDir folder(QCoreApplication::applicationDirPath());
  folder.cdUp();
  folder.mkpath(QStringLiteral("display-screenshots"));
  return folder.filePath(QStringLiteral("display-screenshots/") + name);
}

QString SaveWidgetShot(QWidget& widget, const QString& name) {
  const QString path = ScreenshotPath(name);
  widget.grab().save(path);
  return path;
}

QString SaveScreenShot(QWidget& window, const QString& name) {
  QCoreApplication::processEvents();
  QWidget& top = *window.window();
  QScreen* screen = top.screen() ? top.screen() : QGuiApplication::primaryScreen();
  QRect area = top.frameGeometry();
  // Pop-ups may hang below or beside the window.
  if (QWidget* popup = QApplication::activePopupWidget()) area = area.united(popup->frameGeometry());
  area = area.intersected(screen->geometry());
  const QString path = ScreenshotPath(name);
  screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
  return path;
}

testing::AssertionResult OpenFixtureThroughFileMenu(frmVarnel& window, ScriptedFileDialogs& dialogs,
                                                    const std::filesystem::path& folder, const std::string& fixture) {
  const std::filesystem::path source = std::filesystem::path(VARNEL_TEST_DATA_DIR) / "app" / fixture;
  const std::filesystem::path copy = folder / fixture;
  std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
  dialogs.Choose(copy.string(), 0);
  window.mnuFileOpen->trigger();
  if (!window.windowTitle().endsWith(QString::fromStdString("[" + fixture + "]")))
    return testing::AssertionFailure() << fixture << " did not open: " << window.windowTitle().toStdString();
  return testing::AssertionSuccess();
}

// ---- The assembled main window -------------------------------------------------------

void DisplayMainWindow::SetUp() {
  window.Assemble(life, graphState);
  window->resize(1280, 900);
  ASSERT_TRUE(ShowAndActivate(*window));
}

void DisplayMainWindow::TearDown() {
  window.TakeApart();
  modals_.reset();
}

testing::AssertionResult DisplayMainWindow::Open(const std::string& fixture) {
  if (testing::AssertionResult opened = OpenFixtureThroughFileMenu(*window, dialogs, dir.path(), fixture); !opened)
    return opened;
  services.messages.messages.clear();
  if (!ShowAndActivate(*window)) return testing::AssertionFailure() << "the main window did not become active";
  return testing::AssertionSuccess();
}

ScriptedModalRunner& DisplayMainWindow::Modals() {
  if (!modals_) modals_ = std::make_unique<ScriptedModalRunner>();
  return *modals_;
}

GridView* DisplayMainWindow::ModeGrid(IModeWindow& mode, const char* name) { return FindModeGrid(mode, name); }

GridView* FindModeGrid(IModeWindow& mode, const char* name) {
  auto* view = mode.Widget().findChild<GridView*>(QString::fromLatin1(name));
  if (!view) ADD_FAILURE() << "no grid " << name << " in " << mode.Name();
  return view;
}

std::vector<ModeWindowTable> EditableModeWindowTables(frmVarnel& window) {
  return {
      {"resistance parameters", window.mnuViewResistance, nullptr, "dtbParams"},
      {"resistance condition", window.mnuViewResistance, window.mnuEditCondition, "dtbEntryTable"},
      {"resistance hull", window.mnuViewResistance, window.mnuEditHull, "dtbEntryTable"},
      {"resistance appendages", window.mnuViewResistance, window.mnuEditAppendage, "dtbEntryTable"},
      {"resistance environment", window.mnuViewResistance, window.mnuEditEnvironment, "dtbEntryTable"},
      {"resistance margin", window.mnuViewResistance, window.mnuEditMargin, "dtbEntryTable"},
      {"propulsion parameters", window.mnuViewPropulsion, nullptr, "dtbParams"},
      {"propulsion propulsor", window.mnuViewPropulsion, window.mnuEditPropulsor, "dtbEntryTable"},
  };
}

GridView* ShowModeWindowTable(frmVarnel& window, const ModeWindowTable& table) {
  table.mode->trigger();
  if (table.kind != nullptr) table.kind->trigger();
  IModeWindow& mode = table.mode == window.mnuViewResistance ? window.ModeResistance() : window.ModePropulsion();
  return FindModeGrid(mode, table.grid);
}

GridView* DialogGrid(QDialog& dialog, const char* name) {
  if (name) return dialog.findChild<GridView*>(QString::fromLatin1(name));
  return dialog.findChild<GridView*>();
}

}  // namespace varnel::test
