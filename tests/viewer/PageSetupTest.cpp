// Page setup launch, printer margins and the arctangent.
#include <gtest/gtest.h>

#include <QPrinter>
#include <cmath>

#include "ViewerTestSupport.h"
#include "viewer/modMisc.h"

namespace varnel::test {
namespace {

// The dialog as a user who changes only what the test says.
class FakePageSetupDialog final : public IPageSetupDialog {
 public:
  void SetPageSetupForDialog(const PLPageLayoutGroup& layout) override { shown = layout; }
  void Show() override { ++showings; }
  PLPageLayoutGroup GetPageSetupFromDialog() override {
    PLPageLayoutGroup answer = shown;
    if (newOrientation) answer.PaperOrientationIndex = newOrientation;
    return answer;
  }
  PLPageLayoutGroup shown;
  int16_t newOrientation = 0;
  int showings = 0;
};

class PageSetupTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    SetPageSetupDialog(&dialog);
    ViewerState().EmailMessagingIndex = 2;
    ViewerState().EmailResolveName = kTrue;
  }
  void TearDown() override {
    SetPageSetupDialog(nullptr);
    ViewerTest::TearDown();
  }
  int16_t Launch(int16_t orientation, int16_t paper, int16_t units, double margin) {
    o = orientation;
    p = paper;
    u = units;
    top = left = right = bottom = margin;
    return LaunchPageSetup(doc, layout, o, p, u, top, left, right, bottom, kTrue);
  }
  FakePageSetupDialog dialog;
  PLPageLayoutGroup layout;
  int16_t o = 0, p = 0, u = 0;
  double top = 0, left = 0, right = 0, bottom = 0;
};

TEST_F(PageSetupTest, InvalidCodesAreReplacedWithThreeMessages) {
  Launch(0, 2, 3, 1);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Invalid paper orientation index! Using Portrait as default.",
                                      "Invalid paper size index! Using Letter as default.",
                                      "Invalid units index! Using Inches as default."}));
  EXPECT_EQ(o, 1);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(u, 5);
  EXPECT_EQ(ViewerState().PageSetupDialogFlag, kTrue);
}

TEST_F(PageSetupTest, MarginsTravelInTheDialogsUnitAndBack) {
  struct Case {
    int16_t paper, units;
    double margin;
    int16_t dialogUnits;
    double inDialog;
  };
  for (const Case& c : {Case{9, 6, 25, 7, 2.5}, Case{9, 4, 0.1, 7, 3.048}, Case{1, 1, 1440, 5, 1},
                        Case{5, 8, 0.0254, 5, 1}, Case{9, 7, 2, 7, 2}, Case{1, 5, 0.75, 5, 0.75}}) {
    const int16_t result = Launch(1, c.paper, c.units, c.margin);
    EXPECT_EQ(dialog.shown.UnitsIndex, c.dialogUnits) << c.units;
    EXPECT_NEAR(dialog.shown.MarginTop, c.inDialog, 1e-12) << c.units;
    EXPECT_EQ(result, 0) << c.units;
    EXPECT_EQ(u, c.units);
    EXPECT_EQ(layout.UnitsIndex, c.units);
    EXPECT_NEAR(top, c.margin, 1e-12) << c.units;
    EXPECT_NEAR(layout.MarginBottom, c.margin, 1e-12) << c.units;
    EXPECT_EQ(layout.MessagingIndex, 2);
    EXPECT_EQ(layout.ResolveName, kTrue);
  }
  // Top, left, right and bottom keep their own values through the dialog.
  o = 1, p = 9, u = 6;
  top = 25, left = 20, right = 20, bottom = 25;
  LaunchPageSetup(doc, layout, o, p, u, top, left, right, bottom, kFalse);
  EXPECT_EQ(dialog.shown.MarginLeft, 2);
  EXPECT_EQ(dialog.shown.MarginBottom, 2.5);
  EXPECT_EQ(left, 20);
  EXPECT_EQ(bottom, 25);
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST_F(PageSetupTest, AChangeInTheDialogIsReported) {
  dialog.newOrientation = 2;
  EXPECT_EQ(Launch(1, 1, 5, 1), 1);
  EXPECT_EQ(o, 2);
}

TEST_F(PageSetupTest, PrinterMarginsOfAFileAreZero) {
  double t = -1, l = -1, r = -1, b = -1;
  SetPrinterMargins(t, l, r, b);
  if (CurrentPrinter().outputFormat() == QPrinter::PdfFormat) {
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 0);
  }
  double mt = 7, ml = 7, mr = 7, mb = 7;
  GetMinimumPrinterMargins(idPLUnitsCentimeter, mt, ml, mr, mb);
  if (NoPrinterInstalled()) {
    EXPECT_EQ(mt, 7);  // no printer: left as they were
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(PageSetupTest, ArcTangentOverTheFullCircle) {
  const double pi = 4 * std::atan(1.0);
  struct Case {
    double y, x, angle;
  };
  for (const Case& c :
       {Case{1, 0, pi / 2}, Case{0, -1, pi}, Case{-1, -1, -3 * pi / 4}, Case{0, 0, 0},
        Case{-1, 0, -pi / 2}, Case{1, 1, pi / 4}, Case{0, 2, 0}, Case{1, -1, 3 * pi / 4}}) {
    EXPECT_DOUBLE_EQ(ArcTan2(c.y, c.x), c.angle) << c.y << "/" << c.x;
  }
  EXPECT_EQ(ArcTan2(1e300, 1e-300), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(
      services.errors.errors[0].location.rfind("calculating arctangent of ratio Y/X 1E+300/", 0),
      0u);
}

}  // namespace
}  // namespace varnel::test
