// A box opens centred on the window it belongs to, also when it comes right
// after a file dialog closed (before the window manager has activated the
// window below again) and when a file dialog asks it: the box is given its
// owner, so the window manager does not put it in a corner of the screen.
// It stays there whatever the window system reports of it late while the
// window manager frames it: the program never moves or resizes a box once
// it is shown.
// The file dialogs are Qt's own, typed into through the X server.
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"
#include "platform/qt/FileDialogService.h"
#include "support/FullDisk.h"
#include "support/qt/XServerProbe.h"

namespace varnel::test {
namespace {

// While it lives, the program's own file dialogs are shown in place of the
// scripted ones.
class RealFileDialogs {
 public:
  explicit RealFileDialogs(IFileDialogService& scripted) : scripted_(scripted) { SetFileDialogService(nullptr); }
  ~RealFileDialogs() { SetFileDialogService(&scripted_); }
  RealFileDialogs(const RealFileDialogs&) = delete;
  RealFileDialogs& operator=(const RealFileDialogs&) = delete;

 private:
  IFileDialogService& scripted_;
};

// The file dialog shown now, if any.
QWidget* ShownFileDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QFileDialog*>(w) != nullptr && w->isVisible()) return w;
  return nullptr;
}

class BoxPlacement : public ModeWindowDisplayTest {
 protected:
  // Runs `command`, whose file dialog is given `typed` and Return; the box
  // `title` that follows must open centred on `owner` (asked while the box
  // is shown), and Esc closes it (No to a question); Esc then closes a file
  // dialog still open.
  void ExpectBoxCentred(QAction& command, const std::string& typed, const QString& title,
                        const std::function<QWidget*()>& owner) {
    // Away from the screen's centre, where a box without an owner goes.
    window->move(40, 40);
    ASSERT_TRUE(WaitUntil([&] { return XWindowOrigin(XWindowOf(*window)).value_or(QPoint()).x() < 200; }))
        << "the main window was not moved";
    const RealBoxes boxes(services.messages);
    const RealFileDialogs fileDialogs(dialogs);
    const BoxGeometryRequests requests;
    bool checked = false;
    const NextMessageBox box([&](QMessageBox& shown) {
      QWidget* expected = owner();
      if (expected == nullptr) {
        ADD_FAILURE() << "the box's owner is not shown";
      } else {
        SaveScreenShot(*expected, QStringLiteral("BoxPlacement-%1.png").arg(title).replace(u' ', u'-'));
        EXPECT_TRUE(CentredOn(shown, *expected));
        EXPECT_TRUE(ReportFramingLate(shown));
        EXPECT_TRUE(CentredOn(shown, *expected));
      }
      checked = true;
      EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
    });
    // Return is not waited for: the box follows at once, as it does for a
    // user, while the window manager is still handing the focus on.
    const ModalAction play([&](QWidget&) {
      EXPECT_TRUE(TypeText(QString::fromStdString(typed), Qt::Key_unknown));
      EXPECT_TRUE(SendKey(Qt::Key_Return));
    });
    // A file dialog still open after the box is closed by Esc.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!checked || modal == nullptr || modal != ShownFileDialog() || !modal->isActiveWindow()) return;
      closer.stop();
      EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
    });
    closer.start();
    command.trigger();
    ASSERT_TRUE(WaitUntil([&] { return play.Done() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(play.Forced());
    EXPECT_EQ(box.Title(), title);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(requests.None());
  }
};

// Short paths give boxes narrower than their titles, which widen them.

TEST_F(BoxPlacement, FileOpenErrorIsCentredOnTheMainWindow) {
  ASSERT_TRUE(Open());
  ExpectBoxCentred(*window->mnuFileOpen, "/none.mvvl", QStringLiteral("File Open Error"),
                   [&] { return window.get(); });
}

TEST_F(BoxPlacement, ReplaceQuestionIsCentredOnTheSaveDialog) {
  ASSERT_TRUE(Open());
  ExpectBoxCentred(*window->mnuFileSaveAs, Path("CoastalShipPropulsion.mvvl"), QStringLiteral("Save file..."),
                   ShownFileDialog);
}

TEST_F(BoxPlacement, ExportWriteErrorIsCentredOnTheMainWindow) {
  ASSERT_TRUE(Open());
  // A short path of its own (removed after the disk is unmounted).
  struct ShortFolder {
    char path[16] = "/tmp/fdXXXXXX";
    ~ShortFolder() { std::filesystem::remove_all(path); }
  } folder;
  ASSERT_NE(::mkdtemp(folder.path), nullptr);
  FullDisk disk(folder.path);
  if (!disk.Mounted()) GTEST_SKIP() << "no full disk can be mounted here";
  ExpectBoxCentred(*window->mnuFileExport, std::string(folder.path) + "/E.vl5",
                   QStringLiteral("File Write Error"), [&] { return window.get(); });
}

// The task list selection (New on the task list, Yes to its question),
// Import of a file that holds no task list: the box opens on the selection
// window, whose file dialog had closed a moment before.
TEST_F(BoxPlacement, TaskListImportErrorIsCentredOnTheSelection) {
  ASSERT_TRUE(Open());
  window->move(40, 40);
  ASSERT_TRUE(WaitUntil([&] { return XWindowOrigin(XWindowOf(*window)).value_or(QPoint()).x() < 200; }));
  const std::string bad = Path("b.task");
  std::ofstream(bad, std::ios::binary) << "{}\n";
  const RealBoxes boxes(services.messages);
  const RealFileDialogs fileDialogs(dialogs);
  const BoxGeometryRequests requests;
  QPointer<QWidget> selection;
  bool checked = false;
  const NextModal question(QStringLiteral("Task list"), [](QWidget&) { EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Y)); });
  const NextModal fileDialog(QStringLiteral("Open task list file"), [&](QWidget&) {
    EXPECT_TRUE(TypeText(QString::fromStdString(bad), Qt::Key_unknown));
    EXPECT_TRUE(SendKey(Qt::Key_Return));
  });
  const NextModal error(QStringLiteral("Task list import error"), [&](QWidget& box) {
    if (selection) {
      SaveScreenShot(*selection, QStringLiteral("BoxPlacement-Task-list-import-error.png"));
      EXPECT_TRUE(CentredOn(box, *selection));
      EXPECT_TRUE(ReportFramingLate(box));
      EXPECT_TRUE(CentredOn(box, *selection));
    }
    checked = true;
    EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Return));
  });
  const NextModal play(QStringLiteral("Task list selection"), [&](QWidget& shown) {
    selection = &shown;
    QPushButton* import = nullptr;
    for (QPushButton* button : shown.findChildren<QPushButton*>())
      if (button->text().remove(u'&') == QStringLiteral("Import")) import = button;
    ASSERT_NE(import, nullptr);
    // The click's dialog and box run their loops before it returns.
    EXPECT_TRUE(Click(*import, import->rect().center()));
    EXPECT_TRUE(WaitUntil([&] { return checked && shown.isActiveWindow(); }));
    EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
  });
  window->mnuTaskListPopupNew->trigger();
  ASSERT_TRUE(WaitUntil([&] { return !play.Title().isEmpty() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(question.Title(), QStringLiteral("Task list"));
  EXPECT_EQ(fileDialog.Title(), QStringLiteral("Open task list file"));
  EXPECT_TRUE(checked) << "no import error was shown";
  EXPECT_TRUE(requests.None());
}

}  // namespace
}  // namespace varnel::test
