#include <gtest/gtest.h>

#include "platform/ProcessLauncher.h"
#include "platform/ProgramHelp.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/WindowGeometry.h"

namespace varnel {
namespace {

TEST(ProcessLauncher, RunsProgramsWithoutAShell) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(RunProgram({"true"}), LaunchOutcome::Succeeded);
  EXPECT_EQ(RunProgram({"false"}), LaunchOutcome::Failed);
  EXPECT_EQ(RunProgram({"varnel-no-such-program-anywhere"}), LaunchOutcome::NotStarted);
  EXPECT_EQ(RunProgram({}), LaunchOutcome::NotStarted);

  // Shell characters arrive as the text they are: a file of exactly that name.
  const std::string name = env.Root() + "a;b $(echo x) `y` & 'c'";
  EXPECT_EQ(RunProgram({"touch", name}), LaunchOutcome::Succeeded);
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_FALSE(std::filesystem::exists(env.Root() + "a"));
}

TEST(ProgramHelp, MissingHelpFileSwitchesHelpOffWithTheMessage) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  EXPECT_FALSE(InitializeProgramHelp());
  EXPECT_EQ(ProgramHelpFile(), "");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "VarnelDesk Help File Warning");
  EXPECT_EQ(services.messages.messages[0].text, "VarnelDesk Help file not found.");
  EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::Ok);
  ShowHelpTopic(1345);  // does nothing
  // Once per installation: a second start on the same settings says nothing.
  EXPECT_FALSE(InitializeProgramHelp());
  EXPECT_EQ(services.messages.messages.size(), 1u);

  test::WriteFileText(env.programFolder + "VarnelDesk.chm", "help");
  EXPECT_TRUE(InitializeProgramHelp());
  EXPECT_EQ(ProgramHelpFile(), env.programFolder + "VarnelDesk.chm");
  EXPECT_EQ(services.messages.messages.size(), 1u);
}

TEST(WindowGeometry, TwipsToPixelsRoundHalvesToEven) {
  const std::tuple<int32_t, double, int32_t> cases[] = {
      {15360, 15, 1024}, {10260, 15, 684}, {-1, 15, 0}, {0, 15, 0},
      {5, 2, 2},         {7, 2, 4},        {15360, 12, 1280},
  };
  for (const auto& [twips, perPixel, pixels] : cases) {
    EXPECT_EQ(TwipsToPixels(twips, perPixel), pixels) << twips << " / " << perPixel;
  }
  EXPECT_EQ(PixelsToTwips(1024, 15), 15360);
}

TEST(WindowGeometry, CentresInsideTheAreaOrKeepsToItsStart) {
  const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
      {0, 1920, 1024, 448},  // centred
      {40, 1000, 601, 239},  // the half pixel is dropped
      {40, 1000, 999, 40},   // offset below 1: the area's start
      {40, 800, 1024, 40},   // larger than the area: never off its start
      {-1920, 1920, 1000, -1460},
  };
  for (const auto& [start, length, window, expected] : cases) {
    EXPECT_EQ(CentredStart(start, length, window), expected) << start << " " << length << " " << window;
  }
}

}  // namespace
}  // namespace varnel
