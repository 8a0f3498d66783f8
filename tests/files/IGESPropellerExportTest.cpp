// The whole IGES propeller file: sections, counts, pointers, file name and
// the error path; and the export command's checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "IGESFileParser.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/modMVAllData.h"
#include "files/modMVIGESPropeller.h"
#include "model/ProjectObjects.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

class IGESPropellerExport : public ::testing::Test {
 protected:
  void SetUp() override { SetGlobalConstants(); }

  // Exports and reads the file back; empty when no file was written.
  std::string Export(const std::string& name, int32_t kind, int16_t blades, int32_t units = 1,
                     double diameter = 1) {
    const std::filesystem::path path = temp.path() / name;
    ExportIGESPropeller(path.string(), kind, blades, units, diameter);
    std::string bytes;
    if (!ReadWholeFile(path, bytes, SIZE_MAX)) return {};
    return bytes;
  }

  static std::string Text(const std::string& line) {
    return line.substr(0, line.find_last_not_of(' ', 71) + 1);
  }

  test::ScopedTestServices services;
  test::TempDir temp;
};

TEST_F(IGESPropellerExport, OpenPropellerFileInMetres) {
  const std::string bytes = Export("P1.igs", 0, 3);
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");

  const test::IGESFile file = test::ParseIGESFile(bytes);
  EXPECT_TRUE(file.errors.empty()) << file.errors.front();
  EXPECT_TRUE(test::CheckIGESPointers(file).empty()) << test::CheckIGESPointers(file).front();

  EXPECT_EQ(file.lines.front(), std::string(72, ' ') + "S      1");
  const auto& g = file.sections.at('G');
  ASSERT_EQ(g.size(), 11u);
  const char* global[] = {"1H,,1H;,,",
                          "6HP1.igs,",
                          "9HMarivolta,21HIGES Simple Propeller,",
                          "32,38,6,308,15,",
                          ",",
                          "1.0D0,6,1HM,1,0.000254D0,13H261214.093005,",
                          "0.001D0,",
                          "1.574206D0,",
                          ",",
                          ",",
                          "10,0,13H261214.093005;"};
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(Text(g[i]), global[i]) << i + 1;
  EXPECT_EQ(file.lines.back(),
            "S0000001G0000011D0000052P0000312" + std::string(40, ' ') + "T      1");

  const char* header[] = {
      "     314       1       0       0       0       0       0       000000200D      1",
      "     314       0       1       1       0       0       0   COLOR       0D      2",
      "     406       2       0       0       2       0       0       000000300D      3",
      "     406       0      -1       1       3       0       0LEVELDEF       0D      4",
      "     406       3       0       0       0       0       0       000010300D      5",
      "     406       0       0       1      15       0       0 NAMETXT       0D      6",
      "     116       4       0       0       2       0       0       000000000D      7",
      "     116       0      -1       1       0       0       03d Point       0D      8",
      "     406       5       0       0       0       0       0       000010300D      9",
      "     406       0       0       1      15       0       0 NAMETXT       0D     10",
      "     116       6       0       0       2       0       0       000000000D     11",
      "     116       0      -1       1       0       0       03d Point       0D     12",
  };
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(file.sections.at('D')[i], header[i]);

  const auto& p = file.sections.at('P');
  EXPECT_EQ(p[0].substr(0, 41), "314,0.0,0.0,0.0,20HRGB(   0,   0,   0 ); ");
  EXPECT_EQ(p[1].substr(0, 18), "406,2,1,6HP1.igs; ");
  EXPECT_EQ(p[3].substr(0, 32), "116,0.0D0,0.0D0,0.0D0,0,0,1,5;  ");
  EXPECT_EQ(p[5].substr(0, 32), "116,-.135,0.0D0,0.0D0,0,0,1,9;  ");
  // The hub follows the header at P 7, DE 13; the blades come after the
  // faces at 0, 2 pi / 3 and 4 pi / 3.
  const test::IGESEntity* hub = file.Entity(15);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->type, 128);
  EXPECT_EQ(hub->parameterLine, 8);
  EXPECT_EQ(file.Entity(13)->parameterLine, 7);
  const std::vector<int> surfaces = {15, 19, 31, 43, 47, 51};
  for (int de : surfaces) {
    EXPECT_EQ(file.Entity(de)->type == 128 || file.Entity(de)->type == 143, true) << de;
  }
  // The first control point of blades 0 and 1: the same x, turned y.
  EXPECT_EQ(file.Entity(43)->parameters[42], file.Entity(47)->parameters[42]);
  EXPECT_EQ(file.Entity(43)->parameters[43], "0.049926D0");
  EXPECT_NE(file.Entity(47)->parameters[43], "0.049926D0");
}

TEST_F(IGESPropellerExport, CountsByKindBladesAndUnit) {
  const char* unitsText[] = {"4,2HFT,1,0.00083333333D0", "6,1HM,1,0.000254D0",
                             "1,4HINCH,1,0.01D0", "2,2HMM,1,0.254D0"};
  const struct {
    int32_t kind;
    int16_t blades;
    int32_t units;
  } cases[] = {{0, 2, 0}, {0, 3, 1}, {0, 7, 2}, {1, 2, 3}, {1, 4, 1}, {1, 5, 0}};
  for (const auto& c : cases) {
    const test::IGESFile file = test::ParseIGESFile(Export("prop.igs", c.kind, c.blades, c.units, 2));
    EXPECT_TRUE(file.errors.empty()) << c.kind << " " << c.blades;
    EXPECT_TRUE(test::CheckIGESPointers(file).empty()) << c.kind << " " << c.blades;
    const int pLines = (c.kind == 0 ? 201 : 264) + 37 * c.blades;
    const int dLines = (c.kind == 0 ? 40 : 46) + 4 * c.blades;
    EXPECT_EQ(file.sections.at('P').size(), static_cast<size_t>(pLines));
    EXPECT_EQ(file.sections.at('D').size(), static_cast<size_t>(dLines));
    EXPECT_EQ(Text(file.sections.at('G')[5]),
              "1.0D0," + std::string(unitsText[c.units]) + ",13H261214.093005,");
    EXPECT_EQ(file.sections.at('P')[5].substr(0, 10), "116,-.27,0");
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(IGESPropellerExport, FileNameByteCountAndLimit) {
  // Hollerith counts are bytes of the Windows code page.
  std::string bytes = Export("H\u00e9lice \u03a9.igs", 0, 2);
  test::IGESFile file = test::ParseIGESFile(bytes);
  EXPECT_TRUE(file.errors.empty());
  EXPECT_EQ(Text(file.sections.at('G')[1]), "12HH\xe9lice ?.igs,");

  const std::string name53 = std::string(49, 'a') + ".igs";
  bytes = Export(name53, 0, 2);
  file = test::ParseIGESFile(bytes);
  EXPECT_TRUE(file.errors.empty());
  EXPECT_EQ(file.sections.at('P')[1].substr(0, 65), "406,2,1,53H" + name53 + ";");
  EXPECT_TRUE(services.errors.errors.empty());

  const std::string name54 = std::string(50, 'a') + ".igs";
  EXPECT_TRUE(Export(name54, 0, 2).empty());
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "building IGES propeller file");
  EXPECT_EQ(services.errors.errors[0].number, 5);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / name54));
}

TEST_F(IGESPropellerExport, ErrorsLeaveNoFileAndExistingFilesAreReplaced) {
  const std::filesystem::path path = temp.path() / "old.igs";
  ASSERT_TRUE(WriteFileAtomically(path, std::string(100000, 'x')));
  const std::string bytes = Export("old.igs", 1, 3);
  EXPECT_EQ(bytes.substr(0, 72), std::string(72, ' '));
  EXPECT_EQ(bytes.find('x', 80 * 13), std::string::npos);
  EXPECT_TRUE(test::ParseIGESFile(bytes).errors.empty());

  // A custom unit (4) has no units text: refused before anything is written,
  // whatever the handler answers.
  services.errors.fallback = 5;
  EXPECT_TRUE(Export("custom.igs", 0, 3, 4).empty());
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].number, 5);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "custom.igs"));

  // A write into a missing folder fails at the write and leaves nothing.
  services.errors.fallback = 0;
  ExportIGESPropeller((temp.path() / "missing" / "p.igs").string(), 0, 3, 1, 1);
  ASSERT_EQ(services.errors.errors.size(), 2u);
  EXPECT_EQ(services.errors.errors[1].location, "building IGES propeller file");
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing"));
}

TEST_F(IGESPropellerExport, RetryRepeatsAndGoOnSkipsTheFailingWriter) {
  // 900 blades need more than 32766 P lines: blade 880 overflows the counter.
  services.errors.answers = {4};  // retry once (it fails again), then leave
  EXPECT_TRUE(Export("many.igs", 0, 900).empty());
  ASSERT_EQ(services.errors.errors.size(), 2u);
  EXPECT_EQ(services.errors.errors[1].number, 6);
  EXPECT_EQ(services.errors.errors[1].location, "building IGES propeller file");

  // Going on skips blades 880 to 899 one call each, then writes the file.
  services.errors.errors.clear();
  services.errors.fallback = 5;
  const std::string bytes = Export("many.igs", 0, 900);
  EXPECT_EQ(services.errors.errors.size(), 20u);
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(test::ParseIGESFile(bytes).sections.at('P').size(), 32766u);
}

TEST(IGESPropellerExportCheck, RefusalsAndArguments) {
  const struct {
    int32_t calcType;
    int32_t series;
    double diameter;
    int16_t blades;
    int32_t units;
    const char* error;
    int32_t kind;
  } cases[] = {
      {clsMVPropulsion::kWaterjetData, 0, 1.5, 4, 1, "Invalid propulsor type.", 0},
      {clsMVPropulsion::kKTKQData, 0, 1.5, 4, 1, "Invalid propulsor type.", 0},
      {0, clsMVPropellerSeries::kSPSeries, 1.5, 4, 1, "Propeller type not supported.", 0},
      {0, clsMVPropellerSeries::kKaplanCylinder, 1.5, 4, 1, "Propeller type not supported.", 0},
      {0, 0, 0, 4, 1, "Invalid propeller diameter.", 0},
      {1, 0, 1.5, 1, 1, "Invalid number of propeller blades.", 0},
      {0, 0, 1.5, 4, 4, "Propeller length unit not supported.", 0},
      {1, clsMVPropellerSeries::kKaplan37, 1.5, 4, 3, "", 1},
      {0, clsMVPropellerSeries::kGawnKCA, 1.5, 3, 0, "", 0},
  };
  for (const auto& c : cases) {
    ProjectObjects project = MakeProjectObjects();
    project.units->LetPropLengthIndex(c.units);
    project.propulsion->LetPropulsorCalcType(c.calcType);
    project.propellerSeries->LetSeries(c.series);
    project.propeller->LetDiameter(c.diameter);
    project.propeller->LetBladeCount(c.blades);
    const IGESPropellerExportCheck check = CheckIGESPropellerExport(project);
    EXPECT_EQ(check.dataError, c.error);
    EXPECT_EQ(check.arguments.has_value(), *c.error == '\0');
    if (check.arguments) {
      EXPECT_EQ(check.arguments->propellerKind, c.kind);
      EXPECT_EQ(check.arguments->bladeCount, c.blades);
      EXPECT_EQ(check.arguments->unitsIndex, c.units);
      EXPECT_DOUBLE_EQ(check.arguments->diameter, c.diameter);
    }
  }
}

}  // namespace
}  // namespace varnel
