// The DXF unit dialog: a drop-down of four drawing units; picking one
// closes the dialog at once. Closed without a pick it gives metres.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QGroupBox;

namespace varnel {

class frmDXFExportOptions : public QDialog {
  Q_OBJECT

 public:
  explicit frmDXFExportOptions(QWidget* parent = nullptr);

  // Shows the dialog through the modal seam.
  void ShowModal();
  // The PLUnits code of the picked entry: m 8, mm 6, ft 4, in 5.
  int32_t GetDXFUnitIndex() const;

  QComboBox* UnitsBox() const { return cboDXFUnits_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* fraUnits_;
  QComboBox* cboDXFUnits_;
  int16_t selectedIndex_ = 0;
};

}  // namespace varnel
