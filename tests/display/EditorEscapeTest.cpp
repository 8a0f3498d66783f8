// Esc in the units, engine, KT-KQ data and reference windows on the real X
// server, pressed through the server as a user presses it: the first Esc
// ends what the table is doing (an open list, a cell being typed into), the
// next one is Cancel, with Cancel's question about changed data.
#include <QAction>
#include <QPushButton>

#include <functional>
#include <string>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVProject.h"
#include "dataobjects/clsMVUnits.h"
#include "ui/frmMVEngine.h"
#include "ui/frmMVUnits.h"
#include "ui/entry/KTKQDataWindow.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/qt/frmKTKQData.h"
#include "model/clsMVPropulsion.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/qt/frmReference.h"

namespace varnel::test {
namespace {

using EditorEscape = ModeWindowDisplayTest;

// The titles of the boxes shown, for a failure's message.
std::string MessageTitles(const std::vector<RecordedMessage>& messages) {
  std::string titles = "boxes shown:";
  for (const RecordedMessage& message : messages) titles += " \"" + message.title + "\"";
  return messages.empty() ? "no box was shown" : titles;
}

TEST_F(EditorEscape, UnitsWindowEscClosesAnOpenListThenCancels) {
  ASSERT_TRUE(Open());
  const int16_t lengthUnit = life.Objects().units->LengthIndex();
  const double length = life.Objects().hull->LengthWL(-1);
  bool listOpened = false, stayedOpen = false, closed = false;
  {
    const ModalAction play([&](QWidget& box) {
      auto& units = dynamic_cast<frmMVUnits&>(box);
      units.Button(lengthUnit == 0 ? "SI" : "Imperial")->click();
      ASSERT_TRUE(PressKey(Qt::Key_F4));
      listOpened = WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      stayedOpen = WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }) &&
                   HandleEverythingInFlight() && units.isVisible();
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      closed = WaitUntil([&] { return !units.isVisible(); });
    });
    window->mnuEditUnits->trigger();
    ASSERT_TRUE(play.Done());
    EXPECT_FALSE(play.Forced());
    EXPECT_EQ(play.Title(), "Units and formatting");
  }
  EXPECT_TRUE(listOpened);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(closed);
  EXPECT_EQ(life.Objects().units->LengthIndex(), lengthUnit);
  EXPECT_DOUBLE_EQ(life.Objects().hull->LengthWL(-1), length);
}

TEST_F(EditorEscape, EngineWindowEscEndsACellEditThenCancelsWithItsQuestion) {
  ASSERT_TRUE(Open());
  auto engine = std::make_shared<clsMVEngine>();
  engine->LetMaxRatedRPM(2000, -1);
  engine->LetMaxRatedPower(1500, -1);
  engine->LetMaxPowerCount(2);
  engine->LetMaxPowerRPM(0, 2000);
  engine->LetMaxPowerPower(0, -1, 1500);
  engine->LetMaxPowerRPM(1, 1200);
  engine->LetMaxPowerPower(1, -1, 700);
  engine->Units()->LetUnitsFormReturn(2);
  services.messages.messages.clear();
  bool editEnded = false, closed = false;
  services.messages.answers = {MessageAnswer::No};  // the close question: no export
  {
    const ModalAction play([&](QWidget& box) {
      auto& editor = dynamic_cast<frmMVEngine&>(box);
      GridView& curve = editor.MaxPowerTable();
      ASSERT_TRUE(ClickCell(curve, 0, 1));
      ASSERT_TRUE(TypeText(QStringLiteral("1600")));
      ASSERT_TRUE(ClickCell(curve, 1, 1));
      ASSERT_TRUE(TypeText(QStringLiteral("99"), Qt::Key_unknown));
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      editEnded = WaitUntil([&] { return !curve.Grid().CurCell().Editing(); }) && HandleEverythingInFlight() &&
                  editor.isVisible() &&
                  curve.Grid().Cell(1, 1).Text() == "700";
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      closed = WaitUntil([&] { return !editor.isVisible(); });
    });
    EXPECT_EQ(EditEngineCopy(std::make_shared<clsMVProject>(), engine, window.get()), 2);
    ASSERT_TRUE(play.Done());
    EXPECT_FALSE(play.Forced());
  }
  EXPECT_TRUE(editEnded);
  EXPECT_TRUE(closed);
  EXPECT_DOUBLE_EQ(engine->MaxPowerPower(0, -1), 1600);
  ASSERT_EQ(services.messages.messages.size(), 1u) << MessageTitles(services.messages.messages);
  EXPECT_EQ(services.messages.messages[0].title, "Engine data");
}

// The KT-KQ data window, opened from the propulsor table's data set list:
// the first Esc ends the typing in the points table, the next one is Cancel
// and nothing typed is kept.
TEST_F(EditorEscape, KTKQDataWindowEscEndsACellEditThenCancels) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  life.Objects().propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  window->mnuEditPropulsor->trigger();
  GridView* const table = ModeGrid(Propulsion(), "dtbEntryTable");
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(ShowAndActivate(*window));
  const KTKQData before = life.Open().referencePropeller.ktkq;
  bool editEnded = false, closed = false;
  const ModalAction play([&](QWidget& box) {
    auto& dialog = dynamic_cast<frmKTKQData&>(box);
    GridView& points = dialog.PointsTable();
    ASSERT_TRUE(ClickCell(points, 0, 0));
    ASSERT_TRUE(TypeText(QStringLiteral("0.3"), Qt::Key_unknown));
    ASSERT_TRUE(points.Grid().CurCell().Editing());
    ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
    editEnded = WaitUntil([&] { return !points.Grid().CurCell().Editing(); }) && HandleEverythingInFlight() &&
                dialog.isVisible();
    ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
    closed = WaitUntil([&] { return !dialog.isVisible(); });
  });
  const int row = PropulsorEntryTable::kRowDataSet;
  ASSERT_TRUE(OpenListBy(*table, row, 1, ListOpening::ArrowClick));
  ASSERT_NE(WaitForOpenList(*table), nullptr);
  const std::vector<std::string> choices = table->Grid().Cell(row, 1).Choices();
  ASSERT_GE(choices.size(), 2u);
  ASSERT_TRUE(ChooseFromOpenList(*table, QString::fromStdString(choices[1]), ListChoosing::Mouse));
  ASSERT_TRUE(WaitUntil([&] { return play.Done(); }));
  EXPECT_FALSE(play.Forced());
  EXPECT_TRUE(editEnded);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(life.Open().referencePropeller.ktkq == before);
}

// The vertical and angle reference windows: the first Esc ends the typing
// in their table with the text from before it, the next one is Cancel.
TEST_F(EditorEscape, ReferenceWindowsEscEndsACellEditThenCancels) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ShowAndActivate(*window));
  struct Case {
    const char* name;
    std::function<void()> show;  // the window loaded, set up and shown
  };
  const Case cases[] = {
      {"Vertical reference",
       [&] {
         VerticalReferenceWindow reference;
         reference.Load();
         SetupBulbCenterReference(reference, life.Objects());
         QtEntryWindowPresenter().ShowVerticalReference(reference);
       }},
      {"Angle reference",
       [&] {
         AngleReferenceWindow reference;
         reference.Load();
         SetupShaftAngleReference(reference, life.Objects());
         QtEntryWindowPresenter().ShowAngleReference(reference);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool editing = false, editEnded = false, closed = false;
    std::string before, after;
    const ModalAction play([&](QWidget& box) {
      auto& form = dynamic_cast<frmReference&>(box);
      GridView& table = form.Table();
      const int row = ReferenceWindowBase::kRowRefHeight;
      before = table.Grid().Cell(row, 1).Text();
      ASSERT_TRUE(ClickCell(table, row, 1));
      ASSERT_TRUE(TypeText(QStringLiteral("7"), Qt::Key_unknown));
      editing = table.Grid().CurCell().Editing();
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      editEnded = WaitUntil([&] { return !table.Grid().CurCell().Editing(); }) && HandleEverythingInFlight() &&
                  form.isVisible();
      after = table.Grid().Cell(row, 1).Text();
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      closed = WaitUntil([&] { return !form.isVisible(); });
    });
    c.show();
    ASSERT_TRUE(play.Done());
    EXPECT_FALSE(play.Forced()) << "the window stayed open";
    EXPECT_TRUE(editing);
    EXPECT_TRUE(editEnded);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(closed);
    EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
  }
}

}  // namespace
}  // namespace varnel::test
