// Message boxes on a small screen: an X server of this test's own (Xvfb of
// 1,024 x 768, the display number chosen by the server) with a window
// manager that frames the boxes. A box whose text is far taller than the
// screen fits on it with its text scrolling, and its OK button, clicked with
// the mouse through the X server, answers it. Its lines, far wider than the
// box, wrap within it. The server and the window manager end with the test
// program, even when it dies.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "files/dialect/clsMVFileJSON.h"
#include "platform/qt/MessageBoxText.h"
#include "platform/qt/QtUserMessages.h"
#include "support/BuildTreeFile.h"
#include "support/qt/EventWait.h"
#include "support/qt/MessageBoxOnScreen.h"
#include "support/qt/XServerProbe.h"

namespace varnel {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Output of the server and the window manager goes nowhere.
void Quiet() {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null < 0) return;
  ::dup2(null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::close(null);
}

// A child ends when this test program ends, even when it dies: `parent` is
// the program's process id, taken before the fork.
void EndWithParent(pid_t parent) {
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) ::_exit(1);  // it died before the line above
}

void Stop(pid_t process) {
  if (process <= 0) return;
  ::kill(process, SIGTERM);
  ::waitpid(process, nullptr, 0);
}

// The X server, its window manager and the QApplication on it, for the
// whole test program.
class SmallScreenEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    int numberPipe[2];
    ASSERT_EQ(::pipe(numberPipe), 0);
    const pid_t program = ::getpid();
    server_ = ::fork();
    if (server_ == 0) {
      EndWithParent(program);
      ::close(numberPipe[0]);
      Quiet();
      const std::string fd = std::to_string(numberPipe[1]);
      const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(numberPipe[1]);
    std::string number;
    for (char c = 0; ::read(numberPipe[0], &c, 1) == 1 && c != '\n';) number += c;
    ::close(numberPipe[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", (":" + number).c_str(), 1);

    manager_ = ::fork();
    if (manager_ == 0) {
      EndWithParent(program);
      Quiet();
      ::execlp("openbox", "openbox", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The window manager announces itself on the root window, unless it ended.
    bool ended = false;
    ASSERT_TRUE(test::WaitUntil([&] {
      ended = ::waitpid(manager_, nullptr, WNOHANG) == manager_;
      return ended || test::XWindowManagerAnnounced();
    }) && !ended) << "the window manager did not start";
    app_ = new QApplication(argc_, argv_);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
    Stop(manager_);
    Stop(server_);
  }

 private:
  pid_t server_ = 0;
  pid_t manager_ = 0;
  int argc_ = 1;
  char name_[24] = "varnel_small_screen";
  char* argv_[2] = {name_, nullptr};
  QApplication* app_ = nullptr;
};

const testing::Environment* const gSmallScreen = testing::AddGlobalTestEnvironment(new SmallScreenEnvironment);

// Whether the X server shows the widget as it paints itself: its inside on
// the screen, pixel for pixel, as the widget renders it.
bool ServerShowsAsPainted(QScreen& screen, QWidget& widget) {
  const QPoint at = widget.mapToGlobal(QPoint(0, 0));
  const QImage shown = screen.grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  return shown == widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the reader makes of a project file with 100,000 keys given twice:
// its list of faults, as the file-format warning shows it. The key's long
// name makes each line far wider than the box.
std::string DuplicateKeyFaults() {
  std::string key = "Speed";
  for (int word = 1; word <= 25; ++word) key += " of trial run " + std::to_string(word);
  std::string text = "{\"" + key + "\": 0";
  for (int i = 1; i <= 100000; ++i) text += ", \"" + key + "\": " + std::to_string(i);
  text += "}";
  clsMVFileJSON file;
  file.ParseDocument(text);
  return file.GetParserErrors();
}

TEST(SmallScreenMessageBox, TheWarningOfAHundredThousandDuplicateKeysFitsAndIsAnswered) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), QSize(kScreenWidth, kScreenHeight));
  const std::string faults = DuplicateKeyFaults();
  ASSERT_NE(faults.find("already associated"), std::string::npos) << faults.substr(0, 200);

  bool looked = false;
  bool answered = false;
  // The box runs its own loop; it is looked at and answered from inside it.
  QTimer::singleShot(0, [&] {
    QPointer<QMessageBox> box;
    // Shown as the X server has it: mapped, framed by the window manager and
    // where the program has it, the frame known to the program.
    const auto placed = [&] {
      const unsigned window = test::XWindowOf(*box);
      const std::optional<QPoint> origin = test::XWindowOrigin(window);
      return test::XWindowViewable(window) && test::XWindowFramed(window) && origin &&
             *origin == box->mapToGlobal(QPoint(0, 0)) && box->frameGeometry().height() > box->height();
    };
    const bool shown = test::WaitUntil([&] {
      box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      return box != nullptr && box->isVisible() && placed();
    });
    if (!shown) {
      ADD_FAILURE() << "the X server did not show the box framed where the program has it";
      if (box) box->reject();
      return;
    }
    QObject::connect(box.data(), &QMessageBox::buttonClicked, [&](QAbstractButton* button) {
      answered = box->standardButton(button) == QMessageBox::Ok;
    });
    EXPECT_TRUE(test::MessageBoxOnScreen(*box));
    EXPECT_TRUE(test::MessageBoxShowsWholeText(*box));
    // Title, icon and the whole text kept; the text scrolls to its end.
    EXPECT_EQ(box->windowTitle(), "Warning!");
    EXPECT_FALSE(box->iconPixmap().isNull());
    EXPECT_TRUE(box->text().trimmed().endsWith("More errors not listed"));
    auto* scroll = box->findChild<QScrollArea*>();
    if (scroll != nullptr) {
      EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
      EXPECT_EQ(qobject_cast<MessageBoxText*>(scroll->widget())->text(), box->text());
    } else {
      ADD_FAILURE() << "the text does not scroll";
    }
    // What the X server shows once it shows the box as the box paints itself.
    EXPECT_TRUE(test::WaitUntil([&] { return ServerShowsAsPainted(*screen, *box); })) << "the box was not painted";
    screen->grabWindow(0).save(QString::fromStdString(test::BuildTreeFile("small-screen-warning-box.png")));
    looked = true;

    // A click of the mouse on OK, through the X server, once the server has
    // the box mapped where the program has it.
    EXPECT_TRUE(test::WaitUntil(placed)) << "the X server does not show the box where the program has it";
    const QAbstractButton* ok = box->button(QMessageBox::Ok);
    const QPoint at = ok->mapToGlobal(ok->rect().center());
    const std::string click = "xdotool mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y()) +
                              " click 1";
    EXPECT_EQ(std::system(click.c_str()), 0);
    if (!test::WaitUntil([&] { return box == nullptr || !box->isVisible(); })) {
      ADD_FAILURE() << "the click on OK did not close the box";
      box->reject();
    }
  });
  QtUserMessages().ShowWarningMessage(WarningKind::Warning, "Project file specification warning", faults, -1, -1);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace varnel
