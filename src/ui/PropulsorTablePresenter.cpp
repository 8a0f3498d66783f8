#include "ui/PropulsorTablePresenter.h"

#include "platform/qt/FileDialogService.h"
#include "platform/qt/OwnerWindow.h"
#include "ui/frmMVEngine.h"
#include "ui/qt/frmKTKQData.h"

namespace varnel {

int32_t QtPropulsorTablePresenter::EditEngine(std::shared_ptr<clsMVProject> projectCopy,
                                              std::shared_ptr<clsMVEngine> engineCopy) {
  return EditEngineCopy(std::move(projectCopy), std::move(engineCopy));
}

void QtPropulsorTablePresenter::ShowKTKQData(KTKQDataWindow& window) { ShowKTKQDataWindow(window); }

std::string QtPropulsorTablePresenter::ChooseWaterjetFile() {
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.owner = OwnerWindow();
  request.title = "Open waterjet file";
  request.filters = {{"All files (*.*)", "*.*"}};
  const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
  return answer.accepted ? answer.path : std::string();
}

}  // namespace varnel
