#include "files/dialect/BlockTagText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/clsMVHashTable.h"
#include "files/dialect/clsMVFileINI.h"
#include "support/AllocationCounter.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(BlockTagText, NamesCompareAsTheirUpperCaseForms) {
  const char* texts[] = {"speed", "SPEED", "Speed1", "speed2", "",      "a",       "B",
                         "caf\u00E9", "CAF\u00C9", "\u00FF", "\u0178",  "\u0161", "\u0160",
                         "\u0153", "\u0152",   "\u017E", "\u017D", "\u00DF", "\u00F7", "\u00D7",
                         "x\u00C3y", "\u00E0\u00FF\u0161"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      EXPECT_EQ(Sign(CompareFoldedKeys(a, b)), Sign(UpperCaseKey(a).compare(UpperCaseKey(b))))
          << a << " / " << b;
    }
  }
}

class BlockTagTextFile : public ::testing::Test {
 protected:
  void Write(const std::string& text) { ASSERT_TRUE(WriteFileAtomically(path, text)); }
  std::vector<std::string> Lines(std::string_view block) {
    EXPECT_TRUE(file.Load(path));
    const auto body = file.BlockBody(block);
    if (!body) return {"(missing)"};
    BlockTagKeys keys;
    keys.Reset(*body);
    return keys.Lines();
  }

  test::TempDir dir;
  fs::path path = dir.path() / "legacy.vl5";
  BlockTagText file;
};

TEST_F(BlockTagTextFile, TheFirstBlockOfANameCountsAndLinesBeforeAnyHeaderBelongToNone) {
  Write("X=0\r\n[A]\r\n\r\nX=1\r\n  \r\n[ a ]\r\nX=2\r\n[B]\n[R\xE9sum\xE9] tail\rY=3\r\n[Empty]\r\n"
        "[Empty]\r\nZ=4");
  EXPECT_EQ(Lines("A"), std::vector<std::string>{"X=1"});
  EXPECT_EQ(Lines("B"), std::vector<std::string>{});
  EXPECT_EQ(Lines("R\u00C9SUM\u00C9"), std::vector<std::string>{"Y=3"});
  EXPECT_EQ(Lines("empty"), std::vector<std::string>{});
  EXPECT_EQ(Lines("None"), std::vector<std::string>{"(missing)"});
}

TEST_F(BlockTagTextFile, AFileChangedOnDiskIsReadAgain) {
  Write("[A]\r\nX=1\r\n");
  EXPECT_EQ(Lines("A"), std::vector<std::string>{"X=1"});
  Write("[A]\r\nX=22\r\n");
  EXPECT_EQ(Lines("A"), std::vector<std::string>{"X=22"});
  fs::remove(path);
  EXPECT_FALSE(file.Load(path));
  EXPECT_FALSE(file.BlockBody("A"));
}

TEST(BlockTagKeys, TheFirstLineOfATagCountsTrimmedInAnyCase) {
  BlockTagKeys keys;
  keys.Reset("\r\nstray\r\n Speed = 1 \r\nSPEED=2\r\n=empty name\r\nTab\t=\tx\t\r\nLast=end");
  EXPECT_TRUE(keys.HasLines());
  EXPECT_EQ(keys.Value("speed"), "1");
  EXPECT_EQ(keys.Value(" SPEED "), "1");
  EXPECT_EQ(keys.Value(""), "empty name");
  EXPECT_EQ(keys.Value("tab"), "x");
  EXPECT_EQ(keys.Value("last"), "end");
  EXPECT_FALSE(keys.Value("stray"));
  keys.Reset(" \r\n\t\r\n");
  EXPECT_FALSE(keys.HasLines());
  EXPECT_FALSE(keys.Value("Speed"));
}

// Reading many blocks of a file, or many tags of a long block, reads the
// file once: what it allocates stays a small multiple of the file, where
// a reading per block, or an upper-case copy of each line per tag, costs
// that many times the file.
TEST_F(BlockTagTextFile, ManyBlocksAndLongBlocksAreReadInOnePass) {
  constexpr int kCount = 60000;
  std::string manyBlocks;
  std::string longBlock = "[Long]\r\n";
  for (int i = 0; i < kCount; ++i) {
    manyBlocks += "[Block" + std::to_string(i) + "]\r\nValue=" + std::to_string(i) + "\r\n";
    longBlock += "PerformancePointNumber" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  }
  struct Case {
    const std::string* text;
    std::vector<std::string> blocks;
    std::vector<std::string> tags;
  };
  std::vector<std::string> blocks, tags;
  for (int i = 0; i < 30; ++i) {
    blocks.push_back("block" + std::to_string(i * 2011));
    tags.push_back("MissingPerformancePoint" + std::to_string(i));
  }
  tags.push_back("performancepointnumber59999");
  const Case cases[] = {{&manyBlocks, blocks, {"value"}}, {&longBlock, {"Long"}, tags}};
  for (const Case& c : cases) {
    Write(*c.text);
    const test::PeakMemory memory;
    clsMVFileINI ini;
    bool error = false;
    std::string notes;
    std::string last;
    for (const std::string& block : c.blocks) {
      ini.ResetArrayIndex();
      ASSERT_EQ(ini.ReadBlock(block, path), 1) << block;
      for (const std::string& tag : c.tags) last = ini.GetStringFromBlockTag(tag, error, notes);
    }
    EXPECT_EQ(last, c.blocks.size() > 1 ? "58319" : "59999");
    const size_t size = c.text->size();
    EXPECT_LE(memory.Allocated(), 8 * size) << memory.Allocated() / size << " times the file";
    EXPECT_LE(memory.Growth(), 6 * size) << memory.Growth() / size << " times the file";
  }
}

// Looking tags up in a long block reads its lines once, at the first
// lookup, and never again: a line changed in the text after that is not
// seen by the later lookups, where a scan per lookup, or an index made
// afresh, would see it.
TEST(BlockTagKeys, LookupsInALongBlockReadItsLinesOnce) {
  std::string body = "\r\n";
  for (int i = 0; i < 20000; ++i) body += "Point" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  const size_t lastLine = body.size();
  body += "Missing#1\r\n";  // no tag line
  BlockTagKeys keys;
  keys.Reset(body);
  EXPECT_EQ(keys.Value("Point19999"), "19999");
  EXPECT_FALSE(keys.Value("Missing"));
  body.replace(lastLine, 9, "Missing=1");  // the same length: the text stays where it is
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(keys.Value("point" + std::to_string(i * 61)), std::to_string(i * 61));
    EXPECT_FALSE(keys.Value("Missing")) << "lookup " << i << " read the lines again";
  }
  keys.Reset(body);
  EXPECT_EQ(keys.Value("Missing"), "1");
}

}  // namespace
}  // namespace varnel
