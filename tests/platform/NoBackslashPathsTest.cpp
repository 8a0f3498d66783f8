// Every path the platform layer builds uses "/", even when the program's
// folder or a path it is given was written with "\".
#include <gtest/gtest.h>

#include "platform/ErrorReportFolders.h"
#include "platform/PathText.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

TEST(Paths, NoBuiltPathContainsABackslash) {
  for (const bool programFolderWritable : {true, false}) {
    SCOPED_TRACE(programFolderWritable);
    test::ScopedPlatformEnvironment env;
    // The program folder as a Windows-minded caller might hand it over.
    const std::string folder = programFolderWritable ? env.programFolder : env.UnwritableFolder();
    std::string windowsStyle = folder;
    for (char& c : windowsStyle) {
      if (c == '/') c = '\\';
    }
    windowsStyle[0] = '/';  // still an absolute path
    env.SetProgramFolder(windowsStyle);
    test::WriteFileText(env.home + "config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/My Desktop\"\n");
    test::WriteFileText(env.Root() + "files/f.txt", "x");
    std::string found;
    FindFileInFolder("f.txt", NormalizePathSeparators(env.Root()) + "files\\", found);

    const std::string paths[] = {
        GetCommonFilesFolder(),
        GetDesktopFolder(),
        GetTempFolder(),
        GetExecutablePath(),
        ProgramSettingsFilePath(),
        ProgramStateFolder(),
        ErrorReportBaseFolder(),
        ErrorsFolder(),
        GetErrorLogFilePathAndName(),
        RescueCopyPath(DateTime{2026, 1, 2, 3, 4, 5}),
        found,
        GetFolderFromPath("C:\\Ships\\Hull\\x.mvvl"),
        JoinPath("a\\b", "c\\d.mvvl"),
        AppendFolderSeparator("\\srv\\share"),
    };
    for (const std::string& path : paths) {
      EXPECT_FALSE(path.empty());
      EXPECT_EQ(path.find('\\'), std::string::npos) << path;
    }
  }
}

}  // namespace
}  // namespace varnel
