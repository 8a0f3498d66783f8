// The results table's buttons of both mode windows on the real screen:
// Next and Previous page the table by its column groups and give it the
// focus; the size button is small, enlarges the table while there are
// results and gives it the focus too.
#include <QAction>
#include <QPushButton>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"

namespace varnel::test {
namespace {

testing::AssertionResult ClickButton(QPushButton* button) {
  if (button == nullptr) return testing::AssertionFailure() << "no such button";
  return Click(*button, button->rect().center());
}

class ModeWindowButtons : public ModeWindowDisplayTest, public testing::WithParamInterface<int32_t> {
 protected:
  // The mode window's button by its name; nullptr when it has none.
  static QPushButton* Button(IModeWindow& mode, const char* name) {
    return mode.Widget().findChild<QPushButton*>(QString::fromLatin1(name));
  }
};

TEST_P(ModeWindowButtons, NextPreviousAndSize) {
  const int32_t modeIndex = GetParam();
  ASSERT_TRUE(Open());
  window->mnuAnalysisCalculate->trigger();  // resistance results
  if (modeIndex == 1) {
    window->mnuViewPropulsion->trigger();
    window->mnuAnalysisCalculate->trigger();
  }
  IModeWindow& mode = modeIndex == 1 ? Propulsion() : Resistance();
  GridView* const found = ModeGrid(mode, "dtbViewEdit");
  ASSERT_NE(found, nullptr);
  GridView& results = *found;
  DataGrid& table = results.Grid();
  ASSERT_GT(table.RowCount(), 0);
  table.CurCell().LetColumn(0);
  const std::string firstGroup = table.Column(0).Group();

  ASSERT_TRUE(ClickButton(Button(mode, "cmdViewEditNext")));
  const int32_t next = table.CurCell().Column();
  EXPECT_GT(next, 0);
  EXPECT_NE(table.Column(next).Group(), firstGroup);
  EXPECT_FALSE(table.Column(next).Hidden());
  EXPECT_TRUE(WaitUntil([&] { return results.hasFocus(); }));
  SaveScreenshot(*window, QStringLiteral("ResultsNext-%1.png").arg(modeIndex == 1 ? "Propulsion" : "Resistance"));

  ASSERT_TRUE(ClickButton(Button(mode, "cmdViewEditNext")));
  const int32_t second = table.CurCell().Column();
  EXPECT_GT(second, next);
  EXPECT_NE(table.Column(second).Group(), table.Column(next).Group());
  ASSERT_TRUE(ClickButton(Button(mode, "cmdViewEditPrevious")));
  EXPECT_EQ(table.Column(table.CurCell().Column()).Group(), table.Column(next).Group());
  ASSERT_TRUE(ClickButton(Button(mode, "cmdViewEditPrevious")));
  EXPECT_EQ(table.Column(table.CurCell().Column()).Group(), firstGroup);
  EXPECT_TRUE(results.hasFocus());

  // The size button: narrow, at the table's top right corner.
  QPushButton* const sizeButton = Button(mode, "cmdViewEditSize");
  ASSERT_NE(sizeButton, nullptr);
  QPushButton& size = *sizeButton;
  EXPECT_LE(size.width(), 30);
  const QString before = size.text();
  const int height = results.height();
  GridView* const params = ModeGrid(mode, "dtbParams");
  ASSERT_NE(params, nullptr);
  params->setFocus();
  ASSERT_TRUE(ClickButton(&size));
  EXPECT_NE(size.text(), before);
  EXPECT_NE(results.height(), height);
  if (size.text() == QStringLiteral("-")) {
    EXPECT_TRUE(WaitUntil([&] { return results.hasFocus(); }));
  }
  ASSERT_TRUE(ClickButton(&size));
  EXPECT_EQ(size.text(), before);
  EXPECT_EQ(results.height(), height);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ModeWindowButtons, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return std::string(info.param == 1 ? "Propulsion" : "Resistance");
                         });

}  // namespace
}  // namespace varnel::test
