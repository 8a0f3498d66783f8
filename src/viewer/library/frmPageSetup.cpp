#include "viewer/library/frmPageSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <optional>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "platform/modMVEmailClient.h"
#include "platform/modMVKeyPress.h"
#include "platform/qt/ModalRunner.h"
#include "viewer/LibrarySupport.h"
#include "viewer/PageSetupLimits.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"

namespace varnel {
namespace {

int Px(double twips) { return static_cast<int>(std::lround(twips / 15)); }
constexpr int kPageOutlineWidth = 1395;
constexpr int kClientWidth = 3675;
constexpr int kClientHeight = 5355;
constexpr int kEmailFrameHeight = 1575;

QLabel* Label(const QString& text, QWidget* parent, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(Px(left), Px(top));
  label->adjustSize();
  return label;
}

QLineEdit* MarginBox(QWidget* parent, const char* name, int left, int top) {
  auto* box = new QLineEdit("1.0", parent);
  box->setObjectName(name);
  box->setGeometry(Px(left), Px(top), Px(675), Px(315));
  return box;
}

void InvalidMargin(QLineEdit* box) {
  ShowMessage("Page Setup error", "Invalid margin. Please correct.", MessageButtons::Ok,
              MessageIcon::Exclamation);
  box->setFocus();
}

// The side margins leave too little of the paper's width for the reports.
void TooNarrowPrintableWidth(int paper, QLineEdit* box) {
  const std::string width = FormatNumber(LeastPrintableWidth(paper), "0.0#") +
                            (PageSetupInCentimetres(paper) ? " cm" : " in");
  ShowMessage("Page Setup error",
              "The left and right margins leave less than the smallest printable width, " + width +
                  ". Please correct.",
              MessageButtons::Ok, MessageIcon::Exclamation);
  box->setFocus();
}

// The dialog's number text: up to 15 significant digits, no trailing zeros.
QString NumberText(double value) { return QString::fromStdString(FormatGeneral(value)); }

// The margin a box holds: its whole text read as a typed number is, in the
// user's locale or with "." as its decimal point; none for any other text.
std::optional<double> Margin(const QLineEdit& box) { return TypedNumber(box.text().toStdString()); }

}  // namespace

void FillEmailMessagingList(QComboBox* list) {
  if (list == nullptr) return;
  list->clear();
  list->addItem("MAPI/Control", 0);
  list->addItem("MAPI/Direct", 1);
  list->addItem("MAPI/CDO", 2);
}

frmPageSetup::frmPageSetup(const PLPageLayoutGroup& layout, bool moreSettings, QWidget* parent)
    : QDialog(parent), layout_(layout), moreSettings_(moreSettings) {
  setObjectName("frmPageSetup");
  setWindowTitle("Page Setup");
  QFont font(QString::fromStdString(InterfaceFontName()));
  font.setPointSizeF(9);
  setFont(font);
  setFixedSize(Px(kClientWidth), Px(kClientHeight));

  fraMargins = new QGroupBox("Margins", this);
  fraMargins->setGeometry(Px(60), Px(60), Px(3555), Px(3495));
  Label("Top:", fraMargins, 1380, 240);
  txtTop = MarginBox(fraMargins, "txtTop", 1380, 480);
  Label("Left:", fraMargins, 120, 1440);
  txtLeft = MarginBox(fraMargins, "txtLeft", 120, 1680);
  Label("Right:", fraMargins, 2580, 1440);
  txtRight = MarginBox(fraMargins, "txtRight", 2580, 1680);
  Label("Bottom:", fraMargins, 1380, 2760);
  txtBottom = MarginBox(fraMargins, "txtBottom", 1380, 3000);
  const int unitPlaces[4][2] = {{2100, 540}, {840, 1740}, {3300, 1740}, {2100, 3060}};
  for (int i = 0; i < 4; ++i) {
    lblPageUnits[i] = Label("in", fraMargins, unitPlaces[i][0], unitPlaces[i][1]);
    lblPageUnits[i]->setObjectName(QString("lblPageUnits%1").arg(i));
  }
  picPageSetup = new QFrame(fraMargins);
  picPageSetup->setObjectName("picPageSetup");
  picPageSetup->setFrameShape(QFrame::Box);
  picPageSetup->setAutoFillBackground(true);
  picPageSetup->setStyleSheet("background: white");
  for (QLineEdit* box : {txtTop, txtLeft, txtRight, txtBottom}) box->installEventFilter(this);

  fraPaper = new QGroupBox("Paper", this);
  fraPaper->setGeometry(Px(60), Px(3600), Px(3555), Px(1275));
  Label("Orientation:", fraPaper, 180, 360);
  cboOrientation = new QComboBox(fraPaper);
  cboOrientation->setObjectName("cboOrientation");
  cboOrientation->setGeometry(Px(1200), Px(300), Px(2235), Px(315));
  Label("Paper size:", fraPaper, 180, 780);
  cboPapersize = new QComboBox(fraPaper);
  cboPapersize->setObjectName("cboPapersize");
  cboPapersize->setGeometry(Px(1200), Px(720), Px(2235), Px(315));

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(Px(60), Px(4920), Px(1095), Px(375));
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(Px(1260), Px(4920), Px(1095), Px(375));
  cmdMoreSettings = new QPushButton("More >>", this);
  cmdMoreSettings->setObjectName("cmdMoreSettings");
  cmdMoreSettings->setGeometry(Px(2700), Px(4920), Px(915), Px(375));

  fraEmail = new QGroupBox("Email settings", this);
  fraEmail->setObjectName("fraEmail");
  fraEmail->setGeometry(Px(60), Px(5400), Px(3555), Px(kEmailFrameHeight));
  Label("Messaging:", fraEmail, 240, 360);
  cboEmailMessaging = new QComboBox(fraEmail);
  cboEmailMessaging->setObjectName("cboEmailMessaging");
  cboEmailMessaging->setGeometry(Px(1140), Px(300), Px(2295), Px(315));
  chkEmailResolveName = new QCheckBox("Resolve name", fraEmail);
  chkEmailResolveName->setObjectName("chkEmailResolveName");
  chkEmailResolveName->setGeometry(Px(1140), Px(720), Px(2295), Px(255));
  cmdRecommendEmail = new QPushButton("Recommend", fraEmail);
  cmdRecommendEmail->setGeometry(Px(1140), Px(1080), Px(1215), Px(375));
  cmdTestEmail = new QPushButton("Test", fraEmail);
  cmdTestEmail->setGeometry(Px(2640), Px(1080), Px(795), Px(375));
  for (QWidget* w : std::initializer_list<QWidget*>{fraEmail, cboEmailMessaging,
                                                    chkEmailResolveName, cmdRecommendEmail,
                                                    cmdTestEmail}) {
    w->setEnabled(false);
  }

  connect(cboOrientation, &QComboBox::activated, this, [this] { cboOrientation_Click(); });
  connect(cboPapersize, &QComboBox::activated, this, [this] { cboPapersize_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdMoreSettings, &QPushButton::clicked, this, [this] { cmdMoreSettings_Click(); });
  connect(cmdRecommendEmail, &QPushButton::clicked, this, [this] { cmdRecommendEmail_Click(); });
  connect(cmdTestEmail, &QPushButton::clicked, this, [this] { cmdTestEmail_Click(); });
  Load();
}

void frmPageSetup::Load() {
  ErrorTrap trap = LibraryTrap("loading page setup form");
  trap.Run([&] {
    cboOrientation->clear();
    cboOrientation->addItem("Portrait", int(idPLOrientationPortrait));
    cboOrientation->addItem("Landscape", int(idPLOrientationLandscape));
    cboOrientation->setCurrentIndex(cboOrientation->findData(int(layout_.PaperOrientationIndex)));
    cboOrientation_Click();
  });
  trap.Run([&] { currentUnit_ = layout_.UnitsIndex; });
  trap.Run([&] {
    cboPapersize->clear();
    cboPapersize->addItem("Letter (8.5 in x 11in)", int(idPLPapersizeLetter));
    cboPapersize->addItem("A4 (21.0 cm x 29.7 cm)", int(idPLPapersizeA4));
    cboPapersize->addItem("Legal (8.5 in x 14 in)", int(idPLPapersizeLegal));
    cboPapersize->setCurrentIndex(cboPapersize->findData(int(layout_.PaperSizeIndex)));
    paper_ = cboPapersize->currentData().toInt();
    SetUnitLabels();
  });
  trap.Run([&] {
    const int16_t units = layout_.UnitsIndex;
    if (units != idPLUnitsCentimeter && units != idPLUnitsMillimeter && units != idPLUnitsTwip &&
        units != idPLUnitsInch) {
      ShowMessage("Document Error",
                  "Illegal margin unit definition. Assuming margin units are in inches.");
    }
    txtTop->setText(NumberText(layout_.MarginTop));
    txtLeft->setText(NumberText(layout_.MarginLeft));
    txtRight->setText(NumberText(layout_.MarginRight));
    txtBottom->setText(NumberText(layout_.MarginBottom));
  });
  trap.Run([&] {
    FillEmailMessagingList(cboEmailMessaging);
    ViewerThreadState& state = ViewerState();
    // A method outside the list counts as not defined.
    if (state.EmailMessagingIndex < -1 || state.EmailMessagingIndex > 2) {
      state.EmailMessagingIndex = idPLEmailMessagingNotDefined;
    }
    if (state.EmailMessagingIndex == idPLEmailMessagingNotDefined) {
      std::string client;
      std::string label;
      int32_t method = 0;
      bool resolve = false;
      GetDefaultEmailClient(client, method, label, resolve);
      state.EmailMessagingIndex = method;
      state.EmailResolveName = resolve ? kTrue : kFalse;
    }
    cboEmailMessaging->setCurrentIndex(state.EmailMessagingIndex);
    chkEmailResolveName->setChecked(state.EmailResolveName != 0);
  });
  trap.Run([&] { cmdMoreSettings->setVisible(moreSettings_); cmdMoreSettings->setEnabled(moreSettings_); });
}

void frmPageSetup::cboOrientation_Click() {
  const int width = kPageOutlineWidth;
  const bool landscape = cboOrientation->currentData().toInt() == idPLOrientationLandscape;
  const double top = landscape ? width * 0.33 + 840 : 840;
  const double height = landscape ? width / 1.33 : width * 1.33;
  picPageSetup->setGeometry(Px(1080), Px(top), Px(width), Px(height));
}

// A change of paper takes the margins into the new paper's unit, so every
// box must hold a margin first: at the first that does not, the paper chosen
// before stays, and that box is to be corrected.
void frmPageSetup::cboPapersize_Click() {
  if (cboPapersize->currentData().toInt() == paper_) return;
  for (QLineEdit* box : {txtTop, txtLeft, txtRight, txtBottom}) {
    const std::optional<double> margin = Margin(*box);
    // Nor one too large to be taken into centimetres.
    if (!margin || !std::isfinite(*margin * 2.54)) {
      cboPapersize->setCurrentIndex(cboPapersize->findData(paper_));
      InvalidMargin(box);
      return;
    }
  }
  paper_ = cboPapersize->currentData().toInt();
  SetUnitLabels();
}

void frmPageSetup::SetUnitLabels() {
  LibraryTrap("setting unit labels from document paper size").Run([&] {
    const bool a4 = cboPapersize->currentData().toInt() == idPLPapersizeA4;
    const int16_t unit = a4 ? idPLUnitsCentimeter : idPLUnitsInch;
    if (currentUnit_ != unit) {
      currentUnit_ = unit;
      for (QLineEdit* box : {txtTop, txtLeft, txtRight, txtBottom}) {
        const std::optional<double> margin = Margin(*box);
        if (!margin) throw VbError(13);
        const double value = a4 ? *margin * 2.54 : *margin / 2.54;
        box->setText(QString::fromStdString(FormatNumber(value, "0.00")));
      }
    }
    for (QLabel* label : lblPageUnits) {
      label->setText(a4 ? "cm" : "in");
      label->adjustSize();
    }
  });
}

void frmPageSetup::cmdOK_Click() {
  LibraryTrap("editing document orientation and margins").Run([&] {
    const int paper = cboPapersize->currentData().toInt();
    const int orientation = cboOrientation->currentData().toInt();
    const PageSetupPaper size = PageSetupPaperSize(paper, orientation);
    currentUnit_ = PageSetupInCentimetres(paper) ? idPLUnitsCentimeter : idPLUnitsInch;
    const double verticalLimit = PageSetupMarginLimit(size.height);
    const double horizontalLimit = PageSetupMarginLimit(size.width);
    QLineEdit* boxes[4] = {txtTop, txtLeft, txtRight, txtBottom};
    double values[4] = {};
    for (int i = 0; i < 4; ++i) {
      const std::optional<double> margin = Margin(*boxes[i]);
      if (!margin) {
        InvalidMargin(boxes[i]);
        return;
      }
      values[i] = *margin;
    }
    double minimum[4] = {};  // top, left, right, bottom
    GetMinimumPrinterMargins(currentUnit_, minimum[0], minimum[1], minimum[2], minimum[3]);
    for (int i = 0; i < 4; ++i) {
      const double limit = i == 0 || i == 3 ? verticalLimit : horizontalLimit;
      if (values[i] < minimum[i] || values[i] > limit) {
        InvalidMargin(boxes[i]);
        return;
      }
    }
    if (!LeavesLeastPrintableWidth(paper, orientation, values[1], values[2])) {
      TooNarrowPrintableWidth(paper, txtLeft);
      return;
    }
    layout_.PaperSizeIndex = static_cast<int16_t>(paper);
    layout_.PaperOrientationIndex = static_cast<int16_t>(cboOrientation->currentData().toInt());
    layout_.UnitsIndex = currentUnit_;
    if (ViewerState().PageSetupDialogFlag != 0) {
      ViewerState().EmailMessagingIndex = cboEmailMessaging->currentData().toInt();
      ViewerState().EmailResolveName = chkEmailResolveName->isChecked() ? kTrue : kFalse;
      layout_.MessagingIndex = static_cast<int16_t>(ViewerState().EmailMessagingIndex);
      layout_.ResolveName = ViewerState().EmailResolveName;
    }
    layout_.MarginTop = values[0];
    layout_.MarginLeft = values[1];
    layout_.MarginRight = values[2];
    layout_.MarginBottom = values[3];
    accept();
  });
}

void frmPageSetup::cmdMoreSettings_Click() {
  const bool opening = cmdMoreSettings->text() == "More >>";
  for (QWidget* w : std::initializer_list<QWidget*>{fraEmail, cboEmailMessaging,
                                                    chkEmailResolveName, cmdRecommendEmail,
                                                    cmdTestEmail}) {
    w->setEnabled(opening);
  }
  const int change = Px(kEmailFrameHeight + 80);
  setFixedHeight(height() + (opening ? change : -change));
  cmdMoreSettings->setText(opening ? "Less <<" : "More >>");
}

void frmPageSetup::cmdRecommendEmail_Click() {
  ViewerThreadState& state = ViewerState();
  std::string client;
  bool resolve = state.EmailResolveName != 0;
  RecommendEmailSettings(client, state.EmailMessagingIndex, resolve);
  state.EmailResolveName = resolve ? kTrue : kFalse;
  cboEmailMessaging->setCurrentIndex(std::max(0, state.EmailMessagingIndex));
  chkEmailResolveName->setChecked(resolve);
}

void frmPageSetup::cmdTestEmail_Click() {
  int32_t method = cboEmailMessaging->currentData().toInt();
  bool resolve = chkEmailResolveName->isChecked();
  TestEmailSettings(method, resolve);
}

// A margin box selects its whole text on entry and clears the selection on leaving.
bool frmPageSetup::eventFilter(QObject* watched, QEvent* event) {
  if (auto* box = qobject_cast<QLineEdit*>(watched)) {
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    if (event->type() == QEvent::FocusOut) box->deselect();
  }
  return QDialog::eventFilter(watched, event);
}

void PageSetupDialogService::Show() {
  frmPageSetup dialog(layout_, ViewerState().PageSetupDialogFlag != 0);
  RunModal(dialog);
  layout_ = dialog.Layout();
}

}  // namespace varnel
