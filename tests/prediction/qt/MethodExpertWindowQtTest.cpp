// The Method Expert window on screen (offscreen platform), filled by the
// ranking of the coastal ship's catalogues and driven through the modal seam.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/WindowGeometry.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/MethodCheckTestSupport.h"
#include "prediction/modEstimate.h"
#include "prediction/qt/frmEstimate.h"
#include "prediction/qt/frmMethodExpert.h"
#include "support/BuildTreeFile.h"
#include "support/TestServices.h"
#include "support/qt/GridClickOnScreen.h"

namespace varnel {
namespace {

using W = MethodExpertWindow;

// Counts the shadows a window places and takes back, and gives panels a colour of its own.
class RecordingDecoration final : public IThemeDecoration {
 public:
  ColorRef PanelBackColor() const override { return RGBColor(0xEE, 0xDD, 0xCC); }
  void ApplyFormShadow(QWidget&) override { ++formShadows; }
  void CreateSimpleShadows(QWidget&, QWidget& control, int16_t& count, int32_t offset) override {
    ++count;
    placed.push_back(control.objectName());
    offsets.push_back(offset);
  }
  void RemoveSimpleShadows(QWidget&, int16_t& count) override { count = 0; ++removals; }
  int formShadows = 0, removals = 0;
  QStringList placed;
  std::vector<int32_t> offsets;
};

struct MethodExpertOnScreen : ::testing::Test {
  test::ScopedTestServices services;
  ScriptedModalRunner runner;
  RecordingDecoration decoration;
  ProjectObjects p = test::LoadCoastalShip();
  std::vector<int32_t> helped;

  void SetUp() override {
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
    SetThemeDecoration(&decoration);
    SetMethodExpertHelpHook([this](int32_t id) { helped.push_back(id); });
  }
  void TearDown() override {
    SetPanelPause(nullptr);
    SetThemeDecoration(nullptr);
    SetMethodExpertHelpHook(nullptr);
  }
  static QString Text(const GridView& view, int row, int column) {
    return view.model()->data(view.model()->index(row, column)).toString();
  }
  static QPoint CellCentre(const GridView& view, int row, int column) {
    return view.visualRect(view.model()->index(row, column)).center();
  }
  static int Px(int32_t twips) { return TwipsToPixels(twips, 15.0); }
};

TEST_F(MethodExpertOnScreen, PresetMethodIsCheckedAndTheLayoutFollowsTheTwipRules) {
  W window(p, kCheckModeResistance, 0);  // Holtrop in use
  EvaluateHullMethods(window);
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmMethodExpert&>(dialog);
    EXPECT_EQ(w.windowTitle(), "Method Expert ranking");
    const int row = window.dtbMethods.CurCell().Row();
    EXPECT_EQ(Text(w.Methods(), row, 0), "Holtrop");
    EXPECT_TRUE(w.Methods().selectionModel()->isRowSelected(row, {}));
    EXPECT_EQ(Text(w.Params(), 0, 0), "FN [design]");
    EXPECT_EQ(w.Notes().text(), QString::fromStdString(window.NotesCaption()));

    // Method texts in the rating colours, or grey when not computed, RGB on
    // screen; the legend alike.
    const QColor blue(0, 0, 255), magenta(255, 0, 255), black(0, 0, 0), red(255, 0, 0), grey(128, 128, 128);
    int greyRows = 0;
    for (int r = 0; r < w.Methods().model()->rowCount(); ++r) {
      const QColor shown = w.Methods().model()->data(w.Methods().model()->index(r, 0), Qt::ForegroundRole)
                               .value<QColor>();
      const ColorRef stored = window.dtbMethods.Cell(r, 0).ForeColor();
      const QColor expected = stored == kNotAvailableColor ? grey
                              : stored == kRatingBestColor ? blue
                              : stored == kRatingGoodColor ? magenta
                              : stored == kRatingFairColor ? black
                                                           : red;
      EXPECT_EQ(shown, expected) << r;
      if (window.MethodNotAvailable(r)) {
        ++greyRows;
        EXPECT_EQ(shown, grey) << r;
        EXPECT_EQ(Text(w.Methods(), r, W::kColDetails), "N/A") << r;
      }
    }
    EXPECT_EQ(greyRows, w.Methods().model()->rowCount() - 1);  // all but Holtrop
    const QColor legend[] = {blue, magenta, black, red};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.LegendSquare(i).palette().color(QPalette::Window), legend[i]);
    EXPECT_EQ(w.Legend().palette().color(QPalette::Window), QColor(0xEE, 0xDD, 0xCC));

    // Pixels at 96 DPI from the twips of the layout rules.
    EXPECT_EQ(w.Methods().geometry(), QRect(Px(120), Px(120), Px(4815), Px(2895)));
    EXPECT_EQ(w.Legend().geometry(), QRect(Px(120), Px(3135), Px(4815), Px(360)));
    EXPECT_EQ(w.Params().geometry(), QRect(Px(5055), Px(120), Px(10080 - 5055 - 120), Px(3375)));
    EXPECT_EQ(w.NotesPanel().geometry(), QRect(Px(120), Px(3615), Px(10080 - 240), Px(360)));
    EXPECT_EQ(w.size(), QSize(Px(10080), Px(3375 + 360 + 360 + 75 + 390 + 45)));
    EXPECT_EQ(w.PanelButton(W::kPanelHelp)->geometry().bottom() + 1, w.height() - Px(45));
    // The parameters table shows its four columns.
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(w.Params().isColumnHidden(c));
    EXPECT_EQ(w.ShadowCount(), 4);

    const QString png = QString::fromStdString(test::BuildTreeFile("MethodExpertWindow.png"));
    EXPECT_TRUE(w.grab().save(png)) << png.toStdString();
    w.PanelButton(W::kPanelCancel)->click();
  });
  ShowMethodExpert(window);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(window.MethodExpertResult(), kMethodExpertCancel);
  EXPECT_EQ(window.MethodExpertMethodIndex(), 0);
  EXPECT_EQ(decoration.formShadows, 1);
  EXPECT_EQ(decoration.placed, (QStringList{"dtbMethods", "dtbParams", "picRanking", "picNotes"}));
  EXPECT_EQ(decoration.offsets, (std::vector<int32_t>(4, 60)));
  EXPECT_EQ(decoration.removals, 1);
}

// More hull methods than the list shows: scrolled fully down, a click on the
// part of the top row the list shows picks that method's row, not the next.
TEST_F(MethodExpertOnScreen, TheMethodsListScrolledFullyDownTakesAClickOnTheRowItShows) {
  W window(p, kCheckModeResistance, 0);
  EvaluateHullMethods(window);
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmMethodExpert&>(dialog);
    EXPECT_TRUE(test::ScrolledToTheEndTakesAClickWhereItShows(w.Methods(), test::ScrollEnd::Down, W::kColDetails));
    w.PanelButton(W::kPanelCancel)->click();
  });
  ShowMethodExpert(window);
  ASSERT_EQ(runner.shown.size(), 1u);
}

TEST_F(MethodExpertOnScreen, WithoutPresetRowNothingIsCheckedAndTheCloseBoxChangesNothing) {
  W window(p, kCheckModeResistance, 7);
  EvaluateWindMethods(window);
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmMethodExpert&>(dialog);
    EXPECT_EQ(w.Params().model()->rowCount(), 0);
    EXPECT_EQ(w.Notes().text(), "Watch for notes here...");
    EXPECT_TRUE(w.Methods().selectionModel()->isRowSelected(0, {}));
    w.close();
  });
  ShowMethodExpert(window);
  EXPECT_EQ(window.MethodExpertResult(), kMethodExpertCancel);
  EXPECT_EQ(window.MethodExpertMethodIndex(), 7);
}

TEST_F(MethodExpertOnScreen, RowsAreReadOnlyAndOkTakesTheCurrentRow) {
  W window(p, kCheckModeResistance, 0);
  EvaluateSeasMethods(window);
  const int32_t thirdPosition = std::stoi(window.dtbMethods.Cell(2, W::kColPosition).Text());
  const int32_t thirdHelp = std::stoi(window.dtbMethods.Cell(2, W::kColHelpId).Text());
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmMethodExpert&>(dialog);
    // A click on the third row's "Hull" cell: the row is checked, column 0 stays current.
    QTest::mouseClick(w.Methods().viewport(), Qt::LeftButton, {}, CellCentre(w.Methods(), 2, 2));
    EXPECT_EQ(window.dtbMethods.CurCell().Row(), 2);
    EXPECT_EQ(window.dtbMethods.CurCell().Column(), 0);
    const test::CheckOutcome expected =
        test::RunCheck(p, std::stoi(window.dtbMethods.Cell(2, W::kColCheckId).Text()));
    EXPECT_EQ(Text(w.Params(), 0, 0), QString::fromStdString(expected.rows[0].Name));
    // No seas method is computed: the notes say so before the check's own.
    ASSERT_FALSE(expected.notes.empty());
    EXPECT_EQ(w.Notes().text().toStdString(), std::string(W::kNotAvailableNotes) + " " + expected.notes);

    const QString before = Text(w.Methods(), 2, 0);
    QTest::keyClicks(&w.Methods(), "xyz");
    QTest::keyClick(&w.Methods(), Qt::Key_F2);
    QTest::keyClick(&w.Methods(), Qt::Key_Delete);
    EXPECT_EQ(Text(w.Methods(), 2, 0), before);
    EXPECT_FALSE(window.dtbMethods.CurCell().Editing());

    // Help and F1 hand the row's topic to the help hook; the window stays.
    w.PanelButton(W::kPanelHelp)->click();
    QTest::keyClick(&w.Methods(), Qt::Key_F1);
    EXPECT_TRUE(w.isVisible());
    w.PanelButton(W::kPanelOK)->click();
  });
  ShowMethodExpert(window);
  EXPECT_EQ(helped, (std::vector<int32_t>{thirdHelp, thirdHelp}));
  EXPECT_EQ(window.MethodExpertResult(), kMethodExpertOK);
  EXPECT_EQ(window.MethodExpertMethodIndex(), thirdPosition);
}

TEST_F(MethodExpertOnScreen, HelpWithoutHelpFileDoesNothing) {
  SetMethodExpertHelpHook(nullptr);  // the program's: help is off
  W window(p, kCheckModeResistance, 0);
  EvaluateChannelMethods(window);
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmMethodExpert&>(dialog);
    w.PanelButton(W::kPanelHelp)->click();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w.Methods(), Qt::Key_Escape);  // as the close box
    EXPECT_FALSE(w.isVisible());
  });
  ShowMethodExpert(window);
  EXPECT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(window.MethodExpertResult(), kMethodExpertCancel);
  EXPECT_TRUE(services.messages.messages.empty());
}

// The estimate window with the program's check of its current row.
TEST_F(MethodExpertOnScreen, EstimateWindowShowsTheChecks) {
  EstimateWindowServices s;
  s.checkMethod = MakeEstimateMethodCheck(p, [] { return kCheckModeResistance; });
  SetEstimateWindowServices(s);
  EstimateWindow window;
  window.Load();
  EstimateWettedSurface(window, *p.hull);
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmEstimate&>(dialog);
    EXPECT_EQ(Text(w.Params(), 0, 0), "None given");  // Denny: no check
    QTest::mouseClick(w.Methods().viewport(), Qt::LeftButton, {}, CellCentre(w.Methods(), 7, 0));
    EXPECT_EQ(Text(w.Methods(), 7, 0), "Holtrop");
    EXPECT_EQ(w.Params().model()->rowCount(), 5);
    EXPECT_EQ(Text(w.Params(), 4, 0), "Lambda");
    EXPECT_EQ(w.Notes().text(), "Watch for notes here...");
    w.reject();
  });
  ShowEstimateWindow(window);
  SetEstimateWindowServices({});
}

}  // namespace
}  // namespace varnel
