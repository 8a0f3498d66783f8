// What a file put in another's place keeps of the old one besides its bytes
// and mode: its owner, its group and its own ACL, as far as the user saving
// may give them.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace varnel {

struct FileOwnership {
  uid_t owner = 0;
  gid_t group = 0;
  // The access ACL as the system stores it; empty when the file has none
  // beyond its mode bits.
  std::string acl;
};

// The ownership of the file `info` describes, found at `file`.
FileOwnership OwnershipOf(const std::filesystem::path& file, const struct stat& info);

// Gives the open file `ownership`: the owner and group where the user may
// (root always; another user keeps the group when a member of it), and the
// ACL, dropping any the file was given by its folder's default ACL. What
// the user may not give is left as it is. Sets no mode: the caller gives
// the mode afterwards. True when the file now has the owner and group of
// `ownership`.
bool GiveOwnership(int fd, const FileOwnership& ownership);

// Whether something owned by `owner` in the folder `folder` describes is
// another user's in a shared folder: one with the sticky bit that every
// user may write in (as /tmp), where anyone may have put it, and `owner`
// is neither the user nor the folder's owner.
bool IsAnotherUsersInASharedFolder(const struct stat& folder, uid_t owner);

}  // namespace varnel
