// The file a path names once every symbolic link on the way to it is
// followed, as the system follows them; a link that another user planted in
// a shared folder is refused, as the system refuses to follow it there.
#pragma once

#include <filesystem>
#include <string>

#include "core/FileWriteCheck.h"

namespace varnel {

// Follows every link in `path`, those naming folders on the way as well as
// the last one; a link to a missing file names that file. `target` is the
// path unchanged when it holds no link. A link in a folder with the sticky
// bit that every user may write (as /tmp) is followed only when it is the
// user's own or that folder owner's: any other is another user's trap (a
// link to a file the user may write, laid where the user saves), refused as
// the system refuses to open through it when it protects links, whatever
// that protection is set to. On a refusal `error` (when given) says why.
FileWriteProblem FollowLinks(const std::filesystem::path& path, std::filesystem::path& target,
                             std::string* error);

}  // namespace varnel
