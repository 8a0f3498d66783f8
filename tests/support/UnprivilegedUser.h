// While it lives, a test run as root works on files with the rights of an
// ordinary user ("nobody", or another user a test names by number, with its
// own group and the further groups it is a member of), so that a folder
// without write permission refuses it as it refuses the program's users;
// run as any other user, the test keeps its own rights. Only the effective
// ids change (on every thread of the process), so the root rights come back
// when it ends.
//
// The user has to reach the folders the test gives it: FolderForEveryUser
// makes them where every user may pass.
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnel::test {

class ScopedUnprivilegedUser {
 public:
  static constexpr uid_t kNobody = 65534;

  // Whether the test can take another user's rights: only root can. A test
  // that needs them skips without.
  static bool Possible() { return ::geteuid() == 0; }

  ScopedUnprivilegedUser() : ScopedUnprivilegedUser(kNobody, kNobody) {}
  ScopedUnprivilegedUser(uid_t user, gid_t group, const std::vector<gid_t>& memberOf = {}) {
    if (::geteuid() != 0) return;
    const int count = ::getgroups(0, nullptr);
    groups_.resize(count > 0 ? static_cast<size_t>(count) : 0);
    if (count > 0 && ::getgroups(count, groups_.data()) != count) groups_.clear();
    gid_ = ::getegid();
    // Groups first, the user last: changing the groups needs root.
    if (::setgroups(memberOf.size(), memberOf.data()) != 0 || ::setegid(group) != 0 || ::seteuid(user) != 0) {
      Restore();
      ADD_FAILURE() << "cannot take the rights of user " << user;
      return;
    }
    dropped_ = true;
  }
  ~ScopedUnprivilegedUser() {
    if (dropped_) Restore();
  }
  ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
  ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

 private:
  void Restore() {
    if (::seteuid(0) != 0 || ::setegid(gid_) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0) {
      ADD_FAILURE() << "cannot take the rights of root back";
    }
  }

  std::vector<gid_t> groups_;
  gid_t gid_ = 0;
  bool dropped_ = false;
};

// A fresh folder in /tmp, open to every user for listing and passing, and
// removed with all in it at the end. Not under TMPDIR: the tests' own
// environment points that into a folder of the test only root may enter.
class FolderForEveryUser {
 public:
  FolderForEveryUser() {
    std::string pattern = "/tmp/varnel-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    using std::filesystem::perms;
    std::filesystem::permissions(path_, perms::owner_all | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
  }
  ~FolderForEveryUser() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  FolderForEveryUser(const FolderForEveryUser&) = delete;
  FolderForEveryUser& operator=(const FolderForEveryUser&) = delete;
  const std::filesystem::path& path() const { return path_; }

  // A folder in it that every user may list and pass, and write in when
  // `writable`.
  std::filesystem::path MakeFolder(const std::string& name, bool writable) const {
    using std::filesystem::perms;
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    const std::filesystem::path folder = path_ / name;
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, writable ? perms::all : perms::all & ~write);
    return folder;
  }

  // A folder in it every user may write in, with the sticky bit (as /tmp):
  // there only a file's owner (or the folder's, or root) replaces the file.
  std::filesystem::path MakeStickyFolder(const std::string& name) const {
    const std::filesystem::path folder = MakeFolder(name, true);
    std::filesystem::permissions(folder, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    return folder;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace varnel::test
