#include "core/FileOwnership.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace varnel {
namespace {

// Where the system keeps a file's access ACL.
constexpr const char* kAccessAcl = "system.posix_acl_access";

std::string AccessAclOf(const std::filesystem::path& file) {
  // The ACL may change between the two calls: try again with its new size.
  for (int tries = 0; tries < 3; ++tries) {
    const ssize_t size = ::lgetxattr(file.c_str(), kAccessAcl, nullptr, 0);
    if (size <= 0) return {};
    std::string acl(static_cast<size_t>(size), '\0');
    const ssize_t read = ::lgetxattr(file.c_str(), kAccessAcl, acl.data(), acl.size());
    if (read >= 0) {
      acl.resize(static_cast<size_t>(read));
      return acl;
    }
    if (errno != ERANGE) return {};
  }
  return {};
}

}  // namespace

FileOwnership OwnershipOf(const std::filesystem::path& file, const struct stat& info) {
  return {info.st_uid, info.st_gid, AccessAclOf(file)};
}

bool GiveOwnership(int fd, const FileOwnership& ownership) {
  // Each step the user may not take (or the file system does not know)
  // leaves that part as the new file has it.
  if (::fchown(fd, ownership.owner, ownership.group) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), ownership.group);
  }
  [[maybe_unused]] const int acl =
      ownership.acl.empty() ? ::fremovexattr(fd, kAccessAcl)
                            : ::fsetxattr(fd, kAccessAcl, ownership.acl.data(), ownership.acl.size(), 0);
  struct stat given {};
  return ::fstat(fd, &given) == 0 && given.st_uid == ownership.owner && given.st_gid == ownership.group;
}

bool IsAnotherUsersInASharedFolder(const struct stat& folder, uid_t owner) {
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && owner != ::geteuid() && owner != folder.st_uid;
}

}  // namespace varnel
