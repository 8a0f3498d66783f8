// The small files the desktop keeps for the program to find folders and the
// mail client (user-dirs.dirs, mimeapps.list, desktop entries), read as the
// program reads any file it is pointed at: opened without blocking, a
// regular file only, of a bounded size. A FIFO there would otherwise block
// the program for ever.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varnel {

// Far beyond any such file (a desktop entry with every translation of its
// name is a few tens of kilobytes).
inline constexpr std::uintmax_t kLargestDesktopConfigFile = std::uintmax_t{1} << 20;

// The file's bytes; nullopt, as for a missing file, when it cannot be read,
// is not a regular file (a FIFO, a device, a folder) or is larger than
// kLargestDesktopConfigFile.
std::optional<std::string> ReadDesktopConfigFile(const std::string& path);

}  // namespace varnel
