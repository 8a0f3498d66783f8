// The viewer library's about box: product name, build code, notice.
#pragma once

#include <QDialog>

#include "platform/ProgramVersion.h"

class QLabel;
class QPushButton;

namespace varnel {

class frmAbout final : public QDialog {
 public:
  explicit frmAbout(const ProgramVersionNumbers& version, QWidget* parent = nullptr);

  QLabel* lblName = nullptr;
  QLabel* lblSpecs = nullptr;
  QLabel* lblNotice = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* cmdOK = nullptr;
};

// Shows the about box of the library's own version modally.
void ShowAboutBox(QWidget* parent = nullptr);

}  // namespace varnel
