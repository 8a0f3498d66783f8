// The need-calculate display and the marking of stale results.
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "ui/entry/NeedCalculate.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

struct DisplayCase {
  int32_t mode;
  bool resistance, propulsion;
  int32_t technique;
  const char* image;
  int button;  // -1 left alone
  int menu;    // -1 left alone
};

TEST(NeedCalculateTest, DisplayRuleOverModeFlagsAndTechnique) {
  const DisplayCase cases[] = {
      {0, true, false, 0, "NeedCalculate", 0, 0},
      {0, false, true, 0, "Calculate", 1, 1},   // resistance mode ignores the propulsion flag
      {0, false, false, 1, "Calculate", 1, 1},
      {0, false, false, 2, "Calculate", -1, -1},
      {0, false, false, 3, "Calculate", -1, -1},
      {1, false, true, 0, "NeedCalculate", 0, -1},
      {1, true, false, 0, "NeedCalculate", 0, -1},
      {1, false, false, 0, "Calculate", 1, -1},
      {1, false, false, 2, "Calculate", -1, -1},
  };
  for (const DisplayCase& c : cases) {
    EntryFixture f;
    f.life.SetCurrentMode(c.mode);
    f.objects().resistance->LetHullDragTechnique(c.technique);
    f.life.SetProjectChanged(false);
    SetNeedCalculate(f.life, f.shell, c.resistance, c.propulsion);
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " flags " << c.resistance << c.propulsion
                                      << " technique " << c.technique);
    EXPECT_EQ(f.shell.image, c.image);
    EXPECT_EQ(f.shell.sensitivityButton, c.button);
    EXPECT_EQ(f.shell.sensitivityMenu, c.menu);
    EXPECT_TRUE(f.life.ProjectChanged());
  }
}

TEST(NeedCalculateTest, EditsNeverClearAStaleFlag) {
  EntryFixture f;
  SetNeedCalculate(f.life, f.shell, false, false);  // just calculated
  MarkResultsStale(f.life, f.shell, true, false);   // hull edit
  MarkResultsStale(f.life, f.shell, false, true);   // propulsor edit
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_TRUE(f.life.NeedCalcPropulsion());
  for (int32_t mode : {0, 1}) {
    f.life.SetCurrentMode(mode);
    RefreshCalculateButtons(f.life, f.shell);
    EXPECT_EQ(f.shell.image, "NeedCalculate") << "mode " << mode;
  }
}

}  // namespace
}  // namespace varnel
