// Reading a file whole never blocks on a FIFO, never reads a device, never
// reads a file beyond the caller's bound, and shows a start check only the
// start; appending to a log leaves whatever is not a regular file alone.
// And which files are read as UTF-8.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/FileText.h"
#include "support/HostileFiles.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FileRead, WhatIsNoRegularFileOrTooLargeIsNeverRead) {
  test::TempDir dir;
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_TRUE(test::MakeFifo(fifo));
  const fs::path zero = dir.path() / "zero";
  test::LinkToDevZero(zero);
  const fs::path sparse = dir.path() / "sparse";
  ASSERT_TRUE(test::MakeSparseFile(sparse, std::uintmax_t{5} << 30));
  const fs::path small = dir.path() / "small";
  Write(small, "{\"a\": 1}");
  const struct {
    fs::path path;
    std::uintmax_t largest;
    FileReadFault fault;
    std::uintmax_t size;
  } cases[] = {
      {fifo, 1000, FileReadFault::NotAFile, 0},
      {zero, 1000, FileReadFault::NotAFile, 0},
      {dir.path(), 1000, FileReadFault::NotAFile, 0},
      {dir.path() / "missing", 1000, FileReadFault::CannotOpen, 0},
      {sparse, std::uintmax_t{1} << 30, FileReadFault::TooLarge, std::uintmax_t{5} << 30},
      {small, 7, FileReadFault::TooLarge, 8},
      {small, 8, FileReadFault::None, 8},
  };
  const test::AddressSpaceHeadroom limit(std::uintmax_t{256} << 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const test::FifoWatchdog watchdog(fifo);
    std::string bytes = "kept";
    const FileReadResult read = ReadWholeFile(c.path, bytes, c.largest);
    EXPECT_FALSE(watchdog.Released()) << "the read waited for the FIFO";
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.size, c.size);
    EXPECT_EQ(bytes, c.fault == FileReadFault::None ? "{\"a\": 1}" : "kept");
    EXPECT_EQ(LookAtFileToRead(c.path, c.largest).fault, c.fault);
  }
}

TEST(FileRead, AStartCheckSeesTheStartAndARefusalReadsNoMore) {
  test::TempDir dir;
  const fs::path path = dir.path() / "long";
  const std::string text = std::string(3 * kFileStartBytes, 'x');
  Write(path, text);
  std::string seen;
  std::string bytes;
  FileReadResult read = ReadWholeFile(path, bytes, text.size(), [&](std::string_view start) {
    seen = start;
    return false;
  });
  EXPECT_EQ(read.fault, FileReadFault::StartRefused);
  EXPECT_EQ(seen.size(), kFileStartBytes);
  EXPECT_EQ(bytes, seen);
  read = ReadWholeFile(path, bytes, text.size(), [](std::string_view) { return true; });
  EXPECT_TRUE(read);
  EXPECT_EQ(bytes, text);
}

// A FIFO as the log: without a reader the append does not wait for one;
// with one (the test), nothing reaches it.
TEST(FileRead, AnAppendLeavesAFifoAlone) {
  test::TempDir dir;
  const fs::path fifo = dir.path() / "log";
  ASSERT_TRUE(test::MakeFifo(fifo));
  {
    const test::FifoWatchdog watchdog(fifo);
    EXPECT_FALSE(AppendToFile(fifo, "line\r\n"));
    EXPECT_FALSE(watchdog.Released()) << "the append waited for a reader";
  }
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(AppendToFile(fifo, "line\r\n"));
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0);
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  const fs::path plain = dir.path() / "plain.log";
  EXPECT_TRUE(AppendToFile(plain, "a\r\n"));
  EXPECT_TRUE(AppendToFile(plain, "b\r\n"));
  EXPECT_EQ(Read(plain), "a\r\nb\r\n");
}

TEST(FileText, Utf8WhenMarkedOrValidWithHighBytesElseTheCodePage) {
  const struct {
    std::string bytes;
    std::string text;  // as UTF-8
  } cases[] = {
      {"plain", "plain"},
      {"\xDC" "berpr\xFC" "fung \x80", "\u00DCberpr\u00FCfung \u20AC"},          // the code page
      {"\u00DCberpr\u00FCfung \u00E4 \u00DF \u20AC", "\u00DCberpr\u00FCfung \u00E4 \u00DF \u20AC"},  // UTF-8
      {"\xEF\xBB\xBFplain", "plain"},                                          // marked ASCII
      {"\xEF\xBB\xBF\u00E4", "\u00E4"},                                        // marked UTF-8
      {"\xEF\xBB\xBF\xE4", "\u00E4"},                                          // marked, yet the code page
      {"\xC0\x80", "\u00C0\u20AC"},                                            // overlong: no UTF-8
      {"\xED\xA0\x80", "\u00ED\u00A0\u20AC"},                                  // a surrogate: no UTF-8
      {"\xC3\x9C", "\u00DC"},                                                  // the residue: read as UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FileTextToUtf8(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace varnel
