// The waterjet impellers of a project through File > Save As and File > Open:
// every named impeller comes back in its slot, an unnamed slot before it
// with it, and the chosen impeller stays chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/clsMVWaterjet.h"
#include "platform/DataGrid.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kWaterjetProject = fs::path(VARNEL_TEST_DATA_DIR) / "model" / "WaterjetProject.mvvl";
const fs::path kLegacyWaterjet = fs::path(VARNEL_TEST_DATA_DIR) / "model" / "LegacyWaterjet.wjt";
// The fixture's hull has no propulsor, which locks the propulsor table's rows.
const char* const kNoPropulsor = "\"PropulsorCountPerHull\": 0,";
const char* const kOnePropulsor = "\"PropulsorCountPerHull\": 1,";

// The fixture's text with each `from` replaced by its `to`.
std::string Changed(const fs::path& fixture, const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string text = test::ReadFileText(fixture.string());
  for (const auto& [from, to] : changes) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

class MainWindowWaterjetImpellers : public test::ProgramWindowTest {
 protected:
  void Open(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileOpen->trigger();
    QApplication::processEvents();
  }
  // The propulsor table of the propulsion window.
  DataGrid& PropulsorTable() {
    window->mnuViewPropulsion->trigger();
    window->mnuEditPropulsor->trigger();
    return propulsion->EntryGrid();
  }
  void ChooseInRow(DataGrid& table, int32_t row, int32_t item) {
    test::ClickGridCell(table, row, 1);
    ASSERT_EQ(table.CurCell().Row(), row) << "row " << row << " cannot be entered";
    table.UserSelectListItem(item);
    QApplication::processEvents();
  }
  std::vector<std::string> ImpellerNames() const {
    const clsMVWaterjet& jet = *life.Objects().waterjet;
    std::vector<std::string> names;
    for (int16_t i = 0; i < jet.ImpellerCount(); ++i) names.push_back(jet.ImpellerName(i));
    return names;
  }
};

TEST_F(MainWindowWaterjetImpellers, ANamedImpellerAfterAnUnnamedSlotSurvivesSaveAndOpen) {
  const struct {
    const char* name;
    // Brings the project to the impellers "" and the given name, that one chosen.
    std::function<void()> make;
    const char* chosen;
  } cases[] = {
      {"legacy waterjet file",
       [&] {
         Open(Path("jet.mvvl"));
         // A comma in the first impeller's name: its line is skipped.
         test::WriteFileText(Path("jet.wjt"),
                             Changed(kLegacyWaterjet, {{"Impeller1=Standard,", "Impeller1=Jet B, mod 2,"},
                                                       {"Impeller2=Jet B, mod 2,", "Impeller2=Standard,"}}));
         DataGrid& table = PropulsorTable();
         dialogs.Choose(Path("jet.wjt"));
         ChooseInRow(table, PropulsorEntryTable::kRowDataSet, 1);
         ASSERT_EQ(ImpellerNames(), (std::vector<std::string>{"", "Standard"}));
         ChooseInRow(table, PropulsorEntryTable::kRowBladeCount, 1);
       },
       "Standard"},
      {"project file",
       [&] {
         test::WriteFileText(Path("slots.mvvl"),
                             Changed(kWaterjetProject, {{kNoPropulsor, kOnePropulsor},
                                                        {"\"Index\": 0,", "\"Index\": 1,"},
                                                        {"\"Name\": \"Impeller A\"",
                                                         "\"Name\": \"\"}, \"1\": {\"Name\": \"Impeller A\""}}));
         std::string text = test::ReadFileText(Path("slots.mvvl"));
         const size_t impeller = text.find("\"Impeller\": {");
         const size_t count = text.find("\"Count\": 1,", impeller);
         ASSERT_NE(count, std::string::npos);
         text.replace(count, 11, "\"Count\": 2,");
         test::WriteFileText(Path("slots.mvvl"), text);
         Open(Path("slots.mvvl"));
         ASSERT_EQ(ImpellerNames(), (std::vector<std::string>{"", "Impeller A"}));
       },
       "Impeller A"},
  };
  test::WriteFileText(Path("jet.mvvl"), Changed(kWaterjetProject, {{kNoPropulsor, kOnePropulsor}}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.answers.clear();
    c.make();
    ASSERT_EQ(life.Objects().waterjet->ImpellerIndex(), 1);
    const std::string saved = Path(std::string(c.name) + " saved.mvvl");
    dialogs.Choose(saved, 0);
    window->mnuFileSaveAs->trigger();
    ASSERT_TRUE(fs::exists(saved));
    Open(Path("jet.mvvl"));  // another project in between
    ASSERT_EQ(ImpellerNames(), (std::vector<std::string>{"Impeller A"}));
    Open(saved);
    EXPECT_EQ(ImpellerNames(), (std::vector<std::string>{"", c.chosen}));
    const clsMVWaterjet& jet = *life.Objects().waterjet;
    EXPECT_EQ(jet.ImpellerIndex(), 1);
    // The table shows the chosen impeller.
    EXPECT_EQ(PropulsorTable().Cell(PropulsorEntryTable::kRowBladeCount, 1).Text(), c.chosen);
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

// The "..." of the "Waterjet data:" row with a legacy file whose counts lie
// at the ends of their 16-bit range: the import comes back, refuses the file
// (its lines are not all there) and leaves the project's waterjet as it was.
TEST_F(MainWindowWaterjetImpellers, ALegacyFileWithACountAtTheEndOfItsRangeIsReadToItsEnd) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {"PerfCount=5", "PerfCount=32767"},
      {"PerfCount=5", "PerfCount=-32768"},
      {"ImpellerCount=2", "ImpellerCount=32767"},
  };
  test::WriteFileText(Path("jet.mvvl"), Changed(kWaterjetProject, {{kNoPropulsor, kOnePropulsor}}));
  Open(Path("jet.mvvl"));
  DataGrid& table = PropulsorTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string file = Path("count.wjt");
    test::WriteFileText(file, Changed(kLegacyWaterjet, {{c.from, c.to}}));
    services.messages.messages.clear();
    dialogs.Choose(file);
    ChooseInRow(table, PropulsorEntryTable::kRowDataSet, 1);
    ASSERT_FALSE(services.messages.messages.empty());
    const test::RecordedMessage& refusal = services.messages.messages.back();
    EXPECT_NE(refusal.text.find("was not used"), std::string::npos) << refusal.text;
    EXPECT_NE(refusal.text.find(file), std::string::npos) << refusal.text;
    EXPECT_EQ(ImpellerNames(), (std::vector<std::string>{"Impeller A"}));
    EXPECT_EQ(life.Objects().waterjet->Description(), "Test jet 450");
  }
}

// An import refills every row it changes: the impeller, its definition and
// the rated power and RPM, as a refill of the whole table shows them. The
// chosen impeller stays chosen when the file names it; when the file leaves
// its slot empty, the first impeller the file names is chosen.
TEST_F(MainWindowWaterjetImpellers, AnImportRefillsTheRowsItChanges) {
  test::WriteFileText(Path("jet.mvvl"), Changed(kWaterjetProject, {{kNoPropulsor, kOnePropulsor}}));
  // A comma in the first impeller's name: its line is skipped.
  test::WriteFileText(Path("second named.wjt"),
                      Changed(kLegacyWaterjet, {{"Impeller1=Standard,", "Impeller1=Jet A, mod 1,"},
                                                {"Impeller2=Jet B, mod 2,", "Impeller2=Standard,"}}));
  test::WriteFileText(Path("both named.wjt"),
                      Changed(kLegacyWaterjet, {{"Impeller1=Standard,", "Impeller1=Alpha,"},
                                                {"Impeller2=Jet B, mod 2,", "Impeller2=Beta,"}}));
  Open(Path("jet.mvvl"));
  DataGrid& table = PropulsorTable();
  const auto shown = [&](int32_t row) { return table.Cell(row, 1).Text(); };
  ASSERT_EQ(shown(PropulsorEntryTable::kRowAreaRatio), "Undefined");
  ASSERT_EQ(shown(PropulsorEntryTable::kRowBladeCount), "Impeller A");

  dialogs.Choose(Path("second named.wjt"));
  ChooseInRow(table, PropulsorEntryTable::kRowDataSet, 1);
  ASSERT_EQ(ImpellerNames(), (std::vector<std::string>{"", "Standard"}));
  EXPECT_EQ(life.Objects().waterjet->ImpellerIndex(), 1);
  // The file's 400 kW in the project's horsepower (1 hp = 0.745699872 kW),
  // its 2,100 RPM, and a diameter above 0: defined.
  const std::vector<std::string> imported{shown(PropulsorEntryTable::kRowBladeCount),
                                          shown(PropulsorEntryTable::kRowAreaRatio),
                                          shown(PropulsorEntryTable::kRowDiameter),
                                          shown(PropulsorEntryTable::kRowPitch)};
  EXPECT_EQ(imported, (std::vector<std::string>{"Standard", "Defined",
                                                std::to_string(std::lround(400 / 0.745699872)), "2100"}));
  // The same as Edit > Condition and back shows.
  window->mnuEditCondition->trigger();
  window->mnuEditPropulsor->trigger();
  EXPECT_EQ(imported, (std::vector<std::string>{shown(PropulsorEntryTable::kRowBladeCount),
                                                shown(PropulsorEntryTable::kRowAreaRatio),
                                                shown(PropulsorEntryTable::kRowDiameter),
                                                shown(PropulsorEntryTable::kRowPitch)}));

  // Impeller 1 chosen, a file that names both: it stays chosen.
  dialogs.Choose(Path("both named.wjt"));
  ChooseInRow(table, PropulsorEntryTable::kRowDataSet, 1);
  ASSERT_EQ(ImpellerNames(), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(life.Objects().waterjet->ImpellerIndex(), 1);
  EXPECT_EQ(shown(PropulsorEntryTable::kRowBladeCount), "Beta");
}

}  // namespace
}  // namespace varnel
