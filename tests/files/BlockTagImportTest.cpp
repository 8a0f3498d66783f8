#include "files/BlockTagImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/VbError.h"
#include "files/ImportRunReport.h"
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

// A row that a run-time error ends stops the import, whether the answer in
// the error window is go on (the next rows still run) or leave: the report
// is Failed and says the reading stopped, so the half-read set is not taken.
TEST(BlockTagImport, ARowAnErrorEndsStopsTheImport) {
  for (const int16_t answer : {kHandlerContinue, int16_t{0}}) {
    SCOPED_TRACE(answer);
    test::ScopedTestServices services;
    services.errors.fallback = answer;
    test::TempDir dir;
    const auto path = dir.path() / "stopped.vl5";
    ASSERT_TRUE(WriteFileAtomically(path, "[Hull]\r\nLengthWL=100\r\n"));
    ImportRun run;
    BlockTagImport in(path, run);
    ASSERT_TRUE(in.Open("Hull"));
    double length = 0;
    in.Row([] { RaiseError(kErrOverflow); });
    in.Row([&] { length = in.Number("LengthWL"); });
    EXPECT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(length, answer == kHandlerContinue ? 100 : 0);
    const ImportReport report = MakeImportReport(run, in.Result());
    EXPECT_EQ(report.outcome, ImportOutcome::Failed);
    EXPECT_TRUE(report.stopped);
  }
}

}  // namespace
}  // namespace varnel
