#include "platform/qt/FileDialogService.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "core/UserMessages.h"
#include "platform/AsciiText.h"
#include "platform/qt/ModalRunner.h"

namespace varnel {
namespace {

// Qt's own "replace existing file?" question would open a message box of its
// own, past the modal seam; a save dialog asks it through the user-messages
// service instead, with Qt's wording, and stays open on No.
class ConfirmingFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo info(files.front());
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
    ConfirmingFileDialog dialog(request.owner, QString::fromStdString(request.title),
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
      if (!request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
      }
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
    return answer;
  }

  std::string ShowFolderDialog(QWidget* owner, const std::string& title) override {
    QFileDialog dialog(owner, QString::fromStdString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
  }
};

QtFileDialogs gQtFileDialogs;
IFileDialogService* gService = &gQtFileDialogs;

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
  size_t start = 0;
  while (start <= filter.patterns.size()) {
    size_t end = filter.patterns.find(';', start);
    if (end == std::string::npos) end = filter.patterns.size();
    std::string pattern(TrimCharacters(std::string_view(filter.patterns).substr(start, end - start), " "));
    if (pattern == "*.*") pattern = "*";
    if (!pattern.empty()) patterns += (patterns.empty() ? "" : " ") + pattern;
    start = end + 1;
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

void SetFileDialogService(IFileDialogService* service) {
  gService = service ? service : &gQtFileDialogs;
}

IFileDialogService& FileDialogService() { return *gService; }

}  // namespace varnel
