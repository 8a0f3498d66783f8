// The engine editor's tables and graph on the grid model: curve tables,
// entry table, unit changes, paste and the performance graph.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphs/RecordingSurface.h"
#include "platform/DataGridClipboard.h"
#include "support/TestServices.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/PreciseEngine.h"
#include "ui/EngineEditor.h"
#include "ui/UiTestSupport.h"

namespace varnel {
namespace {

using Rows = std::vector<std::array<std::string, 3>>;

// Texts written with "." as the decimal point, in the current locale's convention.
std::string L(const std::string& text) { return test::ScopedUserLocale::Local(text); }
Rows L(Rows rows) {
  for (auto& row : rows)
    for (std::string& text : row) text = L(text);
  return rows;
}

struct EngineTablesBase : ::testing::Test {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  RecordingSurface picture{6000, 4500};
  EngineEditor editor;

  void SetUp() override {
    editor.SetPicture(&picture);
    editor.Activate();
  }
  // Types `text` into a cell as the user would and commits it.
  static void Type(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
    grid.CurCell().LetRow(row);
    grid.CurCell().LetColumn(column);
    for (char c : text) grid.UserKeyPress(static_cast<int16_t>(c));
    grid.CurCell().EndEdit();
  }
  static Rows Shown(DataGrid& grid) {
    Rows rows;
    for (int32_t r = 0; r < grid.RowCount(); ++r) {
      std::array<std::string, 3> row{grid.Cell(r, 0).Text(), grid.Cell(r, 1).Text(), grid.Cell(r, 2).Text()};
      if (row != std::array<std::string, 3>{}) rows.push_back(row);
    }
    return rows;
  }
  static void Settle(DataGrid& grid) {
    grid.UserGotFocus();
    grid.UserLostFocus();
  }
};

// The tables under a point locale and under a comma locale with "." grouping.
struct EngineTables : EngineTablesBase, ::testing::WithParamInterface<const char*> {
  test::ScopedUserLocale locale{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, EngineTables, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST_P(EngineTables, CurveTablesSettleAsTabled) {
  struct Case {
    const char* name;
    bool definedLoad;
    Rows typed;
    Rows shown;  // the rows with a point, from the top, after the settle
  };
  const Case cases[] = {
      {"descending RPM", false,
       {{"1800", "500", "90"}, {"2400", "700", "120"}, {"1200", "300", "60"}},
       {{"2400", "700", "120.0"}, {"1800", "500", "90.0"}, {"1200", "300", "60.0"}}},
      {"no RPM is no point", false, {{"", "500", "90"}, {"2000", "600", "100"}}, {{"2000", "600", "100.0"}}},
      {"equal RPMs keep their order", false,
       {{"2000", "600", "1"}, {"2000", "650", "2"}}, {{"2000", "600", "1.0"}, {"2000", "650", "2.0"}}},
      {"negative RPM sorts last", false,
       {{"-100", "50", "1"}, {"900", "300", "2"}}, {{"900", "300", "2.0"}, {"-100", "50", "1.0"}}},
      {"defined load by power", true,
       {{"2400", "300", "50"}, {"1200", "700", "90"}}, {{"1200", "700", "90.0"}, {"2400", "300", "50.0"}}},
      {"power without RPM stays, fuel alone goes", true,
       {{"", "400", "70"}, {"", "", "30"}}, {{"0", "400", "70.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGrid& grid = c.definedLoad ? editor.dtbDefinedLoadCurveTable : editor.dtbMaxPowerCurveTable;
    for (int32_t r = 0; r < 10; ++r)
      for (int32_t col = 0; col < 3; ++col) grid.Cell(r, col).LetText("");
    for (size_t r = 0; r < c.typed.size(); ++r)
      for (int32_t col = 0; col < 3; ++col) grid.Cell(int32_t(r), col).LetText(c.typed[r][size_t(col)]);
    Settle(grid);
    EXPECT_EQ(Shown(grid), L(c.shown));
    const int16_t count = c.definedLoad ? editor.MyEngine().DefinedLoadCount() : editor.MyEngine().MaxPowerCount();
    EXPECT_EQ(count, static_cast<int16_t>(c.shown.size()));
  }
}

TEST_P(EngineTables, DeleteRemovesThePointAndTheRestCloseUp) {
  DataGrid& grid = editor.dtbMaxPowerCurveTable;
  Type(grid, 0, 0, "2400");
  Type(grid, 1, 0, "1800");
  Type(grid, 2, 0, "1200");
  Settle(grid);
  grid.CurCell().LetRow(1);
  grid.UserKeyDown(kVkDelete);
  EXPECT_EQ(Shown(grid), L(Rows{{"2400", "0", "0.0"}, {"1200", "0", "0.0"}}));
  EXPECT_EQ(editor.MyEngine().MaxPowerCount(), 2);
}

TEST_P(EngineTables, TypedRpmRoundsHalvesToEvenAndRefusesOutOfRange) {
  DataGrid& grid = editor.dtbMaxPowerCurveTable;
  Type(grid, 0, 0, L("2.5"));
  Type(grid, 1, 0, L("3.5"));
  Settle(grid);
  EXPECT_EQ(editor.MyEngine().MaxPowerRPM(0), 4);
  EXPECT_EQ(editor.MyEngine().MaxPowerRPM(1), 2);
  Type(grid, 0, 0, "40000");
  EXPECT_EQ(grid.Cell(0, 0).Text(), "4");
  EXPECT_TRUE(services.errors.errors.empty());
  Type(editor.dtbEngineEntryTable, 8, 1, "40000");
  EXPECT_EQ(editor.MyEngine().MaxRatedRPM(-1), 0);
  Type(editor.dtbEngineEntryTable, 8, 1, L("2.5"));
  EXPECT_EQ(editor.MyEngine().MaxRatedRPM(-1), 2);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_P(EngineTables, EmptyCellDoesNotMarkTheEngineChanged) {
  Type(editor.dtbMaxPowerCurveTable, 0, 1, "");
  EXPECT_FALSE(editor.EngineChanged());
  EXPECT_TRUE(editor.UntouchedEngine());
  Type(editor.dtbMaxPowerCurveTable, 0, 1, "12");
  EXPECT_TRUE(editor.EngineChanged());
  EXPECT_FALSE(editor.UntouchedEngine());
}

TEST_P(EngineTables, EntryTableStoresAndShowsInItsFormats) {
  DataGrid& entry = editor.dtbEngineEntryTable;
  Type(entry, 1, 1, "Main engine");
  EXPECT_EQ(editor.MyEngine().Description(), "Main engine");
  entry.CurCell().LetRow(7);
  entry.CurCell().LetColumn(1);
  for (char c : std::string("abc")) entry.UserKeyPress(static_cast<int16_t>(c));
  entry.CurCell().EndEdit();
  EXPECT_EQ(editor.MyEngine().MaxRatedPower(-1), 0);
  EXPECT_EQ(entry.Cell(7, 1).Text(), "0");
  // A letter typed as the rated power is stored as 0 even when it gets past the key filter.
  entry.CurCell().BeginEdit();
  entry.CurCell().LetEditValue("abc");
  entry.CurCell().EndEdit();
  EXPECT_EQ(editor.MyEngine().MaxRatedPower(-1), 0);
  // Keys in the import file row are dropped.
  Type(entry, 2, 1, "x");
  EXPECT_EQ(entry.Cell(2, 1).Text(), "untitled.engn");
  EXPECT_EQ(entry.Cell(0, 0).Text(), "Properties");
  EXPECT_EQ(entry.Cell(7, 0).Text(), "  Rated power:");
  EXPECT_EQ(entry.Cell(7, 2).Text(), "hp");
}

TEST_P(EngineTables, PowerUnitChangeConvertsAndFormatChangeOnlyShows) {
  clsMVEngine& engine = editor.MyEngine();
  DataGrid& entry = editor.dtbEngineEntryTable;
  Type(entry, 7, 1, "1000");
  Type(entry, 9, 1, "100");
  Type(editor.dtbMaxPowerCurveTable, 0, 0, "1800");
  Type(editor.dtbMaxPowerCurveTable, 0, 1, "1000");
  Type(editor.dtbDefinedLoadCurveTable, 0, 0, "1500");
  Type(editor.dtbDefinedLoadCurveTable, 0, 1, "500");
  Settle(editor.dtbMaxPowerCurveTable);
  Settle(editor.dtbDefinedLoadCurveTable);
  entry.CurCell().LetRow(4);
  entry.CurCell().LetColumn(2);
  entry.UserSelectListItem(1);  // kW
  constexpr double kKwPerHp = 0.745699871582;
  EXPECT_NEAR(engine.MaxRatedPower(-1), 1000 * kKwPerHp, 1e-6);
  EXPECT_NEAR(engine.ParasiticLoad(-1), 100 * kKwPerHp, 1e-6);
  EXPECT_NEAR(engine.MaxPowerPower(0, -1), 1000 * kKwPerHp, 1e-6);
  EXPECT_NEAR(engine.DefinedLoadPower(0, -1), 500 * kKwPerHp, 1e-6);
  EXPECT_EQ(entry.Cell(7, 2).Text(), "kW");
  EXPECT_EQ(editor.dtbMaxPowerCurveTable.Cell(0, 1).Text(), "746");
  EXPECT_FALSE(picture.CallsStartingWith("Print 'Power (kW)'").empty());

  entry.CurCell().LetColumn(1);
  entry.UserSelectListItem(2);  // [0.00]
  EXPECT_EQ(engine.Units()->PowerFormat(), "0.00");
  EXPECT_NEAR(engine.MaxRatedPower(-1), 1000 * kKwPerHp, 1e-6);
  EXPECT_EQ(entry.Cell(4, 1).Text(), "[0.00]");
  EXPECT_EQ(entry.Cell(7, 1).Text(), L("745.70"));
  EXPECT_EQ(editor.dtbMaxPowerCurveTable.Cell(0, 1).Text(), L("745.70"));
}

// A power unit that one value cannot be expressed in (a parasitic load of
// 1e306 hp is about 7.5e308 W) converts nothing: the unit, the rated power
// (converted first) and the load stay as they were, and one message names
// the value.
TEST_P(EngineTables, PowerUnitChangeThatAValueCannotTakeConvertsNothing) {
  clsMVEngine& engine = editor.MyEngine();
  DataGrid& entry = editor.dtbEngineEntryTable;
  Type(entry, 7, 1, "1000");
  // As a paste puts it into the cell's editor.
  entry.CurCell().LetRow(9);
  entry.CurCell().BeginEdit();
  entry.CurCell().LetEditValue("1e306");
  entry.CurCell().EndEdit();
  ASSERT_EQ(engine.ParasiticLoad(-1), 1e306);
  entry.CurCell().LetRow(4);
  entry.CurCell().LetColumn(2);
  entry.UserSelectListItem(2);  // W
  EXPECT_EQ(engine.Units()->PowerIndex(), 0);
  EXPECT_EQ(engine.MaxRatedPower(-1), 1000);
  EXPECT_EQ(engine.ParasiticLoad(-1), 1e306);
  EXPECT_EQ(entry.Cell(4, 2).Text(), "hp");
  EXPECT_EQ(entry.Cell(7, 2).Text(), "hp");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Units Change Error");
  EXPECT_EQ(services.messages.messages[0].text,
            "The units were not changed: in the engine, the Power value 1E+306 hp cannot be expressed in W."
            "\r\n\r\nNothing was converted.");
}

TEST_P(EngineTables, PasteTakesTheFirstFieldAndLeavesTheClipboard) {
  const std::string clip = "1200\t350\r\n1400\t400";
  SetClipboardText(clip);
  DataGrid& entry = editor.dtbEngineEntryTable;
  entry.CurCell().LetRow(8);
  entry.CurCell().LetColumn(1);
  entry.UserPaste();
  entry.CurCell().EndEdit();
  EXPECT_EQ(editor.MyEngine().MaxRatedRPM(-1), 1200);
  EXPECT_EQ(ClipboardText(), clip);
  // Into a list cell nothing is pasted.
  entry.CurCell().LetRow(4);
  entry.CurCell().LetColumn(2);
  entry.UserPaste();
  entry.CurCell().EndEdit();
  EXPECT_EQ(entry.Cell(4, 2).Text(), "hp");
  EXPECT_EQ(ClipboardText(), clip);
}

// A block pasted into a curve table, no editor open, is an edit as typing
// is: OK then checks the engine (a point of 400 RPM with no power fails).
TEST_P(EngineTables, ABlockPastedIntoACurveTableIsAnEdit) {
  DataGrid& grid = editor.dtbMaxPowerCurveTable;
  grid.UserGotFocus();
  grid.CurCell().LetRow(0);
  grid.CurCell().LetColumn(0);
  SetClipboardText("400\r\n");
  grid.UserPaste();
  ASSERT_FALSE(grid.CurCell().Editing());
  EXPECT_EQ(grid.Cell(0, 0).Text(), "400");
  editor.PanelClick(editor.PanelNumber("OK"));
  EXPECT_FALSE(editor.Unloaded());
  ASSERT_FALSE(services.messages.messages.empty());
  EXPECT_EQ(services.messages.messages.front().title, "Engine Data Check");
}

TEST_P(EngineTables, GraphSeriesFollowTheEngine) {
  clsMVEngine& engine = editor.MyEngine();
  DataGrid& grid = editor.dtbMaxPowerCurveTable;
  Type(grid, 0, 0, "1800");
  Type(grid, 0, 1, "500");
  Type(grid, 1, 0, "2400");
  Type(grid, 1, 1, "700");
  Type(grid, 2, 0, "1200");
  Type(grid, 2, 1, "300");
  Settle(grid);
  const auto& graph = editor.MyGraph;
  EXPECT_EQ(graph.Series(0).SeriesOn, 1);
  EXPECT_EQ(graph.Series(0).LinePointCount, 3);
  EXPECT_EQ(graph.Series(0).AreaOn, 1);
  EXPECT_EQ(graph.Series(1).SeriesOn, 0);
  EXPECT_EQ(graph.Series(3).SeriesOn, 0);
  EXPECT_EQ(graph.Series(0).LineColor, EngineEditor::kCurveColor);

  Type(editor.dtbEngineEntryTable, 8, 1, "2400");
  EXPECT_EQ(graph.Series(3).SeriesOn, 1);
  EXPECT_EQ(graph.Series(3).MarkerColor, EngineEditor::kRatedColor);
  Type(editor.dtbEngineEntryTable, 9, 1, "100");
  EXPECT_EQ(graph.Series(1).SeriesOn, 1);
  EXPECT_EQ(graph.Series(1).AreaOn, 1);
  EXPECT_EQ(graph.Series(0).AreaOn, 0);
  EXPECT_FALSE(picture.CallsStartingWith("Print 'Power (hp)'").empty());

  // A store without sorting counts ten; the next drawing settles the curve.
  editor.StoreMaxPowerCurveTable(false);
  EXPECT_EQ(engine.MaxPowerCount(), 10);
  editor.CreateEnginePerformanceGraph();
  EXPECT_EQ(engine.MaxPowerCount(), 3);
  EXPECT_EQ(engine.MaxPowerRPM(0), 2400);
}

TEST_P(EngineTables, LayoutStacksTheTablesWithATwoPixelOverlap) {
  const EngineEditorLayout layout = editor.Layout(15);
  EXPECT_EQ(layout.entry.top, 120);
  EXPECT_EQ(layout.maxPower.top, layout.entry.top + layout.entry.height - 30);
  EXPECT_EQ(layout.definedLoad.top, layout.maxPower.top + layout.maxPower.height - 30);
  EXPECT_EQ(layout.graph.height, layout.entry.height + layout.maxPower.height + layout.definedLoad.height - 60);
  EXPECT_EQ(layout.graph.left, 120 + EngineEditor::kTableWidth + 120);
  EXPECT_EQ(layout.graph.width, EngineEditor::kInnerWidth - EngineEditor::kTableWidth - 360);
  EXPECT_EQ(layout.innerHeight, 120 + layout.graph.height + 120 + 75 + 45 + 390);
}

TEST_P(EngineTables, SmallPictureTakesTheFractionMargins) {
  RecordingSurface small{1500, 1375};
  editor.SetPicture(&small);
  editor.CreateEnginePerformanceGraph();
  const auto& plot = editor.MyGraph.PlotRect();
  const auto& window = editor.MyGraph.WindowRect();
  EXPECT_NEAR(plot.Left - window.Left, 0.15 * 1500, 15);
  EXPECT_NEAR(plot.Top - window.Top, 0.05 * 1375, 15);
}

TEST_P(EngineTables, HoverOverTheDescriptionShowsItAsToolTip) {
  DataGrid& entry = editor.dtbEngineEntryTable;
  Type(entry, 1, 1, "A long engine description");
  const auto rect = entry.CellRect(1, 1);
  ASSERT_TRUE(rect.has_value());
  entry.UserMouseMove(0, 0, float(rect->left + 20), float(rect->top + 20));
  EXPECT_EQ(entry.ToolTipText(), "A long engine description");
  const auto other = entry.CellRect(7, 1);
  entry.UserMouseMove(0, 0, float(other->left + 20), float(other->top + 20));
  EXPECT_EQ(entry.ToolTipText(), "");
}

TEST_P(EngineTables, HelpAndSpacersOnlySettleTheCurves) {
  DataGrid& grid = editor.dtbDefinedLoadCurveTable;
  grid.Cell(0, 0).LetText("1200");
  grid.Cell(0, 1).LetText("300");
  grid.Cell(1, 0).LetText("2400");
  grid.Cell(1, 1).LetText("700");
  editor.PanelClick(editor.PanelNumber("Help"));  // no help file: nothing more
  EXPECT_EQ(grid.Cell(0, 0).Text(), "2400");
  EXPECT_EQ(editor.MyEngine().DefinedLoadCount(), 2);
  editor.PanelClick(1);  // a spacer
  EXPECT_FALSE(editor.Unloaded());
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST_P(EngineTables, DefinedLoadQueries) {
  clsMVEngine& engine = editor.MyEngine();
  EXPECT_EQ(editor.GetDefinedLoadCurvePowerFromRPM(1000), 0);  // no points
  engine.LetDefinedLoadCount(1);
  engine.LetDefinedLoadRPM(0, 1000);
  engine.LetDefinedLoadPower(0, -1, 400);
  EXPECT_EQ(editor.GetDefinedLoadCurvePowerFromRPM(1000), 0);  // one point
  // Stored by descending power; the power falls with RPM here.
  engine.LetDefinedLoadCount(2);
  engine.LetDefinedLoadRPM(0, 1000);
  engine.LetDefinedLoadPower(0, -1, 600);
  engine.LetDefinedLoadRPM(1, 2000);
  engine.LetDefinedLoadPower(1, -1, 200);
  engine.LetParasiticLoad(500, -1);
  EXPECT_NEAR(editor.GetDefinedLoadCurvePowerFromRPM(1500), 400, 1e-9);
  EXPECT_NEAR(editor.GetNetDefinedLoadCurvePowerFromRPM(1500), -100, 1e-9);
  EXPECT_EQ(editor.GetDefinedLoadCurvePowerFromRPM(0), 0);
  EXPECT_EQ(editor.GetNetDefinedLoadCurvePowerFromRPM(-5), 0);
}

// The engine editor under the user's locale: a point locale, a comma locale
// with "." grouping and a comma locale with a blank grouping. `thousands` is
// 6000.1234 and `shownPower` 1234.5 as "#,##0.000" shows them, `shownFuel`
// 1210.4567 the same; `pastedPower` is 1234.5 as the locale writes it with
// grouping, `foreign` 12.5 in the other convention, no number here.
struct UserLocale {
  const char* name;
  const char* thousands;
  const char* pastedPower;
  const char* shownPower;
  const char* foreign;
  const char* shownFuel;
};

void PrintTo(const UserLocale& locale, std::ostream* out) { *out << locale.name; }

const UserLocale kUserLocales[] = {
    {"C", "6,000.123", "1,234.5", "1,234.500", "12,5", "1,210.457"},
    {"de_DE.UTF-8", "6.000,123", "1.234,5", "1.234,500", "12.5", "1.210,457"},
    {"fr_FR.UTF-8", "6\u202F000,123", "1\u202F234,5", "1\u202F234,500", "12.5", "1\u202F210,457"},
};

struct EngineTablesUnderLocale : EngineTablesBase, ::testing::WithParamInterface<UserLocale> {
  test::ScopedUserLocale locale{GetParam().name};
  std::shared_ptr<clsMVEngine> engine;

  // A window of its own on the engine, opened as the propulsor table opens it.
  std::unique_ptr<EngineEditor> Open(const std::string& format) {
    engine = test::PreciseEngine(format);
    auto opened = std::make_unique<EngineEditor>();
    opened->SetPicture(&picture);
    opened->SetSourceData(std::make_shared<clsMVProject>(), engine);
    opened->Activate();
    return opened;
  }
};

INSTANTIATE_TEST_SUITE_P(Locales, EngineTablesUnderLocale, ::testing::ValuesIn(kUserLocales),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 5); });

// Typing one value and going through the tables to OK stores that value and
// gives back every other one as it was, whatever the format shows of it.
TEST_P(EngineTablesUnderLocale, ValuesNotTypedStayExactThroughTheTablesAndOK) {
  for (const std::string format : {"0", "0.000", "#,##0.000"}) {
    SCOPED_TRACE(format);
    const std::unique_ptr<EngineEditor> window = Open(format);
    DataGrid& maxPower = window->dtbMaxPowerCurveTable;
    DataGrid& definedLoad = window->dtbDefinedLoadCurveTable;
    DataGrid& entry = window->dtbEngineEntryTable;
    if (format == "#,##0.000") {
      EXPECT_EQ(entry.Cell(7, 1).Text(), GetParam().thousands);
    }
    maxPower.UserGotFocus();
    Type(maxPower, 1, 2, L("875.5"));
    maxPower.CurCell().LetRow(2);
    maxPower.UserLostFocus();
    entry.UserGotFocus();
    entry.CurCell().LetRow(7);
    entry.CurCell().LetColumn(1);
    entry.UserKeyDown(kVkF2);  // an edit that changes nothing
    entry.CurCell().LetRow(9);
    entry.UserLostFocus();
    definedLoad.UserGotFocus();
    definedLoad.CurCell().LetRow(1);
    definedLoad.CurCell().LetColumn(1);
    definedLoad.UserKeyDown(kVkF2);
    definedLoad.CurCell().LetRow(0);
    definedLoad.UserLostFocus();
    window->PanelClick(window->PanelNumber("OK"));
    EXPECT_TRUE(window->Unloaded());
    EXPECT_EQ(engine->Units()->UnitsFormReturn(), 1);
    EXPECT_EQ(test::Exactly{engine->MaxRatedPower(-1)}, test::Exactly{test::kPreciseRatedPower});
    EXPECT_EQ(test::Exactly{engine->ParasiticLoad(-1)}, test::Exactly{test::kPreciseParasiticLoad});
    EXPECT_EQ(engine->MaxRatedRPM(-1), 2000);
    test::EnginePoints maxPoints = test::kPreciseMaxPower;
    maxPoints[1].fuel = 875.5;
    EXPECT_EQ(test::HeldPoints(*engine, false), maxPoints);
    EXPECT_EQ(test::HeldPoints(*engine, true), test::kPreciseDefinedLoad);
  }
}

// A value typed as the text the cell showed is stored as typed: the user
// typed it, so it no longer keeps the digits the format hid.
TEST_P(EngineTablesUnderLocale, RetypingTheShownTextStoresIt) {
  const std::unique_ptr<EngineEditor> window = Open("0");
  DataGrid& maxPower = window->dtbMaxPowerCurveTable;
  DataGrid& entry = window->dtbEngineEntryTable;
  ASSERT_EQ(maxPower.Cell(1, 1).Text(), "4201");
  maxPower.UserGotFocus();
  Type(maxPower, 1, 1, "4201");
  maxPower.UserLostFocus();
  ASSERT_EQ(entry.Cell(9, 1).Text(), "1491");
  entry.UserGotFocus();
  Type(entry, 9, 1, "1491");
  entry.UserLostFocus();
  EXPECT_EQ(engine->MaxPowerPower(1, -1), 4201);
  EXPECT_EQ(test::Exactly{engine->ParasiticLoad(-1)}, test::Exactly{1491});
  EXPECT_EQ(test::Exactly{engine->MaxPowerPower(0, -1)}, test::Exactly{test::kPreciseMaxPower[0].power});
  EXPECT_EQ(test::Exactly{engine->MaxRatedPower(-1)}, test::Exactly{test::kPreciseRatedPower});
}

// A pasted block: each cell it reaches shows the number read from its field
// as a fill shows it. A block with a field in the other convention, no
// 16-bit RPM or a number too large for a double changes nothing: the
// message names the field, and no error window comes.
TEST_P(EngineTablesUnderLocale, APasteIntoACurveTableShowsWhatItStored) {
  const UserLocale& user = GetParam();
  const std::unique_ptr<EngineEditor> window = Open("#,##0.000");
  DataGrid& maxPower = window->dtbMaxPowerCurveTable;
  maxPower.UserGotFocus();
  maxPower.CurCell().LetRow(0);
  maxPower.CurCell().LetColumn(0);
  SetClipboardText(std::string("2400\t") + user.pastedPower + "\r\n");
  maxPower.UserPaste();
  EXPECT_EQ(maxPower.Cell(0, 0).Text(), "2400");
  EXPECT_EQ(maxPower.Cell(0, 1).Text(), user.shownPower);
  EXPECT_EQ(maxPower.Cell(0, 2).Text(), user.shownFuel);
  maxPower.CurCell().LetRow(1);
  const std::array<std::string, 3> before{maxPower.Cell(1, 0).Text(), maxPower.Cell(1, 1).Text(),
                                          maxPower.Cell(1, 2).Text()};
  for (const std::string& block : {std::string("99999\t1\r\n"), std::string("1600\t1e400\r\n"),
                                   std::string("1600\t") + user.pastedPower + "\t" + user.foreign}) {
    SetClipboardText(block);
    maxPower.UserPaste();
    EXPECT_EQ((std::array<std::string, 3>{maxPower.Cell(1, 0).Text(), maxPower.Cell(1, 1).Text(),
                                          maxPower.Cell(1, 2).Text()}),
              before)
        << block;
  }
  EXPECT_TRUE(services.errors.errors.empty());
  ASSERT_EQ(services.messages.warnings.size(), 3u);
  EXPECT_EQ(services.messages.warnings[0].location, "Pasted value [99999] exceeds allowable range.");
  EXPECT_EQ(services.messages.warnings[1].location, "Pasted value [1e400] exceeds allowable range.");
  maxPower.UserLostFocus();
  EXPECT_EQ(test::HeldPoints(*engine, false),
            (test::EnginePoints{{2400, 1234.5, 1210.4567}, {1600, 4200.5678, 880.0004}, {1200, 1491.3997, 412.34567}}));

  // The entry table takes the first field into its editor and shows the
  // stored value once the edit ends; a number too large is not taken.
  DataGrid& entry = window->dtbEngineEntryTable;
  entry.UserGotFocus();
  entry.CurCell().LetRow(9);
  entry.CurCell().LetColumn(1);
  SetClipboardText(std::string(user.pastedPower) + "\t9\r\n");
  entry.UserPaste();
  entry.UserLostFocus();
  EXPECT_EQ(test::Exactly{engine->ParasiticLoad(-1)}, test::Exactly{1234.5});
  EXPECT_EQ(entry.Cell(9, 1).Text(), user.shownPower);
  entry.UserGotFocus();
  entry.CurCell().LetRow(7);
  SetClipboardText("1e400");
  entry.UserPaste();
  entry.UserLostFocus();
  EXPECT_EQ(engine->MaxRatedPower(-1), test::kPreciseRatedPower);
  EXPECT_EQ(entry.Cell(7, 1).Text(), user.thousands);
  EXPECT_EQ(services.messages.warnings.size(), 4u);
  EXPECT_TRUE(services.errors.errors.empty());
}

// A paste stores its text as read, also the text a cell shows for a value
// it rounds, in a curve table as in the entry table; an edit opened and
// closed with no key keeps the value.
TEST_P(EngineTablesUnderLocale, APasteOfTheShownTextStoresIt) {
  const std::unique_ptr<EngineEditor> window = Open("0");
  DataGrid& maxPower = window->dtbMaxPowerCurveTable;
  DataGrid& entry = window->dtbEngineEntryTable;
  ASSERT_EQ(maxPower.Cell(2, 1).Text(), "1491");
  ASSERT_EQ(maxPower.Cell(1, 1).Text(), "4201");
  maxPower.UserGotFocus();
  maxPower.CurCell().LetRow(2);
  maxPower.CurCell().LetColumn(1);
  SetClipboardText("1491");
  maxPower.UserPaste();
  // Into an open editor: the field replaces the selection.
  maxPower.CurCell().LetRow(1);
  maxPower.CurCell().LetColumn(1);
  maxPower.CurCell().BeginEdit();
  SetClipboardText("4201\t7");
  maxPower.UserPaste();
  maxPower.CurCell().EndEdit();
  // Opened and closed with no key.
  maxPower.CurCell().LetColumn(2);
  maxPower.UserKeyDown(kVkF2);
  maxPower.CurCell().EndEdit();
  maxPower.UserLostFocus();
  EXPECT_EQ(test::HeldPoints(*engine, false),
            (test::EnginePoints{{2000, 6000.1234, 1210.4567}, {1600, 4201, 880.0004}, {1200, 1491, 412.34567}}));
  entry.UserGotFocus();
  entry.CurCell().LetRow(9);
  entry.CurCell().LetColumn(1);
  SetClipboardText("1491");
  entry.UserPaste();
  entry.UserLostFocus();
  EXPECT_EQ(engine->ParasiticLoad(-1), 1491);
}

}  // namespace
}  // namespace varnel
