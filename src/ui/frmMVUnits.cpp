#include "ui/frmMVUnits.h"

#include <QPushButton>
#include <QShowEvent>

#include "model/ProjectUnitsConversion.h"
#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "shell/ThemeShadows.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/qt/EscapeIsCancel.h"
#include "ui/entry/UnitsNotConvertedMessage.h"

namespace varnel {

frmMVUnits::frmMVUnits(UnitsEditor& editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor) {
  setObjectName(QStringLiteral("frmMVUnits"));
  setWindowTitle(QStringLiteral("Units and formatting"));
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  const auto x = [tppX](int32_t twips) { return TwipsToPixels(twips, tppX); };
  const auto y = [tppY](int32_t twips) { return TwipsToPixels(twips, tppY); };
  const int32_t margin = InterfaceTheme().margin;

  table_ = new GridView(editor.dtbNewUnits, this);
  table_->setObjectName(QStringLiteral("dtbNewUnits"));
  table_->move(x(margin), y(margin));

  QFont stripFont(QString::fromStdString(editor.stbUnits.FontName));
  stripFont.setPointSizeF(editor.stbUnits.FontSize);
  const int stripTop = y(editor.dtbNewUnits.Height() + 2 * margin + UnitsEditor::kPadHeight);
  int left = 0;
  for (size_t i = 0; i < editor.stbUnits.panels.size(); ++i) {
    const StatusBarPanel& panel = editor.stbUnits.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(stripFont);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, stripTop, x(panel.Width), y(editor.stbUnits.Height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([this, number] { editor_.PanelClick(number); }));
    }
    buttons_.push_back(button);
    left += x(panel.Width);
  }
  editor_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  auto* escape = new EscapeIsCancel(*this, [this] { ClickCancel(*this, Button("Cancel")); });
  escape->Watch(*table_);
  setFixedSize(x(UnitsEditor::kInnerWidth), y(editor.ClientHeight()));
  ApplyFormShadow(*this);
  int16_t shapes = 0;
  CreateSimpleShadows(*this, *table_, shapes);
}

frmMVUnits::~frmMVUnits() { editor_.SetUnloadRequested(nullptr); }

QPushButton* frmMVUnits::Button(const std::string& key) const {
  const int32_t number = editor_.PanelNumber(key);
  return number > 0 ? buttons_[size_t(number - 1)] : nullptr;
}

void frmMVUnits::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  editor_.Activate();
  table_->setFocus();
} catch (...) {
  ReportEventError(this, event);
}

void frmMVUnits::reject() {
  // The title bar's close button: the result stays as linked (2).
  editor_.SetUnloadRequested(nullptr);
  editor_.Unload();
  QDialog::reject();
}

int32_t EditProjectUnits(ProjectObjects& set, QWidget* parent) {
  // The whole unit set as it was, for the conversion and for a change that cannot be made.
  const clsMVUnits previous = *set.units;
  UnitsEditor editor;
  editor.SetLinkedClass(set.units);
  std::array<bool, kUnitsTableRows> enabled;
  enabled.fill(true);
  editor.EnableTableRows(enabled);
  {
    frmMVUnits dialog(editor, parent ? parent : OwnerWindow());
    RunModal(dialog);
  }
  const int32_t result = set.units->UnitsFormReturn();
  if (result != 1) return result;
  if (const std::optional<UnitsNotConverted> refusal = ConvertProjectToUnits(set, previous)) {
    set.units->LetUnitsFormReturn(2);
    ShowUnitsNotConverted(*refusal, *set.units);
    return 2;
  }
  return result;
}

}  // namespace varnel
