// The open, save and folder dialogs behind a small interface: the program
// uses Qt's file dialogs, tests install a fake that answers as told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace varnel {

struct FileFilter {
  std::string description;  // "Engine files (*.engn)"
  std::string patterns;     // "*.engn", several joined by ";"
};

// A filter list of description and pattern pairs, each followed by a NUL
// ("Engine files (*.engn)", NUL, "*.engn", NUL); an unpaired last entry is
// dropped.
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

// The filter as a Qt name filter: the description with the patterns in
// brackets, blank-separated ("*.*" matches every file: "*").
std::string QtNameFilter(const FileFilter& filter);

// The first extension a filter names ("engn" for "*.engn"); "" for a filter
// of every file.
std::string FilterExtension(const FileFilter& filter);

// What a save dialog's chosen name and filter become: a name the chosen
// filter does not take but another filter does is saved as that filter's
// type ("report.rtf" under the PDF filter is RTF); a name no filter takes
// gets the chosen filter's extension ("report" under RTF is "report.rtf").
struct SaveChoice {
  std::string path;
  int filterIndex = -1;
};
SaveChoice ResolveSaveChoice(const std::string& path, const std::vector<FileFilter>& filters, int filterIndex);

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QWidget* owner = nullptr;
  std::string title;
  std::vector<FileFilter> filters;
  int filterIndex = 0;  // 0-based: the filter shown first
  std::string initialDirectory;
  std::string initialFileName;   // save only
  std::string defaultExtension;  // save only, without "."
};

struct FileDialogAnswer {
  bool accepted = false;
  std::string path;
  int filterIndex = -1;  // 0-based filter selected when the user confirmed
};

class IFileDialogService {
 public:
  virtual ~IFileDialogService() = default;
  // Open: the user may type a name that does not exist. Save: the dialog asks
  // before an existing file is replaced, through the user-messages service.
  virtual FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) = 0;
  // A folder; "" when cancelled.
  virtual std::string ShowFolderDialog(QWidget* owner, const std::string& title) = 0;
};

// Installs the service (not owned; nullptr restores Qt's dialogs).
void SetFileDialogService(IFileDialogService* service);
IFileDialogService& FileDialogService();

}  // namespace varnel
