// Typing on the real screen under de_DE: a "." typed into a number cell
// groups where it stands as German groups ("87.654" is 87654, "1.234.567,5"
// is 1234567.5) and is the decimal point wherever German never groups
// ("7000.5" is 7000.5, never 70005).
#include <QAction>

#include "core/VbFormat.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "support/qt/ScopedUserLocale.h"

namespace varnel::test {
namespace {

constexpr int kDisplacementRow = 7;

class TypedNumberUnderCommaLocale : public ModeWindowDisplayTest {
 protected:
  ScopedUserLocale german{"de_DE"};
};

TEST_F(TypedNumberUnderCommaLocale, APointGroupsOnlyWhereTheLocaleGroups) {
  ASSERT_EQ(CurrentLocale().decimalSeparator, ",");
  ASSERT_EQ(CurrentLocale().groupSeparator, ".");
  ASSERT_TRUE(Open());
  window->mnuEditHull->trigger();
  GridView* hull = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(hull, nullptr);
  const clsMVHull& stored = *life.Objects().hull;
  ASSERT_EQ(stored.Units()->GetUnitWeightLabel(), "t");
  const struct {
    const char* typed;
    double displacement;
  } cases[] = {
      {"7000.5", 7000.5},
      {"87.654", 87654},
      {"1.234.567,5", 1234567.5},
      {"7000,25", 7000.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(ClickCell(*hull, kDisplacementRow, 1));
    ASSERT_EQ(hull->Grid().CurCell().Row(), kDisplacementRow);
    ASSERT_TRUE(TypeText(QString::fromUtf8(c.typed), Qt::Key_Return));
    EXPECT_DOUBLE_EQ(stored.Displacement(), c.displacement);
  }
  SaveWidgetShot(*window, QStringLiteral("TypedNumberUnderCommaLocale.png"));
}

}  // namespace
}  // namespace varnel::test
