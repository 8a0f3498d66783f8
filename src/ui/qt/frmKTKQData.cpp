#include "ui/qt/frmKTKQData.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "ui/qt/EscapeIsCancel.h"

namespace varnel {

frmKTKQData::frmKTKQData(KTKQDataWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      window_(window) {
  setObjectName(QStringLiteral("frmKTKQData"));
  setWindowTitle(QString::fromUtf8(KTKQDataWindow::kCaption));
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  properties_ = new GridView(window.dtbProperties, this);
  properties_->setObjectName(QStringLiteral("dtbProperties"));
  properties_->setFixedSize(TwipsToPixels(window.dtbProperties.Width(), tppX),
                            TwipsToPixels(window.dtbProperties.Height(), tppY));
  points_ = new GridView(window.dtbPoints, this);
  points_->setObjectName(QStringLiteral("dtbPoints"));
  points_->setFixedSize(TwipsToPixels(window.dtbPoints.Width(), tppX), TwipsToPixels(window.dtbPoints.Height(), tppY));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setAutoDefault(false);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  cancel_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, GuardedSlot([this] {
    if (window_.OK()) done(QDialog::Accepted);
  }));
  connect(cancel_, &QPushButton::clicked, this, &frmKTKQData::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(properties_);
  layout->addWidget(points_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* escape = new EscapeIsCancel(*this, [this] { ClickCancel(*this, cancel_); });
  for (GridView* table : {properties_, points_}) escape->Watch(*table);
  points_->setFocus();
}

void frmKTKQData::reject() {
  window_.Cancel();
  QDialog::reject();
}

void ShowKTKQDataWindow(KTKQDataWindow& window, QWidget* parent) {
  frmKTKQData dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
}

}  // namespace varnel
