#include "platform/qt/clsMVFileDialog.h"

#include "core/ErrorTrap.h"
#include "platform/qt/FileDialogService.h"

namespace varnel {
namespace {

int16_t ShowFileDialog(FileDialogRequest request, std::string& fileNameAndPath,
                       const char* location) {
  fileNameAndPath.clear();
  int16_t result = -1;
  RunStep(location, [&] {
    const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
    if (!answer.accepted) return;
    fileNameAndPath = answer.path;
    result = CheckedInt16(int64_t{answer.filterIndex});
  });
  if (result < 0) fileNameAndPath.clear();
  return result;
}

}  // namespace

int16_t clsMVFileDialog::ShowOpen(std::string& fileNameAndPath, QWidget* owner,
                                  const std::string& filter, const std::string& dialogTitle,
                                  const std::string& initialDirectory,
                                  int16_t defaultFilterIndex) {
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.owner = owner;
  request.title = dialogTitle;
  request.filters = ParseFileFilter(filter);
  request.filterIndex = defaultFilterIndex;
  request.initialDirectory = initialDirectory;
  return ShowFileDialog(std::move(request), fileNameAndPath, "showing Open file dialog");
}

int16_t clsMVFileDialog::ShowSave(std::string& fileNameAndPath, QWidget* owner,
                                  const std::string& filter, const std::string& defaultExtension,
                                  const std::string& dialogTitle,
                                  const std::string& initialFileName,
                                  const std::string& initialDirectory,
                                  int16_t defaultFilterIndex) {
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.owner = owner;
  request.title = dialogTitle;
  request.filters = ParseFileFilter(filter);
  request.filterIndex = defaultFilterIndex;
  request.initialDirectory = initialDirectory;
  request.initialFileName = initialFileName;
  request.defaultExtension = defaultExtension;
  return ShowFileDialog(std::move(request), fileNameAndPath, "showing Save file dialog");
}

int16_t clsMVFileDialog::ShowOpenFolder(std::string& folderNameAndPath, QWidget* owner,
                                        const std::string& dialogTitle) {
  folderNameAndPath.clear();
  try {
    folderNameAndPath = FileDialogService().ShowFolderDialog(owner, dialogTitle);
    return 0;
  } catch (...) {
    folderNameAndPath.clear();
    return -1;
  }
}

}  // namespace varnel
