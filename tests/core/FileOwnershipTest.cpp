// A file written over keeps its owner, group and own ACL where the user
// saving may give them, and is written all the same where not.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "support/FolderAcl.h"
#include "support/ScopedUmask.h"
#include "support/TestServices.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = test::ScopedUnprivilegedUser::kNobody;

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

std::string Contents(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  return bytes;
}

// Root saves another user's private file: it stays that user's, who can
// still read it.
TEST(FileOwnership, RootSavingAnotherUsersFileKeepsItTheirs) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to own a file for another user";
  test::FolderForEveryUser shared;
  const fs::path path = shared.MakeFolder("projects", false) / "ship.mvvl";
  std::ofstream(path) << "old";
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  const struct stat info = StatOf(path);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  test::ScopedUnprivilegedUser user;
  EXPECT_EQ(Contents(path), "new");
}

// A file's own ACL comes through the save whole: the named user keeps its
// entry and the group gains nothing. A file without one gets none from its
// folder's default ACL on being written over.
TEST(FileOwnership, AFileKeepsItsOwnAclAndGetsNoneItHadNot) {
  test::TempDir dir;
  const std::string refused = test::GiveGroupWriteDefaultAcl(dir.path());
  if (!refused.empty()) GTEST_SKIP() << refused;
  const test::ScopedUmask mask(022);
  const fs::path withAcl = dir.path() / "shared.mvvl";
  const fs::path plain = dir.path() / "plain.mvvl";
  for (const fs::path& path : {withAcl, plain}) {
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    std::string output;
    ASSERT_TRUE(test::RunForOutput("setfacl -b " + test::Quoted(path), output)) << output;
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  }
  std::string output;
  ASSERT_TRUE(test::RunForOutput("setfacl -m u:" + std::to_string(kNobody) + ":rw " + test::Quoted(withAcl), output))
      << output;
  const std::string aclBefore = test::AclOf(withAcl);
  ASSERT_NE(aclBefore.find("user:65534:rw-"), std::string::npos) << aclBefore;

  ASSERT_TRUE(WriteFileAtomically(withAcl, "new"));
  ASSERT_TRUE(WriteFileAtomically(plain, "new"));
  EXPECT_EQ(test::AclOf(withAcl), aclBefore);
  EXPECT_EQ(test::AclOf(plain), "user::rw-\ngroup::---\nother::---\n\n");
  EXPECT_EQ(test::PermissionBits(plain), 0600u);
}

// A user who may not give the old group (not a member of it) still saves
// the file, which stays the user's and keeps its group: it is written where
// it stands.
TEST(FileOwnership, AGroupTheUserMayNotGiveDoesNotStopTheSave) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as another user";
  test::FolderForEveryUser shared;
  const fs::path path = shared.MakeFolder("open", true) / "ship.mvvl";
  std::ofstream(path) << "old";
  ASSERT_EQ(::chown(path.c_str(), kNobody, 0), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  {
    test::ScopedUnprivilegedUser user;
    std::string error;
    EXPECT_TRUE(WriteFileAtomically(path, "new", &error)) << error;
  }
  const struct stat info = StatOf(path);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_EQ(Contents(path), "new");
}

}  // namespace
}  // namespace varnel
