#include "viewer/frmDXFExportOptions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>

#include "platform/qt/ModalRunner.h"
#include "viewer/LibrarySupport.h"

namespace varnel {
namespace {

// Twips as pixels of the 96 DPI layout.
int Px(int twips) { return twips / 15; }

}  // namespace

frmDXFExportOptions::frmDXFExportOptions(QWidget* parent) : QDialog(parent) {
  setWindowTitle("DXF Export");
  setFont(QFont(QString::fromStdString(InterfaceFontName()), 9));
  setFixedSize(Px(2835), Px(795));
  fraUnits_ = new QGroupBox("Units", this);
  fraUnits_->setGeometry(Px(60), 0, Px(2715), Px(735));
  cboDXFUnits_ = new QComboBox(fraUnits_);
  cboDXFUnits_->setGeometry(Px(180), Px(240), Px(2415), cboDXFUnits_->sizeHint().height());
  cboDXFUnits_->setPlaceholderText("Select drawing units...");
  cboDXFUnits_->addItems({"m", "mm", "ft", "in"});
  cboDXFUnits_->setCurrentIndex(-1);
  cboDXFUnits_->installEventFilter(this);
  selectedIndex_ = 0;
  connect(cboDXFUnits_, &QComboBox::activated, this, [this](int index) {
    selectedIndex_ = static_cast<int16_t>(index);
    hide();
    accept();
  });
}

void frmDXFExportOptions::ShowModal() { RunModal(*this); }

int32_t frmDXFExportOptions::GetDXFUnitIndex() const {
  switch (selectedIndex_) {
    case 1:
      return 6;
    case 2:
      return 4;
    case 3:
      return 5;
    default:
      return 8;
  }
}

bool frmDXFExportOptions::eventFilter(QObject* watched, QEvent* event) {
  // Typed characters pick nothing: only the list does.
  if (watched == cboDXFUnits_ && event->type() == QEvent::KeyPress &&
      !static_cast<QKeyEvent*>(event)->text().isEmpty())
    return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace varnel
