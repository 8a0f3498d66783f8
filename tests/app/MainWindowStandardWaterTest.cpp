// A standard water (salt, fresh, brackish) holds its standard density and
// viscosity from the moment the project is made, read or converted, whether
// or not the condition table has been drawn: a new project never saves salt
// water of density 0, and save, open, save writes the same bytes. Custom
// water keeps the user's values.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "ui/UnitsEditor.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

using Water = clsMVWaterProperties;

enum class System { Imperial, SI };
const char* Name(System system) { return system == System::SI ? "SI" : "Imperial"; }
System Other(System system) { return system == System::SI ? System::Imperial : System::SI; }

// The custom water of the templates, in each system's units.
constexpr double kCustomDensity[] = {1.9875, 1018.5};
constexpr double kCustomViscosity[] = {1.25e-5, 1.15e-6};
// One slug/ft3 in kg/m3 and one ft2/s in m2/s.
constexpr double kSlugPerFt3 = 515.3788184;
constexpr double kFt2PerS = 0.09290304;

// The 15 C values of a standard water in a system, as a file states them.
struct Values {
  double density;
  double viscosity;
};
Values Standard(int32_t definition, System system) {
  const bool si = system == System::SI;
  switch (definition) {
    case Water::kSalt: return si ? Values{1026, 1.1892e-6} : Values{1.9908, 1.2798e-5};
    case Water::kFresh: return si ? Values{999.1, 1.1386e-6} : Values{1.9386, 1.2256e-5};
    default: return si ? Values{1012.55, 1.1639e-6} : Values{1.9647, 1.2527e-5};
  }
}

// The "WaterProperties" block of a saved file's text, as it states it.
struct WaterBlock {
  std::string text;
  std::string definition;
  double density = 0;
  double viscosity = 0;
  double temperature = 0;
};
WaterBlock WaterOf(const std::string& file) {
  WaterBlock water;
  const size_t begin = file.find("\"WaterProperties\"");
  if (begin == std::string::npos) return water;
  water.text = file.substr(begin, file.find('}', begin) - begin);
  const auto after = [&](const std::string& key) {
    const size_t at = water.text.find("\"" + key + "\": ");
    return at == std::string::npos ? std::string() : water.text.substr(at + key.size() + 4);
  };
  const std::string definition = after("Definition");
  water.definition = definition.substr(1, definition.find('"', 1) - 1);
  water.density = std::strtod(after("Density").c_str(), nullptr);
  water.viscosity = std::strtod(after("Viscosity").c_str(), nullptr);
  water.temperature = std::strtod(after("Temperature").c_str(), nullptr);
  return water;
}

// The first line where `second` differs from `first` ("" when they are the same bytes).
std::string FirstDifference(const std::string& first, const std::string& second) {
  if (first == second) return {};
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  const size_t begin = first.rfind('\n', at) == std::string::npos ? 0 : first.rfind('\n', at) + 1;
  const auto line = [&](const std::string& text) { return text.substr(begin, text.find('\n', at) - begin); };
  return "was " + line(first) + ", then " + line(second);
}

class MainWindowStandardWater : public test::ProgramWindowTest {
 protected:
  // A template project in `system` whose water is `definition`: a standard
  // water stated with density and viscosity 0 and a temperature, as files
  // saved before the condition table was drawn state it; a custom water with
  // values of its own.
  std::string WriteTemplate(int32_t definition, System system) {
    const std::string path = Path(std::string("template-") + Water::FileValues()[size_t(definition)] + "-" +
                                  Name(system) + ".mvvl");
    auto set = MakeUntitledProjectSet();
    ApplyUnitsPreset(*set->objects.units, system == System::SI ? UnitsPreset::SI : UnitsPreset::Imperial);
    Water& water = *set->objects.waterProperties;
    water.LetWaterDefinitionIndex(definition);
    const bool custom = definition == Water::kCustom;
    water.LetDensity(custom ? kCustomDensity[int(system)] : 0);
    water.LetViscosity(custom ? kCustomViscosity[int(system)] : 0);
    water.LetTemperature(custom ? 0 : 20);
    EXPECT_TRUE(SaveProjectFile(path, *set, TaskListData{}).Saved());
    return path;
  }
  // File > New, with the template at `templatePath` ("" for none).
  void New(const std::string& templatePath) {
    life.SetProjectChanged(false);
    life.SetTemplateEnabled(templatePath.empty() ? 0 : 1);
    life.SetTemplateFile(templatePath);
    services.messages.messages.clear();
    window->mnuFileNew->trigger();
  }
  // Save As `path`, File > Open of it and File > Save over it: what the
  // first save wrote and what the second wrote.
  std::pair<std::string, std::string> SaveOpenSave(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileSaveAs->trigger();
    const std::string first = test::ReadFileText(path);
    OpenProject(path);
    EXPECT_EQ(window->QuerySave(), 0) << "an opened project counts as changed";
    window->mnuFileSave->trigger();
    return {first, test::ReadFileText(path)};
  }
  static void Choose(DataGrid& grid, int32_t row, int16_t index) {
    test::ClickGridCell(grid, row, 1);
    ASSERT_EQ(grid.CurCell().Row(), row);
    grid.UserSelectListItem(index);
  }
  // Types `text` into the value cell of `row` of the entry table and presses Enter.
  void Type(int32_t row, const std::string& text) {
    auto* view = window->ModeResistance().Widget().findChild<GridView*>(QStringLiteral("dtbEntryTable"));
    ASSERT_NE(view, nullptr);
    test::ClickGridCell(view->Grid(), row, 1);
    ASSERT_EQ(view->Grid().CurCell().Row(), row) << "row " << row << " cannot be entered";
    view->setFocus();
    QTest::keyClicks(view, QString::fromStdString(text));
    QTest::keyClick(view, Qt::Key_Return);
  }
};

TEST_F(MainWindowStandardWater, NewSaveOpenSaveWritesTheSameBytesForEveryWater) {
  struct Row {
    int32_t definition;
    System made;     // the units the new project is made in
    bool template_;  // made from a template (else File > New alone: salt, imperial)
  };
  std::vector<Row> rows{{Water::kSalt, System::Imperial, false}};
  for (int32_t definition : {Water::kSalt, Water::kFresh, Water::kBrackish, Water::kCustom})
    for (System made : {System::Imperial, System::SI}) rows.push_back({definition, made, true});
  // What the user looks at from File > New to the save: the condition table
  // never, all along, or only before the units were converted.
  enum class Shown { Never, Throughout, BeforeConverting };
  const char* shownText[] = {"condition table never drawn", "condition table on screen",
                             "condition table drawn, then the hull table"};

  // The water block each case wrote, by what was shown.
  std::map<std::tuple<int32_t, int, bool, bool>, std::map<Shown, std::string>> written;
  int file = 0;
  for (const Row& row : rows) {
    const std::string templatePath = row.template_ ? WriteTemplate(row.definition, row.made) : "";
    for (bool convert : {false, true}) {
      for (Shown shown : {Shown::Never, Shown::Throughout, Shown::BeforeConverting}) {
        SCOPED_TRACE(std::string(Water::FileValues()[size_t(row.definition)]) + " made in " + Name(row.made) +
                     (row.template_ ? " from a template" : " by File > New") +
                     (convert ? ", units converted, " : ", ") + shownText[int(shown)]);
        // The entry table the user looks at stays through File > New.
        window->EditKindCommand(shown == Shown::Never ? kEntryHull : kEntryCondition);
        New(templatePath);
        EXPECT_EQ(window->QuerySave(), 0) << "a new project counts as changed";
        EXPECT_TRUE(services.messages.messages.empty());
        if (shown == Shown::BeforeConverting) window->EditKindCommand(kEntryHull);
        const System system = convert ? Other(row.made) : row.made;
        if (convert) ConvertUnits(Name(system));

        const auto [first, second] = SaveOpenSave(Path("water" + std::to_string(++file) + ".mvvl"));
        EXPECT_EQ(FirstDifference(first, second), "") << "save, open, save changed the file";
        const WaterBlock water = WaterOf(first);
        EXPECT_EQ(water.definition, Water::FileValues()[size_t(row.definition)]);
        if (row.definition == Water::kCustom) {
          // The template's values, converted into the units the project has.
          double density = kCustomDensity[int(row.made)];
          double viscosity = kCustomViscosity[int(row.made)];
          if (convert && system == System::SI) {
            density *= kSlugPerFt3;
            viscosity *= kFt2PerS;
          } else if (convert) {
            density /= kSlugPerFt3;
            viscosity /= kFt2PerS;
          }
          EXPECT_NEAR(water.density, density, 1e-5 * density) << water.text;
          EXPECT_NEAR(water.viscosity, viscosity, 1e-5 * viscosity) << water.text;
        } else {
          const Values standard = Standard(row.definition, system);
          EXPECT_DOUBLE_EQ(water.density, standard.density) << water.text;
          EXPECT_DOUBLE_EQ(water.viscosity, standard.viscosity) << water.text;
          EXPECT_EQ(water.temperature, 0) << water.text;
        }
        written[{row.definition, int(row.made), row.template_, convert}][shown] = water.text;
      }
    }
  }
  // What the user looked at made no difference.
  for (const auto& [key, byShown] : written) {
    SCOPED_TRACE(Water::FileValues()[size_t(std::get<0>(key))]);
    EXPECT_EQ(byShown.at(Shown::Never), byShown.at(Shown::Throughout));
    EXPECT_EQ(byShown.at(Shown::BeforeConverting), byShown.at(Shown::Throughout));
  }
}

// Custom water keeps what the user typed, through the tables, a save and an
// open; a standard water chosen after it takes its standard values at once.
TEST_F(MainWindowStandardWater, CustomWaterKeepsWhatTheUserTyped) {
  using Row = ConditionEntryTable;
  New("");
  window->mnuViewResistance->trigger();
  window->EditKindCommand(kEntryCondition);
  DataGrid& entry = resistance->EntryGrid();
  Choose(entry, Row::kRowWaterType, Water::kCustom);
  Type(Row::kRowDensity, "1.9875");
  Type(Row::kRowViscosity, "1.25e-5");
  Water& water = *life.Objects().waterProperties;
  EXPECT_DOUBLE_EQ(water.Density(), 1.9875);
  EXPECT_DOUBLE_EQ(water.Viscosity(), 1.25e-5);
  window->EditKindCommand(kEntryHull);
  window->EditKindCommand(kEntryCondition);

  const auto [first, second] = SaveOpenSave(Path("custom.mvvl"));
  EXPECT_EQ(FirstDifference(first, second), "");
  const WaterBlock saved = WaterOf(first);
  EXPECT_EQ(saved.definition, "Custom");
  EXPECT_DOUBLE_EQ(saved.density, 1.9875);
  EXPECT_DOUBLE_EQ(saved.viscosity, 1.25e-5);
  Water& opened = *life.Objects().waterProperties;
  EXPECT_DOUBLE_EQ(opened.Density(), 1.9875);
  EXPECT_DOUBLE_EQ(opened.Viscosity(), 1.25e-5);

  // Fresh water, then the table left: the project holds fresh water's values.
  DataGrid& reopened = resistance->EntryGrid();
  Choose(reopened, Row::kRowWaterType, Water::kFresh);
  window->EditKindCommand(kEntryHull);
  EXPECT_DOUBLE_EQ(opened.Density(), opened.CalcStandardDensityFresh(0));
  EXPECT_DOUBLE_EQ(opened.Viscosity(), opened.CalcStandardViscosityFresh(0));
}

// A project read by File > Import holds the standard values of its standard
// water in its own units: a legacy file's water near the standard salt
// water's, a legacy file without a condition block (its units replace the
// new project's), a ship object file stating salt water of density 0.
TEST_F(MainWindowStandardWater, AnImportedStandardWaterHoldsItsStandardValues) {
  const std::string legacy = test::ReadFileText(std::string(VARNEL_TEST_DATA_DIR) + "/files/import/CoastalPatrol.vl5");
  const std::string condition = "[Condition]\r\nRho=1025\r\nNu=1.19E-06\r\n\r\n";
  ASSERT_NE(legacy.find(condition), std::string::npos);
  std::string withoutCondition = legacy;
  withoutCondition.erase(withoutCondition.find(condition), condition.size());
  test::WriteFileText(Path("patrol.vl5"), legacy);
  test::WriteFileText(Path("nocondition.vl5"), withoutCondition);

  OpenProject(test::kCoastalShipFixture);  // SI, salt water
  ASSERT_TRUE(ExportProjectFile(life, Path("coastal.ship"), 1));
  std::string ship = test::ReadFileText(Path("coastal.ship"));
  const size_t water = ship.find("\"WaterProperties\"");
  ASSERT_NE(water, std::string::npos);
  for (const std::string value : {"\"Density\": 1026,", "\"Viscosity\": 1.1892E-06,"}) {
    const size_t at = ship.find(value, water);
    ASSERT_NE(at, std::string::npos) << value;
    ship.replace(at, value.size(), value.substr(0, value.find(':') + 1) + " 0,");
  }
  test::WriteFileText(Path("nowater.ship"), ship);

  const struct {
    const char* file;
    int32_t type;
  } cases[] = {{"patrol.vl5", kImportLegacyProject},
               {"nocondition.vl5", kImportLegacyProject},
               {"nowater.ship", kImportShipObject}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    New("");
    window->EditKindCommand(kEntryHull);
    services.messages.answers = {MessageAnswer::No};
    dialogs.Choose(Path(c.file), c.type);
    window->mnuFileImport->trigger();
    const Water& imported = *life.Objects().waterProperties;
    ASSERT_EQ(life.Objects().units->DensityIndex(), 1);  // kg/m3
    EXPECT_EQ(imported.WaterDefinitionIndex(), Water::kSalt);
    EXPECT_DOUBLE_EQ(imported.Density(), 1026);
    EXPECT_DOUBLE_EQ(imported.Viscosity(), 1.1892e-6);
  }
}

}  // namespace
}  // namespace varnel
