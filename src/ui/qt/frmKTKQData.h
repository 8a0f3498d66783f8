// The "KT-KQ data" window: the properties table, the points table and the
// OK and Cancel buttons over a KTKQDataWindow. OK closes only when the points
// are accepted; Cancel and the close box leave the result at Cancel.
#pragma once

#include <QDialog>

#include "ui/entry/KTKQDataWindow.h"

class QPushButton;

namespace varnel {

class GridView;

class frmKTKQData final : public QDialog {
  Q_OBJECT

 public:
  explicit frmKTKQData(KTKQDataWindow& window, QWidget* parent = nullptr);

  GridView& PropertiesTable() const { return *properties_; }
  GridView& PointsTable() const { return *points_; }
  QPushButton* OKButton() const { return ok_; }

 public slots:
  void reject() override;

 private:
  KTKQDataWindow& window_;
  GridView* properties_;
  GridView* points_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Shows a loaded window modally through the program's modal runner.
void ShowKTKQDataWindow(KTKQDataWindow& window, QWidget* parent = nullptr);

}  // namespace varnel
