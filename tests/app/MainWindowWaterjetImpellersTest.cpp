// The waterjet impellers of a project through File > Save As and File > Open:
// every named impeller comes back in its slot, an unnamed slot before it
// with it, and the chosen impeller stays chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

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

}  // namespace
}  // namespace varnel
