#include "app/frmAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "core/modMVAllData.h"

namespace varnel {

std::string BuildCodeText(const ProgramVersionNumbers& version) {
  char text[48];
  std::snprintf(text, sizeof text, "%d.%02d.%04d", version.major, version.minor, version.revision);
  return text;
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  const QString title = QString::fromStdString(ProgramTitle());
  setWindowTitle(QStringLiteral("About ") + title);
  lblName = new QLabel(title, this);
  QFont nameFont = lblName->font();
  nameFont.setBold(true);
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
  lblName->setFont(nameFont);
  lblSpecs = new QLabel(QStringLiteral("Build code: ") + QString::fromStdString(BuildCodeText(ProgramVersion())), this);
  lblCopyright = new QLabel(QStringLiteral("Copyright \u00A9 Marivolta. All rights reserved.\r\n"
                                           "Varnel is a trademark of Marivolta."),
                            this);
  Label1 = new QLabel(QStringLiteral("Warning: this computer program is protected by copyright law. Unauthorised "
                                     "copying or distribution of it, or of any part of it, may be prosecuted."),
                      this);
  Label1->setWordWrap(true);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  for (QLabel* label : {lblName, lblSpecs, lblCopyright, Label1}) layout->addWidget(label);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  layout->addLayout(buttons);
  setFixedWidth(420);
}

}  // namespace varnel
