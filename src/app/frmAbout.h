// The about box: the program's title, its build code and its legal notices.
#pragma once

#include <QDialog>

#include <string>

#include "platform/ProgramVersion.h"

class QLabel;
class QPushButton;

namespace varnel {

// "13.03.0024" for version 13.3.24: the minor version in two digits, the
// revision in four, the major version unpadded.
std::string BuildCodeText(const ProgramVersionNumbers& version);

class frmAbout final : public QDialog {
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* lblName = nullptr;
  QLabel* lblSpecs = nullptr;
  QLabel* lblCopyright = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace varnel
