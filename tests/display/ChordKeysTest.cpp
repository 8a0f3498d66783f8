// Keys held with Alt or Ctrl (or both), pressed through the X server, are
// commands and never text for a cell: in the main window's condition table
// and in the engine editor's description they leave the cell and the
// project as they were, whether the cell is current or being edited, and
// Alt+E still opens its menu. A character the keyboard layout gives with
// AltGr ("@" with AltGr+Q on a German keyboard) is typed. Ctrl+X in a cell
// being edited cuts its selection to the clipboard; outside an edit it does
// nothing.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <string>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVProject.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/frmMVEngine.h"

namespace varnel::test {
namespace {

// The X server's keyboard layout switched for the object's life
// (setxkbmap); the layout from before comes back after.
class ScopedKeyboardLayout {
 public:
  explicit ScopedKeyboardLayout(const QString& layout) {
    QProcess query;
    query.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
    query.waitForFinished();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^layout:\\s*(\\S+)"), QRegularExpression::MultilineOption)
            .match(QString::fromLocal8Bit(query.readAllStandardOutput()));
    previous_ = match.hasMatch() ? match.captured(1) : QStringLiteral("us");
    switched_ = QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}) == 0;
  }
  ~ScopedKeyboardLayout() { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), previous_}); }
  ScopedKeyboardLayout(const ScopedKeyboardLayout&) = delete;
  ScopedKeyboardLayout& operator=(const ScopedKeyboardLayout&) = delete;
  bool Switched() const { return switched_; }

 private:
  QString previous_;
  bool switched_ = false;
};

struct Chord {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
const Chord kChords[] = {{Qt::Key_X, Qt::AltModifier}, {Qt::Key_Q, Qt::AltModifier}, {Qt::Key_1, Qt::ControlModifier},
                         {Qt::Key_5, kCtrlAlt},        {Qt::Key_Period, kCtrlAlt},     {Qt::Key_Minus, kCtrlAlt}};

using ChordKeys = ModeWindowDisplayTest;

TEST_F(ChordKeys, NoChordTypesIntoTheProjectIdWhileAltOpensItsMenuAndAltGrTypes) {
  ASSERT_TRUE(Open());
  clsMVProject& project = *life.Objects().project;
  const std::string id = project.ProjectID();
  window->mnuEditCondition->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(entry, nullptr);
  constexpr int kRow = ConditionEntryTable::kRowProjectID;
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "cell being edited" : "cell current");
    ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
    if (editing) {
      ASSERT_TRUE(PressKey(Qt::Key_F2));
    }
    ASSERT_EQ(entry->Grid().CurCell().Editing(), editing);
    for (const Chord& chord : kChords) ASSERT_TRUE(PressKey(chord.key, chord.modifiers));
    EXPECT_EQ(entry->Grid().CurCell().Editing(), editing);
    ASSERT_TRUE(PressKey(Qt::Key_Return));
    EXPECT_EQ(project.ProjectID(), id);
    EXPECT_EQ(entry->Grid().Cell(kRow, kEntryValueColumn).Text(), id);
  }

  // The menu of an Alt chord opens with the cell current.
  ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
  ASSERT_TRUE(PressKey(Qt::Key_E, Qt::AltModifier));
  QPointer<QWidget> menu = WaitForPopup();
  ASSERT_TRUE(menu);
  auto* opened = qobject_cast<QMenu*>(menu.data());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->title(), QStringLiteral("&Edit"));
  ASSERT_TRUE(PressKey(Qt::Key_Escape));
  ASSERT_TRUE(WaitForNoPopup());
  EXPECT_EQ(project.ProjectID(), id);

  // AltGr is no command: it types what the layout gives.
  const ScopedKeyboardLayout german(QStringLiteral("de"));
  ASSERT_TRUE(german.Switched()) << "setxkbmap could not set a German layout";
  ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
  ASSERT_TRUE(PressKey(Qt::Key_Q, Qt::GroupSwitchModifier));
  ASSERT_TRUE(PressKey(Qt::Key_Return));
  EXPECT_EQ(project.ProjectID(), "@");
}

// A number cell's edit too: Ctrl and Alt held together type no digit, point
// or minus sign.
TEST_F(ChordKeys, NoCtrlAltChordTypesIntoANumber) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(entry, nullptr);
  constexpr int kRow = ConditionEntryTable::kRowDisplacement;
  ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("4"), Qt::Key_unknown));
  for (const Qt::Key key : {Qt::Key_5, Qt::Key_Period, Qt::Key_Minus}) ASSERT_TRUE(PressKey(key, kCtrlAlt));
  EXPECT_EQ(entry->Grid().CurCell().EditValue(), "4");
  ASSERT_TRUE(PressKey(Qt::Key_Return));
  EXPECT_EQ(life.Objects().hull->Displacement(-1), 4);
}

TEST_F(ChordKeys, CtrlXCutsTheSelectionOfAnEditOnly) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(entry, nullptr);
  QClipboard& clipboard = *QGuiApplication::clipboard();
  ASSERT_TRUE(PutOnClipboard(QStringLiteral("before")));
  constexpr int kRow = ConditionEntryTable::kRowDisplacement;
  ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("1234"), Qt::Key_unknown));
  ASSERT_TRUE(PressKey(Qt::Key_A, Qt::ControlModifier));
  ASSERT_TRUE(PressKey(Qt::Key_X, Qt::ControlModifier));
  EXPECT_EQ(entry->Grid().CurCell().EditValue(), "");
  EXPECT_EQ(clipboard.text(), QStringLiteral("1234"));
  ASSERT_TRUE(TypeText(QStringLiteral("5")));
  EXPECT_EQ(life.Objects().hull->Displacement(-1), 5);

  // Outside an edit: the cell and the clipboard stay.
  ASSERT_TRUE(PutOnClipboard(QStringLiteral("after")));
  ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
  const std::string shown = entry->Grid().Cell(kRow, kEntryValueColumn).Text();
  ASSERT_FALSE(entry->Grid().CurCell().Editing());
  ASSERT_TRUE(PressKey(Qt::Key_X, Qt::ControlModifier));
  EXPECT_FALSE(entry->Grid().CurCell().Editing());
  EXPECT_EQ(entry->Grid().Cell(kRow, kEntryValueColumn).Text(), shown);
  EXPECT_EQ(clipboard.text(), QStringLiteral("after"));
  EXPECT_EQ(life.Objects().hull->Displacement(-1), 5);
}

// In the engine editor, Alt+I and Alt+O (no button has them) leave the
// description, and the engine unchanged: Escape closes with no question.
TEST_F(ChordKeys, NoAltChordReplacesTheEngineDescription) {
  ASSERT_TRUE(Open());
  auto engine = std::make_shared<clsMVEngine>();
  engine->LetDescription("Main engine");
  services.messages.answers = {MessageAnswer::No};  // a changed-data question, should one come
  constexpr int kDescriptionRow = 1;
  std::string shown;
  const ModalAction user([&](QWidget& box) {
    auto& editor = dynamic_cast<frmMVEngine&>(box);
    ASSERT_TRUE(ClickCell(editor.EntryTable(), kDescriptionRow, 1));
    ASSERT_TRUE(PressKey(Qt::Key_I, Qt::AltModifier));
    ASSERT_TRUE(PressKey(Qt::Key_O, Qt::AltModifier));
    EXPECT_FALSE(editor.EntryTable().Grid().CurCell().Editing());
    shown = editor.EntryTable().Grid().Cell(kDescriptionRow, 1).Text();
    SaveWidgetShot(editor, QStringLiteral("ChordKeys-EngineEditor.png"));
    ASSERT_TRUE(SendKey(Qt::Key_Escape));
  });
  EXPECT_EQ(EditEngineCopy(std::make_shared<clsMVProject>(), engine, window.get()), 2);
  ASSERT_TRUE(user.Done());
  EXPECT_FALSE(user.Forced());
  EXPECT_EQ(shown, "Main engine");
  EXPECT_EQ(engine->Description(), "Main engine");
  for (const RecordedMessage& message : services.messages.messages)
    EXPECT_NE(message.title, "Engine data") << "asked: " << message.text;
}

}  // namespace
}  // namespace varnel::test
