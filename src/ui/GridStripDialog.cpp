#include "ui/GridStripDialog.h"

#include <QPushButton>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "shell/ThemeShadows.h"
#include "ui/qt/EscapeIsCancel.h"

namespace varnel {

GridStripDialog::GridStripDialog(const char* objectName, const std::string& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromStdString(title));
  escape_ = new EscapeIsCancel(*this, [this] { ClickCancel(*this, Button("Cancel")); });
}

int32_t GridStripDialog::X(int32_t twips) const { return TwipsToPixels(twips, TwipsPerPixelX(this)); }
int32_t GridStripDialog::Y(int32_t twips) const { return TwipsToPixels(twips, TwipsPerPixelY(this)); }

GridView* GridStripDialog::AddTable(DataGrid& grid, const char* name, int32_t left, int32_t top) {
  auto* view = new GridView(grid, this);
  view->setObjectName(QString::fromLatin1(name));
  view->move(X(left), Y(top));
  escape_->Watch(*view);
  tables_.push_back(view);
  return view;
}

void GridStripDialog::AddStrip(StatusBarStrip& strip, int32_t top, int32_t innerWidth, int32_t bottomPad,
                               std::function<void(int32_t)> click) {
  strip_ = &strip;
  QFont font(QString::fromStdString(strip.FontName));
  font.setPointSizeF(strip.FontSize);
  int32_t left = 0;
  for (size_t i = 0; i < strip.panels.size(); ++i) {
    const StatusBarPanel& panel = strip.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(font);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(X(left), Y(top), X(panel.Width), Y(strip.Height));
      const int32_t number = static_cast<int32_t>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([click, number] { click(number); }));
    }
    buttons_.push_back(button);
    left += panel.Width;
  }
  setFixedSize(X(innerWidth), Y(top + strip.Height + bottomPad));
}

QPushButton* GridStripDialog::Button(const std::string& key) const {
  if (!strip_) return nullptr;
  for (size_t i = 0; i < strip_->panels.size() && i < buttons_.size(); ++i) {
    if (strip_->panels[i].Key == key) return buttons_[i];
  }
  return nullptr;
}

void GridStripDialog::AddShadows() {
  ApplyFormShadow(*this);
  int16_t shapes = 0;
  for (GridView* view : tables_) CreateSimpleShadows(*this, *view, shapes);
}

}  // namespace varnel
