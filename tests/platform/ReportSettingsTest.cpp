#include "platform/ReportSettings.h"

#include <gtest/gtest.h>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVEmailClient.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

TEST(ReportSettings, TheQueryReadsEveryReportValue) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  SetQueryReportSettings();
  EXPECT_EQ(CurrentReportSettings().preparedBy, "Enter name here...");
  EXPECT_TRUE(CurrentReportSettings().showSymbolsValuesPage);
  EXPECT_EQ(CurrentReportSettings().pageSetup.paperOrientationIndex, 1);

  const std::string report = ProgramSettingsKey("Report");
  SaveRegistryString(report, "PreparedBy", "A. Naval");
  SaveRegistryString(report, "PaperSizeIndex", "9");
  SaveRegistryString(report, "MarginTop", "1.25");
  SaveRegistryString(ProgramSettingsKey("Email"), "EmailMessaging", "MAPIDirect");
  SaveRegistryString(ProgramSettingsKey("Email"), "EmailResolveName", "Yes");
  for (const auto& [stored, shown] : {std::pair{"Omit", false}, {"Show", true}, {"omit", true}}) {
    SCOPED_TRACE(stored);
    SaveRegistryString(report, "ShowSymbolsValuesPage", stored);
    SetQueryReportSettings();
    EXPECT_EQ(CurrentReportSettings().showSymbolsValuesPage, shown);
  }
  const ReportSettings& settings = CurrentReportSettings();
  EXPECT_EQ(settings.preparedBy, "A. Naval");
  EXPECT_EQ(settings.pageSetup.paperSizeIndex, 9);
  EXPECT_EQ(settings.pageSetup.marginTop, 1.25);
  EXPECT_EQ(settings.messagingIndex, kEmailMethodMapiDirect);
  EXPECT_TRUE(settings.resolveName);
  EXPECT_EQ(CurrentEmailSettings().messaging, kEmailMethodMapiDirect);
  SetCurrentEmailSettings({});
}

}  // namespace
}  // namespace varnel
