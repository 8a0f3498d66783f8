// The per-user folders of the desktop, found the way the freedesktop.org base
// directory rules say: an XDG_* variable when it holds an absolute path, else
// its default under the home folder. Each result ends in "/", or is "" when
// there is no home folder to build it from. Nothing here creates a folder
// except EnsureFolderExists (the private temporary folder: PrivateTempFolder.h).
#pragma once

#include <string>

namespace varnel {

// $HOME, else the home folder of the user's account.
std::string HomeFolder();

std::string UserConfigFolder();  // $XDG_CONFIG_HOME, default ~/.config/
std::string UserDataFolder();    // $XDG_DATA_HOME, default ~/.local/share/
std::string UserStateFolder();   // $XDG_STATE_HOME, default ~/.local/state/

// The desktop folder named by XDG_DESKTOP_DIR in the user-dirs.dirs file of
// the config folder, else ~/Desktop/. It may not exist.
std::string UserDesktopFolder();

// The program's own folders below the config and state folders
// ("Marivolta/Varnel/"); "" when the base folder is unknown.
std::string ProgramConfigFolder();
std::string ProgramStateFolder();
// The last part of the state folder ("Varnel"); the viewer library, which
// keeps its own log, sets "Pellora2010".
void SetProgramStateFolderName(const std::string& name);

// True when a file can be created in the folder (tried, not guessed from
// permission bits, which say nothing for root or a read-only mount).
bool CanCreateFilesIn(const std::string& folder);

// Creates the folder and its parents; true when it exists afterwards.
// Never throws.
bool EnsureFolderExists(const std::string& folder);

}  // namespace varnel
