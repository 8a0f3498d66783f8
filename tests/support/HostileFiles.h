// Files that are no plain files, for the tests of the program's readers: a
// FIFO, a link to /dev/zero, a sparse file of gigabytes (no disk space
// taken, nothing read unless a reader reads it), and the bound on the
// address space that makes a reader reading such a file whole fail at once
// instead of filling the machine's memory.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace varnel::test {

inline bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

inline void LinkToDevZero(const std::filesystem::path& path) {
  std::filesystem::create_symlink("/dev/zero", path);
}

// A file of `bytes` zero bytes that takes no room on the disk.
inline bool MakeSparseFile(const std::filesystem::path& path, std::uintmax_t bytes) {
  { std::ofstream(path, std::ios::binary); }
  return ::truncate(path.c_str(), static_cast<off_t>(bytes)) == 0;
}

// Whether a thread of this process waits on the FIFO at `fifo`: blocked
// opening a FIFO (the kernel names the wait; the tests open no other FIFO),
// or reading from this one.
inline bool SomeThreadWaitsOn(const std::filesystem::path& fifo) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(fifo, error);
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string waitingIn;
    std::ifstream(task.path() / "wchan") >> waitingIn;
    if (waitingIn == "wait_for_partner") return true;
    // A blocked call: its number, then its arguments in hexadecimal.
    long call = -1;
    std::string descriptor;
    std::ifstream(task.path() / "syscall") >> call >> descriptor;
    if (call != SYS_read && call != SYS_pread64 && call != SYS_readv) continue;
    char* end = nullptr;
    const long fd = std::strtol(descriptor.c_str(), &end, 16);
    if (end == descriptor.c_str()) continue;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (!error && file == target) return true;
  }
  return false;
}

// While it lives, whoever of this process blocks on the FIFO (a reader
// waiting for a writer, a writer for a reader) is let go as soon as the
// kernel shows it waiting: the FIFO is opened at both ends and closed
// again, so a blocked open returns and a read then ends. Released() tells
// whether anyone had to be let go.
class FifoWatchdog {
 public:
  explicit FifoWatchdog(std::filesystem::path fifo) : fifo_(std::move(fifo)), thread_([this] { Watch(); }) {}
  ~FifoWatchdog() {
    done_ = true;
    thread_.join();
  }
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  bool Released() const { return released_; }

 private:
  void Watch() {
    while (!done_ && !SomeThreadWaitsOn(fifo_)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done_) return;
    released_ = true;
    while (!done_) {
      // O_RDWR never waits, and counts as a reader and a writer.
      const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::filesystem::path fifo_;
  std::atomic<bool> done_{false};
  std::atomic<bool> released_{false};
  std::thread thread_;
};

// While it lives, the process may map at most `headroom` bytes more than it
// maps now (the soft limit on its address space; the hard one stays, so the
// old limit comes back). Under the address sanitizers, which map terabytes
// of shadow memory, no limit is set (Active() is false).
class AddressSpaceHeadroom {
 public:
  explicit AddressSpaceHeadroom(std::uintmax_t headroom) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    (void)headroom;
    return;
#else
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    (void)headroom;
    return;
#endif
#endif
    if (::getrlimit(RLIMIT_AS, &saved_) != 0) return;
    const std::uintmax_t mapped = MappedBytes();
    if (mapped == 0) return;
    rlimit limited = saved_;
    const std::uintmax_t wanted = mapped + headroom;
    if (saved_.rlim_max != RLIM_INFINITY && wanted > saved_.rlim_max) return;
    limited.rlim_cur = static_cast<rlim_t>(wanted);
    active_ = ::setrlimit(RLIMIT_AS, &limited) == 0;
#endif
  }
  ~AddressSpaceHeadroom() {
    if (active_) ::setrlimit(RLIMIT_AS, &saved_);
  }
  AddressSpaceHeadroom(const AddressSpaceHeadroom&) = delete;
  AddressSpaceHeadroom& operator=(const AddressSpaceHeadroom&) = delete;

  bool Active() const { return active_; }

 private:
  // The process's mapped bytes (VmSize), 0 when unknown.
  static std::uintmax_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
      if (word == "VmSize:") {
        std::uintmax_t kilobytes = 0;
        status >> kilobytes;
        return kilobytes * 1024;
      }
    }
    return 0;
  }

  rlimit saved_{};
  bool active_ = false;
};

}  // namespace varnel::test
