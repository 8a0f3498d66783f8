#include "platform/qt/FileDialogService.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "core/UserMessages.h"
#include "platform/AsciiText.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"

namespace varnel {
namespace {

// Qt's own "replace existing file?" question would open a message box of its
// own, past the modal seam; a save dialog asks it through the user-messages
// service instead, with Qt's wording, and stays open on No.
class ConfirmingFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  std::vector<FileFilter> filters;

  // The file the save will write: the typed name as the filters resolve it.
  SaveChoice Choice() const {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    return ResolveSaveChoice(files.front().toStdString(), filters, static_cast<int>(nameFilters().indexOf(selectedNameFilter())));
  }

  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo info(QString::fromStdString(Choice().path));
      if (info.exists() && !info.isDir()) {
        const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(info.fileName());
        if (ShowMessage(windowTitle().toStdString(), question.toStdString(), MessageButtons::YesNo,
                        MessageIcon::Exclamation) != MessageAnswer::Yes) {
          return;
        }
      }
    }
    QFileDialog::accept();
  }
};

class QtFileDialogs final : public IFileDialogService {
 public:
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override {
    ConfirmingFileDialog dialog(request.owner != nullptr ? request.owner : OwnerWindow(), QString::fromStdString(request.title),
                          QString::fromStdString(request.initialDirectory));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked by ConfirmingFileDialog
    QStringList nameFilters;
    for (const FileFilter& filter : request.filters) {
      nameFilters << QString::fromStdString(QtNameFilter(filter));
    }
    if (!nameFilters.isEmpty()) {
      dialog.setNameFilters(nameFilters);
      dialog.selectNameFilter(nameFilters.value(request.filterIndex, nameFilters.front()));
    }
    if (request.kind == FileDialogKind::Save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.filters = request.filters;
      // A name typed without extension takes the one of the filter shown.
      const auto suffixFor = [&request](int index) {
        const std::string extension =
            index >= 0 && static_cast<size_t>(index) < request.filters.size()
                ? FilterExtension(request.filters[static_cast<size_t>(index)])
                : std::string();
        return QString::fromStdString(extension.empty() ? request.defaultExtension : extension);
      };
      dialog.setDefaultSuffix(suffixFor(static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter()))));
      QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                       [&dialog, &nameFilters, suffixFor](const QString& filter) {
                         dialog.setDefaultSuffix(suffixFor(static_cast<int>(nameFilters.indexOf(filter))));
                       });
      if (!request.initialFileName.empty()) {
        dialog.selectFile(QString::fromStdString(request.initialFileName));
      }
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::AnyFile);
    }

    FileDialogAnswer answer;
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
    answer.accepted = true;
    answer.path = dialog.selectedFiles().front().toStdString();
    // Without filters the index asked for comes back, so a chosen file is
    // never taken for a cancel (-1).
    answer.filterIndex = nameFilters.isEmpty()
                             ? request.filterIndex
                             : static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter()));
    if (request.kind == FileDialogKind::Save && !nameFilters.isEmpty()) {
      const SaveChoice choice = dialog.Choice();
      answer.path = choice.path;
      answer.filterIndex = choice.filterIndex;
    }
    return answer;
  }

  std::string ShowFolderDialog(QWidget* owner, const std::string& title) override {
    QFileDialog dialog(owner != nullptr ? owner : OwnerWindow(), QString::fromStdString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
  }
};

QtFileDialogs gQtFileDialogs;
IFileDialogService* gService = &gQtFileDialogs;

// The filter's patterns, "*.pdf;*.PDF" split at ";" and trimmed.
std::vector<std::string> FilterPatterns(const FileFilter& filter) {
  std::vector<std::string> patterns;
  size_t start = 0;
  while (start <= filter.patterns.size()) {
    size_t end = filter.patterns.find(';', start);
    if (end == std::string::npos) end = filter.patterns.size();
    std::string pattern(TrimCharacters(std::string_view(filter.patterns).substr(start, end - start), " "));
    if (!pattern.empty()) patterns.push_back(std::move(pattern));
    start = end + 1;
  }
  return patterns;
}

// "pdf" for "*.pdf"; "" for "*", "*.*" and anything that is not a plain extension.
std::string PatternExtension(const std::string& pattern) {
  if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return {};
  const std::string extension = pattern.substr(2);
  if (extension.find_first_of("*?[") != std::string::npos) return {};
  return extension;
}

bool FilterTakes(const FileFilter& filter, const std::string& fileName) {
  for (const std::string& pattern : FilterPatterns(filter)) {
    const std::string extension = PatternExtension(pattern);
    // A pattern that names no plain extension takes every name.
    if (extension.empty()) return true;
    const std::string ending = "." + extension;
    if (fileName.size() > ending.size() &&
        EqualsIgnoreAsciiCase(std::string_view(fileName).substr(fileName.size() - ending.size()), ending)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < filter.size()) {
    size_t end = filter.find('\0', start);
    if (end == std::string_view::npos) end = filter.size();
    pieces.emplace_back(filter.substr(start, end - start));
    start = end + 1;
  }
  std::vector<FileFilter> filters;
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    if (pieces[i].empty() && pieces[i + 1].empty()) break;  // the list's closing NUL
    filters.push_back({pieces[i], pieces[i + 1]});
  }
  return filters;
}

std::string QtNameFilter(const FileFilter& filter) {
  std::string patterns;
  for (std::string pattern : FilterPatterns(filter)) {
    if (pattern == "*.*") pattern = "*";
    patterns += (patterns.empty() ? "" : " ") + pattern;
  }
  // The description often names its patterns already: "Engine files (*.engn)".
  std::string description = filter.description;
  const std::string named = " (" + filter.patterns + ")";
  if (description.size() >= named.size() &&
      description.compare(description.size() - named.size(), named.size(), named) == 0) {
    description.resize(description.size() - named.size());
  }
  return description + " (" + (patterns.empty() ? std::string("*") : patterns) + ")";
}

std::string FilterExtension(const FileFilter& filter) {
  for (const std::string& pattern : FilterPatterns(filter)) {
    const std::string extension = PatternExtension(pattern);
    if (!extension.empty()) return extension;
  }
  return {};
}

SaveChoice ResolveSaveChoice(const std::string& path, const std::vector<FileFilter>& filters, int filterIndex) {
  SaveChoice choice{path, filterIndex};
  if (filterIndex < 0 || static_cast<size_t>(filterIndex) >= filters.size()) return choice;
  const size_t slash = path.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  if (fileName.empty() || FilterTakes(filters[static_cast<size_t>(filterIndex)], fileName)) return choice;
  for (size_t i = 0; i < filters.size(); ++i) {
    if (!FilterExtension(filters[i]).empty() && FilterTakes(filters[i], fileName)) {
      choice.filterIndex = static_cast<int>(i);
      return choice;
    }
  }
  choice.path += "." + FilterExtension(filters[static_cast<size_t>(filterIndex)]);
  return choice;
}

void SetFileDialogService(IFileDialogService* service) {
  gService = service ? service : &gQtFileDialogs;
}

IFileDialogService& FileDialogService() { return *gService; }

}  // namespace varnel
