// The program's report page layout in the settings store.
#include <gtest/gtest.h>

#include "core/VbFormat.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVEmailClient.h"
#include "platform/modMVSystemUtilities.h"
#include "reports/modMVPellora.h"
#include "reports/modReports.h"

namespace varnel::test {
namespace {

class ReportPageSetupTest : public ::testing::Test {
 protected:
  void Store(const char* name, const char* text) {
    SaveRegistryString(ProgramSettingsKey("Report"), name, text);
  }
  std::string Stored(const char* name) {
    std::string text;
    GetRegistryString(ProgramSettingsKey("Report"), name, text);
    return text;
  }
  PLPageLayoutGroup Read(int32_t messaging = 0, bool resolve = false) {
    PLPageLayoutGroup layout;
    GetPageSetupSettings(layout, 1, messaging, resolve);
    return layout;
  }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
};

TEST_F(ReportPageSetupTest, AnEmptyStoreGivesInchPortraitLetterAndMarginsOf06) {
  const PLPageLayoutGroup layout = Read(2, true);
  EXPECT_EQ(layout.UnitsIndex, idPLUnitsInch);
  EXPECT_EQ(layout.PaperOrientationIndex, idPLOrientationPortrait);
  EXPECT_EQ(layout.PaperSizeIndex, idPLPapersizeLetter);
  for (double margin : {layout.MarginTop, layout.MarginLeft, layout.MarginRight, layout.MarginBottom})
    EXPECT_EQ(margin, 0.6);
  // The e-mail fields are the caller's.
  EXPECT_EQ(layout.MessagingIndex, 2);
  EXPECT_EQ(layout.ResolveName, kTrue);
}

TEST_F(ReportPageSetupTest, IndicesUnitsAndTheMarginLimits) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;
    int16_t units, orientation, size;
    double top, left, right, bottom;
  } cases[] = {
      {"millimetres by default margin", {{"UnitsIndex", "6"}}, 6, 1, 1, 15, 15, 15, 15},
      {"not a number reads as inch", {{"UnitsIndex", "abc"}}, 5, 1, 1, 0.6, 0.6, 0.6, 0.6},
      {"unit 3 is inch, limited as inches",
       {{"UnitsIndex", "3"}, {"MarginTop", "5"}}, 5, 1, 1, 4, 0.6, 0.6, 0.6},
      // Each margin at most what the page setup takes (on Letter 4 in top
      // and bottom, 3 in at the sides; landscape the other way round), the
      // side margins then cut alike to leave 100 mm between them.
      {"Letter portrait, margins 5",
       {{"MarginTop", "5"}, {"MarginLeft", "5"}, {"MarginRight", "5"}, {"MarginBottom", "5"}},
       5, 1, 1, 4, (8.5 - 100 / 25.4) / 2, (8.5 - 100 / 25.4) / 2, 4},
      {"Letter landscape, margins 5",
       {{"PaperOrientationIndex", "2"}, {"MarginTop", "5"}, {"MarginLeft", "5"},
        {"MarginRight", "5"}, {"MarginBottom", "5"}},
       5, 2, 1, 3, (11 - 100 / 25.4) / 2, (11 - 100 / 25.4) / 2, 3},
      {"Letter portrait, left 3 and right 2 cut alike",
       {{"MarginLeft", "3"}, {"MarginRight", "2"}}, 5, 1, 1, 0.6,
       3 * (8.5 - 100 / 25.4) / 5, 2 * (8.5 - 100 / 25.4) / 5, 0.6},
      // Margins the page setup takes stay as they are.
      {"A4 in centimetres, left 6 and right 1",
       {{"UnitsIndex", "7"}, {"PaperSizeIndex", "9"}, {"MarginLeft", "6"}, {"MarginRight", "1"}},
       7, 1, 9, 1.5, 6, 1, 1.5},
      {"A4 landscape in centimetres, left 12",
       {{"UnitsIndex", "7"}, {"PaperSizeIndex", "9"}, {"PaperOrientationIndex", "2"}, {"MarginLeft", "14"}},
       7, 2, 9, 1.5, 12, 1.5, 1.5},
      {"A4 in millimetres, top 110 and bottom 150",
       {{"UnitsIndex", "6"}, {"PaperSizeIndex", "9"}, {"MarginTop", "110"}, {"MarginBottom", "150"}},
       6, 1, 9, 110, 15, 15, 120},
      {"size 4 and orientation 0 fall back",
       {{"PaperSizeIndex", "4"}, {"PaperOrientationIndex", "0"}}, 5, 1, 1, 0.6, 0.6, 0.6, 0.6},
      {"a margin without a number is 0", {{"MarginLeft", "wide"}}, 5, 1, 1, 0.6, 0, 0.6, 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedPlatformEnvironment fresh;
    for (const auto& [name, text] : c.stored) Store(name, text);
    const PLPageLayoutGroup layout = Read();
    EXPECT_EQ(layout.UnitsIndex, c.units);
    EXPECT_EQ(layout.PaperOrientationIndex, c.orientation);
    EXPECT_EQ(layout.PaperSizeIndex, c.size);
    EXPECT_NEAR(layout.MarginTop, c.top, 1e-12);
    EXPECT_NEAR(layout.MarginLeft, c.left, 1e-12);
    EXPECT_NEAR(layout.MarginRight, c.right, 1e-12);
    EXPECT_NEAR(layout.MarginBottom, c.bottom, 1e-12);
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ReportPageSetupTest, MarginsAreWrittenWithAPointUnderACommaLocale) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  PLPageLayoutGroup layout;
  layout.UnitsIndex = idPLUnitsMillimeter;
  layout.PaperOrientationIndex = idPLOrientationLandscape;
  layout.PaperSizeIndex = idPLPapersizeA4;
  layout.MarginTop = 0.6;
  layout.MarginLeft = 15;
  layout.MarginRight = 864;
  layout.MarginBottom = 0.123456789012345;
  SavePageSetupSettings(layout);
  SetCurrentLocale(NumberLocale{});
  EXPECT_EQ(Stored("MarginTop"), "0.6");
  EXPECT_EQ(Stored("MarginLeft"), "15.0");
  EXPECT_EQ(Stored("MarginRight"), "864.0");
  EXPECT_EQ(Stored("UnitsIndex"), "6");
  EXPECT_EQ(Stored("PaperOrientationIndex"), "2");
  EXPECT_EQ(Stored("PaperSizeIndex"), "9");

  // Read back: the same record, the over-large right margin cut to the page
  // setup's 12 cm.
  const PLPageLayoutGroup back = Read();
  EXPECT_EQ(back.UnitsIndex, layout.UnitsIndex);
  EXPECT_EQ(back.PaperSizeIndex, layout.PaperSizeIndex);
  EXPECT_EQ(back.PaperOrientationIndex, layout.PaperOrientationIndex);
  EXPECT_NEAR(back.MarginBottom, layout.MarginBottom, 1e-15);
  EXPECT_NEAR(back.MarginRight, 120, 1e-12);
}

TEST_F(ReportPageSetupTest, OnlyTheChangedValuesAreWrittenAgainstWhatWasRead) {
  const PLPageLayoutGroup asRead = Read();
  Store("MarginLeft", "0.9");  // another program meanwhile
  PLPageLayoutGroup changed = asRead;
  changed.MarginTop = 1;
  SavePageSetupSettings(changed, &asRead);
  EXPECT_EQ(Stored("MarginTop"), "1.0");
  EXPECT_EQ(Stored("MarginLeft"), "0.9");
}

TEST_F(ReportPageSetupTest, TheReportSettingsFillTheLayoutEveryReportStartsFrom) {
  const PLPageLayoutGroup before = ReportPageLayout();
  Store("PaperSizeIndex", "9");
  Store("MarginTop", "1.25");
  SaveRegistryString(ProgramSettingsKey("Email"), "EmailMessaging", "MAPIDirect");
  SaveRegistryString(ProgramSettingsKey("Email"), "EmailResolveName", "Yes");
  SetQueryReportSettings();
  LoadReportPageLayout();
  const PLPageLayoutGroup& layout = ReportPageLayout();
  EXPECT_EQ(layout.PaperSizeIndex, idPLPapersizeA4);
  EXPECT_EQ(layout.MarginTop, 1.25);
  EXPECT_EQ(layout.MessagingIndex, CurrentReportSettings().messagingIndex);
  EXPECT_EQ(layout.ResolveName, kTrue);
  ReportPageLayout() = before;
  SetCurrentEmailSettings({});
}

}  // namespace
}  // namespace varnel::test
