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
    SCOPED_TRACE(command);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_NE(services.messages.messages[0].text.find(link.string()), std::string::npos);
    EXPECT_NE(services.messages.messages[0].text.find("a link that another user made in a shared folder"),
              std::string::npos)
        << services.messages.messages[0].text;
    EXPECT_TRUE(services.errors.errors.empty());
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
