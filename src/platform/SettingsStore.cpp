#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "core/AtomicFile.h"
#include "core/FileCopy.h"
#include "core/FileRead.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FileKinds.h"
#include "platform/SettingsRoom.h"
#include "platform/AsciiText.h"
#include "platform/PathText.h"
#include "platform/UserFolders.h"

namespace varnel {
namespace {

constexpr std::string_view kLayoutBlanks = " \t";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The quoted form after its opening quote; nullopt when it is not closed or
// holds an unknown escape, or anything but blanks follows the closing quote.
std::optional<std::string> ParseQuoted(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      if (!TrimCharacters(text.substr(i + 1), kLayoutBlanks).empty()) return std::nullopt;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'x': {
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

bool ReadsBackBare(std::string_view value) {
  if (value.empty()) return true;
  if (value.front() == '"' || value.front() == ' ' || value.front() == '\t') return false;
  if (value.back() == ' ' || value.back() == '\t') return false;
  for (const char c : value) {
    if (IsControl(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string QuoteValue(std::string_view value) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "\"";
  for (const char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (IsControl(static_cast<unsigned char>(c))) {
          out += "\\x";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

bool IsStorableValueName(std::string_view name) {
  if (name.empty() || TrimCharacters(name, kLayoutBlanks).size() != name.size()) return false;
  if (name.front() == '[' || name.front() == '#' || name.front() == ';') return false;
  for (const char c : name) {
    if (c == '=' || IsControl(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool IsStorableKeyName(std::string_view name) {
  if (TrimCharacters(name, kLayoutBlanks).size() != name.size()) return false;
  for (const char c : name) {
    if (c == '[' || c == ']' || IsControl(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The key or value of that name, for a content or key that may be const.
template <class Content>
auto* FindKey(Content& content, std::string_view name) {
  for (auto& key : content) {
    if (EqualsIgnoreAsciiCase(key.name, name)) return &key;
  }
  return static_cast<decltype(&content.front())>(nullptr);
}

template <class Key>
auto* FindValue(Key& key, std::string_view name) {
  for (auto& [valueName, value] : key.values) {
    if (EqualsIgnoreAsciiCase(valueName, name)) return &value;
  }
  return static_cast<decltype(&key.values.front().second)>(nullptr);
}

constexpr std::uintmax_t kLargestSettingsFile = kSettingsFileKind.largest;

// The copy a damaged settings file leaves beside it before it is replaced.
std::string DamagedCopyPath(const std::string& path) { return path + ".damaged"; }

// What becomes of a settings file that was not read.
enum class DamagedFileFate {
  CopiedAside,  // copied to DamagedCopyPath; the next write replaces it
  NotCopied,    // the copy failed: the file is never replaced
  NotAFile,     // not a regular file: never read nor replaced
};

// Warns once for each damaged file content, so a damaged file read many times
// during start-up gives one box. `why` says more, when given.
void ReportDamagedFile(const std::string& path, const std::string& content, const std::string& why,
                       DamagedFileFate fate) {
  static std::set<std::string> reported;
  const std::string id = path + '\n' + why + '\n' + std::to_string(static_cast<int>(fate)) + '\n' +
                         std::to_string(std::hash<std::string>{}(content));
  if (!reported.insert(id).second) return;
  std::string ending;
  switch (fate) {
    case DamagedFileFate::CopiedAside:
      ending = "the file was copied to " + DamagedCopyPath(path) +
               ", and the next change of a setting replaces it.";
      break;
    case DamagedFileFate::NotCopied:
      ending = "the file could not be copied to " + DamagedCopyPath(path) +
               ", so no change of a setting is kept while it stands there.";
      break;
    case DamagedFileFate::NotAFile:
      ending = "no change of a setting is kept while it stands there.";
      break;
  }
  ShowWarningMessage(WarningKind::Warning,
                     "The settings file is damaged and was not read." + (why.empty() ? "" : " " + why) +
                         " The default settings are used; " + ending,
                     path);
}

// An exclusive advisory lock on the lock file beside the settings file, held
// for the life of the object; every program that writes the file takes it.
class SettingsFileLock {
 public:
  explicit SettingsFileLock(const std::string& settingsPath) {
    const std::string lockPath = settingsPath + ".lock";
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      // The lock file is the first file a write makes in the folder.
      NoteFileWriteFailure(FileWriteProblemOfError(errno, lockPath));
      return;
    }
    int status = 0;
    do {
      status = ::flock(fd_, LOCK_EX);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
      NoteFileWriteFailure(FileWriteProblem::Other);
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~SettingsFileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  SettingsFileLock(const SettingsFileLock&) = delete;
  SettingsFileLock& operator=(const SettingsFileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// What a file's status says of its content: a file replaced or written in
// place shows a different stamp.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& other) const {
    const auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
  }
};

// The file's stamp; nullopt when it does not exist (or cannot be looked at).
std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// File times advance in steps of the system's clock tick, so a file written
// again within the tick of its last change may keep its stamp. A content
// read from a file changed that recently is not kept.
bool LongUnchanged(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - stamp.modified.tv_sec >= 2;
}

// The last content read or written of each settings file with the file's
// stamp at that moment: while the stamp is unchanged, reads are served from
// it, so start-up's many reads parse the file once. Another program's change
// gives the file a new stamp and is read as before.
class ContentCache {
 public:
  std::optional<SettingsContent> Find(const std::string& path, const FileStamp& stamp) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(path);
    if (found == entries_.end() || !(found->second.stamp == stamp)) return std::nullopt;
    return found->second.content;
  }
  void Keep(const std::string& path, const FileStamp& stamp, const SettingsContent& content) {
    const std::lock_guard lock(mutex_);
    entries_[path] = Entry{stamp, content};
  }
  void Forget(const std::string& path) {
    const std::lock_guard lock(mutex_);
    entries_.erase(path);
  }

 private:
  struct Entry {
    FileStamp stamp;
    SettingsContent content;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

ContentCache& Cache() {
  static ContentCache cache;
  return cache;
}

// Copies a settings file that cannot be read aside (DamagedCopyPath, an
// older copy replaced), so that the write that replaces it loses nothing;
// false when the copy could not be made. A file is copied once for each
// stamp it has, however often it is read.
bool KeepDamagedCopy(const std::string& path, const std::optional<FileStamp>& stamp) {
  static std::mutex mutex;
  static std::vector<std::pair<std::string, FileStamp>> copied;
  const std::lock_guard lock(mutex);
  const auto same = [&](const auto& entry) { return stamp && entry.first == path && entry.second == *stamp; };
  if (std::any_of(copied.begin(), copied.end(), same)) return true;
  if (!CopyWholeFile(path, DamagedCopyPath(path))) return false;
  if (stamp) copied.emplace_back(path, *stamp);
  return true;
}

std::atomic<int64_t> fileReads{0};
std::atomic<int64_t> nameComparisons{0};

}  // namespace

int64_t SettingsFileReadCount() { return fileReads.load(); }

int64_t SettingsNameComparisonCount() { return nameComparisons.load(); }

std::string SettingsValue(const SettingsContent& content, std::string_view key,
                          std::string_view valueName) {
  const SettingsKey* found = FindKey(content, key);
  const std::string* value = found ? FindValue(*found, valueName) : nullptr;
  return value ? *value : std::string();
}

void SetSettingsValue(SettingsContent& content, std::string_view key, std::string_view valueName,
                      std::string_view value) {
  SettingsKey* found = FindKey(content, key);
  if (found == nullptr) {
    content.push_back(SettingsKey{std::string(key), {}});
    found = &content.back();
  }
  if (std::string* existing = FindValue(*found, valueName)) {
    *existing = std::string(value);
  } else {
    found->values.emplace_back(std::string(valueName), std::string(value));
  }
}

namespace {

// The positions 0 to n - 1 ordered by `compare` (negative, 0 or positive),
// equal ones in their order.
template <class Compare>
std::vector<size_t> SortedPositions(size_t n, Compare&& compare) {
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int c = compare(a, b);
    return c != 0 ? c < 0 : a < b;
  });
  return order;
}

}  // namespace

// Lines are gathered first and matched by sorting, so a file of many keys
// or values costs no more than sorting their names.
std::optional<SettingsContent> ParseSettingsText(std::string_view text) {
  // An editor's UTF-8 byte-order mark before the first line.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  struct ValueLine {
    size_t header;
    std::string_view name;
    std::string value;
  };
  std::vector<std::string_view> headers;
  std::vector<ValueLine> lines;
  lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimCharacters(line, kLayoutBlanks);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;

    if (line.front() == '[') {
      if (line.back() != ']') return std::nullopt;
      const std::string_view name = TrimCharacters(line.substr(1, line.size() - 2), kLayoutBlanks);
      if (!IsStorableKeyName(name)) return std::nullopt;
      headers.push_back(name);
      continue;
    }

    const size_t equals = line.find('=');
    if (headers.empty() || equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = TrimCharacters(line.substr(0, equals), kLayoutBlanks);
    if (!IsStorableValueName(name)) return std::nullopt;
    const std::string_view raw = TrimCharacters(line.substr(equals + 1), kLayoutBlanks);
    std::string value;
    if (!raw.empty() && raw.front() == '"') {
      std::optional<std::string> unquoted = ParseQuoted(raw.substr(1));
      if (!unquoted) return std::nullopt;
      value = std::move(*unquoted);
    } else {
      value = std::string(raw);
    }
    lines.push_back(ValueLine{headers.size() - 1, name, std::move(value)});
  }

  int64_t comparisons = 0;
  const auto compareNames = [&comparisons](std::string_view a, std::string_view b) {
    ++comparisons;
    return CompareIgnoreAsciiCase(a, b);
  };
  // A key named again goes on with the key first named so.
  std::vector<size_t> keyOf(headers.size());
  std::vector<size_t> first(headers.size());
  const std::vector<size_t> byName = SortedPositions(headers.size(), [&](size_t a, size_t b) {
    return compareNames(headers[a], headers[b]);
  });
  for (size_t k = 0; k < byName.size(); ++k) {
    const bool sameAsBefore = k > 0 && compareNames(headers[byName[k]], headers[byName[k - 1]]) == 0;
    first[byName[k]] = sameAsBefore ? first[byName[k - 1]] : byName[k];
  }
  SettingsContent content;
  for (size_t h = 0; h < headers.size(); ++h) {
    if (first[h] == h) {
      keyOf[h] = content.size();
      content.push_back(SettingsKey{std::string(headers[h]), {}});
    } else {
      keyOf[h] = keyOf[first[h]];
    }
  }
  // The first line of a name counts, as in a profile file.
  std::vector<bool> kept(lines.size(), true);
  const auto compareLines = [&](size_t a, size_t b) {
    const size_t x = keyOf[lines[a].header], y = keyOf[lines[b].header];
    if (x != y) return x < y ? -1 : 1;
    return compareNames(lines[a].name, lines[b].name);
  };
  const std::vector<size_t> byValue = SortedPositions(lines.size(), compareLines);
  for (size_t k = 1; k < byValue.size(); ++k) {
    if (compareLines(byValue[k - 1], byValue[k]) == 0) kept[byValue[k]] = false;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!kept[i]) continue;
    content[keyOf[lines[i].header]].values.emplace_back(std::string(lines[i].name),
                                                        std::move(lines[i].value));
  }
  nameComparisons += comparisons;
  return content;
}

std::string FormatSettingsText(const SettingsContent& content) {
  std::string out = "# Settings of VarnelDesk, written by the program.\n";
  for (const SettingsKey& key : content) {
    out += "\n[" + key.name + "]\n";
    for (const auto& [name, value] : key.values) {
      out += name + "=" + (ReadsBackBare(value) ? value : QuoteValue(value)) + "\n";
    }
  }
  return out;
}

SettingsContent SettingsStore::Load() const { return LoadForUpdate().value_or(SettingsContent{}); }

std::optional<SettingsContent> SettingsStore::LoadForUpdate() const {
  if (path_.empty()) return SettingsContent{};
  // The stamp is taken before the bytes are read: a change in between
  // leaves the kept content with the older stamp, so it is read again.
  const std::optional<FileStamp> stamp = StampOf(path_);
  std::error_code ec;
  if (!stamp && !std::filesystem::exists(path_, ec)) {
    Cache().Forget(path_);
    return SettingsContent{};
  }
  if (stamp) {
    if (std::optional<SettingsContent> kept = Cache().Find(path_, *stamp)) return kept;
  }
  std::string bytes;
  ++fileReads;
  // Opened without blocking: a FIFO or a device in the file's place is not
  // read (and never replaced), nor a file larger than any settings file.
  const FileReadResult read = ReadWholeFile(path_, bytes, kLargestSettingsFile);
  if (read.fault == FileReadFault::NotAFile) {
    // Told once for each thing that stands there.
    ReportDamagedFile(path_, stamp ? std::to_string(stamp->device) + ':' + std::to_string(stamp->inode) : "",
                      "It is not a regular file.", DamagedFileFate::NotAFile);
    return std::nullopt;
  }
  // A file that cannot be read reads as empty (with a warning) and the next
  // write replaces it with readable settings, once it is copied aside; one
  // that cannot be copied is never replaced.
  if (read.fault == FileReadFault::TooLarge) {
    const bool copied = KeepDamagedCopy(path_, stamp);
    ReportDamagedFile(path_, std::to_string(read.size),
                      FileTooLargeText(read.size, kSettingsFileKind.name, kLargestSettingsFile),
                      copied ? DamagedFileFate::CopiedAside : DamagedFileFate::NotCopied);
    if (!copied) return std::nullopt;
    return SettingsContent{};
  }
  if (!read) return std::nullopt;
  std::optional<SettingsContent> content = ParseSettingsText(bytes);
  if (!content) {
    const bool copied = KeepDamagedCopy(path_, stamp);
    ReportDamagedFile(path_, bytes, WideTextSentence(bytes, kSettingsFileKind.name, TextStructure::BlockTag),
                      copied ? DamagedFileFate::CopiedAside : DamagedFileFate::NotCopied);
    if (!copied) return std::nullopt;
    content.emplace();
  }
  if (stamp && LongUnchanged(*stamp)) Cache().Keep(path_, *stamp, *content);
  return content;
}

bool SettingsStore::Update(const std::function<bool(SettingsContent&)>& change) {
  if (path_.empty()) return false;
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  if (!EnsureFolderExists(folder)) {
    NoteFileWriteFailure(FindFileWriteProblem(path_));
    return false;
  }
  const SettingsFileLock lock(path_);
  if (!lock.Held()) return false;
  std::optional<SettingsContent> content = LoadForUpdate();
  if (!content) {
    // Never written over: settings it could not see, or no regular file.
    const FileWriteProblem problem = FindFileWriteProblem(path_);
    NoteFileWriteFailure(problem == FileWriteProblem::None ? FileWriteProblem::Other : problem);
    return false;
  }
  if (!change(*content)) return true;
  return Save(*content);
}

namespace {

// The value whose line takes the most of the file: "[Report] PreparedBy".
WrittenValue LargestSettingsValue(const SettingsContent& content) {
  WrittenValue largest;
  size_t largestBytes = 0;
  for (const SettingsKey& key : content) {
    for (const auto& [name, value] : key.values) {
      const size_t bytes = ReadsBackBare(value) ? value.size() : QuoteValue(value).size();
      if (bytes <= largestBytes) continue;
      largestBytes = bytes;
      largest = {"[" + key.name + "] " + name, TextLengthInWords(value)};
    }
  }
  return largest;
}

thread_local bool roomKept = false;

// "The file would be 1,048,322 bytes long; a settings file is never longer
// than 1,048,576 bytes, and 100,736 of them are kept for what the program
// stores by itself (...). Its largest value, ..."
std::string RoomNotKeptText(size_t size, const WrittenValue& largest) {
  std::string text = "The file would be " + FormatNumber(static_cast<double>(size), "#,##0") + " bytes long; " +
                     KindBoundText(kSettingsFileKind.name, kSettingsFileKind.largest);
  text.pop_back();
  text += ", and " + FormatNumber(static_cast<double>(kSettingsProgramRoom), "#,##0") +
          " of them are kept for what the program stores there by itself (the recent files, the page setup, "
          "the template).";
  if (!largest.name.empty()) text += " Its largest value, " + largest.name + ", is " + largest.length + ".";
  return text;
}

}  // namespace

void TellSettingsWriteRefused(const FileWriteWatch& watch) {
  if (watch.Problem() != FileWriteProblem::TooLargeToRead) return;
  static std::set<std::string> told;
  const std::string path = ProgramSettingsFilePath();
  const std::string reason = watch.Reason();
  std::string bytes;
  ReadWholeFile(path, bytes, kSettingsFileKind.largest);
  if (!told.insert(path + '\n' + std::to_string(std::hash<std::string>{}(bytes))).second) return;
  ShowMessage("File Write Error",
              "A setting could not be stored in the settings file:\r\n" + path + "\r\n\r\n" + reason +
                  " The file is as it was.",
              MessageButtons::Ok, MessageIcon::Exclamation);
}

SettingsRoomKept::SettingsRoomKept() : outer_(roomKept) { roomKept = true; }
SettingsRoomKept::~SettingsRoomKept() { roomKept = outer_; }

bool SettingsStore::Save(const SettingsContent& content) {
  const std::string text = FormatSettingsText(content);
  const auto largest = [&] { return LargestSettingsValue(content); };
  if (roomKept && text.size() <= kSettingsFileKind.largest &&
      text.size() + kSettingsProgramRoom > kSettingsFileKind.largest) {
    NoteFileWriteFailure(FileWriteProblem::TooLargeToRead, RoomNotKeptText(text.size(), largest()));
    Cache().Forget(path_);
    return false;
  }
  // A file its reader would refuse is never written: the settings on disk stay.
  if (!WriteFileOfKind(path_, text, kSettingsFileKind, largest)) {
    Cache().Forget(path_);
    return false;
  }
  // The file written is a new one (it replaced the old by renaming): no
  // other program writes into it, so its content is kept however new it is.
  if (const std::optional<FileStamp> stamp = StampOf(path_)) {
    Cache().Keep(path_, *stamp, content);
  } else {
    Cache().Forget(path_);
  }
  return true;
}

std::optional<std::string> SettingsStore::Read(std::string_view key, std::string_view valueName) const {
  SettingsContent content = Load();
  SettingsKey* found = FindKey(content, key);
  if (found == nullptr) return std::nullopt;
  const std::string* value = FindValue(*found, valueName);
  if (value == nullptr) return std::nullopt;
  return *value;
}

bool SettingsStore::HasKey(std::string_view key) const {
  SettingsContent content = Load();
  return FindKey(content, key) != nullptr;
}

bool SettingsStore::Write(std::string_view key, std::string_view valueName, std::string_view value) {
  const SettingsChange change{std::string(key), std::string(valueName), std::string(value)};
  return Write(std::span<const SettingsChange>(&change, 1));
}

bool SettingsStore::Write(std::span<const SettingsChange> changes) {
  for (const SettingsChange& change : changes) {
    if (!IsStorableKeyName(change.key) || !IsStorableValueName(change.valueName)) return false;
  }
  if (changes.empty()) return true;
  return Update([&](SettingsContent& content) {
    for (const SettingsChange& change : changes) {
      // A registry text ends at its first NUL.
      const std::string_view value = std::string_view(change.value).substr(0, change.value.find('\0'));
      SetSettingsValue(content, change.key, change.valueName, value);
    }
    return true;
  });
}

bool SettingsStore::CreateKey(std::string_view key) {
  if (!IsStorableKeyName(key)) return false;
  return Update([&](SettingsContent& content) {
    if (FindKey(content, key) != nullptr) return false;
    content.push_back(SettingsKey{std::string(key), {}});
    return true;
  });
}

std::string ProgramSettingsFilePath() {
  const std::string folder = ProgramConfigFolder();
  return folder.empty() ? std::string() : folder + "settings.ini";
}

SettingsStore ProgramSettingsStore() { return SettingsStore(ProgramSettingsFilePath()); }

std::optional<std::string> ProgramStoreKeyName(std::string_view registryKeyPath) {
  static constexpr std::string_view kRoot[] = {"Software", "Marivolta", "Varnel"};
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= registryKeyPath.size()) {
    size_t end = start;
    while (end < registryKeyPath.size() && !IsPathSeparator(registryKeyPath[end])) ++end;
    if (end > start) parts.push_back(registryKeyPath.substr(start, end - start));
    start = end + 1;
  }
  if (parts.size() < 3) return std::nullopt;
  for (size_t i = 0; i < 3; ++i) {
    if (!EqualsIgnoreAsciiCase(parts[i], kRoot[i])) return std::nullopt;
  }
  std::string name;
  for (size_t i = 3; i < parts.size(); ++i) {
    if (!name.empty()) name += '/';
    name += parts[i];
  }
  return name;
}

}  // namespace varnel
