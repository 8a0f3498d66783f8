#include "core/LinkFollowing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

#include "core/FileOwnership.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

// Links a path may pass through before it counts as a loop.
constexpr int kMostLinks = 40;

FileWriteProblem Refuse(FileWriteProblem problem, std::string* error, const std::string& what,
                        const char* reason) {
  if (error) *error = what + ": " + reason;
  return problem;
}

// A link in a shared folder (sticky and writable by every user) that is
// neither the user's nor the folder owner's.
bool IsAnotherUsersLinkInASharedFolder(const fs::path& folder, const struct stat& link) {
  struct stat info {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return false;
  return IsAnotherUsersInASharedFolder(info, link.st_uid);
}

// The folder above `resolved`, a path free of links (so its parent by name
// is its parent on the disk); a relative path climbs with "..".
fs::path ParentOf(const fs::path& resolved) {
  if (resolved.empty() || resolved.filename() == "..") return resolved / "..";
  return resolved == resolved.root_path() ? resolved : resolved.parent_path();
}

}  // namespace

FileWriteProblem FollowLinks(const fs::path& path, fs::path& target, std::string* error) {
  const fs::path relative = path.relative_path();
  std::deque<fs::path> rest(relative.begin(), relative.end());
  fs::path resolved = path.root_path();
  bool followedAny = false;
  int hops = 0;
  while (!rest.empty()) {
    const fs::path part = rest.front();
    rest.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      resolved = ParentOf(resolved);
      continue;
    }
    fs::path candidate = resolved / part;
    struct stat info {};
    if (::lstat(candidate.c_str(), &info) != 0) {
      // Nothing there (a new file) or out of reach: the system meets the
      // rest of the path as it stands when the file is written.
      for (const fs::path& next : rest) candidate /= next;
      resolved = candidate;
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = candidate;
      continue;
    }
    if (++hops > kMostLinks) {
      errno = ELOOP;
      return Refuse(FileWriteProblemOfError(errno), error, "cannot follow the link " + path.string(),
                    std::strerror(errno));
    }
    if (IsAnotherUsersLinkInASharedFolder(resolved, info)) {
      return Refuse(FileWriteProblem::OtherUsersLink, error, "cannot follow the link " + candidate.string(),
                    "another user's link in a shared folder");
    }
    std::error_code ec;
    const fs::path link = fs::read_symlink(candidate, ec);
    if (ec) {
      errno = ec.value();
      return Refuse(FileWriteProblemOfError(errno), error, "cannot follow the link " + candidate.string(),
                    std::strerror(errno));
    }
    followedAny = true;
    const fs::path linkRelative = link.relative_path();
    rest.insert(rest.begin(), linkRelative.begin(), linkRelative.end());
    if (link.is_absolute()) resolved = link.root_path();
  }
  target = followedAny ? resolved : path;
  return FileWriteProblem::None;
}

}  // namespace varnel
