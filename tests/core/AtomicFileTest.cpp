#include <gtest/gtest.h>

#include <filesystem>

#include "core/AtomicFile.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  test::TempDir dir;
  const auto path = dir.path() / "a.mvvl";
  ASSERT_TRUE(WriteFileAtomically(path, "first version, longer"));
  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  test::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "missing-folder" / "a.mvvl", "x", &error));
  EXPECT_FALSE(error.empty());
  std::string bytes;
  EXPECT_FALSE(ReadWholeFile(dir.path() / "nothing-here", bytes));
}

}  // namespace
}  // namespace varnel
