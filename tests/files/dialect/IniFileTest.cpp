#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/VbError.h"
#include "files/dialect/clsMVFileINI.h"
#include "support/HostileFiles.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

std::string Bytes(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  return bytes;
}

class BlockTagFile : public ::testing::Test {
 protected:
  // Writes the text as the file and reads one block of it.
  void ReadFrom(const std::string& text, std::string_view block = "B") {
    ASSERT_TRUE(WriteFileAtomically(path, text));
    ASSERT_EQ(ini.ReadBlock(block, path), 1);
  }

  test::TempDir dir;
  fs::path path = dir.path() / "legacy.vl5";
  clsMVFileINI ini;
  bool error = false;
  std::string errorText;
};

TEST_F(BlockTagFile, TagsAreFoundTrimmedInAnyCaseFirstLineWins) {
  ReadFrom("[A]\r\nSpeed=1\r\n[b]\r\n; a comment line\r\n  speed = 12.5 \r\nSPEED=3\r\n"
           "stray line\r\n[C]\r\nSpeed=4\r\n");
  EXPECT_EQ(ini.GetFloatFromBlockTag("Speed", error, errorText), 12.5);
  EXPECT_EQ(ini.GetStringFromBlockTag("speed", error, errorText), "12.5");
  EXPECT_FALSE(error);
  EXPECT_EQ(errorText, "");
}

TEST_F(BlockTagFile, MissingOrEmptyTagsGiveDefaultsAndMessages) {
  ReadFrom("[B]\r\nSpeed=\r\nOther=1\r\n");
  std::vector<double> floats{7};
  std::vector<int16_t> integers{7};
  Texts texts{"keep"};
  const Texts words{"Off", "On"};
  EXPECT_EQ(ini.GetFloatFromBlockTag("Speed", error, errorText), 0.0);
  EXPECT_EQ(ini.GetIntegerFromBlockTag("Count", error, errorText), -1);
  EXPECT_EQ(ini.GetIndexFromBlockTag("Mode", words, error, errorText), 0);
  EXPECT_EQ(ini.GetFloatArrayFromBlockTag("F", floats, error, errorText), 0);
  EXPECT_EQ(ini.GetIntegerArrayFromBlockTag("I", integers, error, errorText), 0);
  EXPECT_EQ(ini.GetStringArrayFromBlockTag("S", texts, ",", error, errorText), 0);
  EXPECT_TRUE(error);
  EXPECT_EQ(errorText,
            "\r\nSpeed not found.\r\nCount not found.\r\n [Mode] not found."
            "\r\nF tag required but not found.\r\nI tag required but not found."
            "\r\nS tag required but not found.");
  EXPECT_EQ(floats, std::vector<double>{7}) << "arrays stay as they were";
  EXPECT_EQ(texts, Texts{"keep"});
}

TEST_F(BlockTagFile, StringReadersLeaveTheErrorFlagAlone) {
  ReadFrom("[B]\r\nName=x\r\n");
  for (const bool before : {false, true}) {
    error = before;
    EXPECT_EQ(ini.GetStringFromBlockTag("Missing", error, errorText), "");
    EXPECT_EQ(ini.GetMultiStringFromBlockTag("Missing", error, errorText), "");
    EXPECT_EQ(error, before);
  }
  EXPECT_EQ(errorText, "");
}

TEST_F(BlockTagFile, IndexesAndIntegers) {
  ReadFrom("[B]\r\nMode=on\r\nBad=Maybe\r\nHalf=2.5\r\nHalf2= 3.5\r\nBig=40000\r\nList=1, 2.5,-3\r\n");
  const Texts words{"Off", "On"};
  EXPECT_EQ(ini.GetIndexFromBlockTag("Mode", words, error, errorText), 1);
  EXPECT_FALSE(error);
  EXPECT_EQ(ini.GetIndexFromBlockTag("Bad", words, error, errorText), 0);
  EXPECT_TRUE(error);
  EXPECT_EQ(errorText, "\r\n [Bad] tag [Maybe] not recognized.");
  EXPECT_EQ(ini.GetIntegerFromBlockTag("Half", error, errorText), 2);
  EXPECT_EQ(ini.GetIntegerFromBlockTag("Half2", error, errorText), 4);
  EXPECT_THROW(ini.GetIntegerFromBlockTag("Big", error, errorText), VbError);
  std::vector<int16_t> integers;
  EXPECT_EQ(ini.GetIntegerArrayFromBlockTag("List", integers, error, errorText), 3);
  EXPECT_EQ(integers, (std::vector<int16_t>{1, 2, -3}));
  std::vector<double> floats;
  EXPECT_EQ(ini.GetFloatArrayFromBlockTag("List", floats, error, errorText), 3);
  EXPECT_EQ(floats, (std::vector<double>{1, 2.5, -3}));
}

TEST_F(BlockTagFile, DelimitedAndMultiLineTexts) {
  ReadFrom("[B]\r\nS=a||b\r\nM=a|b\r\n");
  Texts texts;
  EXPECT_EQ(ini.GetStringArrayFromBlockTag("S", texts, "|", error, errorText), 3);
  EXPECT_EQ(texts, (Texts{"a", "", "b"}));
  EXPECT_EQ(ini.GetMultiStringFromBlockTag("M", error, errorText), "a\r\nb");
}

TEST_F(BlockTagFile, WrittenValueForms) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.5, ".5"}, {-0.25, "-.25"}, {12.5, "12.5"}, {1e-5, "1E-05"},
                        {0, "0"},    {-0.0, "0"},     {1e20, "1E+20"}, {-3, "-3"}};
  for (const Case& c : cases) EXPECT_EQ(clsMVFileINI::FloatText(c.value), c.text) << c.value;

  ini.SetFloatArrayToBlockTag("F", 2, std::vector<double>{1.0 / 3.0, 2}, error, errorText);
  ini.SetStringArrayToBlockTag("S", 0, Texts{"  first", "second"}, error, errorText);
  ini.SetIntegerArrayToBlockTag("I", 3, std::vector<int16_t>{1, -2, 3}, error, errorText);
  ini.SetMultiStringToBlockTag("M", "a\r\nb\nc", error, errorText);
  ini.SetIndexToBlockTag("X", 1, Texts{"Off", " On"}, error, errorText);
  ini.SetIntegerToBlockTag("N", -5, error, errorText);
  ini.SetStringToBlockTag("T", "  lead", error, errorText);
  EXPECT_EQ(ini.BlockLines(), (Texts{"F=.333333333,2", "S=first", "I=1,-2,3", "M=a|b|c", "X=On",
                                     "N=-5", "T=lead"}));
  EXPECT_EQ(ini.LineCount(), 7);
  EXPECT_FALSE(error);
  EXPECT_THROW(ini.SetIndexToBlockTag("X", 2, Texts{"Off", "On"}, error, errorText), VbError);
  EXPECT_THROW(ini.SetFloatArrayToBlockTag("F", 3, std::vector<double>{1, 2}, error, errorText),
               VbError);
}

TEST_F(BlockTagFile, ReplacingABlockKeepsTheOtherBlocks) {
  ASSERT_TRUE(WriteFileAtomically(path, "[Units]\r\nLength=Foot\r\n\r\n[Hull]\r\nLWL=100\r\n"
                                        "Beam=12\r\n\r\n[Other]\r\nX=1\r\n"));
  ini.SetFloatToBlockTag("LWL", 110, error, errorText);
  EXPECT_EQ(ini.WriteBlock("HULL", path), 1);
  EXPECT_EQ(ini.BlockLines(), Texts{}) << "the engine is reset";
  EXPECT_EQ(Bytes(path), "[Units]\r\nLength=Foot\r\n\r\n[HULL]\r\nLWL=110\r\n\r\n[Other]\r\nX=1\r\n");

  ini.SetStringToBlockTag("Name", "caf\u00E9 \u20AC", error, errorText);
  EXPECT_EQ(ini.WriteBlock("New", path), 1);
  EXPECT_EQ(ini.WriteBlock("Empty", path), 1);
  EXPECT_EQ(Bytes(path), "[Units]\r\nLength=Foot\r\n\r\n[HULL]\r\nLWL=110\r\n\r\n[Other]\r\nX=1\r\n"
                         "[New]\r\nName=caf\xE9 \x80\r\n[Empty]\r\n");
  EXPECT_EQ(ini.ReadBlock("new", path), 1);
  EXPECT_EQ(ini.GetStringFromBlockTag("name", error, errorText), "caf\u00E9 \u20AC");
  EXPECT_EQ(ini.ReadBlock("Empty", path), 0);
  EXPECT_EQ(ini.ReadBlock("Missing", path), 0);
  EXPECT_EQ(ini.ReadBlock("Units", dir.path() / "missing.vl5"), 0);
}

TEST_F(BlockTagFile, ReplacingABlockInMemoryAsInTheFile) {
  std::string text = "[Units]\nLength=Foot\n\n[Hull]\r\nLWL=100\r\n\r\n[Other]\r\nX=1";
  ini.SetFloatToBlockTag("LWL", 110, error, errorText);
  ini.WriteBlockToText("hull", text);
  EXPECT_EQ(ini.LineCount(), 0);
  ini.WriteBlockToText("Empty", text);
  EXPECT_EQ(text, "[Units]\r\nLength=Foot\r\n\r\n[hull]\r\nLWL=110\r\n\r\n[Other]\r\nX=1\r\n"
                  "[Empty]\r\n");
  std::string none;
  ini.WriteBlockToText("New", none);
  EXPECT_EQ(none, "[New]\r\n");
}

TEST_F(BlockTagFile, AValueCannotAddLinesOrBlocks) {
  ini.SetStringToBlockTag("Name", "x\r\n[Units]\r\nLength=Metre\ny\rz", error, errorText);
  ini.SetMultiStringToBlockTag("Note", "a\rb", error, errorText);
  EXPECT_EQ(ini.WriteBlock("Project", path), 1);
  EXPECT_EQ(Bytes(path), "[Project]\r\nName=x [Units] Length=Metre y z\r\nNote=a b\r\n");
  EXPECT_EQ(ini.ReadBlock("Units", path), 0);
}

TEST_F(BlockTagFile, AFailedWriteSaysSoAndResets) {
  ini.SetIntegerToBlockTag("N", 1, error, errorText);
  EXPECT_EQ(ini.WriteBlock("B", dir.path() / "no folder" / "x.vl5"), 0);
  EXPECT_EQ(ini.LineCount(), 0);
  EXPECT_TRUE(ini.BlockLines().empty());
}

// Writing a block over what is no regular file (a FIFO, a link to
// /dev/zero), over a file larger than any legacy file, or over one in
// UTF-16, writes nothing and leaves it there: its other blocks could not be
// read.
TEST_F(BlockTagFile, ABlockIsNeverWrittenOverWhatCannotBeRead) {
  const fs::path fifo = dir.path() / "fifo.vl5";
  ASSERT_TRUE(test::MakeFifo(fifo));
  const fs::path zero = dir.path() / "zero.vl5";
  test::LinkToDevZero(zero);
  const fs::path huge = dir.path() / "huge.vl5";
  ASSERT_TRUE(test::MakeSparseFile(huge, std::uintmax_t{3} << 30));
  const test::AddressSpaceHeadroom limit(std::uintmax_t{256} << 20);
  for (const fs::path& target : {fifo, zero, huge}) {
    SCOPED_TRACE(target.string());
    const test::FifoWatchdog watchdog(fifo);
    ini.SetStringToBlockTag("A", "1", error, errorText);
    EXPECT_EQ(ini.WriteBlock("B", target), 0);
    EXPECT_FALSE(watchdog.Released()) << "the write waited for the FIFO";
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_EQ(fs::read_symlink(zero), "/dev/zero");
  EXPECT_EQ(fs::file_size(huge), std::uintmax_t{3} << 30);

  // A file in UTF-16 without a mark whose first letter has no NUL of its
  // own ("Ω" is A9 03) is no code-page text either: left byte for byte.
  using namespace std::string_literals;
  const std::string wide = "\xA9\x03m\0e\0g\0a\0\r\0\n\0[\0B\0]\0\r\0\n\0"s;
  const fs::path unicode = dir.path() / "unicode.vl5";
  ASSERT_TRUE(WriteFileAtomically(unicode, wide));
  ini.SetStringToBlockTag("A", "1", error, errorText);
  EXPECT_EQ(ini.WriteBlock("B", unicode), 0);
  EXPECT_EQ(Bytes(unicode), wide);
}

// A legacy file in UTF-8 reads as its text; one in the code page as ever.
TEST_F(BlockTagFile, Utf8AndCodePageFilesReadAsTheirText) {
  for (const std::string& bytes : {std::string("[B]\r\nName=\u00DCberpr\u00FCfung \u20AC\r\n"),
                                   std::string("\xEF\xBB\xBF[B]\r\nName=\u00DCberpr\u00FCfung \u20AC\r\n"),
                                   std::string("[B]\r\nName=\xDC" "berpr\xFC" "fung \x80\r\n")}) {
    SCOPED_TRACE(bytes);
    ReadFrom(bytes);
    EXPECT_EQ(ini.GetStringFromBlockTag("Name", error, errorText), "\u00DCberpr\u00FCfung \u20AC");
  }
}

// A code-page file whose letters above 127 happen to form UTF-8 sequences
// once its one byte that is no UTF-8 is gone (here the rest of a header
// line): the blocks read back as they were written.
TEST_F(BlockTagFile, CodePageTextReadsBackAsWritten) {
  struct Case {
    std::string file;  // the file before the block is written
    Texts blockB;      // the lines read of block B
    Texts blockA;      // and of block A, before and after
  };
  const Case cases[] = {
      // A NUL and bytes that are no UTF-8 in the header line, a lone CR, a
      // byte-order mark inside the file.
      {std::string("[B]\0\xBF\xBF=40000\nS\r\xEF\xBB\xBF" "A=0\r", 22), {"S", "\u00EF\u00BB\u00BFA=0"}, {}},
      {"[B]\xFF\r\nName=\xC3\xA9\r\n[A]\r\nX=1\r\n", {"Name=\u00C3\u00A9"}, {"X=1"}},
      // A UTF-8 file whose first line begins with "ï»¿": in the code page
      // those are the bytes of the mark, which no reader may take for one.
      {"\xC3\xAF\xC2\xBB\xC2\xBF[A]\r\nX=1\r\n[B]\r\nN=\xC3\xBF\r\n", {"N=\u00FF"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReadFrom(c.file);
    ASSERT_EQ(ini.BlockLines(), c.blockB);
    ini.ResetArrayIndex();
    for (const std::string& line : c.blockB) ini.SetStringToBlockTag("T", line, error, errorText);
    ASSERT_EQ(ini.WriteBlock("B", path), 1);
    Texts written;
    for (const std::string& line : c.blockB) written.push_back("T=" + line);
    ASSERT_EQ(ini.ReadBlock("B", path), 1);
    EXPECT_EQ(ini.BlockLines(), written);
    EXPECT_EQ(ini.ReadBlock("A", path), c.blockA.empty() ? 0 : 1);
    EXPECT_EQ(ini.BlockLines(), c.blockA);
  }
  // A file whose code-page bytes read alike either way is written as ever.
  ini.SetStringToBlockTag("Name", "caf\u00E9", error, errorText);
  ASSERT_EQ(ini.WriteBlock("B", dir.path() / "plain.vl5"), 1);
  EXPECT_EQ(Bytes(dir.path() / "plain.vl5"), "[B]\r\nName=caf\xE9\r\n");
}

}  // namespace
}  // namespace varnel
