#include "files/BlockTagImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "support/AllocationCounter.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// Megabytes of separators in one list: the reader keeps one field more than
// the largest table and never holds a text per separator.
TEST(BlockTagImport, FloodsOfSeparatorsCostAboutTheirSize) {
  test::ScopedTestServices services;
  test::TempDir dir;
  const auto path = dir.path() / "flood.vl5";
  constexpr size_t kSize = size_t{8} << 20;
  ASSERT_TRUE(WriteFileAtomically(path, "[Speeds]\r\nSpeeds=1," + std::string(kSize, ',') +
                                            "\r\nTask1=a|" + std::string(kSize, '|') +
                                            "\r\nBad=1,x,1e999" + std::string(kSize, ',') + "\r\n"));
  ImportRun run;
  BlockTagImport in(path, run);
  ASSERT_TRUE(in.Open("Speeds"));
  {
    const test::PeakMemory memory;
    const std::vector<double> values = in.NumberList("Speeds");
    EXPECT_LE(memory.Growth(), 3 * kSize) << memory.Growth() / kSize << " times the list";
    ASSERT_EQ(values.size(), kMostListFields);
    EXPECT_EQ(values[0], 1);
    EXPECT_FALSE(in.Failed());
  }
  {
    const test::PeakMemory memory;
    std::vector<std::string> fields;
    ASSERT_TRUE(in.TextList("Task1", "|", fields));
    EXPECT_LE(memory.Growth(), 3 * kSize) << memory.Growth() / kSize << " times the list";
    ASSERT_EQ(fields.size(), kMostListFields);
    EXPECT_EQ(fields[0], "a");
  }
  // A bad field anywhere still marks the list; it reads as 0.
  const std::vector<double> bad = in.NumberList("Bad");
  EXPECT_EQ(bad[1], 0);
  EXPECT_EQ(bad[2], 0);
  EXPECT_TRUE(in.Failed());
  EXPECT_NE(in.Location().find("Bad not recognized."), std::string::npos) << in.Location();
}

}  // namespace
}  // namespace varnel
