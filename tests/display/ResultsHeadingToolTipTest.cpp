// The results tables' headings on the real screen: the pointer resting on a
// heading shows that column's description as a tool tip, in either mode
// window and at either size of the table, and the tip follows the pointer
// to the next heading.
#include <QHeaderView>
#include <QPushButton>
#include <QToolTip>

#include <ostream>
#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/ProjectObjects.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel::test {
namespace {

struct HeadingCase {
  const char* name;
  int16_t mode;          // 0 resistance, 1 propulsion
  const char* sizeCaption;  // the size button's caption: "+" normal, "-" enlarged
};

void PrintTo(const HeadingCase& c, std::ostream* out) { *out << c.name; }

class ResultsHeadingToolTip : public ModeWindowDisplayTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(ResultsHeadingToolTip, ShowsTheColumnsDescription) {
  const HeadingCase& c = GetParam();
  ASSERT_TRUE(Open());
  window->mnuAnalysisCalculate->trigger();  // resistance results
  if (c.mode == 1) {
    window->mnuViewPropulsion->trigger();
    window->mnuAnalysisCalculate->trigger();
  }
  IModeWindow& mode = c.mode == 1 ? Propulsion() : Resistance();
  GridView* const found = ModeGrid(mode, "dtbViewEdit");
  ASSERT_NE(found, nullptr);
  GridView& results = *found;
  ASSERT_GT(results.Grid().RowCount(), 0);
  auto* size = mode.Widget().findChild<QPushButton*>(QStringLiteral("cmdViewEditSize"));
  ASSERT_NE(size, nullptr);
  if (size->text() != QLatin1String(c.sizeCaption)) {
    ASSERT_TRUE(Click(*size, size->rect().center()));
  }
  ASSERT_EQ(size->text(), QLatin1String(c.sizeCaption));

  // The speed and Froude number columns head both tables.
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  const std::vector<std::pair<int, std::string>> headings = {{0, speeds.SpeedSymbolDescription()},
                                                             {1, speeds.CoefFroudeLengthSymbolDescription()}};
  QHeaderView& header = *results.horizontalHeader();
  for (const auto& [column, description] : headings) {
    SCOPED_TRACE("column " + std::to_string(column));
    ASSERT_FALSE(description.empty());
    ASSERT_FALSE(results.isColumnHidden(column));
    const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
    ASSERT_TRUE(MovePointer(*header.viewport(), middle));
    const std::string& expected = description;  // a binding the lambda may capture
    EXPECT_TRUE(WaitUntil([&] { return QToolTip::isVisible() && QToolTip::text().toStdString() == expected; }))
        << "tip shown: " << (QToolTip::isVisible() ? QToolTip::text().toStdString() : "none");
  }
  SaveScreenShot(*window, QStringLiteral("ResultsHeadingToolTip-%1.png").arg(QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(BothModeWindows, ResultsHeadingToolTip,
                         testing::Values(HeadingCase{"ResistanceNormal", 0, "+"},
                                         HeadingCase{"ResistanceEnlarged", 0, "-"},
                                         HeadingCase{"PropulsionNormal", 1, "+"},
                                         HeadingCase{"PropulsionEnlarged", 1, "-"}),
                         [](const testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel::test
