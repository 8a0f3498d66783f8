#include "platform/qt/frmMVCriticalErrorHandler.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/ErrorReportEmail.h"
#include "platform/WindowGeometry.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/ScreenMetrics.h"

namespace varnel {
namespace {

// The window's layout in twips, as it was drawn.
constexpr int kClientWidth = 5670;
constexpr int kClientHeight = 3285;
constexpr int kHeightWithoutEmail = 2400;  // everything from the separator down is the e-mail part

}  // namespace

frmMVCriticalErrorHandler::frmMVCriticalErrorHandler(QWidget* parent) : QDialog(parent) {
  const double tx = TwipsPerPixelX(this);
  const double ty = TwipsPerPixelY(this);
  const auto place = [&](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixels(left, tx), TwipsToPixels(top, ty), TwipsToPixels(width, tx),
                   TwipsToPixels(height, ty));
  };

  setWindowTitle(QStringLiteral("Application Error"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto* picture = new QLabel(this);
  place(picture, 120, 180, 480, 480);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

  txtErrorMsg = new QPlainTextEdit(this);
  place(txtErrorMsg, 780, 60, 4755, 1635);
  txtErrorMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtErrorMsg->viewport()->installEventFilter(this);

  chkAbortAndClose = new QCheckBox(QStringLiteral("Abort and close application"), this);
  place(chkAbortAndClose, 780, 1920, 2835, 255);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  place(cmdOK, 3840, 1860, 1680, 375);
  cmdOK->setDefault(true);

  for (const int top : {2400, 2415}) {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(top == 2400 ? QFrame::Sunken : QFrame::Plain);
    place(line, 60, top, 5460, 15);
  }

  lblEmailMV = new QLabel(QStringLiteral("Email Marivolta information about this error:"), this);
  place(lblEmailMV, 60, 2520, 3765, 225);

  chkIncludeData = new QCheckBox(QStringLiteral("Include current project data"), this);
  place(chkIncludeData, 780, 2820, 2895, 255);
  chkIncludeData->setChecked(true);

  cmdEmail = new QPushButton(QStringLiteral("&Email Marivolta"), this);
  place(cmdEmail, 3840, 2760, 1680, 375);

  setFixedSize(TwipsToPixels(kClientWidth, tx), TwipsToPixels(kClientHeight, ty));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdEmail, &QPushButton::clicked, this, [this] { cmdEmail_Click(); });
}

frmMVCriticalErrorHandler::~frmMVCriticalErrorHandler() = default;

void frmMVCriticalErrorHandler::Load(const QString& caption, const QString& report, bool allowEmail,
                                     bool allowAbort, bool allowRetry) {
  setWindowTitle(caption);
  allowRetry_ = allowRetry;
  txtErrorMsg->setPlainText(report);
  chkAbortAndClose->setEnabled(allowAbort);
  chkAbortAndClose->setVisible(allowAbort);
  cmdEmail->setEnabled(allowEmail);
  cmdEmail->setVisible(allowEmail);
  if (!allowEmail) {
    setFixedSize(width(), TwipsToPixels(kHeightWithoutEmail, TwipsPerPixelY(this)));
  }
}

std::string frmMVCriticalErrorHandler::ReportText() const {
  QString text = txtErrorMsg->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text.toStdString();
}

bool frmMVCriticalErrorHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtErrorMsg->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    txtErrorMsg_DblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmMVCriticalErrorHandler::cmdOK_Click() {
  result_ = chkAbortAndClose->isChecked() ? kErrorFormAbort : kErrorFormContinue;
  accept();
}

void frmMVCriticalErrorHandler::txtErrorMsg_DblClick() {
  if (!allowRetry_) {
    cmdOK_Click();
    return;
  }
  result_ = kErrorFormRetry;
  accept();
}

void frmMVCriticalErrorHandler::cmdEmail_Click() {
  // "Include current project data" counts only where the user can see it.
  EmailErrorReport(ReportText(), chkIncludeData->isVisibleTo(this) && chkIncludeData->isChecked());
}

}  // namespace varnel
