// The window that opened a dialog is active again once the dialog has
// closed, with the keyboard focus where it was: whether OK, Cancel or Esc
// closed it, and after a question it asked on closing. Every key goes
// through the X server, as the window manager's handing back of the focus
// depends on it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <optional>
#include <string>
#include <tuple>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVPropulsion.h"
#include "support/qt/XServerProbe.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/frmMVEngine.h"

namespace varnel::test {
namespace {

using AfterADialog = ModeWindowDisplayTest;

// The main window is the active window again, on the X server too (it has
// the keyboard focus there), with the focus in `focused`; Alt+F then opens
// its File menu.
testing::AssertionResult MainWindowActiveAgain(frmVarnel& window, QWidget* focused) {
  const unsigned xWindow = XWindowOf(window);
  if (!WaitUntil([&] { return QApplication::activeWindow() == &window && XFocusWithin(xWindow); })) {
    const QWidget* active = QApplication::activeWindow();
    return testing::AssertionFailure() << "the main window was not active again (active: "
                                       << (active ? active->objectName().toStdString() : std::string("none"))
                                       << ", X focus within it: " << XFocusWithin(xWindow) << ")";
  }
  QWidget* now = QApplication::focusWidget();
  if (now == nullptr || (now != focused && !focused->isAncestorOf(now)))
    return testing::AssertionFailure() << "the focus went to "
                                       << (QApplication::focusWidget()
                                               ? QApplication::focusWidget()->objectName().toStdString()
                                               : std::string("nothing"));
  if (testing::AssertionResult pressed = PressKey(Qt::Key_F, Qt::AltModifier); !pressed) return pressed;
  QWidget* popup = WaitForPopup();
  const bool fileMenu = popup != nullptr && popup == window.mnuFileOpen->associatedObjects().value(0);
  if (popup != nullptr && !PressKey(Qt::Key_Escape)) return testing::AssertionFailure() << "Esc did not reach the menu";
  if (popup != nullptr && !WaitForNoPopup()) return testing::AssertionFailure() << "the menu stayed open after Esc";
  if (!fileMenu) return testing::AssertionFailure() << "Alt+F did not open the File menu";
  return testing::AssertionSuccess();
}

TEST_F(AfterADialog, EngineEditorClosedAfterItsQuestion) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  ASSERT_TRUE(ShowAndActivate(*window));
  GridView* const found = ModeGrid(Propulsion(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  const int row = PropulsorEntryTable::kRowEngine;
  int column = 0;
  while (column < table.Grid().ColumnCount() && !table.Grid().Cell(row, column).HasList()) ++column;
  ASSERT_LT(column, table.Grid().ColumnCount()) << "the engine row has no list";
  const std::vector<std::string> choices = table.Grid().Cell(row, column).Choices();
  ASSERT_GE(choices.size(), 2u);

  const RealBoxes boxes(services.messages);
  const NextMessageBox question([](QMessageBox&) { EXPECT_TRUE(PressKeyThroughServer(Qt::Key_N)); });
  const ModalAction play([&](QWidget& box) {
    auto& editor = dynamic_cast<frmMVEngine&>(box);
    GridView* entry = DialogGrid(editor, "dtbEngineEntryTable");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(ClickCell(*entry, 8, 1));
    ASSERT_TRUE(TypeText(QStringLiteral("1100")));
    EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
  });
  ASSERT_TRUE(OpenListBy(table, row, column, ListOpening::F4));
  ASSERT_NE(WaitForOpenList(table), nullptr);
  ASSERT_TRUE(ChooseFromOpenList(table, QString::fromStdString(choices[1]), ListChoosing::Keys));
  ASSERT_TRUE(WaitUntil([&] { return play.Done() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(question.Title(), QStringLiteral("Engine data"));
  EXPECT_FALSE(play.Forced());
  EXPECT_TRUE(MainWindowActiveAgain(*window, &table));
}

// A button of the dialog by its text ("OK", "Cancel").
QPushButton* ButtonOf(QWidget& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isVisible() && button->text().remove(u'&') == text) return button;
  return nullptr;
}

// How the user closes the dialog: a key, or a click on one of its buttons.
struct Closing {
  const char* name;
  Qt::Key key;         // Qt::Key_unknown: the button is clicked
  const char* button;  // the button's text
};

struct Window {
  const char* name;
  QAction* frmVarnel::*command;
};

class DialogClosed : public ModeWindowDisplayTest,
                     public testing::WithParamInterface<std::tuple<Window, Closing>> {};

TEST_P(DialogClosed, TheMainWindowIsActiveAgainWithItsFocus) {
  // Named references, not a structured binding: the lambda below captures them.
  const Window& opened = std::get<0>(GetParam());
  const Closing& closing = std::get<1>(GetParam());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ShowAndActivate(*window));
  QWidget* const focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  const ModalAction play([&](QWidget& dialog) {
    SaveScreenShot(dialog, QStringLiteral("DialogClosed-%1-%2.png").arg(QLatin1String(opened.name),
                                                                         QLatin1String(closing.name)));
    if (closing.key != Qt::Key_unknown) {
      EXPECT_TRUE(PressKeyThroughServer(closing.key));
      return;
    }
    QPushButton* button = ButtonOf(dialog, QLatin1String(closing.button));
    ASSERT_NE(button, nullptr) << "no button " << closing.button;
    EXPECT_TRUE(Click(*button, button->rect().center()));
  });
  (window.get()->*opened.command)->trigger();
  ASSERT_TRUE(WaitUntil([&] { return play.Done() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_FALSE(play.Forced());
  EXPECT_TRUE(MainWindowActiveAgain(*window, focused));
}

INSTANTIATE_TEST_SUITE_P(
    MenuWindows, DialogClosed,
    testing::Combine(testing::Values(Window{"Units", &frmVarnel::mnuEditUnits},
                                     Window{"Options", &frmVarnel::mnuToolsOptions}),
                     testing::Values(Closing{"Esc", Qt::Key_Escape, ""}, Closing{"OK", Qt::Key_unknown, "OK"},
                                     Closing{"Cancel", Qt::Key_unknown, "Cancel"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace varnel::test
