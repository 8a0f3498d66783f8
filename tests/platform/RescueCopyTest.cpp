#include <gtest/gtest.h>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modAppErrorHandler.h"

namespace varnel {
namespace {

struct WriterFixture {
  explicit WriterFixture(RescueCopyStatus status) {
    SetRescueCopyWriter([this, status](const std::string& path) {
      paths.push_back(path);
      if (status != RescueCopyStatus::NotWritten) test::WriteFileText(path, "{}");
      return status;
    });
  }
  ~WriterFixture() { SetRescueCopyWriter(nullptr); }
  std::vector<std::string> paths;
};

TEST(RescueCopy, IsNamedAfterTheProgramAndTheTime) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(RescueCopyPath(DateTime{2026, 3, 7, 9, 5, 59}),
            env.programFolder + "VarnelDeskError-20260307-0905.mvvl");
  env.SetProgramFolder(env.UnwritableFolder());
  EXPECT_EQ(RescueCopyPath(DateTime{2026, 3, 7, 9, 5, 59}),
            env.home + "state/Marivolta/Varnel/VarnelDeskError-20260307-0905.mvvl");
}

TEST(RescueCopy, WriterStatusDecidesTheMessage) {
  struct Case {
    RescueCopyStatus status;
    const char* text;  // nullptr: no message
  };
  const Case cases[] = {
      {RescueCopyStatus::Written, nullptr},
      {RescueCopyStatus::WrittenWithErrors,
       "A data error has occurred in the file. The entire file was processed and saved to the "
       "folder %, but some data may not have been written."},
      {RescueCopyStatus::NotWritten,
       "The project data could not be saved to the folder % for the error report."},
  };
  for (const Case& c : cases) {
    test::ScopedPlatformEnvironment env;
    test::ScopedTestServices services;
    env.SetProgramFolder(env.UnwritableFolder());
    WriterFixture writer(c.status);
    const std::string folder = env.home + "state/Marivolta/Varnel/";
    const std::string path = SaveProjectForErrorReport();
    EXPECT_EQ(path, folder + "VarnelDeskError-20261214-0930.mvvl");
    EXPECT_EQ(writer.paths, std::vector<std::string>{path});
    if (c.text == nullptr) {
      EXPECT_TRUE(services.messages.messages.empty());
      continue;
    }
    std::string expected = c.text;
    expected.replace(expected.find('%'), 1, folder);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_EQ(services.messages.messages[0].text, expected);
    EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::Ok);
  }
}

TEST(RescueCopy, WithoutAProjectWriterThereIsNone) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  EXPECT_EQ(SaveProjectForErrorReport(), "");
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST(OrderlyExit, RunsTheInstalledHookOnly) {
  int exits = 0;
  ExitApplication();  // nothing installed: returns
  SetExitApplicationHook([&] { ++exits; });
  ExitApplication();
  SetExitApplicationHook(nullptr);
  ExitApplication();
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace varnel
