// Saving over a file another user owns: in a shared folder (sticky, every
// user may write, as /tmp) such a file is refused whoever saves, root too;
// elsewhere a user who cannot give a new file the old one's owner and group
// writes the file where it stands, so it stays its owner's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/FileWriteCheck.h"
#include "support/FolderAcl.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = test::ScopedUnprivilegedUser::kNobody;
// A third user, and the group a team folder is shared with; by number, as
// they need no name on this system.
constexpr uid_t kColleague = 4243;
constexpr gid_t kTeam = 4242;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

// A file of `owner` (and the owner's group) with `mode`, holding "kept".
void MakeFileOf(const fs::path& path, uid_t owner, mode_t mode) {
  std::ofstream(path) << "kept";
  ASSERT_EQ(::chown(path.c_str(), owner, owner), 0) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// The rights of `user` (with that number as its group too) while it lives;
// root keeps its own.
std::optional<test::ScopedUnprivilegedUser> ActAs(uid_t user, const std::vector<gid_t>& memberOf = {}) {
  if (user == kRoot) return std::nullopt;
  return std::optional<test::ScopedUnprivilegedUser>(std::in_place, user, user, memberOf);
}

TEST(AnotherUsersFile, InASharedFolderItIsRefusedWhoeverSaves) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to own files for other users";
  test::FolderForEveryUser shared;
  const fs::path tmp = shared.MakeStickyFolder("tmp");
  const fs::path nobodysTmp = shared.MakeStickyFolder("nobodys-tmp");
  ASSERT_EQ(::chown(nobodysTmp.c_str(), kNobody, kNobody), 0);
  const fs::path stickyPrivate = shared.MakeFolder("sticky-not-for-all", false);
  fs::permissions(stickyPrivate, fs::perms::sticky_bit, fs::perm_options::add);
  const fs::path everyonesNotSticky = shared.MakeFolder("open", true);

  struct Case {
    const char* name;
    fs::path folder;
    uid_t fileOwner;
    uid_t saver;
    bool refused;
  };
  const Case cases[] = {
      {"nobody's private file in /tmp, root saves", tmp, kNobody, kRoot, true},
      {"another user's file in /tmp, nobody saves", tmp, kColleague, kNobody, true},
      {"the user's own file", tmp, kNobody, kNobody, false},
      {"root's own file", tmp, kRoot, kRoot, false},
      {"the file of the folder's owner, root saves", nobodysTmp, kNobody, kRoot, false},
      {"a sticky folder not every user may write", stickyPrivate, kNobody, kRoot, false},
      {"a folder every user may write, not sticky", everyonesNotSticky, kNobody, kRoot, false},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = c.folder / ("shared" + std::to_string(++number) + ".mvvl");
    MakeFileOf(path, c.fileOwner, c.saver == kRoot ? 0600 : 0666);
    FileWriteProblem found = FileWriteProblem::Other;
    FileWriteProblem writeProblem = FileWriteProblem::None;
    bool written = false;
    std::string error;
    {
      const auto acting = ActAs(c.saver);
      found = FindFileWriteProblem(path.string());
      FileWriteWatch watch;
      written = WriteFileAtomically(path, "saved", &error);
      writeProblem = watch.Problem();
    }
    const FileWriteProblem expected = c.refused ? FileWriteProblem::OtherUsersFileInSharedFolder : FileWriteProblem::None;
    EXPECT_EQ(found, expected);
    EXPECT_EQ(written, !c.refused) << error;
    EXPECT_EQ(writeProblem, expected);
    if (c.refused) {
      EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    EXPECT_EQ(Contents(path), c.refused ? "kept" : "saved");
    EXPECT_EQ(StatOf(path).st_uid, c.fileOwner);
  }
  EXPECT_EQ(FileWriteProblemText(FileWriteProblem::OtherUsersFileInSharedFolder),
            "The file belongs to another user in a shared folder, who would keep it with what you save in it; "
            "it is not replaced.");
}

// A team folder (the team's group may write in it) holds nobody's project,
// private but for the colleague its ACL names, or open to the team by its
// group. The colleague saves it: it stays nobody's, with its group, mode
// and ACL, and nobody reads the new bytes; nothing is left beside it.
TEST(AnotherUsersFile, AUserWhoCannotGiveTheOwnerWritesTheFileWhereItStands) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as two other users";
  test::FolderForEveryUser shared;
  const fs::path team = shared.MakeFolder("team", false);
  ASSERT_EQ(::chown(team.c_str(), kNobody, kTeam), 0);
  ASSERT_EQ(::chmod(team.c_str(), 0775), 0);

  struct Case {
    const char* name;
    gid_t group;
    mode_t mode;
    std::string acl;  // setfacl entries; empty for none
  };
  std::vector<Case> cases = {{"open to the team by its group", kTeam, 0660, ""}};
  std::string output;
  if (test::RunForOutput("command -v setfacl", output)) {
    cases.push_back({"private, shared with the colleague by its ACL", kNobody, 0600,
                     "u:" + std::to_string(kColleague) + ":rw"});
  } else {
    ADD_FAILURE() << "setfacl is missing (Debian package acl): the ACL case is not tried";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = team / "p6.mvvl";
    std::ofstream(path, std::ios::trunc) << "the owner's old project, a little longer than the new one";
    ASSERT_EQ(::chown(path.c_str(), kNobody, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (!c.acl.empty()) {
      ASSERT_TRUE(test::RunForOutput("setfacl -m " + c.acl + " " + test::Quoted(path), output)) << output;
    }
    const std::string aclBefore = test::AclOf(path);
    const mode_t modeBefore = StatOf(path).st_mode & 07777;  // an ACL's mask shows in the group bits
    const ino_t inode = StatOf(path).st_ino;
    for (const std::string& bytes : {std::string("the colleague's version"), std::string(100000, 'x')}) {
      std::string error;
      {
        const auto colleague = ActAs(kColleague, {kTeam});
        EXPECT_EQ(FindFileWriteProblem(path.string()), FileWriteProblem::None);
        EXPECT_TRUE(WriteFileAtomically(path, bytes, &error)) << error;
      }
      const struct stat info = StatOf(path);
      EXPECT_EQ(info.st_uid, kNobody);
      EXPECT_EQ(info.st_gid, c.group);
      EXPECT_EQ(info.st_mode & 07777, modeBefore);
      EXPECT_EQ(info.st_ino, inode);  // the same file, written over
      EXPECT_EQ(test::AclOf(path), aclBefore);
      {
        const auto owner = ActAs(kNobody);
        EXPECT_EQ(Contents(path), bytes);
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(team), {}), 1);
    }
    fs::remove(path);
  }
}

// How many times the file flush refused the file it was told of.
ino_t gFailingInode = 0;
int gFailuresLeft = 0;
int FlushFailingOnOneFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_ino == gFailingInode && gFailuresLeft > 0) {
    --gFailuresLeft;
    errno = EIO;
    return -1;
  }
  return ::fsync(fd);
}

// The write into the file fails: the old bytes are put back, and the copy
// of them beside the file goes; where putting them back fails too, the copy
// stays and the error names it.
TEST(AnotherUsersFile, AFailedWriteWhereTheFileStandsPutsTheOldBytesBack) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as another user";
  test::FolderForEveryUser shared;
  const fs::path team = shared.MakeFolder("team", true);
  const fs::path path = team / "p6.mvvl";
  for (const int failures : {1, 2}) {
    SCOPED_TRACE(failures);
    std::ofstream(path, std::ios::trunc) << "old";
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    gFailingInode = StatOf(path).st_ino;
    gFailuresLeft = failures;
    const FileFlush before = ReplaceFileFlush(&FlushFailingOnOneFile);
    std::string error;
    bool written = true;
    {
      const auto colleague = ActAs(kColleague);
      written = WriteFileAtomically(path, "new and longer", &error);
    }
    ReplaceFileFlush(before);
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(StatOf(path).st_uid, kNobody);
    std::vector<fs::path> beside;
    for (const fs::directory_entry& entry : fs::directory_iterator(team)) {
      if (entry.path() != path) beside.push_back(entry.path());
    }
    if (failures == 1) {
      EXPECT_TRUE(beside.empty());
    } else {
      ASSERT_EQ(beside.size(), 1u);
      EXPECT_EQ(beside[0].filename().string().rfind(".p6.mvvl.varnel-old-", 0), 0u) << beside[0];
      EXPECT_NE(error.find(beside[0].string()), std::string::npos) << error;
      EXPECT_EQ(Contents(beside[0]), "old");
      EXPECT_EQ(StatOf(beside[0]).st_mode & 07777, 0600u);
      fs::remove(beside[0]);
    }
  }
}

}  // namespace
}  // namespace varnel
