#include "viewer/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/ModalRunner.h"
#include "viewer/LibrarySupport.h"

namespace varnel {
namespace {

// Twips to pixels at 96 DPI.
int Px(int twips) { return twips / 15; }

}  // namespace

frmAbout::frmAbout(const ProgramVersionNumbers& version, QWidget* parent) : QDialog(parent) {
  QFont font(QString::fromStdString(InterfaceFontName()));
  font.setPointSizeF(9);
  setFont(font);
  const QString product = QString::fromStdString(PelloraProductName());
  setWindowTitle("About " + product);
  setFixedSize(Px(5580), Px(1905));

  auto* icon = new QLabel(this);
  icon->setGeometry(Px(60), Px(120), Px(960), Px(960));
  icon->setPixmap(windowIcon().pixmap(Px(960), Px(960)));

  lblName = new QLabel(product, this);
  QFont nameFont = font;
  nameFont.setPointSizeF(12);
  nameFont.setBold(true);
  lblName->setFont(nameFont);
  lblName->setGeometry(Px(1200), Px(120), Px(3735), Px(315));

  lblSpecs =
      new QLabel("Build code: " + QString::fromStdString(FormatProgramVersion(version)), this);
  lblSpecs->setGeometry(Px(1200), Px(480), Px(1920), Px(225));

  lblNotice =
      new QLabel(QString::fromUtf8("Copyright \u00A9 Marivolta, Inc. All rights reserved."), this);
  lblNotice->setWordWrap(true);
  lblNotice->setGeometry(Px(1200), Px(720), Px(4305), Px(435));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(Px(120), Px(1200), Px(5580 - 120), 2);

  Label1 = new QLabel("Pellora is a report viewer component from Marivolta, Inc.", this);
  Label1->setWordWrap(true);
  Label1->setGeometry(Px(120), Px(1320), Px(3795), Px(495));

  cmdOK = new QPushButton("&OK", this);
  cmdOK->setGeometry(Px(4080), Px(1320), Px(1455), Px(495));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowAboutBox(QWidget* parent) {
  frmAbout about(PelloraVersion(), parent);
  RunModal(about);
}

}  // namespace varnel
