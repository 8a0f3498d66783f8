// Room in the settings file for what the program stores there by itself
// later: the four recent files at their longest path, the page setup, the
// template path and the help flag. A value the user typed (the Options
// window's OK) is stored only when the file keeps that room below its
// bound, so that no later write of the program's meets the bound.
#pragma once

#include <cstddef>

namespace varnel {

// Six values of a path of 4,096 bytes, each byte as a four-character escape
// at the most, with their names and blocks, and the page setup's few
// dozen numbers: some 100 KB.
inline constexpr size_t kSettingsProgramRoom = 6 * (4 * 4096 + 64) + 2048;

// While one lives, a write of the settings file on this thread that would
// not keep kSettingsProgramRoom below the bound is refused (naming the room).
class SettingsRoomKept {
 public:
  SettingsRoomKept();
  ~SettingsRoomKept();
  SettingsRoomKept(const SettingsRoomKept&) = delete;
  SettingsRoomKept& operator=(const SettingsRoomKept&) = delete;

 private:
  bool outer_;
};

class FileWriteWatch;

// A write of the program's own that still met the bound (the file filled
// by another program): says so once for each content of the file, naming
// the bound and the largest value; the file stays as it was. Nothing for a
// watch that saw no such refusal.
void TellSettingsWriteRefused(const FileWriteWatch& watch);

}  // namespace varnel
