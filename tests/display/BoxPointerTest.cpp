// No busy pointer over a box that waits for the user: the commands that
// open a project work under the wait cursor, and a box one of them shows on
// the way (here "File Open Error" for a file that is not a project) shows
// the normal pointer until the user has answered it.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>

#include <fstream>
#include <optional>
#include <ostream>
#include <functional>

#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"

namespace varnel::test {
namespace {

struct Command {
  const char* name;
  // Starts the command on `bad`, a file that is not a project.
  std::function<void(frmVarnel& window, ScriptedFileDialogs& dialogs, const std::string& bad)> run;
  friend void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }
};

class BoxPointer : public ModeWindowDisplayTest, public testing::WithParamInterface<Command> {};

TEST_P(BoxPointer, TheBoxShowsTheNormalPointer) {
  ASSERT_TRUE(Open());
  // The project just opened, made a file that is not a project: the recent
  // list names it as its first entry.
  const std::string bad = Path("CoastalShipPropulsion.mvvl");
  std::ofstream(bad, std::ios::binary | std::ios::trunc) << "not a project\n";
  const RealBoxes boxes(services.messages);
  bool shown = false;
  std::optional<Qt::CursorShape> pointer;
  const NextMessageBox box([&](QMessageBox&) {
    shown = true;
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) pointer = cursor->shape();
    SaveScreenShot(*window, QStringLiteral("BoxPointer-%1.png").arg(QLatin1String(GetParam().name)));
    EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Return));
  });
  GetParam().run(*window, dialogs, bad);
  ASSERT_TRUE(WaitUntil([&] { return shown && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(box.Title(), QStringLiteral("File Open Error"));
  EXPECT_NE(pointer, std::optional<Qt::CursorShape>(Qt::WaitCursor)) << "the busy pointer was shown over the box";
  // The command's own wait cursor is gone with it.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    OpeningCommands, BoxPointer,
    testing::Values(Command{"Open",
                            [](frmVarnel& window, ScriptedFileDialogs& dialogs, const std::string& bad) {
                              dialogs.Choose(bad);
                              window.mnuFileOpen->trigger();
                            }},
                    Command{"RecentFile",
                            [](frmVarnel& window, ScriptedFileDialogs&, const std::string&) {
                              window.mnuRecentFile[1]->trigger();
                            }}),
    [](const testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel::test
