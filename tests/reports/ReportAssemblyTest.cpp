// Which pages every report has and which groups fill them, on the
// recording control.
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "platform/ReportSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVSystemUtilities.h"
#include "reports/ReportAssembly.h"

namespace varnel::test {
namespace {

bool HasTextStarting(const RecordedPage& page, const std::string& start) {
  for (const RecordedText& t : page.texts)
    if (t.text.rfind(start, 0) == 0) return true;
  return false;
}

class ReportAssemblyTest : public ReportTest {
 protected:
  void SetSpeeds(int16_t count) {
    clsMVSpeedPerformance& r = *objects.speedPerformance;
    r.LetCount(count);
    for (int16_t i = 0; i < count; ++i) r.LetSpeed(10.0 + i, i);
    r.LetDesignSpeedIndex(count > 1 ? 1 : -1);
  }
  // "Omit" or any other stored text for the symbols page.
  void StoreSymbolsPage(const char* text) {
    SaveRegistryString(ProgramSettingsKey("Report"), "ShowSymbolsValuesPage", text);
    SetQueryReportSettings();
  }
  RecordingReportControl& Build(int32_t mode, int32_t type) {
    built = std::make_unique<RecordingReportControl>();
    BuildReportForMode(mode, type, *built, objects);
    return *built;
  }
  static void ExpectFramed(const RecordedPage& page) {
    EXPECT_EQ(page.rowHeights.size() > 5 ? page.rowHeights[4] : -1, 100);
    EXPECT_TRUE(HasTextStarting(page, "Report ID"));
  }

  ScopedPlatformEnvironment env;
  std::unique_ptr<RecordingReportControl> built;
};

TEST_F(ReportAssemblyTest, PagesOfEveryReport) {
  SetSpeeds(3);
  StoreSymbolsPage("Show");
  const struct {
    int32_t mode, type;
    size_t pages;
    const char* firstGroup;
  } cases[] = {
      {0, 0, 1, "Analysis parameters"}, {0, 1, 4, "Analysis parameters"},
      {1, 0, 1, "Analysis parameters"}, {1, 1, 3, "Analysis parameters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.type));
    const RecordingReportControl& control = Build(c.mode, c.type);
    EXPECT_TRUE(control.documentCreated);
    ASSERT_EQ(control.pages.size(), c.pages);
    for (const RecordedPage& page : control.pages) ExpectFramed(page);
    EXPECT_EQ(control.Page(0).TextAt(5, 0)->text, c.firstGroup);
    EXPECT_EQ(control.previewUpdates, 0);  // the caller shows the preview
  }
  // The long resistance report: hull data, then appendages and environment, then symbols.
  const RecordingReportControl& resistance = Build(0, 1);
  EXPECT_EQ(resistance.Page(1).TextAt(5, 0)->text, "Hull data");
  EXPECT_NE(resistance.Page(2).FindText("Environment data"), nullptr);
  EXPECT_EQ(resistance.Page(3).TextAt(5, 0)->text, "Symbols and values");
  // The long propulsion report: no appendage or environment page; the propulsor data with its engine.
  const RecordingReportControl& propulsion = Build(1, 1);
  EXPECT_EQ(propulsion.Page(1).TextAt(5, 0)->text, "Hull data");
  EXPECT_EQ(propulsion.Page(1).FindText("Environment data"), nullptr);
  EXPECT_EQ(propulsion.Page(2).TextAt(5, 0)->text, "Symbols and values");
}

TEST_F(ReportAssemblyTest, TheSymbolsPageFollowsTheReportSetting) {
  SetSpeeds(3);
  for (const auto& [stored, pages] : {std::pair{"Omit", 3u}, {"Show", 4u}, {"", 4u}}) {
    SCOPED_TRACE(stored);
    StoreSymbolsPage(stored);
    EXPECT_EQ(Build(0, 1).pages.size(), pages);
    EXPECT_EQ(Build(1, 1).pages.size(), pages - 1);
  }
  StoreSymbolsPage("");
}

TEST_F(ReportAssemblyTest, ShortPropulsionReportOnOneOrTwoPages) {
  const struct {
    const char* name;
    int16_t speeds;
    int32_t calcType, technique;
    size_t pages;
    bool summary;
  } cases[] = {
      {"4 speeds", 4, 0, 0, 1, true},
      {"5, defined interaction", 5, 0, 3, 2, false},
      {"5, predicted interaction", 5, 0, 0, 1, true},
      {"6, waterjet", 6, 3, 3, 1, false},
      {"7, waterjet", 7, 3, 0, 2, true},
      {"no speeds", 0, 0, 3, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetSpeeds(c.speeds);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    objects.propulsion->LetPropulsionInteractionTechnique(c.technique);
    EXPECT_EQ(PropulsionShortReportTakesTwoPages(c.speeds, c.calcType, c.technique), c.pages == 2);
    const RecordingReportControl& control = Build(1, 0);
    ASSERT_EQ(control.pages.size(), c.pages);
    const RecordedPage& first = control.Page(0);
    EXPECT_EQ(HasTextStarting(first, "Prediction method check ["), c.summary);
    const RecordedPage& propulsor = control.pages.back();
    const RecordedText* title = propulsor.FindText("Prediction results [Propulsor]");
    ASSERT_NE(title, nullptr);
    if (c.pages == 1) {
      // An empty 100-twip row between the system and the propulsor results.
      EXPECT_EQ(first.rowHeights[static_cast<size_t>(title->row) - 1], 100);
      EXPECT_TRUE(first.TextsInRow(title->row - 1).empty());
    } else {
      EXPECT_EQ(title->row, 5);  // right below the header of its own page
    }
  }
}

TEST_F(ReportAssemblyTest, PlaningHullsGetThePlaningResults) {
  SetSpeeds(3);
  for (const auto& [type, planing] : {std::pair{2, true}, {1, false}, {0, false}}) {
    SCOPED_TRACE(type);
    objects.ittc78Expansion->LetHullHydrodynamicType(type);
    for (int32_t report : {0, 1}) {
      const RecordedPage& first = Build(0, report).Page(0);
      EXPECT_EQ(first.FindText("PLANING COEFS") != nullptr, planing);
      EXPECT_EQ(first.FindText("ITTC-78 COEFS") != nullptr, !planing);
    }
  }
}

TEST_F(ReportAssemblyTest, ATypeOutsideTheThreeStartsAnEmptyDocument) {
  SetSpeeds(3);
  for (int32_t type : {3, -1}) {
    const RecordingReportControl& control = Build(0, type);
    EXPECT_TRUE(control.documentCreated);
    EXPECT_EQ(control.fontGroups.size(), 16u);
    EXPECT_TRUE(control.pages.empty());
  }
  const RecordingReportControl& none = Build(2, 0);
  EXPECT_FALSE(none.documentCreated);
}

TEST_F(ReportAssemblyTest, SizingReportIsTheHeaderAndTheFooterOnly) {
  SetSpeeds(3);
  RecordingReportControl sizing;
  BuildPropellerSizingReport(sizing, objects);
  ASSERT_EQ(sizing.pages.size(), 1u);
  const RecordedPage& page = sizing.Page(0);
  EXPECT_EQ(page.rowHeights.size(), 7u);  // five header rows, the footer spacer and row
  EXPECT_TRUE(HasTextStarting(page, "Report ID"));
  EXPECT_NE(page.FindText("Propeller sizing analysis"), nullptr);
  EXPECT_EQ(sizing.previewUpdates, 0);
}

TEST_F(ReportAssemblyTest, AGraphReportNeedsTheGraphEnvironment) {
  SetSpeeds(3);
  SetReportGraphEnvironment({});
  RecordingReportControl control;
  try {
    BuildReportForMode(0, 2, control, objects);
    ADD_FAILURE() << "no error";
  } catch (const VbError& error) {
    EXPECT_EQ(error.Number(), 91);
  }
}

// Fails the `failAt`-th row it is asked for, once.
class FailingOnceControl final : public IReportControl {
 public:
  FailingOnceControl(RecordingReportControl& inner, int failAt) : inner_(inner), failAt_(failAt) {}
  void PL_ClearCurrentDocument() override { inner_.PL_ClearCurrentDocument(); }
  void PL_CreateNewDocument(const PLPageLayoutGroup& layout, const std::string& title,
                            const std::string& subject, const std::string& author,
                            const std::string& creator) override {
    inner_.PL_CreateNewDocument(layout, title, subject, author, creator);
  }
  PLFontGroup PL_CreateFontGroup(PLFonts font, PLFontSizes size, bool underline, bool bold,
                                 bool italic, int32_t color) override {
    return inner_.PL_CreateFontGroup(font, size, underline, bold, italic, color);
  }
  int32_t PL_CreatePage(int32_t columns) override { return inner_.PL_CreatePage(columns); }
  int32_t PL_AddRowToPage(int32_t page) override {
    if (++rows_ == failAt_) RaiseError(7, "row");
    return inner_.PL_AddRowToPage(page);
  }
  void PL_SetRowHeight(int32_t page, int32_t row, double height, PLUnits units) override {
    inner_.PL_SetRowHeight(page, row, height, units);
  }
  double PL_GetCellHeight(int32_t page, int32_t row, PLUnits units) override {
    return inner_.PL_GetCellHeight(page, row, units);
  }
  double PL_GetCellWidth(int32_t page, int32_t column, PLUnits units) override {
    return inner_.PL_GetCellWidth(page, column, units);
  }
  double PL_GetTextWidth(const std::string& text, const PLFontGroup& font, PLUnits units) override {
    return inner_.PL_GetTextWidth(text, font, units);
  }
  void PL_AddTextToPage(int32_t page, int32_t row, int32_t column, const std::string& text,
                        const PLFontGroup& font, int32_t span, bool wrap, PLTextJustify justify,
                        PLTextAlignment alignment) override {
    inner_.PL_AddTextToPage(page, row, column, text, font, span, wrap, justify, alignment);
  }
  void PL_AddBoxToPage(int32_t page, int16_t startRow, int16_t startColumn, int16_t endRow,
                       int16_t endColumn, int16_t thickness, bool top, bool left, bool right,
                       bool bottom, int32_t lineColor, int32_t fillColor) override {
    inner_.PL_AddBoxToPage(page, startRow, startColumn, endRow, endColumn, thickness, top, left,
                           right, bottom, lineColor, fillColor);
  }
  void PL_AddImageToPage(int32_t page, int32_t row, int32_t column, const std::string& path,
                         PLTextJustify justify, int32_t span, double scale,
                         bool fitToScale) override {
    inner_.PL_AddImageToPage(page, row, column, path, justify, span, scale, fitToScale);
  }
  void PL_SetStartupView(PLTextAlignment alignment, ReportPreviewZoom zoom,
                         ReportPreviewZoom maximumZoom) override {
    inner_.PL_SetStartupView(alignment, zoom, maximumZoom);
  }
  void PL_UpdatePrintPreview() override { inner_.PL_UpdatePrintPreview(); }

 private:
  RecordingReportControl& inner_;
  int failAt_;
  int rows_ = 0;
};

void ExpectSamePages(const RecordingReportControl& a, const RecordingReportControl& b) {
  ASSERT_EQ(a.pages.size(), b.pages.size());
  for (size_t p = 0; p < a.pages.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(a.pages[p].rowHeights, b.pages[p].rowHeights);
    ASSERT_EQ(a.pages[p].texts.size(), b.pages[p].texts.size());
    for (size_t t = 0; t < a.pages[p].texts.size(); ++t) {
      EXPECT_EQ(a.pages[p].texts[t].text, b.pages[p].texts[t].text);
      EXPECT_EQ(a.pages[p].texts[t].row, b.pages[p].texts[t].row);
    }
    EXPECT_EQ(a.pages[p].boxes.size(), b.pages[p].boxes.size());
  }
}

TEST_F(ReportAssemblyTest, ARetryAtShowingReportStartsFromAnEmptyDocument) {
  SetSpeeds(5);
  StoreSymbolsPage("Show");
  const struct { int32_t mode, type, failAt; } cases[] = {{0, 1, 40}, {1, 1, 30}, {1, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    const RecordingReportControl& clean = Build(c.mode, c.type);
    RecordingReportControl recorded;
    FailingOnceControl failing(recorded, c.failAt);
    services.errors.errors.clear();
    services.errors.answers = {kHandlerRetry};
    EXPECT_TRUE(RunStep("showing report", [&] { BuildReportForMode(c.mode, c.type, failing, objects); }));
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].location, "showing report");
    ExpectSamePages(recorded, clean);
  }
}

}  // namespace
}  // namespace varnel::test
