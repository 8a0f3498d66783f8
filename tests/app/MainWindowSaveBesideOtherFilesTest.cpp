// File > Save and Save As among other people's files: a save removes none of
// the files beside the project, keeps the project its owner's with its own
// ACL, is never led elsewhere by another user's link in a shared folder,
// and makes the tracker log a group may share.
#include <gtest/gtest.h>

#include <QAction>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramWindowFixture.h"
#include "platform/modMVSystemUtilities.h"
#include "support/FolderAcl.h"
#include "support/ScopedUmask.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";
constexpr uid_t kNobody = test::ScopedUnprivilegedUser::kNobody;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class MainWindowSaveBesideOtherFiles : public test::ProgramWindowTest {
 protected:
  // The fixture copied to `path` and opened with File > Open.
  void OpenCopy(const fs::path& path) {
    fs::copy_file(kFixture, path, fs::copy_options::overwrite_existing);
    OpenProject(path.string());
  }
  void Save() {
    services.messages.messages.clear();
    window->mnuFileSave->trigger();
  }
  // The command was refused with one "File Write Error" naming the file and
  // `reason`, and no error window.
  void ExpectRefused(const char* command, const fs::path& path, const std::string& reason) {
    SCOPED_TRACE(command);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_NE(services.messages.messages[0].text.find(path.string()), std::string::npos);
    EXPECT_NE(services.messages.messages[0].text.find(reason), std::string::npos) << services.messages.messages[0].text;
    EXPECT_TRUE(services.errors.errors.empty());
  }
  void ExpectNoMessage() {
    for (const auto& message : services.messages.messages) ADD_FAILURE() << message.title << ": " << message.text;
    EXPECT_TRUE(services.errors.errors.empty());
  }
};

// Files of the user or of other tools named much like a save's temporary
// (".name.backup") stay, however old; a temporary a killed save left goes.
TEST_F(MainWindowSaveBesideOtherFiles, SaveKeepsTheFilesBesideTheProject) {
  const fs::path project = dir.path() / "x.mvvl";
  OpenCopy(project);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const char* name : {".x.mvvl.backup", ".x.mvvl.Before", ".x.mvvl.varnel-save-Ab12cD"}) {
    std::ofstream(dir.path() / name) << "the user's " << name;
    fs::last_write_time(dir.path() / name, old);
  }
  Save();
  ExpectNoMessage();
  EXPECT_EQ(Contents(dir.path() / ".x.mvvl.backup"), "the user's .x.mvvl.backup");
  EXPECT_EQ(Contents(dir.path() / ".x.mvvl.Before"), "the user's .x.mvvl.Before");
  EXPECT_FALSE(fs::exists(dir.path() / ".x.mvvl.varnel-save-Ab12cD"));
}

// Root saves a project that is another user's, private and shared with a
// named user by its ACL: owner, group, mode and ACL stay, and the owner can
// still read it.
TEST_F(MainWindowSaveBesideOtherFiles, SaveKeepsTheProjectsOwnerGroupAndAcl) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to own a file for another user";
  test::FolderForEveryUser shared;
  const fs::path project = shared.MakeFolder("projects", false) / "owned.mvvl";
  OpenCopy(project);
  ASSERT_EQ(::chown(project.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(project.c_str(), 0600), 0);
  std::string output;
  ASSERT_TRUE(test::RunForOutput("setfacl -m u:" + std::string(test::kSharingGroup) + ":rw " + test::Quoted(project),
                                 output))
      << output;
  const std::string aclBefore = test::AclOf(project);
  const fs::file_time_type before = fs::last_write_time(project);

  Save();
  ExpectNoMessage();
  EXPECT_NE(fs::last_write_time(project), before);  // written
  struct stat info {};
  ASSERT_EQ(::stat(project.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(test::AclOf(project), aclBefore);
  test::ScopedUnprivilegedUser user;
  EXPECT_FALSE(Contents(project).empty());
}

// Another user's link in a shared folder (as /tmp) pointing at root's file:
// Save As to the link's name and Save of a project opened through it are
// refused with a message that says why; the file stays as it was.
TEST_F(MainWindowSaveBesideOtherFiles, AnotherUsersLinkInASharedFolderCannotRedirectASave) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to make a link of another user";
  test::FolderForEveryUser shared;
  const fs::path sticky = shared.MakeStickyFolder("tmp");
  const fs::path victim = shared.MakeFolder("root-only", false) / "victim.mvvl";
  fs::copy_file(kFixture, victim);
  const std::string kept = Contents(victim);
  const fs::path link = sticky / "shared.mvvl";
  fs::create_symlink(victim, link);
  ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);

  const auto expectRefused = [&](const char* command) {
    ExpectRefused(command, link, "a link that another user made in a shared folder");
  };
  OpenProject(kFixture.string());
  dialogs.Choose(link.string(), 0);
  window->mnuFileSaveAs->trigger();
  expectRefused("Save As");
  OpenProject(link.string());  // reading through the link harms no one
  Save();
  expectRefused("Save");
  EXPECT_EQ(Contents(victim), kept);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
}

// In a shared folder (as /tmp) another user left a private file under the
// name root saves to: Save As, and Save of the file opened, are refused
// with a message that says why; the file stays that user's, unread.
TEST_F(MainWindowSaveBesideOtherFiles, AnotherUsersFileInASharedFolderIsRefusedToRoot) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to own a file for another user";
  test::FolderForEveryUser shared;
  const fs::path planted = shared.MakeStickyFolder("tmp") / "shared.mvvl";
  fs::copy_file(kFixture, planted);
  ASSERT_EQ(::chown(planted.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(planted.c_str(), 0600), 0);
  const std::string kept = Contents(planted);

  const auto expectRefused = [&](const char* command) {
    ExpectRefused(command, planted, "The file belongs to another user in a shared folder");
  };
  OpenCopy(dir.path() / "mine.mvvl");
  dialogs.Choose(planted.string(), 0);
  window->mnuFileSaveAs->trigger();
  expectRefused("Save As");
  OpenProject(planted.string());
  Save();
  expectRefused("Save");
  EXPECT_EQ(Contents(planted), kept);
  struct stat info {};
  ASSERT_EQ(::stat(planted.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A colleague saves nobody's project in their team's folder, private but
// for the colleague its ACL names: the project stays nobody's, with its
// group and ACL, and nobody reads the colleague's version.
TEST_F(MainWindowSaveBesideOtherFiles, AColleaguesSaveLeavesTheProjectItsOwners) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as two other users";
  std::string output;
  if (!test::RunForOutput("command -v setfacl", output)) GTEST_SKIP() << "setfacl is missing (Debian package acl)";
  constexpr uid_t kColleague = 4243;
  constexpr gid_t kTeam = 4242;
  test::FolderForEveryUser shared;
  const fs::path team = shared.MakeFolder("team", false);
  ASSERT_EQ(::chown(team.c_str(), kNobody, kTeam), 0);
  ASSERT_EQ(::chmod(team.c_str(), 0775), 0);
  const fs::path project = team / "p6.mvvl";
  OpenCopy(project);
  ASSERT_EQ(::chown(project.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(project.c_str(), 0600), 0);
  ASSERT_TRUE(test::RunForOutput("setfacl -m u:" + std::to_string(kColleague) + ":rw " + test::Quoted(project), output))
      << output;
  const std::string aclBefore = test::AclOf(project);
  life.Objects().project->LetDescription("the colleague's version");
  {
    test::ScopedUnprivilegedUser colleague(kColleague, kColleague, {kTeam});
    Save();
  }
  ExpectNoMessage();
  struct stat info {};
  ASSERT_EQ(::stat(project.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(test::AclOf(project), aclBefore);
  EXPECT_EQ(std::distance(fs::directory_iterator(team), {}), 1);
  test::ScopedUnprivilegedUser owner;
  EXPECT_NE(Contents(project).find("the colleague's version"), std::string::npos);
}

// The project tracker log, made anew by a save, is created as any new file:
// the umask alone limits it, so a group the user shares it with may write.
TEST_F(MainWindowSaveBesideOtherFiles, TheTrackerLogASaveMakesFollowsTheUmask) {
  const fs::path log = fs::path(GetCommonFilesFolder()) / "Marivolta Shared" / "ProjectTracker" / "ProjectTracker.log";
  OpenCopy(dir.path() / "tracked.mvvl");
  ASSERT_TRUE(fs::remove(log));
  const test::ScopedUmask mask(002);
  services.clock.now.hour += 1;  // an hour's work: the save writes a line
  Save();
  ExpectNoMessage();
  ASSERT_TRUE(fs::exists(log));
  EXPECT_EQ(test::PermissionBits(log), 0664u);
}

}  // namespace
}  // namespace varnel
