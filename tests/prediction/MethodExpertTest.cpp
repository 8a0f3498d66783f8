// The Method Expert without a screen: the ranking of each catalogue into
// the window model, the window's own handling of rows, buttons and help,
// and the estimate window's check of its current row.
#include <gtest/gtest.h>

#include "MethodCheckTestSupport.h"
#include "platform/modMVControlsStatusBar.h"
#include "prediction/modEstimate.h"
#include "prediction/modMethodExpert.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using W = MethodExpertWindow;

struct MethodExpertTest : ::testing::Test {
  test::ScopedTestServices services;
  ProjectObjects p = test::LoadCoastalShip();
  std::vector<int32_t> helped;

  void SetUp() override {
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
    SetMethodExpertHelpHook([this](int32_t id) { helped.push_back(id); });
  }
  void TearDown() override {
    SetPanelPause(nullptr);
    SetMethodExpertHelpHook(nullptr);
  }
  static std::vector<std::string> Column(W& w, int32_t column) {
    std::vector<std::string> texts;
    for (int32_t r = 0; r < w.dtbMethods.RowCount(); ++r) texts.push_back(w.dtbMethods.Cell(r, column).Text());
    return texts;
  }
  static std::vector<ColorRef> Colours(W& w) {
    std::vector<ColorRef> colours;
    for (int32_t r = 0; r < w.dtbMethods.RowCount(); ++r) colours.push_back(w.dtbMethods.Cell(r, 0).ForeColor());
    return colours;
  }
};

TEST_F(MethodExpertTest, WindMethodsAllRankBestButNoneIsComputed) {
  W w(p, kCheckModeResistance, 0);
  EvaluateWindMethods(w);
  EXPECT_EQ(Column(w, W::kColMethod), (std::vector<std::string>{"Taylor", "Hughes", "Iwai"}));
  EXPECT_EQ(Colours(w), (std::vector<ColorRef>(3, kNotAvailableColor)));
  EXPECT_EQ(Column(w, W::kColSpeed), (std::vector<std::string>(3, "OK")));
  EXPECT_EQ(Column(w, W::kColHull), (std::vector<std::string>(3, "OK")));
  EXPECT_EQ(Column(w, W::kColDetails), (std::vector<std::string>(3, "N/A")));
  EXPECT_EQ(Column(w, W::kColHelpId), (std::vector<std::string>{"1197", "1093", "1104"}));
  EXPECT_EQ(Column(w, W::kColCheckId), (std::vector<std::string>{"50", "51", "52"}));
}

TEST_F(MethodExpertTest, AertssenIsGoodButNotAvailable) {
  W w(p, kCheckModeResistance, 0);
  EvaluateSeasMethods(w);
  const auto labels = Column(w, W::kColMethod);
  const auto at = std::find(labels.begin(), labels.end(), "Aertssen") - labels.begin();
  ASSERT_LT(at, 5);
  EXPECT_EQ(w.dtbMethods.Cell(static_cast<int32_t>(at), 0).ForeColor(), kNotAvailableColor);
  EXPECT_EQ(w.dtbMethods.Cell(static_cast<int32_t>(at), W::kColHull).Text(), "Uncertain");
  EXPECT_EQ(w.dtbMethods.Cell(static_cast<int32_t>(at), W::kColDetails).Text(), "N/A");
  EXPECT_EQ(w.dtbMethods.Cell(static_cast<int32_t>(at), W::kColPosition).Text(), "1");
}

TEST_F(MethodExpertTest, WithoutDesignSpeedEveryMethodIsPoorInCatalogueOrder) {
  p.speedPerformance->LetCount(0);  // no speed, so no design speed
  W w(p, kCheckModeResistance, 0);
  EvaluateHullMethods(w);
  ASSERT_EQ(w.dtbMethods.RowCount(), 36);
  // Holtrop, the one computed method, is also the first of the catalogue;
  // every other row is shown as not available.
  std::vector<ColorRef> colours(36, kNotAvailableColor);
  colours[0] = 0x000000FF;
  EXPECT_EQ(Colours(w), colours);
  std::vector<std::string> details(36, "N/A");
  details[0] = "OK";
  EXPECT_EQ(Column(w, W::kColDetails), details);
  EXPECT_EQ(Column(w, W::kColHull), (std::vector<std::string>(36, "OK")));
  for (int32_t r = 0; r < 36; ++r) EXPECT_EQ(w.dtbMethods.Cell(r, W::kColPosition).Text(), std::to_string(r));
}

TEST_F(MethodExpertTest, EqualRatingsKeepTheCatalogueOrder) {
  // Simple appendages, twin shafts with propellers, a transom, FN 0.3 but
  // FV below Blount's range: Radojcic (1) and both Fung entries (3, 4) rank 6.
  ProjectObjects q = test::MakeCheckProject({.atax = 0.1, .shafts = 2, .fn = 0.3});
  q.appendage->LetAppendageDefinition(1);
  q.appendage->LetPropellerDiameterMax(2);
  W w(q, kCheckModeResistance, 0);
  EvaluateAppendageMethods(w);
  // The computed Percentage (0) and Holtrop component (5) methods come
  // first, in the colours of their ratings; the three best-rated but not
  // computed methods follow them in catalogue order.
  const auto positions = Column(w, W::kColPosition);
  ASSERT_EQ(positions.size(), 9u);
  std::vector<std::string> computed(positions.begin(), positions.begin() + 2);
  std::sort(computed.begin(), computed.end());
  EXPECT_EQ(computed, (std::vector<std::string>{"0", "5"}));
  EXPECT_EQ(std::vector<std::string>(positions.begin() + 2, positions.begin() + 5),
            (std::vector<std::string>{"1", "3", "4"}));
  for (int32_t r = 0; r < 2; ++r) {
    EXPECT_NE(Colours(w)[r], kNotAvailableColor) << r;
    EXPECT_NE(w.dtbMethods.Cell(r, W::kColDetails).Text(), "N/A") << r;
    EXPECT_FALSE(w.MethodNotAvailable(r)) << r;
  }
  for (int32_t r = 2; r < 9; ++r) {
    EXPECT_EQ(Colours(w)[r], kNotAvailableColor) << r;
    EXPECT_EQ(w.dtbMethods.Cell(r, W::kColDetails).Text(), "N/A") << r;
    EXPECT_TRUE(w.MethodNotAvailable(r)) << r;
  }
  // The ratings stay: the three not computed ones pass every check.
  for (int32_t r = 2; r < 5; ++r) {
    EXPECT_EQ(w.dtbMethods.Cell(r, W::kColSpeed).Text(), "OK") << r;
    EXPECT_EQ(w.dtbMethods.Cell(r, W::kColHull).Text(), "OK") << r;
  }
}

TEST_F(MethodExpertTest, MethodsRatedAboveHoltropButNotComputedAreListedAfterIt) {
  // At FN 0.4 Holtrop is "Good" while several methods the program does not
  // compute pass every check.
  ProjectObjects q = test::MakeCheckProject({.fn = 0.4});
  W w(q, kCheckModeResistance, 5);
  EvaluateHullMethods(w);
  ASSERT_EQ(w.dtbMethods.RowCount(), 36);
  EXPECT_EQ(w.dtbMethods.Cell(0, W::kColMethod).Text(), "Holtrop");
  const int16_t holtrop = test::RunCheck(q, GetHullMethodCheckID(0)).rating;
  EXPECT_EQ(holtrop, 5);
  EXPECT_EQ(w.dtbMethods.Cell(0, W::kColMethod).ForeColor(), RatingColor(holtrop));
  // The others follow it, best first, each shown as not available.
  int16_t previous = 6;
  int32_t betterThanHoltrop = 0;
  for (int32_t r = 1; r < 36; ++r) {
    const int32_t id = std::stoi(w.dtbMethods.Cell(r, W::kColCheckId).Text());
    const int16_t rating = test::RunCheck(q, id).rating;
    EXPECT_LE(rating, previous) << r;
    previous = rating;
    if (rating > holtrop) ++betterThanHoltrop;
    EXPECT_TRUE(w.MethodNotAvailable(r)) << r;
    EXPECT_EQ(w.dtbMethods.Cell(r, W::kColDetails).Text(), "N/A") << r;
    EXPECT_EQ(w.dtbMethods.Cell(r, W::kColMethod).ForeColor(), kNotAvailableColor) << r;
  }
  EXPECT_GT(betterThanHoltrop, 0);

  // The preset (position 5) is found and its notes say it is not available.
  w.Activate();
  const int32_t row = w.dtbMethods.CurCell().Row();
  EXPECT_EQ(w.dtbMethods.Cell(row, W::kColPosition).Text(), "5");
  EXPECT_EQ(w.NotesCaption().rfind(W::kNotAvailableNotes, 0), 0u) << w.NotesCaption();
  // The user may still choose it.
  w.PanelClick(W::kPanelOK);
  EXPECT_EQ(w.MethodExpertMethodIndex(), 5);
}

TEST_F(MethodExpertTest, FaultInOneCheckGoesToTheErrorHandler) {
  p.speedPerformance->SetUnits(nullptr);  // no units to give the design speed in
  services.errors.answers = {kHandlerContinue};
  W w(p, kCheckModeResistance, 0);
  EvaluateChannelMethods(w);
  ASSERT_FALSE(services.errors.errors.empty());
  EXPECT_EQ(services.errors.errors[0].location, "evaluating channel methods for Method Expert");
}

TEST_F(MethodExpertTest, ActivationChecksThePresetMethod) {
  W w(p, kCheckModeResistance, 0);  // Holtrop in use
  EvaluateHullMethods(w);
  w.Activate();
  const int32_t row = w.dtbMethods.CurCell().Row();
  EXPECT_EQ(w.dtbMethods.Cell(row, W::kColMethod).Text(), "Holtrop");
  EXPECT_EQ(w.SelectedRow(), row);
  EXPECT_EQ(w.dtbParams.Cell(0, 0).Text(), "FN [design]");
  EXPECT_EQ(w.HelpContextID(), 1151);
  EXPECT_EQ(w.MethodExpertResult(), kMethodExpertCancel);

  // Moving checks the method of the new row; a click elsewhere keeps column 0.
  const int32_t next = row == 0 ? 1 : 0;
  w.dtbMethods.CurCell().LetRow(next);
  w.dtbMethods.CurCell().LetColumn(2);
  EXPECT_EQ(w.dtbMethods.CurCell().Column(), 0);
  const int32_t nextId = std::stoi(w.dtbMethods.Cell(next, W::kColCheckId).Text());
  test::CheckOutcome expected = test::RunCheck(p, nextId);
  EXPECT_EQ(w.dtbParams.RowCount(), static_cast<int32_t>(expected.rows.size()));
  // Holtrop is the one hull method computed: the next row's is not, and its
  // notes begin by saying so.
  ASSERT_TRUE(w.MethodNotAvailable(next));
  EXPECT_EQ(w.NotesCaption(), expected.notes.empty() ? std::string(W::kNotAvailableNotes)
                                                     : std::string(W::kNotAvailableNotes) + " " + expected.notes);

  // Nothing typed edits a cell.
  const std::string before = w.dtbMethods.Cell(next, 0).Text();
  w.dtbMethods.UserKeyPress('x');
  EXPECT_EQ(w.dtbMethods.Cell(next, 0).Text(), before);
  EXPECT_FALSE(w.dtbMethods.CurCell().Editing());

  w.PanelClick(W::kPanelHelp);
  EXPECT_EQ(helped, (std::vector<int32_t>{std::stoi(w.dtbMethods.Cell(next, W::kColHelpId).Text())}));

  w.dtbMethods.CurCell().LetRow(2);
  w.PanelClick(W::kPanelOK);
  EXPECT_EQ(w.MethodExpertResult(), kMethodExpertOK);
  EXPECT_EQ(w.MethodExpertMethodIndex(), std::stoi(w.dtbMethods.Cell(2, W::kColPosition).Text()));
}

TEST_F(MethodExpertTest, WithoutMatchingPresetNothingIsChecked) {
  W w(p, kCheckModeResistance, 40);
  EvaluateWindMethods(w);
  w.Activate();
  EXPECT_EQ(w.dtbParams.RowCount(), 0);
  EXPECT_EQ(w.NotesCaption(), "Watch for notes here...");
  EXPECT_EQ(w.SelectedRow(), 0);
  w.PanelClick(W::kPanelCancel);
  EXPECT_EQ(w.MethodExpertResult(), kMethodExpertCancel);
  EXPECT_EQ(w.MethodExpertMethodIndex(), 40);
  EXPECT_TRUE(w.Unloaded());
}

// The estimate window with the program's check of its current row.
TEST_F(MethodExpertTest, EstimateWindowShowsTheChecksRows) {
  EstimateWindowServices s;
  s.checkMethod = MakeEstimateMethodCheck(p, [] { return kCheckModeResistance; });
  SetEstimateWindowServices(s);
  EstimateWindow window;
  window.Load();
  EstimateWettedSurface(window, *p.hull);
  window.Activate();
  ASSERT_EQ(window.dtbMethods.Cell(0, EstimateWindow::kColCheckId).Text(), "-1");
  EXPECT_EQ(window.dtbParams.RowCount(), 1);
  EXPECT_EQ(window.dtbParams.Cell(0, 0).Text(), "None given");

  // A beam far too narrow for the method and no draft.
  p.hull->LetBeamWLMax(p.hull->LengthWL() / 20);
  p.hull->LetDraftSubmergedMax(0);
  window.dtbMethods.CurCell().LetRow(7);
  ASSERT_EQ(window.dtbMethods.Cell(7, EstimateWindow::kColCheckId).Text(), "0");
  ASSERT_EQ(window.dtbParams.RowCount(), 5);
  EXPECT_EQ(window.dtbParams.Cell(0, 0).Text(), "FN [design]");
  EXPECT_EQ(window.dtbParams.Cell(4, 0).Text(), "Lambda");
  const test::CheckOutcome holtrop = test::RunCheck(p, 0, kCheckModeResistance, false);
  for (int32_t r = 0; r < 5; ++r) {
    const char* remark = holtrop.rows[static_cast<size_t>(r)].Status == CheckStatus::Fail      ? "Range"
                         : holtrop.rows[static_cast<size_t>(r)].Status == CheckStatus::Missing ? "Missing"
                                                                                                 : "";
    EXPECT_EQ(window.dtbParams.Cell(r, 3).Text(), remark) << r;
  }
  EXPECT_EQ(window.dtbParams.Cell(2, 3).Text(), "Range");    // LWL/BWL
  EXPECT_EQ(window.dtbParams.Cell(3, 3).Text(), "Missing");  // BWL/T
  // The estimate window shows the rows only: no verdict on the notes.
  EXPECT_EQ(window.NotesCaption(), "Watch for notes here...");
  SetEstimateWindowServices({});
}

}  // namespace
}  // namespace varnel
