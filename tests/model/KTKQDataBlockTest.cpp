#include <gtest/gtest.h>

#include <fstream>

#include "core/modMVAllData.h"
#include "model/KTKQData.h"
#include "model/clsMVPropeller.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

class KTKQDataBlock : public ::testing::Test {
 protected:
  KTKQDataBlock() { SetGlobalConstants(); }
  std::filesystem::path Write(const std::string& text) {
    const auto path = dir.path() / "p.vprj";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  test::ScopedTestServices services;
  test::TempDir dir;
  clsMVPropeller propeller;
};

TEST_F(KTKQDataBlock, WrittenReadAndRemovedWithThePoints) {
  propeller.LetDescription("Ducted");
  propeller.LetBladeCount(4);
  propeller.LetExpAreaRatio(0.55);
  KTKQData data;
  data.pitchRatio = 1.2;
  data.J = {0.1, 0.5};
  data.KT = {0.4, 0.2};
  data.KQ = {0.05, 0.03};
  data.KTN = {0.02, 0.01};
  const auto path = dir.path() / "p.vprj";
  {
    clsMVFileJSON file;
    EXPECT_EQ(WriteKTKQDataBlock(file, propeller, data), 1);
    ASSERT_TRUE(file.WriteFile(path));
  }
  clsMVPropeller read;
  KTKQData points;
  {
    clsMVFileJSON file;
    file.ReadFile(path);
    EXPECT_EQ(ReadKTKQDataBlock(file, read, points), 1);
    // No points: a block the document had goes.
    EXPECT_EQ(WriteKTKQDataBlock(file, propeller, KTKQData{}), 1);
    EXPECT_EQ(file.ParsedTable()->Find(kKTKQDataBlock), nullptr);
  }
  EXPECT_EQ(points, data);
  EXPECT_EQ(read.Description(), "Ducted");
  EXPECT_EQ(read.BladeCount(), 4);
  EXPECT_DOUBLE_EQ(read.ExpAreaRatio(), 0.55);
}

TEST_F(KTKQDataBlock, AbsentBlockChangesNothingAndUnequalListsAreCut) {
  KTKQData points;
  points.J = {1, 2};
  {
    clsMVFileJSON file;
    file.ReadFile(Write("{\"Project\": {}}"));
    EXPECT_EQ(ReadKTKQDataBlock(file, propeller, points), 1);
    EXPECT_EQ(file.GetParserErrors(), "");
  }
  EXPECT_EQ(points.J, (std::vector<double>{1, 2}));
  clsMVFileJSON file;
  file.ReadFile(Write("{\"KTKQData\": {\"Description\": \"x\", \"BladeCount\": 3, \"PitchRatio\": 1, "
                      "\"ExpAreaRatio\": 0.5, \"J\": [0.1, 0.4, 0.7], \"KT\": [0.3, 0.2], \"KQ\": [0.04, 0.03, 0.02], "
                      "\"KTN\": [0.01, 0.01, 0.01]}}"));
  ReadKTKQDataBlock(file, propeller, points);
  EXPECT_EQ(points.J, (std::vector<double>{0.1, 0.4}));
  EXPECT_EQ(points.KQ, (std::vector<double>{0.04, 0.03}));
  EXPECT_TRUE(points.KTN.empty());
}

}  // namespace
}  // namespace varnel
