// The page setup dialog: orientation, paper and the four margins of a page
// layout and, when the control's own page setup opens it, the way reports
// are e-mailed. It works in inches for Letter and Legal and in centimetres
// for A4.
#pragma once

#include <QDialog>

#include "viewer/PelloraTypes.h"
#include "viewer/modMisc.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varnel {

class frmPageSetup final : public QDialog {
 public:
  // Loads the layout into the controls; moreSettings offers the e-mail section.
  frmPageSetup(const PLPageLayoutGroup& layout, bool moreSettings, QWidget* parent = nullptr);
  // The layout with the choices taken on OK (unchanged otherwise).
  const PLPageLayoutGroup& Layout() const { return layout_; }

  QGroupBox* fraMargins = nullptr;
  QLineEdit* txtTop = nullptr;
  QLineEdit* txtLeft = nullptr;
  QLineEdit* txtRight = nullptr;
  QLineEdit* txtBottom = nullptr;
  QLabel* lblPageUnits[4] = {};
  QFrame* picPageSetup = nullptr;
  QGroupBox* fraPaper = nullptr;
  QComboBox* cboOrientation = nullptr;
  QComboBox* cboPapersize = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdMoreSettings = nullptr;
  QGroupBox* fraEmail = nullptr;
  QComboBox* cboEmailMessaging = nullptr;
  QCheckBox* chkEmailResolveName = nullptr;
  QPushButton* cmdRecommendEmail = nullptr;
  QPushButton* cmdTestEmail = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void cboOrientation_Click();
  void cboPapersize_Click();
  void SetUnitLabels();
  void cmdOK_Click();
  void cmdMoreSettings_Click();
  void cmdRecommendEmail_Click();
  void cmdTestEmail_Click();
  PLPageLayoutGroup layout_;
  int16_t currentUnit_ = idPLUnitsInch;
  int paper_ = 0;  // the paper the margin boxes are in
  bool moreSettings_ = false;
};

// The dialog as the page setup launch drives it: one per thread, its layout
// kept between showings, a new window at every showing.
class PageSetupDialogService final : public IPageSetupDialog {
 public:
  void SetPageSetupForDialog(const PLPageLayoutGroup& layout) override { layout_ = layout; }
  void Show() override;
  PLPageLayoutGroup GetPageSetupFromDialog() override { return layout_; }

 private:
  PLPageLayoutGroup layout_;
};

// Clears a combo box and adds "MAPI/Control" 0, "MAPI/Direct" 1 and
// "MAPI/CDO" 2 (item data).
void FillEmailMessagingList(QComboBox* list);

}  // namespace varnel
