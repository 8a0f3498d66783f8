#include "viewer/library/MyProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

namespace varnel {
namespace {

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

constexpr std::array<const char*, 3> kExtensions = {".pdf", ".csv", ".rtf"};
constexpr std::array<const char*, 3> kFormatTexts = {"PDF", "CSV", "RTF"};

bool Checked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

// The format entries of a list whose boxes are checked (PDF always for copy).
void FillList(QComboBox* list, const std::array<QCheckBox*, 3>& boxes, bool pdfAlways) {
  list->clear();
  for (int i = 0; i < 3; ++i) {
    if (Checked(boxes[i]) || (i == 0 && pdfAlways)) list->addItem(kFormatTexts[i], i + 1);
  }
}

void SelectDefault(QComboBox* list, int32_t value) {
  if (list->count() == 0) {
    list->setEnabled(false);
    list->setCurrentIndex(-1);
    return;
  }
  list->setEnabled(true);
  const int index = list->findData(value);
  list->setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace

MyProperties::MyProperties(QWidget* parent) : QWidget(parent) {
  setObjectName("MyProperties");
  setWindowTitle("PropertyPage1");
  resize(Px(5400), Px(2900));
  auto* frame = new QGroupBox("Export menu", this);
  frame->setGeometry(Px(60), Px(60), Px(5280), Px(1980));
  auto* heading = new QLabel("Default format", frame);
  heading->move(Px(3660), Px(60));
  heading->adjustSize();
  struct Row {
    std::array<QCheckBox*, 3>* boxes;
    QComboBox** list;
    const char* label;
    const char* name;
    int top;
  };
  const Row rows[] = {{&chkSave, &cboSaveDefault, "Save as...", "Save", 420},
                      {&chkOpen, &cboOpenDefault, "Open as...", "Open", 780},
                      {&chkEmail, &cboEmailDefault, "Email as...", "Email", 1140},
                      {&chkCopy, &cboCopyDefault, "Copy as...", "Copy", 1500}};
  const int lefts[3] = {1140, 1920, 2760};
  for (const Row& row : rows) {
    auto* label = new QLabel(row.label, frame);
    label->move(Px(120), Px(row.top));
    label->adjustSize();
    for (int i = 0; i < 3; ++i) {
      auto* box = new QCheckBox(kExtensions[i], frame);
      box->setObjectName(QString("chk%1%2").arg(row.name).arg(i));
      box->move(Px(lefts[i]), Px(row.top));
      box->adjustSize();
      connect(box, &QCheckBox::stateChanged, this, [this] { OnChange(true); });
      (*row.boxes)[i] = box;
    }
    auto* list = new QComboBox(frame);
    list->setObjectName(QString("cbo%1Default").arg(row.name));
    list->setGeometry(Px(3660), Px(row.top - 30), Px(1455), Px(315));
    connect(list, &QComboBox::currentIndexChanged, this, [this] { OnChange(false); });
    *row.list = list;
  }
  chkDisableLongMenuDescriptions = new QCheckBox("Disable long menu descriptions", this);
  chkDisableLongMenuDescriptions->move(Px(120), Px(2280));
  ChkDisableHelpIcon = new QCheckBox("Hide help icon (Not yet available)", this);
  ChkDisableHelpIcon->move(Px(120), Px(2520));
  for (QCheckBox* box : {chkDisableLongMenuDescriptions, ChkDisableHelpIcon}) {
    box->adjustSize();
    connect(box, &QCheckBox::stateChanged, this, [this] { OnChange(false); });
  }
}

MyProperties::~MyProperties() = default;

void MyProperties::Initialize(const std::vector<Pellora*>& selected) {
  if (selected.empty()) return;
  SelectionChanged(selected);
}

void MyProperties::SelectionChanged(const std::vector<Pellora*>& selected) {
  selected_ = selected;
  if (First() == nullptr) return;  // nothing selected: nothing to load
  LoadMenuDisableSettings();
  LoadDefaultDocumentLists();
  LoadDefaultDocumentSettings();
}

// A change by the user or the page's own code marks the page changed; the
// format boxes also rebuild the default lists.
void MyProperties::OnChange(bool formatBox) {
  if (loading_) return;
  changed_ = true;
  if (formatBox) LoadDefaultDocumentLists();
}

void MyProperties::LoadMenuDisableSettings() {
  Pellora& control = *First();
  auto set = [](QCheckBox* box, bool checked) {
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  };
  set(ChkDisableHelpIcon, control.DisableHelpIconMenu());
  set(chkDisableLongMenuDescriptions, control.DisableLongMenuDescriptions());
  for (int i = 0; i < 3; ++i) set(chkSave[i], !control.DisableSaveAsMenu(i + 1));
  for (int i = 0; i < 3; ++i) set(chkOpen[i], !control.DisableOpenWithMenu(i + 1));
  for (int i = 0; i < 3; ++i) set(chkEmail[i], !control.DisableSendToEmailMenu(i + 1));
  set(chkCopy[0], false);  // PDF cannot be copied
  for (int i = 1; i < 3; ++i) set(chkCopy[i], !control.DisableCopyToClipboardMenu(i + 1));
}

void MyProperties::LoadDefaultDocumentLists() {
  loading_ = true;
  FillList(cboSaveDefault, chkSave, false);
  FillList(cboOpenDefault, chkOpen, false);
  FillList(cboEmailDefault, chkEmail, false);
  FillList(cboCopyDefault, chkCopy, true);
  loading_ = false;
  LoadDefaultDocumentSettings();
}

void MyProperties::LoadDefaultDocumentSettings() {
  if (First() == nullptr) return;
  const Pellora& control = *First();
  SelectDefault(cboSaveDefault, control.DefaultSaveAs());
  SelectDefault(cboOpenDefault, control.DefaultOpenWith());
  SelectDefault(cboCopyDefault, control.DefaultCopyToClipboard());
  SelectDefault(cboEmailDefault, control.DefaultSendToEmail());
}

void MyProperties::ApplyChanges() {
  if (First() == nullptr) return;
  Pellora& control = *First();
  auto flag = [](bool value) { return value ? kTrue : kFalse; };
  auto unchecked = [](const QCheckBox* box) { return box->checkState() == Qt::Unchecked; };
  control.SetDisableHelpIconMenu(flag(Checked(ChkDisableHelpIcon)));
  control.SetDisableLongMenuDescriptions(flag(Checked(chkDisableLongMenuDescriptions)));
  for (int i = 0; i < 3; ++i) control.SetDisableSaveAsMenu(i + 1, flag(unchecked(chkSave[i])));
  for (int i = 0; i < 3; ++i) control.SetDisableOpenWithMenu(i + 1, flag(unchecked(chkOpen[i])));
  for (int i = 0; i < 3; ++i) {
    control.SetDisableSendToEmailMenu(i + 1, flag(unchecked(chkEmail[i])));
  }
  for (int i = 0; i < 3; ++i) {
    control.SetDisableCopyToClipboardMenu(i + 1, flag(unchecked(chkCopy[i])));
  }
  auto apply = [](QComboBox* list, auto setter) {
    if (list->currentIndex() >= 0) setter(list->currentData().toInt());
  };
  apply(cboSaveDefault, [&](int v) { control.SetDefaultSaveAs(v); });
  apply(cboOpenDefault, [&](int v) { control.SetDefaultOpenWith(v); });
  apply(cboCopyDefault, [&](int v) { control.SetDefaultCopyToClipboard(v); });
  apply(cboEmailDefault, [&](int v) { control.SetDefaultSendToEmail(v); });
  changed_ = false;
}

}  // namespace varnel
