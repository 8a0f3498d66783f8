// The error report window: the report text (which the user may read, copy
// and edit), "Abort and close application", OK, and the e-mail part that
// sends the report to the maker. The window keeps its result:
//   OK: 5, or 3 with "Abort and close application" ticked;
//   a double click on the report text: 4 (the failed step runs again), or
//   as OK where the window was opened without the retry offer.
// Closing it any other way leaves the result at 0 (go on). The e-mail button
// keeps the window open.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/qt/WaitCursor.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace varnel {

class frmMVCriticalErrorHandler final : public QDialog {
 public:
  explicit frmMVCriticalErrorHandler(QWidget* parent = nullptr);
  ~frmMVCriticalErrorHandler() override;

  // Caption, report and offers, as the handler opens the window. Without the
  // e-mail offer the window is cut above its e-mail part.
  void Load(const QString& caption, const QString& report, bool allowEmail, bool allowAbort,
            bool allowRetry = true);

  int16_t Result() const { return result_; }

  // The report text with CR LF line breaks, as the e-mail carries it.
  std::string ReportText() const;

  QPlainTextEdit* txtErrorMsg = nullptr;
  QCheckBox* chkAbortAndClose = nullptr;
  QPushButton* cmdOK = nullptr;
  QLabel* lblEmailMV = nullptr;
  QCheckBox* chkIncludeData = nullptr;
  QPushButton* cmdEmail = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The pointer in use is kept and the normal arrow shown while the window is open.
  ArrowPointer arrow_;
  void cmdOK_Click();
  void txtErrorMsg_DblClick();
  void cmdEmail_Click();

  int16_t result_ = 0;
  bool allowRetry_ = true;
};

}  // namespace varnel
