// Files built to hurt the reader: tens of megabytes of commas, a flood of
// empty keys. The inputs are generated here; memory is measured by counting
// what this test binary allocates (support/AllocationCounter.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "files/dialect/JsonBounds.h"
#include "files/dialect/clsMVFileJSON.h"
#include "support/AllocationCounter.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// Reads a text as the program reads a project file's bytes and answers the
// most the heap grew while reading; the bytes themselves (as large again)
// are outside the measurement.
size_t ReadAndMeasure(clsMVFileJSON& file, const std::string& text) {
  const test::PeakMemory peak;
  file.ParseDocument(text);
  const size_t growth = peak.Growth();
  std::printf("%zu MB read in %zu MB\n", text.size() >> 20, growth >> 20);
  return growth;
}

TEST(JsonHostileInput, FiftyMegabytesOfCommasStayWithinTenTimesTheirSize) {
  test::ScopedTestServices services;
  constexpr size_t kSize = size_t{50} << 20;
  std::string text = "{\"l\": [";
  text.append(kSize - text.size() - 2, ',');
  text += "]}";
  clsMVFileJSON file;
  const size_t growth = ReadAndMeasure(file, text);
  EXPECT_LE(growth, 10 * kSize) << growth / (1 << 20) << " MB";
  // The reading ends early and says so; what was read stays.
  EXPECT_NE(file.GetParserErrors().find("Too many values to read at position "),
            std::string::npos)
      << file.GetParserErrors();
  ASSERT_TRUE(file.Parsed.IsTable());
  EXPECT_GT(file.Parsed.AsTable()->Item("l").AsList()->size(), 1000000u);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_NE(services.messages.messages[0].text.find(" more"), std::string::npos);
}

// Lists of small numbers, nested empty lists and small tables: the other
// shapes whose tree outgrows the text many times. The reader's bound is on
// what a document holds, not on its text: each stays within it (and the
// room of the outermost list growing).
TEST(JsonHostileInput, DenseListsStayWithinTheReadersBound) {
  test::ScopedTestServices services;
  constexpr size_t kSize = size_t{16} << 20;
  for (const std::string unit : {"1,", "[],", "{a:1},"}) {
    std::string text = "[";
    while (text.size() + unit.size() < kSize) text += unit;
    text += "]";
    clsMVFileJSON file;
    EXPECT_LE(ReadAndMeasure(file, text), kJsonMemoryBound + (size_t{32} << 20)) << unit;
  }
}

// A normal document well under the bound is read whole.
TEST(JsonHostileInput, ADocumentUnderTheBoundIsReadWhole) {
  std::string text = "[";
  for (int i = 0; i < 200000; ++i) text += "1,";
  text += "2]";
  clsMVFileJSON file;
  file.ParseDocument(text);
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(file.Parsed.AsList()->size(), 200001u);
}

// The CPU time of reading n empty keys (the best of three runs).
double SecondsForEmptyKeys(int n) {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += "\"\": 1, ";
  text += "}";
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    clsMVFileJSON file;
    const std::clock_t start = std::clock();
    file.ParseDocument(text);
    best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    EXPECT_EQ(file.Parsed.AsTable()->count(), 1);
  }
  return best;
}

// Every repeat of the empty key is refused in constant time: eight times the
// keys take about eight times as long (a walk over the keys took 64 times).
TEST(JsonHostileInput, EmptyKeysAreRefusedInConstantTime) {
  const double few = SecondsForEmptyKeys(20000);
  const double many = SecondsForEmptyKeys(160000);
  EXPECT_LT(many, 24 * std::max(few, 1e-3)) << few << " s, then " << many << " s";
}

}  // namespace
}  // namespace varnel
