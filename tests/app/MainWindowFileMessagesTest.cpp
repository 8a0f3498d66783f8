// What the main window's commands tell the user when a file or a prediction
// goes wrong: a save that wrote nothing says so, a project file in another
// encoding is named with it, a number that some unit the user may choose
// cannot hold is named when the file opens or is imported, a file in UTF-8
// comes in as the text it holds, a change of units
// that cannot convert a value leaves the project as it was and names the
// value, and a prediction stopped by a run-time error names the step that
// failed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"
#include "core/Cp1252.h"
#include "core/Utf8.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "reports/ReportAssembly.h"
#include "support/FullDisk.h"
#include "support/RecordingReportControl.h"
#include "support/SameText.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";
const fs::path kWaterjetFixture = fs::path(VARNEL_TEST_DATA_DIR) / "model" / "WaterjetProject.mvvl";
const fs::path kImportFixtures = fs::path(VARNEL_TEST_DATA_DIR) / "files" / "import";

using TextChanges = std::vector<std::pair<std::string, std::string>>;

class MainWindowFileMessages : public test::ProgramWindowTest {
 protected:
  // The fixture as UTF-8 text with each `from` replaced by its `to`.
  static std::string FixtureText(const TextChanges& changes = {}, const fs::path& fixture = kFixture) {
    std::string text = Cp1252ToUtf8(test::ReadFileText(fixture.string()));
    for (const auto& [from, to] : changes) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    test::WriteFileText(Path(name), bytes);
    return Path(name);
  }
  void Open(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileOpen->trigger();
    QApplication::processEvents();
  }
  // Opens a file whose reading names a value (the format question answered
  // Yes, a changed project not saved first) and checks the line naming it.
  void OpenNaming(const std::string& path, const std::string& line) {
    services.messages.answers = {MessageAnswer::Yes};
    if (life.ProjectChanged()) services.messages.answers.push_front(MessageAnswer::No);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    Open(path);
    EXPECT_EQ(life.Objects().project->FilePath(), path);
    ASSERT_FALSE(services.messages.messages.empty());
    EXPECT_EQ(services.messages.messages.back().title, "File specification warning");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_NE(services.messages.warnings[0].location.find(line), std::string::npos)
        << services.messages.warnings[0].location;
  }
  void SaveAs(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileSaveAs->trigger();
  }
  std::string ErrorList() const {
    std::string list;
    for (const auto& e : services.errors.errors) list += e.location + ": " + e.description + "\n";
    return list;
  }
};

// Save As into a full disk: with no file at the path nothing was written
// (there is no file on disk that could have been left); over a file, that
// file is kept. The message says why.
TEST_F(MainWindowFileMessages, AFailedSaveAsSaysWhatIsOnDisk) {
  // Room for the trial file of the check and a small file, not for the project.
  test::FullDisk disk(dir.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system can be mounted here";
  disk.Free(8192);
  Open(WriteFile("coastal.mvvl", test::ReadFileText(kFixture.string())));
  const std::string before = life.Objects().project->FilePath();
  const struct {
    const char* name;
    bool existing;
    const char* said;
  } cases[] = {
      {"new.mvvl", false, "The disk is full. Nothing was written."},
      {"kept.mvvl", true, "The disk is full. The file on disk was left as it was."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir.path() / "disk" / c.name).string();
    if (c.existing) {
      std::ofstream(path) << "{}";
    }
    services.messages.messages.clear();
    SaveAs(path);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_EQ(services.messages.messages[0].text,
              "The project could not be saved to:\r\n" + path + "\r\n\r\n" + c.said);
    EXPECT_EQ(fs::exists(path), c.existing);
    if (c.existing) {
      EXPECT_EQ(test::ReadFileText(path), "{}");
    }
    EXPECT_EQ(life.Objects().project->FilePath(), before);
  }
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
}

// A project file saved in another encoding is refused with the reader's
// reason and the encoding found.
TEST_F(MainWindowFileMessages, AProjectFileInAnotherEncodingIsNamedWithIt) {
  const std::string text = FixtureText();
  const auto wide = [&](int width, bool bigEndian, bool mark) {
    std::u32string chars(mark ? 1 : 0, U'\uFEFF');
    for (const char c : text) chars += static_cast<char32_t>(static_cast<unsigned char>(c));
    std::string bytes;
    for (const char32_t c : chars) {
      for (int i = 0; i < width; ++i) {
        const int shift = 8 * (bigEndian ? width - 1 - i : i);
        bytes += static_cast<char>((c >> shift) & 0xFF);
      }
    }
    return bytes;
  };
  const struct {
    const char* name;
    std::string bytes;
    const char* encoding;
    const char* reason;
  } cases[] = {
      {"utf16le.mvvl", wide(2, false, true), "UTF-16 (little-endian)",
       "The file is not a whole project document: it does not begin with a table or a list at line 1, "
       "column 1 (byte 1)."},
      {"utf16be.mvvl", wide(2, true, true), "UTF-16 (big-endian)",
       "The file is not a whole project document: it does not begin with a table or a list at line 1, "
       "column 1 (byte 1)."},
      {"utf32le.mvvl", wide(4, false, true), "UTF-32 (little-endian)",
       "The file is not a whole project document: it does not begin with a table or a list at line 1, "
       "column 1 (byte 1)."},
      {"utf16le-unmarked.mvvl", wide(2, false, false), "UTF-16 (little-endian)", ""},
      {"utf32be-unmarked.mvvl", wide(4, true, false), "UTF-32 (big-endian)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.name, c.bytes);
    services.messages.messages.clear();
    Open(path);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    const std::string& said = services.messages.messages[0].text;
    EXPECT_EQ(services.messages.messages[0].title, "File Open Error");
    EXPECT_EQ(said.rfind("The project file could not be opened:\r\n" + path + "\r\n\r\n" + c.reason, 0), 0u)
        << said;
    EXPECT_TRUE(said.ends_with(std::string(" The file is written in ") + c.encoding +
                               "; a project file is 8-bit text of the Windows code page or UTF-8."))
        << said;
    EXPECT_NE(life.Objects().project->FilePath(), path);
  }
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
}

// A file of each kind File > Import reads, written in UTF-16 (either byte
// order, with or without its mark), is refused as before, and the refusal
// names its encoding in the words of File > Open and the export.
TEST_F(MainWindowFileMessages, AnImportOfAUtf16FileNamesItsEncoding) {
  Open(WriteFile("coastal.mvvl", test::ReadFileText(kFixture.string())));
  dialogs.Choose(Path("coastal.ship"), 1);
  window->mnuFileExport->trigger();
  const double length = life.Objects().hull->LengthWL();
  // Code-page text in UTF-16.
  const auto utf16 = [](const std::string& codePage, bool bigEndian, bool mark) {
    const std::string utf8 = (mark ? "\uFEFF" : "") + Cp1252ToUtf8(codePage);
    std::string bytes;
    for (size_t i = 0; i < utf8.size();) {
      const char32_t c = NextCodePoint(utf8, i);
      const char low = static_cast<char>(c & 0xFF);
      const char high = static_cast<char>((c >> 8) & 0xFF);
      bytes += bigEndian ? high : low;
      bytes += bigEndian ? low : high;
    }
    return bytes;
  };
  const std::string patrol = test::ReadFileText((kImportFixtures / "CoastalPatrol.vl5").string());
  const std::string tug = test::ReadFileText((kImportFixtures / "HarbourTug.mvf").string());
  const std::string model = test::ReadFileText((kImportFixtures / "TowingTankModel.mdl").string());
  const std::string ship = test::ReadFileText(Path("coastal.ship"));
  const struct {
    const char* name;
    std::string bytes;
    int32_t importType;
    const char* sentence;
  } cases[] = {
      {"patrol.vl5", utf16(patrol, false, false), kImportLegacyProject,
       "The file is written in UTF-16 (little-endian); a legacy project file"},
      {"hull.vl5", utf16(patrol, true, false), kImportLegacyHullOnly,
       "The file is written in UTF-16 (big-endian); a legacy project file"},
      {"model.mdl", utf16(model, true, true), kImportLegacyModel,
       "The file is written in UTF-16 (big-endian); a legacy project file"},
      {"tug.mvf", utf16(tug, false, false), kImportOstrana,
       "The file is written in UTF-16 (little-endian); a legacy project file"},
      {"wide.ship", utf16(ship, false, false), kImportShipObject,
       "The file is written in UTF-16 (little-endian); a ship object file"},
      {"wide-marked.ship", utf16(ship, true, true), kImportShipObject,
       "The file is written in UTF-16 (big-endian); a ship object file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.name, c.bytes);
    services.messages.messages.clear();
    services.messages.answers.clear();
    if (c.importType == kImportLegacyHullOnly) services.messages.answers.push_back(MessageAnswer::No);
    dialogs.Choose(path, c.importType);
    window->mnuFileImport->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
    ASSERT_FALSE(services.messages.messages.empty());
    EXPECT_EQ(services.messages.messages.back().title, "File Import Error");
    EXPECT_EQ(services.messages.messages.back().text,
              "The file could not be imported. " + std::string(c.sentence) +
                  " is 8-bit text of the Windows code page or UTF-8. The open project was not changed.");
    EXPECT_EQ(life.Objects().hull->LengthWL(), length);
  }
}

// A project file and a legacy project file written by a text editor in
// UTF-8, with and without the byte-order mark, come in as the text they
// hold; the project is saved in the code page as ever.
TEST_F(MainWindowFileMessages, Utf8FilesComeInAsTheTextTheyHold) {
  const std::string description = "\u00DCberpr\u00FCfung \u00E4 \u00DF \u20AC";
  const std::string project =
      FixtureText({{"\"Description\": \"Coastal ship with its propulsion\"", "\"Description\": \"" + description + "\""}});
  std::string legacy = test::ReadFileText((kImportFixtures / "CoastalPatrol.vl5").string());
  const std::string legacyLine = "Description=Coastal patrol boat";
  ASSERT_NE(legacy.find(legacyLine), std::string::npos);
  legacy.replace(legacy.find(legacyLine), legacyLine.size(), "Description=" + description);
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    std::string bytes;
    bool import;
  } cases[] = {
      {"utf8.mvvl", project, false},
      {"utf8bom.mvvl", bom + project, false},
      {"utf8.vl5", legacy, true},
      {"utf8bom.vl5", bom + legacy, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.name, c.bytes);
    services.messages.messages.clear();
    services.messages.answers.clear();
    if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
    dialogs.Choose(path, c.import ? kImportLegacyProject : 0);
    (c.import ? window->mnuFileImport : window->mnuFileOpen)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(services.messages.messages.empty() ||
                services.messages.messages.back().title == "File Import Warning")
        << services.messages.messages.back().text;
    EXPECT_EQ(life.Objects().project->Description(), description);
  }
  const std::string saved = Path("saved.mvvl");
  SaveAs(saved);
  // The letters of the code page as its bytes, the euro sign (no letter of
  // the code page's first 256) as the writer's escape.
  EXPECT_NE(test::ReadFileText(saved).find("\"Description\": \"\xDC" "berpr\xFC" "fung \xE4 \xDF \\u20AC\""),
            std::string::npos)
      << test::ReadFileText(saved).substr(0, 400);
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
}

// A length too large for the conversion into feet (1e308 m) reads as 0 and
// is named with the format question's items, as a value that is no number
// is; Calculate and the long report then raise no error window.
TEST_F(MainWindowFileMessages, ANumberNoUnitCanHoldIsNamedWhenTheFileOpens) {
  const std::string path =
      WriteFile("huge.mvvl", Utf8ToCp1252(FixtureText({{"\"LengthWL\": 120", "\"LengthWL\": 1e308"}})));
  services.messages.messages.clear();
  services.messages.answers = {MessageAnswer::Yes};
  Open(path);
  EXPECT_EQ(life.Objects().project->FilePath(), path);
  ASSERT_EQ(services.messages.messages.size(), 1u) << services.messages.messages[0].text;
  EXPECT_EQ(services.messages.messages[0].title, "File specification warning");
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].location.find("Hull \"LengthWL\" [Float: too large for its units: 1E+308]"),
            std::string::npos)
      << services.messages.warnings[0].location;
  EXPECT_EQ(life.Objects().hull->LengthWL(), 0);

  window->mnuAnalysisCalculate->trigger();
  test::RecordingReportControl control;
  BuildReportForMode(0, 1, control, life.Objects());
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
}

// A value that its own unit and the base unit hold but another unit of the
// units editor does not (1e306 kW is 1e309 W; 1e306 m is 1e309 mm; the
// largest double in tonnes is more than that in tonnes times the factor of
// tonnes over the base unit, in ft2/s it holds no 10-digit rounding) reads as 0
// and is named when the file opens; the project then converts to Imperial
// and back to SI with no error window and its other values intact.
TEST_F(MainWindowFileMessages, AValueAnOfferedUnitCannotHoldIsNamedWhenTheFileOpens) {
  const struct {
    const char* name;
    TextChanges changes;
    const char* line;
    double (*value)(const ProjectObjects& objects);
  } cases[] = {
      {"displacement", {{"\"Displacement\": 7000", "\"Displacement\": 1.7976931348623157e308"}},
       "Hull \"Displacement\" [Float: too large for its units: 1.79769313486231E+308]",
       [](const ProjectObjects& o) { return o.hull->Displacement(); }},
      {"rated power", {{"\"MaxRatedPower\": 6000", "\"MaxRatedPower\": 1e306"}},
       "Engine \"MaxRatedPower\" [Float: too large for its units: 1E+306]",
       [](const ProjectObjects& o) { return o.engine->MaxRatedPower(-1); }},
      {"diameter", {{"\"Diameter\": 3.8", "\"Diameter\": 1e306"}},
       "Propeller \"Diameter\" [Float: too large for its units: 1E+306]",
       [](const ProjectObjects& o) { return o.propeller->Diameter(); }},
      // Held in m2/s and by the arithmetic into ft2/s; not by its rounding.
      {"viscosity",
       {{"\"Viscosity\": \"m2/s\"", "\"Viscosity\": \"ft2/s\""},
        {"\"Definition\": \"Salt\"", "\"Definition\": \"Custom\""},
        {"\"Viscosity\": 1.1892E-06", "\"Viscosity\": 1.7976931348623157e308"}},
       "WaterProperties \"Viscosity\" [Float: too large for its units: 1.79769313486231E+308]",
       [](const ProjectObjects& o) { return o.waterProperties->Viscosity(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenNaming(WriteFile(std::string(c.name) + ".mvvl", Utf8ToCp1252(FixtureText(c.changes))), c.line);
    EXPECT_EQ(c.value(life.Objects()), 0);

    services.messages.messages.clear();
    ConvertUnits("Imperial");
    ConvertUnits("SI");
    EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
    EXPECT_EQ(c.value(life.Objects()), 0);
    EXPECT_EQ(life.Objects().hull->LengthWL(), 120);
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  }
}

// A change of units that cannot convert a value (set behind the entry
// tables' back: a rated power of 1.5e308 kW is 2e308 hp; the largest double
// in ft2/s holds no 10-digit rounding, even into ft2/s) converts nothing: the
// project saves as it did before, under the same units, and one message
// names the value. The hull is converted before the engine, so a change
// that stopped half-way would show in the saved file.
TEST_F(MainWindowFileMessages, AUnitsChangeThatCannotConvertAValueLeavesTheProjectAsItWas) {
  const struct {
    const char* name;
    void (*inject)(ProjectObjects& objects);
    const char* preset;
    const char* said;
  } cases[] = {
      {"rated power", [](ProjectObjects& o) { o.engine->LetMaxRatedPower(1.5e308, -1); }, "Imperial",
       "in the engine, the Power value 1.5E+308 kW cannot be expressed in hp."},
      {"viscosity",
       [](ProjectObjects& o) {
         o.units->LetViscosityIndex(0);
         o.waterProperties->LetViscosity(1.7976931348623157e308);
       },
       "Imperial",
       "in the water properties, the Viscosity value 1.79769313486232E+308 ft2/s cannot be expressed in ft2/s."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.answers.clear();
    if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
    const std::string path = WriteFile(std::string(c.name) + ".mvvl", test::ReadFileText(kFixture.string()));
    Open(path);
    ASSERT_EQ(life.Objects().project->FilePath(), path);
    c.inject(life.Objects());
    window->mnuFileSave->trigger();
    const std::string before = test::ReadFileText(path);
    const clsMVUnits& units = *life.Objects().units;
    const std::array<int32_t, 3> indices{units.LengthIndex(), units.WeightIndex(), units.PowerIndex()};

    services.messages.messages.clear();
    ConvertUnits(c.preset);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Units Change Error");
    EXPECT_EQ(services.messages.messages[0].text,
              std::string("The units were not changed: ") + c.said + "\r\n\r\nNothing was converted.");
    EXPECT_EQ((std::array<int32_t, 3>{units.LengthIndex(), units.WeightIndex(), units.PowerIndex()}), indices);
    EXPECT_EQ(life.Objects().hull->LengthWL(), 120);
    EXPECT_EQ(life.Objects().propeller->Diameter(), 3.8);

    window->mnuFileSave->trigger();
    EXPECT_TRUE(test::SameText(test::ReadFileText(path), before));
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  }
}

// A list value that the base unit cannot hold reads as 0 and is named, as a
// single value is: one speed of 1e308 m/s (about 1.9e308 kt) or one curve
// power of 1.5e308 kW (about 2e308 hp). Calculate in both modes and the
// long report of each then raise no error window: a speed of 0 stops the
// prediction with its calculation message, as a typed 0 does.
TEST_F(MainWindowFileMessages, AListValueNoUnitCanHoldIsNamedWhenTheFileOpens) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    const char* line;
    bool stopsTheResistance;
  } cases[] = {
      {"speed",
       {{"\"Speed\": \"kt\"", "\"Speed\": \"m/s\""},
        {"\"Speed\": [10,12,14,16,18]", "\"Speed\": [5.144,1e308,7.202,8.231,9.26]"}},
       "SpeedPerformance \"Speed\" [FloatArray: too large for its units: 1E+308]",
       true},
      {"engine power",
       {{"\"Power\": [6000,5000,3800,2200,", "\"Power\": [6000,1.5e308,3800,2200,"}},
       "Engine \"Power\" [FloatArray: too large for its units: 1.5E+308]",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window->mnuViewResistance->trigger();
    services.errors.errors.clear();
    // The project calculated before is not saved; the file is read all the same.
    OpenNaming(WriteFile(std::string(c.name) + ".mvvl", Utf8ToCp1252(FixtureText(c.changes))), c.line);
    if (c.stopsTheResistance) {
      EXPECT_EQ(life.Objects().speedPerformance->Speed(1, -1), 0);
    } else {
      EXPECT_EQ(life.Objects().engine->MaxPowerPower(1, -1), 0);
    }

    for (QAction* mode : {window->mnuViewResistance, window->mnuViewPropulsion}) {
      mode->trigger();
      services.messages.warnings.clear();
      window->mnuAnalysisCalculate->trigger();
      if (c.stopsTheResistance) {
        ASSERT_FALSE(services.messages.warnings.empty());
        EXPECT_NE(services.messages.warnings[0].location.find("Cause: \r\n\tSpeed"), std::string::npos)
            << services.messages.warnings[0].location;
      }
      window->mnuToolsReportLong->trigger();
    }
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  }
}

// A waterjet value in kW that horsepower cannot hold (1.5e308 kW is about
// 2e308 hp), a power series' power or an impeller's power, reads as 0 and
// is named when the file opens; the project then converts to Imperial and
// back to SI with no error window.
TEST_F(MainWindowFileMessages, AWaterjetValueNoUnitCanHoldIsNamedWhenTheFileOpens) {
  const TextChanges inKilowatts{{"\"Power\": \"hp\"", "\"Power\": \"kW\""}};
  const struct {
    const char* name;
    std::pair<std::string, std::string> change;
    double (*value)(const clsMVWaterjet& jet);
  } cases[] = {
      {"series power", {"\"Power\": 1000,", "\"Power\": 1.5e308,"},
       [](const clsMVWaterjet& jet) { return jet.Power(0); }},
      {"impeller power", {"\"Power\": 0,", "\"Power\": 1.5e308,"},
       [](const clsMVWaterjet& jet) { return jet.ImpellerPower(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextChanges changes = inKilowatts;
    changes.push_back(c.change);
    OpenNaming(WriteFile(std::string(c.name) + ".mvvl", Utf8ToCp1252(FixtureText(changes, kWaterjetFixture))),
               "Waterjet \"Power\" [Float: too large for its units: 1.5E+308]");
    EXPECT_EQ(c.value(*life.Objects().waterjet), 0);

    ConvertUnits("Imperial");
    ConvertUnits("SI");
    EXPECT_EQ(c.value(*life.Objects().waterjet), 0);
    EXPECT_GT(life.Objects().waterjet->Thrust(0, 0), 0);
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  }
}

// A power series' point count beyond 16 bits reads as 0 and is named when
// the file opens, with no error window; the impellers after it are read.
TEST_F(MainWindowFileMessages, AWaterjetPointCountBeyondSixteenBitsIsNamedWhenTheFileOpens) {
  const std::string path = WriteFile(
      "count.mvvl", Utf8ToCp1252(FixtureText({{"\"Count\": 2,", "\"Count\": 2147483648,"}}, kWaterjetFixture)));
  services.messages.answers = {MessageAnswer::Yes};
  Open(path);
  EXPECT_EQ(life.Objects().project->FilePath(), path);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].location.find("Waterjet \"Count\" [Float: out of range: 2147483648]"),
            std::string::npos)
      << services.messages.warnings[0].location;
  const clsMVWaterjet& jet = *life.Objects().waterjet;
  EXPECT_EQ(jet.PerformanceCount(0), 0);
  EXPECT_EQ(jet.ImpellerName(0), "Impeller A");
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
}

// The first speed's value of a results column; NaN (never 0) when there are no results.
template <class Value>
double FirstResult(const ProjectObjects& objects, Value value) {
  const clsMVSpeedPerformance& speeds = *objects.speedPerformance;
  return speeds.count() > 1 ? value(speeds) : std::nan("");
}

// A list or single value of a legacy or exchange import that the base unit
// cannot hold (a total resistance of 1e308 kN, a speed of 1e308 m/s, a
// length on the waterline of 1e308 m) reads as 0 and the import's warning
// names it; the project then converts to Imperial and back to SI with no
// error window.
TEST_F(MainWindowFileMessages, AnImportedValueNoUnitCanHoldIsNamedInTheImportWarning) {
  const struct {
    const char* fixture;
    int32_t importType;
    TextChanges changes;
    const char* line;
    double (*value)(const ProjectObjects& objects);
  } cases[] = {
      {"CoastalPatrol.vl5", kImportLegacyProject, {{"TotResist=47,", "TotResist=1E+308,"}},
       "Results \"TotResist\" [FloatArray: too large for its units: 1E+308]",
       [](const ProjectObjects& o) {
         return FirstResult(o, [](const clsMVSpeedPerformance& s) { return s.DragTotal(0); });
       }},
      {"HarbourTug.mvf", kImportOstrana, {{"Speed=5,", "Speed=1E+308,"}},
       "Results \"Speed\" [FloatArray: too large for its units: 1E+308]",
       [](const ProjectObjects& o) {
         return FirstResult(o, [](const clsMVSpeedPerformance& s) { return s.Speed(0); });
       }},
      {"CoastalPatrol.vl5", kImportLegacyProject, {{"LengthWL=100", "LengthWL=1E+308"}},
       "Hull \"LengthWL\" [Float: too large for its units: 1E+308]",
       [](const ProjectObjects& o) { return o.hull->LengthWL(); }},
      {"HarbourTug.mvf", kImportOstrana, {{"LengthWL=25", "LengthWL=1E+308"}},
       "Vessel \"LengthWL\" [Float: too large for its units: 1E+308]",
       [](const ProjectObjects& o) { return o.hull->LengthWL(); }},
      // Held in ft2/s and by the arithmetic into m2/s; not by the project's
      // rounding, which the hull-only import reads it without.
      {"CoastalPatrol.vl5", kImportLegacyProject,
       {{"KinemVisc=SqMPerSec", "KinemVisc=SqFtPerSec"}, {"Nu=1.19E-06", "Nu=1.7976931348623157E+308"}},
       "Condition \"Nu\" [Float: too large for its units: 1.79769313486231E+308]",
       [](const ProjectObjects& o) { return o.waterProperties->Viscosity(); }},
      {"CoastalPatrol.vl5", kImportLegacyHullOnly,
       {{"KinemVisc=SqMPerSec", "KinemVisc=SqFtPerSec"}, {"Nu=1.19E-06", "Nu=1.7976931348623157E+308"}},
       "Condition \"Nu\" [Float: too large for its units: 1.79769313486231E+308]",
       [](const ProjectObjects& o) { return o.waterProperties->Viscosity(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = test::ReadFileText((kImportFixtures / c.fixture).string());
    for (const auto& [from, to] : c.changes) {
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    const std::string path = WriteFile(c.fixture, text);
    services.messages.answers.clear();
    if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
    services.messages.messages.clear();
    dialogs.Choose(path, c.importType);
    window->mnuFileImport->trigger();
    ASSERT_FALSE(services.messages.messages.empty());
    const std::string& said = services.messages.messages.back().text;
    EXPECT_EQ(services.messages.messages.back().title, "File Import Warning");
    EXPECT_NE(said.find(std::string("These values were read as 0:\r\n") + c.line), std::string::npos)
        << said;
    EXPECT_EQ(c.value(life.Objects()), 0);

    ConvertUnits("Imperial");
    ConvertUnits("SI");
    EXPECT_EQ(c.value(life.Objects()), 0);
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  }
}

// The block of a block/tag text from its header up to the next header.
std::string BlockOf(const std::string& text, const std::string& name) {
  const size_t at = text.find("[" + name + "]");
  EXPECT_NE(at, std::string::npos) << name;
  if (at == std::string::npos) return {};
  const size_t next = text.find("\n[", at);
  return text.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
}

// A block/tag file of another kind chosen under an import type is refused as
// a file that is not of the chosen type, and the open project stays: the
// legacy and exchange kinds share [Units], [Wind] and [Results], so a file is
// taken only with a block that its chosen kind alone carries. A legacy file
// with [Units] and [Condition] but no [Varnel] is still imported, with the
// format warning.
TEST_F(MainWindowFileMessages, AnImportOfAFileOfAnotherKindIsRefusedAndTheProjectStays) {
  Open(WriteFile("coastal.mvvl", test::ReadFileText(kFixture.string())));
  const std::string opened = life.Objects().project->FilePath();
  const double length = life.Objects().hull->LengthWL();
  const int16_t speeds = life.Objects().speedPerformance->count();
  const std::string caption = window->windowTitle().toStdString();
  const std::string patrol = test::ReadFileText((kImportFixtures / "CoastalPatrol.vl5").string());
  const std::string tug = test::ReadFileText((kImportFixtures / "HarbourTug.mvf").string());
  const std::string model = test::ReadFileText((kImportFixtures / "TowingTankModel.mdl").string());
  const std::string legacyShared = BlockOf(patrol, "Units") + BlockOf(patrol, "Wind") + BlockOf(patrol, "Results");
  const std::string exchangeShared = BlockOf(tug, "Units") + BlockOf(tug, "Wind") + BlockOf(tug, "Results");
  const struct {
    const char* name;
    std::string text;
    int32_t importType;
  } refused[] = {
      {"HarbourTug.mvf", tug, kImportLegacyProject},
      {"HarbourTug.mvf", tug, kImportLegacyModel},
      {"HarbourTug.mvf", tug, kImportLegacyHullOnly},
      {"CoastalPatrol.vl5", patrol, kImportOstrana},
      {"TowingTankModel.mdl", model, kImportOstrana},
      {"shared.vl5", legacyShared, kImportOstrana},
      {"shared.mvf", exchangeShared, kImportLegacyProject},
      {"shared.mdl", exchangeShared, kImportLegacyModel},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.name) + " as import type " + std::to_string(c.importType));
    const std::string path = WriteFile(c.name, c.text);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    // The hull-only import always asks first.
    services.messages.answers.clear();
    if (c.importType == kImportLegacyHullOnly) services.messages.answers.push_back(MessageAnswer::No);
    dialogs.Choose(path, c.importType);
    window->mnuFileImport->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
    ASSERT_FALSE(services.messages.messages.empty());
    EXPECT_EQ(services.messages.messages.back().title, "File Import Error");
    EXPECT_EQ(services.messages.messages.back().text,
              "The file could not be imported. It is not a readable file of the chosen type; the open project "
              "was not changed.");
    EXPECT_EQ(life.Objects().project->FilePath(), opened);
    EXPECT_EQ(life.Objects().hull->LengthWL(), length);
    EXPECT_EQ(life.Objects().speedPerformance->count(), speeds);
    EXPECT_FALSE(life.ProjectChanged());
    EXPECT_EQ(window->windowTitle().toStdString(), caption);
  }

  const std::string conditions = BlockOf(patrol, "Units") + BlockOf(patrol, "Condition");
  services.messages.messages.clear();
  services.messages.answers.clear();
  dialogs.Choose(WriteFile("conditions.vl5", conditions), kImportLegacyProject);
  window->mnuFileImport->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(services.messages.messages.empty());
  EXPECT_EQ(services.messages.messages.back().title, "File Import Warning");
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
  // The file's units and water were taken.
  EXPECT_EQ(life.Objects().units->PropLengthIndex(), 3);
  EXPECT_GT(life.Objects().waterProperties->Density(), 1000);
}

// A legacy file holding only one of the blocks no exchange file has is a
// legacy file: imported as a legacy project or model, it makes a new
// untitled project with the format warning, whichever block that is.
TEST_F(MainWindowFileMessages, ALegacyFileOfAnyOneOfItsOwnBlocksIsImported) {
  const std::string patrol = test::ReadFileText((kImportFixtures / "CoastalPatrol.vl5").string());
  const std::string scans = "[BladeScan]\r\nScans=2\r\n[BargeTrain]\r\nBarges=4\r\n";
  for (const char* block : {"Varnel", "Condition", "Hull", "Resistance", "Other", "Seas", "Channel",
                            "System", "Appendages", "OptSystem", "Speeds", "TaskList", "BladeScan",
                            "BargeTrain"}) {
    const bool inPatrol = patrol.find(std::string("[") + block + "]") != std::string::npos;
    const std::string text = inPatrol ? BlockOf(patrol, block) : BlockOf(scans, block);
    for (const int32_t importType : {kImportLegacyProject, kImportLegacyModel}) {
      SCOPED_TRACE(std::string(block) + " as import type " + std::to_string(importType));
      Open(WriteFile("coastal.mvvl", test::ReadFileText(kFixture.string())));
      services.messages.messages.clear();
      services.messages.answers.clear();
      dialogs.Choose(WriteFile(std::string("only-") + block + ".vl5", text), importType);
      window->mnuFileImport->trigger();
      QApplication::processEvents();
      EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
      ASSERT_FALSE(services.messages.messages.empty());
      EXPECT_EQ(services.messages.messages.back().title, "File Import Warning");
      EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
    }
  }
}

// A length no conversion into feet can hold stops the prediction where the
// arithmetic fails, without the error report window: the resistance warning
// names the numbers the drag was computed from and the fault.
TEST_F(MainWindowFileMessages, APredictionStoppedByAnOverflowNamesWhatItComputedFrom) {
  Open(WriteFile("coastal.mvvl", test::ReadFileText(kFixture.string())));
  services.messages.warnings.clear();
  // Set behind the entry table's back: no conversion into feet can hold it.
  life.Objects().hull->LetLengthWL(1e308);
  window->mnuAnalysisCalculate->trigger();
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "Resistance prediction");
  const std::string& named = services.messages.warnings[0].location;
  EXPECT_NE(named.find("waterline length 1E+308 m"), std::string::npos) << named;
  EXPECT_NE(named.find("[Overflow]"), std::string::npos) << named;
  EXPECT_TRUE(life.NeedCalcResistance());
}

// An engine curve RPM beyond the 16 bits of a curve point reads as 0 and is
// named when the file opens; its point is left out of the curve, and a
// propulsion Calculate, which uses the engine, raises no error window.
TEST_F(MainWindowFileMessages, AnEngineRPMItsPointCannotHoldIsNamedWhenTheFileOpens) {
  const struct {
    const char* rpm;
    const char* named;
  } cases[] = {{"1e308", "1E+308"}, {"9e307", "9E+307"}, {"2147483648", "2147483648"}, {"-2147483649", "-2147483649"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rpm);
    const TextChanges changes{{"\"RPM\": [1000,850,", std::string("\"RPM\": [1000,") + c.rpm + ","}};
    OpenNaming(WriteFile("rpm.mvvl", Utf8ToCp1252(FixtureText(changes))),
               std::string("Engine \"RPM\" [FloatArray: out of range: ") + c.named + "]");
    const clsMVEngine& engine = *life.Objects().engine;
    EXPECT_EQ(engine.MaxPowerCount(), 3);
    if (engine.MaxPowerCount() == 3) {
      EXPECT_EQ(engine.MaxPowerRPM(1), 700);
    }

    window->mnuViewPropulsion->trigger();
    services.messages.warnings.clear();
    Calculate();
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
    EXPECT_FALSE(life.NeedCalcPropulsion());
    window->mnuViewResistance->trigger();
  }
}

// A propeller's expanded area ratio of 0, read from the file or typed into
// the propulsor table, stops a propulsion Calculate with a calculation
// message that names it, never the error window.
TEST_F(MainWindowFileMessages, AnAreaRatioOfZeroIsNamedByTheCalculation) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed);
    const TextChanges changes{{"\"ExpAreaRatio\": 0.75", typed ? "\"ExpAreaRatio\": 0.75" : "\"ExpAreaRatio\": 0"}};
    services.messages.answers.clear();
    if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
    Open(WriteFile("area.mvvl", Utf8ToCp1252(FixtureText(changes))));
    window->mnuViewPropulsion->trigger();
    if (typed) {
      window->mnuEditPropulsor->trigger();
      DataGrid& entry = propulsion->EntryGrid();
      entry.CurCell().LetRow(PropulsorEntryTable::kRowAreaRatio);
      entry.CurCell().LetColumn(1);
      for (const char key : std::string("0")) entry.UserKeyPress(key);
      entry.CurCell().EndEdit();
    }
    ASSERT_EQ(life.Objects().propeller->ExpAreaRatio(), 0);
    services.messages.warnings.clear();
    services.errors.errors.clear();
    Calculate();
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_NE(services.messages.warnings[0].location.find("Expanded area ratio"), std::string::npos)
        << services.messages.warnings[0].message << "\n" << services.messages.warnings[0].location;
    EXPECT_TRUE(life.NeedCalcPropulsion());
    window->mnuViewResistance->trigger();
  }
}

}  // namespace
}  // namespace varnel
