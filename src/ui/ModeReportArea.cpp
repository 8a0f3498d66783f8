#include "ui/ModeReportArea.h"

#include <QWidget>

#include "reports/qt/PelloraReportControl.h"
#include "viewer/library/Pellora.h"

namespace varnel {

ModeReportArea::ModeReportArea(QWidget& graphArea)
    : area_(graphArea), control_(new Pellora(&graphArea)) {
  control_->setObjectName(QStringLiteral("MyReports"));
  control_->hide();
  control_->PL_DisableSaveAsMenu(kTrue);
  control_->PL_DisableSendToEmailMenu(kTrue);
  control_->PL_DisableOpenWithMenu(kTrue);
  control_->PL_DisableCopyToClipboardMenu(kTrue);
  control_->PL_DisableFirstLastNavigation(kTrue);
  control_->PL_UpdateToolbar();
  reports_ = std::make_unique<PelloraReportControl>(*control_, &graphArea);
}

ModeReportArea::~ModeReportArea() = default;

void ModeReportArea::Show() {
  control_->setGeometry(area_.contentsRect());
  control_->show();
  control_->raise();
}

void ModeReportArea::Hide() { control_->hide(); }

}  // namespace varnel
