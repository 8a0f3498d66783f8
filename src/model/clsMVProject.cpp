#include "model/clsMVProject.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <sstream>
#include <set>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"
#include "platform/UserFolders.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {

namespace {

constexpr std::string_view kBlockName = "Project";
constexpr std::string_view kTrackerSubfolder = "Marivolta Shared/ProjectTracker/";
constexpr std::string_view kTrackerFileName = "ProjectTracker.log";
constexpr size_t kTrackerFieldCount = 10;
constexpr int64_t kMinutesBetweenLines = 5;

// A log that cannot be made or written is told to the user once per run.
// A line of some 300 bytes every five minutes of work, over decades, by
// every user of the machine, stays well below this.
constexpr std::uintmax_t kLargestTrackerLog = std::uintmax_t{256} << 20;

void ReportTrackerProblemOnce(const std::string& path) {
  static std::set<std::string> reported;
  if (!reported.insert(path).second) return;
  ShowWarningMessage(WarningKind::Warning, "The project tracker log cannot be written", path);
}


// A field of a line: the separator and line breaks become blanks.
std::string TrackerField(std::string_view text) {
  std::string field(text);
  for (char& c : field) {
    if (c == '|' || c == '\r' || c == '\n') c = ' ';
  }
  return field;
}

// Days since 1 January 1970 of a calendar date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int64_t SecondsOf(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// Minute boundaries crossed from `from` to `to` (09:10:59 to 09:11:00 is one).
int64_t MinutesBetween(const DateTime& from, const DateTime& to) {
  const auto minutes = [](const DateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute;
  };
  return minutes(to) - minutes(from);
}

// The span as a time of day "hh:mm": a day or more starts again from 00:00.
std::string ElapsedText(const DateTime& from, const DateTime& to) {
  int64_t seconds = (SecondsOf(to) - SecondsOf(from)) % 86400;
  if (seconds < 0) seconds += 86400;
  const DateTime span{1899, 12, 30, static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60)};
  return FormatDateTime(span, "hh:mm", NumberLocale::Invariant());
}

// A date written "yyyy-mm-dd" (anything after it ignored); false otherwise.
bool ParseIsoDate(std::string_view text, int& year, int& month, int& day) {
  const auto number = [&](size_t at, size_t length, int& out) {
    if (text.size() < at + length) return false;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + length, out);
    return ec == std::errc() && end == first + length;
  };
  return number(0, 4, year) && text.size() > 4 && text[4] == '-' && number(5, 2, month) &&
         text.size() > 7 && text[7] == '-' && number(8, 2, day) && month >= 1 && month <= 12 &&
         day >= 1 && day <= 31;
}

std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

bool SameDate(std::string_view a, std::string_view b) {
  int ya = 0, ma = 0, da = 0, yb = 0, mb = 0, db = 0;
  return ParseIsoDate(TrimBlanks(a), ya, ma, da) && ParseIsoDate(TrimBlanks(b), yb, mb, db) &&
         ya == yb && ma == mb && da == db;
}

const std::string& FieldAt(const std::vector<std::vector<std::string>>& list, int32_t entry,
                           int32_t field) {
  if (entry < 0 || static_cast<size_t>(entry) >= list.size()) RaiseError(kErrSubscriptOutOfRange);
  const auto& fields = list[static_cast<size_t>(entry)];
  if (field < 0 || static_cast<size_t>(field) >= fields.size()) RaiseError(kErrSubscriptOutOfRange);
  return fields[static_cast<size_t>(field)];
}

std::string DefaultTrackerFolder() {
  const std::string common = GetCommonFilesFolder();
  return common.empty() ? std::string() : common + std::string(kTrackerSubfolder);
}

}  // namespace

clsMVProject::clsMVProject() : clsMVProject(DefaultTrackerFolder()) {}

clsMVProject::clsMVProject(std::string trackerFolder) : trackerFolder_(std::move(trackerFolder)) {
  if (trackerFolder_.empty()) return;
  trackerLogPath_ = trackerFolder_ + std::string(kTrackerFileName);
  // Make sure the folder (with its parents) and the log exist.
  if (!EnsureFolderExists(trackerFolder_) || !AppendToFile(trackerLogPath_, {})) {
    ReportTrackerProblemOnce(trackerLogPath_);
  }
}

std::shared_ptr<clsMVProject> clsMVProject::CopyClass() const {
  auto copy = std::make_shared<clsMVProject>(trackerFolder_);
  copy->LetFileName(fileName_);
  copy->LetFileFolder(fileFolder_);
  copy->LetFilePath(filePath_);
  copy->LetLastModified(lastModified_);
  copy->LetSource(source_);
  copy->LetDescription(description_);
  copy->LetProjectID(projectID_);
  return copy;
}

std::string clsMVProject::DescriptionFieldName() const {
  return FieldNameIndent() + "Description:";
}

std::string clsMVProject::ProjectIDFieldName() const { return FieldNameIndent() + "Project ID:"; }

void clsMVProject::LetProjectTrackerFilesCount(int32_t count) {
  filesCount_ = count;
  if (count > 0) files_.resize(static_cast<size_t>(count));
}

std::string clsMVProject::ProjectTrackerFilesString(int32_t entry, int32_t field) const {
  return FieldAt(files_, entry, field);
}

void clsMVProject::LetProjectTrackerHistoryCount(int32_t count) {
  historyCount_ = count;
  if (count > 0) history_.resize(static_cast<size_t>(count));
}

std::string clsMVProject::ProjectTrackerHistoryString(int32_t entry, int32_t field) const {
  return FieldAt(history_, entry, field);
}

int32_t clsMVProject::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, kBlockName, [&](BlockReader& block) {
    block.ReadString(fileName_, "FileName");
    block.ReadString(fileFolder_, "FileFolder");
    block.ReadString(filePath_, "FilePath");
    block.ReadString(lastModified_, "LastModified");
    block.ReadString(source_, "Source");
    block.ReadString(description_, "Description");
    block.ReadString(projectID_, "ID");
  });
}

int32_t clsMVProject::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  const DateTime now = Now();
  LetLastModified(FormatDateTime(now, "Medium Date") + " " + FormatDateTime(now, "Short Time"));
  LetSource(ProgramTitle());
  return WriteBlock(file, parent, kBlockName, [&](BlockWriter& block) {
    block.String("FileName", fileName_);
    block.String("FileFolder", fileFolder_);
    block.String("FilePath", filePath_);
    block.String("LastModified", lastModified_);
    block.String("Source", source_);
    block.String("Description", description_);
    block.String("ID", projectID_);
  });
}

void clsMVProject::WriteProjectTrackerLog() {
  // An unnamed project only stamps; so does one never stamped before (just
  // opened): it has no time spent to log yet.
  if (fileName_.empty() || GetFileBaseName(fileName_) == "untitled" || lastStamp_ == DateTime{}) {
    lastStamp_ = Now();
    return;
  }
  const DateTime stamp = Now();
  // Stamps less than 5 minutes apart merge into the next line.
  if (MinutesBetween(lastStamp_, stamp) < kMinutesBetweenLines) return;

  if (!trackerLogPath_.empty()) {
    const NumberLocale& invariant = NumberLocale::Invariant();
    const std::string fields[kTrackerFieldCount] = {
        "Active",
        FormatDateTime(stamp, "yyyy-mm-dd", invariant),
        TrackerField(projectID_),
        TrackerField(source_),
        TrackerField(fileName_),
        TrackerField(description_),
        FormatDateTime(lastStamp_, "hh:mm:ss", invariant),
        FormatDateTime(stamp, "hh:mm:ss", invariant),
        ElapsedText(lastStamp_, stamp),
        TrackerField(fileFolder_)};
    std::string line;
    for (size_t i = 0; i < kTrackerFieldCount; ++i) {
      if (i > 0) line += '|';
      line += fields[i];
    }
    line += "\r\n";
    if (!AppendToFile(trackerLogPath_, line)) ReportTrackerProblemOnce(trackerLogPath_);
  }
  lastStamp_ = stamp;
}

std::vector<clsMVProject::Fields> clsMVProject::ReadTrackerLines() const {
  std::vector<Fields> lines;
  if (trackerLogPath_.empty()) return lines;
  std::string bytes;
  // A log in the place of the file that is no regular file, or larger than
  // any log grows, is left alone: no lines.
  if (!ReadWholeFile(trackerLogPath_, bytes, kLargestTrackerLog)) return lines;
  std::istringstream in(std::move(bytes));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('|') == std::string::npos) continue;
    Fields fields;
    size_t start = 0;
    for (;;) {
      const size_t bar = line.find('|', start);
      fields.push_back(line.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    // A line cut short (by another program or a full disk) is skipped.
    if (fields.size() >= kTrackerFieldCount) lines.push_back(std::move(fields));
  }
  return lines;
}

void clsMVProject::ReadProjectTrackerFiles(const std::string& extension) {
  files_.clear();
  for (Fields& entry : ReadTrackerLines()) {
    if (!extension.empty() && UpperCaseKey(GetFileExtension(entry[4])) != UpperCaseKey(extension)) {
      continue;
    }
    // A file seen before (same name and folder) keeps its place and takes
    // the fields of this later line.
    bool replaced = false;
    for (Fields& earlier : files_) {
      if (earlier[4] == entry[4] && earlier[9] == entry[9]) {
        earlier = entry;
        replaced = true;
        break;
      }
    }
    if (!replaced) files_.push_back(std::move(entry));
  }
  filesCount_ = static_cast<int32_t>(files_.size());
}

void clsMVProject::ReadProjectTrackerHistory(int32_t field, const std::string& value) {
  history_.clear();
  for (Fields& entry : ReadTrackerLines()) {
    bool keep = false;
    switch (field) {
      case 1: keep = SameDate(entry[1], value); break;
      case 2:
      case 4:
      case 9:
        keep = TrimBlanks(entry[static_cast<size_t>(field)]) == TrimBlanks(value);
        break;
      default: break;
    }
    if (keep) history_.push_back(std::move(entry));
  }
  historyCount_ = static_cast<int32_t>(history_.size());
}

}  // namespace varnel
