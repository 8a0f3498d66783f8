// Saves through symbolic links in shared folders: another user's link in a
// sticky folder every user may write (as /tmp) never leads a save to the
// file it points at, whichever user saves; every other link is followed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileWriteCheck.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = test::ScopedUnprivilegedUser::kNobody;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A link owned by `owner` at `link`, pointing at `target`.
void MakeLink(const fs::path& target, const fs::path& link, uid_t owner) {
  fs::create_symlink(target, link);
  ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0) << link;
}

TEST(LinkFollowing, AnotherUsersLinkInASharedFolderIsRefusedAnyOtherFollowed) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to make links of another user";
  test::FolderForEveryUser shared;
  const fs::path sticky = shared.MakeStickyFolder("sticky");
  const fs::path stickyPrivate = shared.MakeFolder("sticky-not-for-all", false);
  fs::permissions(stickyPrivate, fs::perms::sticky_bit, fs::perm_options::add);
  const fs::path everyonesNotSticky = shared.MakeFolder("open", true);
  const fs::path files = shared.MakeFolder("files", true);

  enum class Saver { Root, Nobody };
  struct Case {
    const char* name;
    fs::path folder;  // where the link is
    uid_t linkOwner;
    Saver saver;
    bool refused;
  };
  const Case cases[] = {
      {"another user's link in /tmp, root saves", sticky, kNobody, Saver::Root, true},
      {"the folder owner's (root's) link, the user saves", sticky, kRoot, Saver::Nobody, false},
      {"the user's own link", sticky, kNobody, Saver::Nobody, false},
      {"root's own link", sticky, kRoot, Saver::Root, false},
      {"a sticky folder not every user may write", stickyPrivate, kNobody, Saver::Root, false},
      {"a folder every user may write, not sticky", everyonesNotSticky, kNobody, Saver::Root, false},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string stem = "case" + std::to_string(++number);
    const fs::path victim = files / (stem + ".mvvl");
    std::ofstream(victim) << "kept";
    ASSERT_EQ(::chmod(victim.c_str(), 0666), 0);
    const fs::path link = c.folder / (stem + ".mvvl");
    MakeLink(victim, link, c.linkOwner);
    const bool refused = c.refused;
    FileWriteProblem found = FileWriteProblem::Other;
    bool written = false;
    FileWriteProblem writeProblem = FileWriteProblem::None;
    std::string error;
    {
      std::optional<test::ScopedUnprivilegedUser> user;
      if (c.saver == Saver::Nobody) user.emplace();
      found = FindFileWriteProblem(link.string());
      FileWriteWatch watch;
      written = WriteFileAtomically(link, "replaced", &error);
      writeProblem = watch.Problem();
    }
    EXPECT_EQ(found, refused ? FileWriteProblem::OtherUsersLink : FileWriteProblem::None);
    EXPECT_EQ(written, !refused) << error;
    EXPECT_EQ(writeProblem, refused ? FileWriteProblem::OtherUsersLink : FileWriteProblem::None);
    if (refused) {
      EXPECT_NE(error.find(link.string()), std::string::npos) << error;
    }
    EXPECT_EQ(Contents(victim), refused ? "kept" : "replaced");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  }
}

// A link anywhere on the way counts: one naming a folder, and one reached
// through a link the user may follow.
TEST(LinkFollowing, AnotherUsersLinkOnTheWayIsRefusedToo) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to make links of another user";
  test::FolderForEveryUser shared;
  const fs::path sticky = shared.MakeStickyFolder("sticky");
  const fs::path files = shared.MakeFolder("files", true);
  const fs::path victim = files / "ship.mvvl";
  std::ofstream(victim) << "kept";

  MakeLink(files, sticky / "folder", kNobody);
  MakeLink(victim, sticky / "planted.mvvl", kNobody);
  const fs::path own = shared.MakeFolder("own", true);
  MakeLink(sticky / "planted.mvvl", own / "mine.mvvl", kRoot);
  for (const fs::path& path : {sticky / "folder" / "ship.mvvl", own / "mine.mvvl"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(FindFileWriteProblem(path.string()), FileWriteProblem::OtherUsersLink);
    FileWriteWatch watch;
    EXPECT_FALSE(WriteFileAtomically(path, "replaced"));
    EXPECT_EQ(watch.Problem(), FileWriteProblem::OtherUsersLink);
  }
  EXPECT_EQ(Contents(victim), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(files), {}), 1);
  EXPECT_EQ(FileWriteProblemText(FileWriteProblem::OtherUsersLink),
            "The path passes through a link that another user made in a shared folder; it is not followed.");
}

}  // namespace
}  // namespace varnel
