// A modal box in either mode, then an edit: the box is a real one (its own
// modal loop, answered by a key once the window manager has activated it),
// and when it closes the window manager gives the main window the focus
// back. The mode's window must stay the active one and on top, and an edit
// typed afterwards must reach the member its row shows.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/UserMessages.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/QtUserMessages.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel::test {
namespace {

// The program's message boxes, shown for real; the warnings are kept.
class RealBoxes final : public IUserMessages {
 public:
  explicit RealBoxes(IUserMessages& previous) : previous_(previous) { SetUserMessages(this); }
  ~RealBoxes() override { SetUserMessages(&previous_); }
  RealBoxes(const RealBoxes&) = delete;
  RealBoxes& operator=(const RealBoxes&) = delete;
  void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location, double speed,
                          int32_t helpContext) override {
    warnings.push_back(location);
    boxes_.ShowWarningMessage(kind, message, location, speed, helpContext);
  }
  MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageButtons buttons,
                            MessageIcon icon) override {
    return boxes_.ShowMessage(title, text, buttons, icon);
  }
  std::vector<std::string> warnings;

 private:
  IUserMessages& previous_;
  QtUserMessages boxes_;
};

enum class Box { RangeWarning, About };

struct Case {
  int32_t mode;
  Box box;
  const char* name;
};

class ModeWindowModalBox : public ModeWindowDisplayTest, public testing::WithParamInterface<Case> {};

TEST_P(ModeWindowModalBox, TheModesWindowStaysActiveAndAnEditReachesTheRowShown) {
  const Case c = GetParam();
  Open();
  if (c.mode == 1) window->mnuViewPropulsion->trigger();
  IModeWindow& mode = c.mode == 1 ? Propulsion() : Resistance();
  IModeWindow& other = c.mode == 1 ? Resistance() : Propulsion();
  window->mnuEditPropulsor->trigger();
  GridView& entry = ModeGrid(mode, "dtbEntryTable");
  ASSERT_EQ(window->EntryDispatcher()->EntryDataType(), kEntryPropulsor);
  ASSERT_GT(entry.Grid().RowCount(), PropulsorEntryTable::kRowGearEfficiency);
  ProjectObjects& objects = life.Objects();

  auto boxes = std::make_unique<RealBoxes>(services.messages);
  {
    const ModalAction answer(PressKeyIn(c.box == Box::About ? Qt::Key_Escape : Qt::Key_Return));
    if (c.box == Box::About) {
      window->mnuHelpAbout->trigger();
    } else {
      ClickGridCell(entry, PropulsorEntryTable::kRowAreaRatio, kEntryValueColumn);
      ASSERT_EQ(entry.Grid().CurCell().Row(), PropulsorEntryTable::kRowAreaRatio);
      TypeIntoFocus(QStringLiteral("1.3"));
      EXPECT_EQ(boxes->warnings, std::vector<std::string>{"Propeller EAR"});
      EXPECT_DOUBLE_EQ(objects.propeller->ExpAreaRatio(), 1.3);
    }
    ASSERT_TRUE(answer.Done());
    ASSERT_FALSE(answer.Forced()) << "the key did not reach the box";
    if (c.box == Box::RangeWarning) {
      EXPECT_EQ(answer.Title(), QStringLiteral("Warning!"));
    }
  }
  boxes.reset();  // from here on boxes are recorded
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QApplication::processEvents();
  SaveScreenshot(*window, QStringLiteral("ModalBoxThenEdit-%1.png").arg(QLatin1String(c.name)));

  // The mode's window is the active child and the one on top.
  ASSERT_NE(window->mdiArea->activeSubWindow(), nullptr);
  EXPECT_EQ(window->mdiArea->activeSubWindow()->widget(), &mode.Widget());
  EXPECT_EQ(window->ActiveModeWindow(), &mode);
  const QList<QMdiSubWindow*> stacked = window->mdiArea->subWindowList(QMdiArea::StackingOrder);
  ASSERT_FALSE(stacked.isEmpty());
  EXPECT_EQ(stacked.last()->widget(), &mode.Widget());
  EXPECT_NE(stacked.last()->widget(), &other.Widget());

  // The user types into the table on show: what its row shows is what is stored.
  std::vector<double> speeds;
  for (int16_t i = 0; i < objects.speedPerformance->count(); ++i) speeds.push_back(objects.speedPerformance->Speed(i));
  EXPECT_EQ(entry.Grid().Cell(PropulsorEntryTable::kRowGearEfficiency, 0).Text(),
            objects.propulsion->GearEfficiencyFieldName());
  entry.Grid().Cell(PropulsorEntryTable::kRowGearEfficiency, kEntryValueColumn).LetLocked(false);
  ClickGridCell(entry, PropulsorEntryTable::kRowGearEfficiency, kEntryValueColumn);
  ASSERT_EQ(entry.Grid().CurCell().Row(), PropulsorEntryTable::kRowGearEfficiency);
  TypeIntoFocus(QStringLiteral("0.95"));
  EXPECT_DOUBLE_EQ(objects.propulsion->GearEfficiency(), 0.95);
  std::vector<double> after;
  for (int16_t i = 0; i < objects.speedPerformance->count(); ++i) after.push_back(objects.speedPerformance->Speed(i));
  EXPECT_EQ(after, speeds);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ModeWindowModalBox,
                         testing::Values(Case{0, Box::RangeWarning, "ResistanceWarning"},
                                         Case{1, Box::RangeWarning, "PropulsionWarning"},
                                         Case{0, Box::About, "ResistanceAbout"},
                                         Case{1, Box::About, "PropulsionAbout"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel::test
