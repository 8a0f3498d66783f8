// What identifies a project file: its name, folder and path, when and by
// which program it was last written, the user's description and project
// identifier. The block "Project" of the project, ship object and engine
// files.
//
// It also keeps the project tracker log, a text file shared by the user's
// programs ("Marivolta Shared/ProjectTracker/ProjectTracker.log" in the
// Common Files folder): one line per stretch of work on a named project,
//   Active|date|ProjectID|Source|FileName|Description|from|to|elapsed|FileFolder
// and reads back the list of project files and the history of one project.
// The log never stops the program: a folder or file that cannot be made or
// written is reported once and otherwise ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVProject {
 public:
  // The tracker log in the Common Files folder (none when there is no such
  // folder).
  clsMVProject();
  // The tracker log in `trackerFolder` (ending in "/"); "" keeps no log.
  explicit clsMVProject(std::string trackerFolder);

  // The identity copied; the tracker state is the copy's own (same log).
  std::shared_ptr<clsMVProject> CopyClass() const;

  const std::string& FileName() const { return fileName_; }
  void LetFileName(std::string strValue) { fileName_ = std::move(strValue); }
  const std::string& FileFolder() const { return fileFolder_; }
  void LetFileFolder(std::string strValue) { fileFolder_ = std::move(strValue); }
  const std::string& FilePath() const { return filePath_; }
  void LetFilePath(std::string strValue) { filePath_ = std::move(strValue); }
  const std::string& LastModified() const { return lastModified_; }
  void LetLastModified(std::string strValue) { lastModified_ = std::move(strValue); }
  const std::string& Source() const { return source_; }
  void LetSource(std::string strValue) { source_ = std::move(strValue); }
  const std::string& Description() const { return description_; }
  void LetDescription(std::string strValue) { description_ = std::move(strValue); }
  std::string DescriptionFieldName() const;
  // Stored in files under "ID".
  const std::string& ProjectID() const { return projectID_; }
  void LetProjectID(std::string strValue) { projectID_ = std::move(strValue); }
  std::string ProjectIDFieldName() const;

  // The list filled by ReadProjectTrackerFiles: one entry per project file,
  // the fields of its latest line. The let resizes the list when above 0.
  int32_t ProjectTrackerFilesCount() const { return filesCount_; }
  void LetProjectTrackerFilesCount(int32_t count);
  // Raises error 9 outside the list or the entry's fields.
  std::string ProjectTrackerFilesString(int32_t entry, int32_t field) const;
  // The list filled by ReadProjectTrackerHistory: the matching lines.
  int32_t ProjectTrackerHistoryCount() const { return historyCount_; }
  void LetProjectTrackerHistoryCount(int32_t count);
  std::string ProjectTrackerHistoryString(int32_t entry, int32_t field) const;

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  // Stamps LastModified (now) and Source (the program's title) first.
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  bool ReadFileBlockLegacy(const std::string&) { return false; }

  // Appends a line for the time since the last stamp of this object; stamps
  // only for a project without a name or named "untitled"; does nothing
  // within 5 minutes of the last stamp.
  void WriteProjectTrackerLog();
  // Every project file of the log once, in the order of first appearance,
  // with the fields of its latest line; `extension` ("" for all) filters by
  // the file name's extension in any letter case.
  void ReadProjectTrackerFiles(const std::string& extension);
  // Every line whose field matches: 1 the same date, 2 (project ID), 4 (file
  // name) or 9 (folder) the same text apart from surrounding blanks.
  void ReadProjectTrackerHistory(int32_t field, const std::string& value);

  // The full path of the log; "" when none is kept.
  const std::string& ProjectTrackerLogPath() const { return trackerLogPath_; }

 private:
  using Fields = std::vector<std::string>;
  // The log's complete lines (ten fields or more), split at "|".
  std::vector<Fields> ReadTrackerLines() const;

  std::string fileName_;
  std::string fileFolder_;
  std::string filePath_;
  std::string lastModified_;
  std::string source_;
  std::string description_;
  std::string projectID_;

  std::string trackerFolder_;
  std::string trackerLogPath_;
  DateTime lastStamp_{};  // the zero date until the first stamp
  int32_t filesCount_ = 0;
  std::vector<Fields> files_;
  int32_t historyCount_ = 0;
  std::vector<Fields> history_;
};

}  // namespace varnel
