// A small file system of its own at `folder`, filled up, for the saves that
// meet a full disk; only where the test may mount one (root with the right
// to mount), else Mounted() is false and the test skips.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace varnel::test {

class FullDisk {
 public:
  explicit FullDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    if (::geteuid() != 0) return;
    const std::string mount = "mount -t tmpfs -o size=256k tmpfs '" + folder_.string() + "' 2>/dev/null";
    mounted_ = std::system(mount.c_str()) == 0;
    if (!mounted_) return;
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  ~FullDisk() {
    if (mounted_) std::system(("umount '" + folder_.string() + "'").c_str());
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool Mounted() const { return mounted_; }
  // Frees `bytes` at the end of the filler.
  void Free(std::uintmax_t bytes) {
    const std::filesystem::path filler = folder_ / "filler";
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - bytes);
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace varnel::test
