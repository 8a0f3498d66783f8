#include "display/DisplayTestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <filesystem>

#include "app/ProgramHooks.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/modEstimate.h"
#include "reports/ReportAssembly.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/ModeWindowHooks.h"
#include "support/qt/ProgramMainWindowAssembly.h"

namespace varnel::test {

// ---- Waiting -------------------------------------------------------------------------

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) { return QTest::qWaitFor(done, timeoutMs); }

bool ShowAndActivate(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  return WaitUntil([&] { return QApplication::activeWindow() == window.window(); });
}

QWidget* WaitForPopup(int timeoutMs) {
  WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }, timeoutMs);
  QWidget* popup = QApplication::activePopupWidget();
  if (popup && !QTest::qWaitForWindowExposed(popup)) return nullptr;
  return popup;
}

bool WaitForNoPopup(int timeoutMs) {
  return WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, timeoutMs);
}

// ---- Real input ----------------------------------------------------------------------

namespace {

QWindow* WindowOf(QWidget& widget) {
  QWidget* top = widget.window();
  return top->windowHandle();
}

}  // namespace

void Click(QWidget& widget, QPoint point) {
  QWindow* window = WindowOf(widget);
  ASSERT_NE(window, nullptr) << "the widget has no window on the screen";
  const QPoint inWindow = window->mapFromGlobal(widget.mapToGlobal(point));
  QTest::mouseMove(window, inWindow);
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow);
  QCoreApplication::processEvents();
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* target = nullptr;
  if (QWidget* popup = QApplication::activePopupWidget()) target = popup->windowHandle();
  if (!target) target = QGuiApplication::focusWindow();
  ASSERT_NE(target, nullptr) << "no window has the keyboard focus";
  QTest::keyClick(target, key, modifiers);
  QCoreApplication::processEvents();
}

// ---- Grids ---------------------------------------------------------------------------

QRect CellRect(GridView& view, int row, int column) {
  view.Grid().Cell(row, column).MakeVisible();
  QCoreApplication::processEvents();
  return view.visualRect(view.model()->index(row, column));
}

void ClickCell(GridView& view, int row, int column) {
  const QRect rect = CellRect(view, row, column);
  // Left of the cell's centre: never on a list arrow or a "..." button.
  Click(*view.viewport(), QPoint(rect.left() + rect.width() / 4, rect.center().y()));
}

void ClickListArrow(GridView& view, int row, int column) {
  const QRect rect = CellRect(view, row, column);
  const int arrow = view.ButtonWidthPixels(row, column);
  Click(*view.viewport(), QPoint(rect.right() - arrow / 2, rect.center().y()));
}

const char* ListOpeningName(ListOpening how) {
  switch (how) {
    case ListOpening::ArrowClick: return "arrow click";
    case ListOpening::F4: return "F4";
    case ListOpening::AltDown: return "Alt+Down";
  }
  return "?";
}

void OpenListBy(GridView& view, int row, int column, ListOpening how) {
  switch (how) {
    case ListOpening::ArrowClick:
      ClickListArrow(view, row, column);
      return;
    case ListOpening::F4:
      ClickCell(view, row, column);
      PressKey(Qt::Key_F4);
      return;
    case ListOpening::AltDown:
      ClickCell(view, row, column);
      PressKey(Qt::Key_Down, Qt::AltModifier);
      return;
  }
}

QComboBox* WaitForOpenList(GridView& view, int timeoutMs) {
  const auto shown = [&] {
    QComboBox* box = view.ListBox();
    return box && box->view() && box->view()->isVisible();
  };
  if (!WaitUntil(shown, timeoutMs) || !QTest::qWaitForWindowExposed(view.ListBox()->view()->window()))
    return nullptr;
  // A list that closes again at once (the focus taken for leaving the grid)
  // has not opened.
  QTest::qWait(100);
  return shown() ? view.ListBox() : nullptr;
}

const char* ListChoosingName(ListChoosing how) { return how == ListChoosing::Mouse ? "mouse" : "keys"; }

bool ChooseFromOpenList(GridView& view, const QString& text, ListChoosing how) {
  QComboBox* box = view.ListBox();
  if (!box || !box->view()->isVisible()) return false;
  const int index = box->findText(text);
  if (index < 0) return false;
  QAbstractItemView& list = *box->view();
  if (how == ListChoosing::Mouse) {
    const QModelIndex item = list.model()->index(index, box->modelColumn(), list.rootIndex());
    list.scrollTo(item);
    QCoreApplication::processEvents();
    // The pop-up takes a release only a moment after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint centre = list.visualRect(item).intersected(list.viewport()->rect()).center();
    QWindow* popup = list.window()->windowHandle();
    const QPoint inPopup = popup->mapFromGlobal(list.viewport()->mapToGlobal(centre));
    QTest::mouseMove(popup, inPopup);
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, inPopup);
  } else {
    int current = list.currentIndex().row();
    for (int guard = 0; current != index && guard < box->count() + 1; ++guard) {
      PressKey(current < index ? Qt::Key_Down : Qt::Key_Up);
      current = list.currentIndex().row();
    }
    if (current != index) return false;
    PressKey(Qt::Key_Return);
  }
  QCoreApplication::processEvents();
  return WaitUntil([&] { return !view.ListOpen(); });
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

// ---- The assembled main window -------------------------------------------------------

void DisplayMainWindow::SetUp() {
  AssembleProgramMainWindow(life, graphState, graphHook, window);
  window->resize(1280, 900);
  ASSERT_TRUE(ShowAndActivate(*window));
}

void DisplayMainWindow::TearDown() {
  window.reset();
  modals_.reset();
  DisassembleProgramMainWindow(graphHook, window);
}

void DisplayMainWindow::Open(const std::string& fixture) {
  const std::filesystem::path source = std::filesystem::path(VARNEL_TEST_DATA_DIR) / "app" / fixture;
  std::filesystem::copy_file(source, dir.path() / fixture, std::filesystem::copy_options::overwrite_existing);
  dialogs.Choose(Path(fixture), 0);
  window->mnuFileOpen->trigger();
  ASSERT_TRUE(window->windowTitle().endsWith(QString::fromStdString("[" + fixture + "]")))
      << window->windowTitle().toStdString();
  services.messages.messages.clear();
  ASSERT_TRUE(ShowAndActivate(*window));
}

ScriptedModalRunner& DisplayMainWindow::Modals() {
  if (!modals_) modals_ = std::make_unique<ScriptedModalRunner>();
  return *modals_;
}

GridView& DisplayMainWindow::ModeGrid(IModeWindow& mode, const char* name) {
  auto* view = mode.Widget().findChild<GridView*>(QString::fromLatin1(name));
  if (!view) ADD_FAILURE() << "no grid " << name << " in " << mode.Name();
  return *view;
}

GridView* DialogGrid(QDialog& dialog, const char* name) {
  if (name) return dialog.findChild<GridView*>(QString::fromLatin1(name));
  return dialog.findChild<GridView*>();
}

}  // namespace varnel::test
