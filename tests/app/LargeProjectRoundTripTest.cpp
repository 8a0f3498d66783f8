// A project of many speeds goes through the program's life cycle (calculate,
// save, open, save again) and comes back whole: every result list as it was
// saved, and a second save of the same size.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProjectCommands.h"
#include "core/modMVAllData.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "prediction/PropulsionTestProject.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";

// The "SpeedPerformance" block the open project would write, as text.
std::string WrittenSpeedBlock(ProjectLifeCycle& life) {
  clsMVFileJSON file;
  EXPECT_EQ(life.Objects().speedPerformance->WriteFileBlock(file, nullptr, 0), 1);
  return file.SerializeValue(file.ParsedTable()->Item("SpeedPerformance"));
}

TEST(LargeProject, EightThousandSpeedsComeBackWhole) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  SetGlobalConstants();
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(kFixture));

  test::UseShipSizedPropeller(life.Objects());
  life.Objects().propeller->LetBladeCount(4);  // the file has no propeller
  test::InstallEngine(life.Objects());
  constexpr int16_t kSpeeds = 8000;
  clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  const double low = speeds.Speed(0);
  const double high = speeds.Speed(static_cast<int16_t>(speeds.count() - 1));
  speeds.LetCount(kSpeeds);
  for (int16_t i = 0; i < kSpeeds; ++i) speeds.LetSpeed(low + (high - low) * i / (kSpeeds - 1), i, -1);
  for (const int32_t mode : {0, 1}) {
    life.SetCurrentMode(mode);
    ASSERT_EQ(RunCalculate(life, {}).outcome, CalculateOutcome::Calculated) << mode;
  }
  const std::string calculated = WrittenSpeedBlock(life);

  const std::string first = (dir.path() / "Large.mvvl").string();
  const std::string second = (dir.path() / "Again.mvvl").string();
  ASSERT_TRUE(life.SaveProjectAs(first, "14-Dec-26 09:30").Saved());
  services.messages.messages.clear();
  services.messages.warnings.clear();

  ASSERT_TRUE(life.OpenProject(first));
  // Opened whole: no question about missing items, nothing read as zeros.
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  ASSERT_EQ(life.Objects().speedPerformance->count(), kSpeeds);
  EXPECT_EQ(WrittenSpeedBlock(life), calculated);

  ASSERT_TRUE(life.SaveProjectAs(second, "14-Dec-26 09:31").Saved());
  const auto firstSize = static_cast<double>(fs::file_size(first));
  const auto secondSize = static_cast<double>(fs::file_size(second));
  EXPECT_GT(firstSize, 3e6);
  EXPECT_NEAR(secondSize, firstSize, firstSize / 100);
  ASSERT_TRUE(life.OpenProject(second));
  EXPECT_EQ(WrittenSpeedBlock(life), calculated);
}

}  // namespace
}  // namespace varnel
