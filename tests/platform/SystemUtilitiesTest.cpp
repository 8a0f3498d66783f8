#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/OncePerRunMessage.h"
#include "platform/PathText.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/UserFolders.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

struct PathCase {
  const char* path;
  const char* fileName;
  const char* folder;
  const char* extension;
  const char* baseName;
};

TEST(PathText, SplitsPathsWithEitherSeparator) {
  const PathCase cases[] = {
      {"/home/a/ship.mvvl", "ship.mvvl", "/home/a/", "mvvl", "ship"},
      {"C:\\Ships\\hull.v2\\ship", "ship", "C:/Ships/hull.v2/", "ship", ""},
      {"/a.b/c.d/name.tar.gz", "name.tar.gz", "/a.b/c.d/", "gz", "name.tar"},
      {"/x/.hidden", ".hidden", "/x/", "hidden", ""},
      {"bare.txt", "bare.txt", "", "txt", "bare"},
      {"/folder/", "", "/folder/", "", ""},
      {"mixed\\sep/file.ENG", "file.ENG", "mixed/sep/", "ENG", "file"},
      {"", "", "", "", ""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(GetFileNameFromPath(c.path), c.fileName);
    EXPECT_EQ(GetFolderFromPath(c.path), c.folder);
    EXPECT_EQ(GetFileExtension(c.path), c.extension);
    EXPECT_EQ(GetFileBaseName(c.path), c.baseName);
  }
}

TEST(PathText, JoinsAndCutsText) {
  EXPECT_EQ(JoinPath("/a\\b", "c\\d.txt"), "/a/b/c/d.txt");
  EXPECT_EQ(JoinPath("/a/b/", "/c"), "/a/b/c");
  EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");
  EXPECT_EQ(AppendFolderSeparator(""), "");
  EXPECT_EQ(AppendFolderSeparator("C:\\x"), "C:/x/");
  EXPECT_EQ(TrimAtNullChar(std::string("abc\0def", 7)), "abc");
  EXPECT_EQ(TrimAtNullChar("abc  "), "abc  ");
}

TEST(SystemUtilities, FindsHiddenFilesWithOrWithoutTrailingSeparator) {
  test::ScopedPlatformEnvironment env;
  const std::string folder = env.Root() + "files";
  test::WriteFileText(folder + "/.hidden.mvvl", "x");
  std::filesystem::create_directories(folder + "/sub.mvvl");

  for (const std::string& given : {folder, folder + "/", NormalizePathSeparators(folder) + "\\"}) {
    std::string found = "stale";
    EXPECT_TRUE(FindFileInFolder(".hidden.mvvl", given, found)) << given;
    EXPECT_EQ(found, folder + "/.hidden.mvvl");
  }
  std::string found = "stale";
  EXPECT_FALSE(FindFileInFolder("missing.mvvl", folder, found));
  EXPECT_EQ(found, "");
  EXPECT_FALSE(FindFileInFolder("sub.mvvl", folder, found));  // a folder is not a file
}

TEST(SystemUtilities, DriveAndFolderExistence) {
  test::ScopedPlatformEnvironment env;
  EXPECT_FALSE(DriveExists(""));
  EXPECT_TRUE(DriveExists("/anything/at/all"));
  EXPECT_TRUE(DriveExists("\\anything"));
  EXPECT_FALSE(DriveExists("relative/path"));
  EXPECT_TRUE(FolderExists(env.home));
  EXPECT_FALSE(FolderExists(env.home + "missing"));
  EXPECT_FALSE(FolderExists(""));
}

TEST(UserFolders, FollowTheXdgVariablesAndTheirDefaults) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(UserConfigFolder(), env.home + "config/");
  EXPECT_EQ(GetCommonFilesFolder(), env.home + "data/");
  EXPECT_EQ(ProgramStateFolder(), env.home + "state/Marivolta/Varnel/");

  // A relative value does not count; the default below the home folder does.
  env.Set("XDG_CONFIG_HOME", "relative/config");
  env.Unset("XDG_DATA_HOME");
  EXPECT_EQ(UserConfigFolder(), env.home + ".config/");
  EXPECT_EQ(UserDataFolder(), env.home + ".local/share/");
}

TEST(UserFolders, CommonFilesFolderWithoutAnyHomeSaysSo) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  env.Unset("XDG_DATA_HOME");
  env.Unset("HOME");
  // The account's home folder still names a folder when HOME is unset.
  const std::string folder = GetCommonFilesFolder();
  GetCommonFilesFolder();
  if (folder.empty()) {
    ASSERT_EQ(services.messages.messages.size(), 1u);  // once per run
    EXPECT_EQ(services.messages.messages[0].text, "Cannot find [Common Files] directory.");
    EXPECT_EQ(services.messages.messages[0].title, "Error");
  } else {
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(services.messages.messages.empty());
  }
}

TEST(OncePerRunMessage, ABoxShowsOnlyTheFirstTime) {
  {
    test::ScopedTestServices services;
    EXPECT_TRUE(ShowMessageOncePerRun("Error", "Once-per-run test box.", MessageButtons::Ok,
                                      MessageIcon::Exclamation));
    EXPECT_FALSE(ShowMessageOncePerRun("Error", "Once-per-run test box."));
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].icon, MessageIcon::Exclamation);
    // Another text is a box of its own.
    EXPECT_TRUE(ShowMessageOncePerRun("Error", "Another once-per-run test box."));
    EXPECT_EQ(services.messages.messages.size(), 2u);
  }
  test::ScopedTestServices later;
  EXPECT_FALSE(ShowMessageOncePerRun("Error", "Once-per-run test box."));
  EXPECT_TRUE(later.messages.messages.empty());
}

TEST(UserFolders, DesktopComesFromUserDirsElseHomeDesktop) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(GetDesktopFolder(), env.home + "Desktop/");

  const std::string userDirs = env.home + "config/user-dirs.dirs";
  test::WriteFileText(userDirs,
                      "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
                      "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  EXPECT_EQ(GetDesktopFolder(), env.home + "Schreibtisch/");

  test::WriteFileText(userDirs, "XDG_DESKTOP_DIR=\"/srv/desk\"\n");
  EXPECT_EQ(GetDesktopFolder(), "/srv/desk/");
}

TEST(UserFolders, PrivateTempFolderIsMadeForThisUserOnly) {
  test::ScopedPlatformEnvironment env;
  const std::string folder = GetTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.rfind(env.Root() + "tmp/Varnel-", 0), 0u) << folder;
  EXPECT_EQ(folder.back(), '/');
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(GetTempFolder(), folder);

  // Removed behind the program's back, it is made again.
  std::filesystem::remove_all(folder);
  const std::string again = GetTempFolder();
  EXPECT_TRUE(std::filesystem::is_directory(again));
}

TEST(UserFolders, CanCreateFilesInIsTriedNotGuessed) {
  test::ScopedPlatformEnvironment env;
  EXPECT_TRUE(CanCreateFilesIn(env.programFolder));
  EXPECT_FALSE(CanCreateFilesIn(env.UnwritableFolder()));
  EXPECT_FALSE(CanCreateFilesIn("/proc/"));
  EXPECT_TRUE(std::filesystem::is_empty(env.programFolder));  // the probe file is gone
}

}  // namespace
}  // namespace varnel
