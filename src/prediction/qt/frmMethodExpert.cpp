#include "prediction/qt/frmMethodExpert.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "platform/qt/ThemeDecoration.h"

namespace varnel {

namespace {

constexpr int32_t kLabelInset = 60;

struct Twips {
  double tppX, tppY;
  int x(int32_t twips) const { return TwipsToPixels(twips, tppX); }
  int y(int32_t twips) const { return TwipsToPixels(twips, tppY); }
  QRect rect(const MethodExpertRect& r) const { return QRect(x(r.left), y(r.top), x(r.width), y(r.height)); }
};

void Fill(QWidget& widget, ColorRef color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

frmMethodExpert::frmMethodExpert(MethodExpertWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      window_(window) {
  setObjectName(QStringLiteral("frmMethodExpert"));
  setWindowTitle(QString::fromUtf8(MethodExpertWindow::kTitle));
  window_.Load();
  const Twips t{TwipsPerPixelX(this), TwipsPerPixelY(this)};
  const MethodExpertLayout layout = window.FittedLayout();
  const ColorRef panelColor = ThemeDecoration().PanelBackColor();
  QFont font(QString::fromStdString(window.staMenuBar.FontName));
  font.setPointSizeF(window.staMenuBar.FontSize);

  methods_ = new GridView(window.dtbMethods, this);
  methods_->setObjectName(QStringLiteral("dtbMethods"));
  methods_->setGeometry(t.rect(layout.methods));
  params_ = new GridView(window.dtbParams, this);
  params_->setObjectName(QStringLiteral("dtbParams"));
  params_->setGeometry(t.rect(layout.params));
  BuildLegend(layout.legend);
  Fill(*legend_, panelColor);

  notesPanel_ = new QFrame(this);
  notesPanel_->setObjectName(QStringLiteral("picNotes"));
  notesPanel_->setGeometry(t.rect(layout.notes));
  Fill(*notesPanel_, panelColor);
  notes_ = new QLabel(notesPanel_);
  notes_->setObjectName(QStringLiteral("lblNotes"));
  notes_->setFont(font);
  notes_->setGeometry(t.x(kLabelInset), 0, notesPanel_->width() - 2 * t.x(kLabelInset), notesPanel_->height());

  auto* padTop = new QFrame(this);
  padTop->setObjectName(QStringLiteral("picStatusBarPadTop"));
  padTop->setGeometry(t.rect(layout.padTop));
  auto* padBottom = new QFrame(this);
  padBottom->setObjectName(QStringLiteral("picStatusBarPadBottom"));
  padBottom->setGeometry(t.rect(layout.padBottom));
  // The two lines that set the button strip off from the window.
  for (int i = 0; i < 2; ++i) {
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("linShadow%1").arg(i));
    line->setGeometry(0, t.y(layout.padTop.top) + i, t.x(layout.padTop.width), 1);
    Fill(*line, i == 0 ? RGBColor(160, 160, 160) : kColorWhite);
  }

  const int stripTop = t.y(layout.strip.top);
  int left = 0;
  // A window widened for the methods keeps its buttons at its right.
  const int32_t widened = layout.innerWidth - MethodExpertWindow::kInnerWidth;
  for (size_t i = 0; i < window.staMenuBar.panels.size(); ++i) {
    const StatusBarPanel& panel = window.staMenuBar.panels[i];
    const int32_t width = panel.Width + (i == 0 ? widened : 0);
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(font);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, stripTop, t.x(width), t.y(layout.strip.height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([this, number] { OnPanelClick(number); }));
    }
    buttons_.push_back(button);
    left += t.x(width);
  }

  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  window_.SetCloseRequested([this] { reject(); });
  window_.SetChanged([this] { SyncFromWindow(); });
  setFixedSize(t.x(layout.innerWidth), t.y(layout.innerHeight));
  SyncFromWindow();
  methods_->setFocus();
}

frmMethodExpert::~frmMethodExpert() {
  window_.SetUnloadRequested(nullptr);
  window_.SetCloseRequested(nullptr);
  window_.SetChanged(nullptr);
}

void frmMethodExpert::BuildLegend(const MethodExpertRect& rect) {
  const Twips t{TwipsPerPixelX(this), TwipsPerPixelY(this)};
  legend_ = new QFrame(this);
  legend_->setObjectName(QStringLiteral("picRanking"));
  legend_->setGeometry(t.rect(rect));
  QFont font(QString::fromStdString(window_.staMenuBar.FontName));
  font.setPointSizeF(window_.staMenuBar.FontSize);
  QFont bold = font;
  bold.setBold(true);
  auto* ranking = new QLabel(QStringLiteral("Ranking:"), legend_);
  ranking->setObjectName(QStringLiteral("lblRanking"));
  ranking->setFont(bold);
  ranking->setGeometry(t.x(kLabelInset), 0, t.x(900), legend_->height());

  struct Entry {
    const char* text;
    ColorRef color;
  };
  static constexpr Entry kEntries[] = {{"Best", kRatingBestColor},
                                       {"Good", kRatingGoodColor},
                                       {"Fair", kRatingFairColor},
                                       {"Poor", kRatingPoorColor}};
  constexpr int32_t kFirst = 1000, kEntryWidth = 950, kLabelWidth = 640, kSquare = 180;
  for (int i = 0; i < 4; ++i) {
    const int32_t x = kFirst + i * kEntryWidth;
    auto* label = new QLabel(QString::fromUtf8(kEntries[i].text), legend_);
    label->setObjectName(QStringLiteral("lblSuitability%1").arg(i));
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(t.x(x), 0, t.x(kLabelWidth), legend_->height());
    auto* square = new QFrame(legend_);
    square->setObjectName(QStringLiteral("shpSuitability%1").arg(i));
    square->setGeometry(t.x(x + kLabelWidth + 60), t.y((rect.height - kSquare) / 2), t.x(kSquare), t.y(kSquare));
    Fill(*square, kEntries[i].color);
    squares_[static_cast<size_t>(i)] = square;
  }
}

QPushButton* frmMethodExpert::PanelButton(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(number - 1)];
}

void frmMethodExpert::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  // Once: a later activation (back from the help viewer) keeps the user's row.
  if (activated_) return;
  activated_ = true;
  IThemeDecoration& decoration = ThemeDecoration();
  decoration.ApplyFormShadow(*this);
  const int32_t offset = MethodExpertWindow::kShadowOffset;
  for (QWidget* part : std::initializer_list<QWidget*>{methods_, params_, legend_, notesPanel_})
    decoration.CreateSimpleShadows(*this, *part, shadowCount_, offset);
  window_.Activate();
  SyncFromWindow();
} catch (...) {
  ReportEventError(this, event);
}

void frmMethodExpert::keyPressEvent(QKeyEvent* event) try {
  if (event->key() == Qt::Key_F1) {
    window_.ShowHelp();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
} catch (...) {
  ReportEventError(this, event);
}

void frmMethodExpert::OnPanelClick(int number) {
  QPushButton* button = PanelButton(number);
  if (button) {
    button->setDown(true);
    button->repaint();
  }
  window_.PanelClick(number);
  if (button) button->setDown(false);
}

void frmMethodExpert::SyncFromWindow() {
  notes_->setText(QString::fromStdString(window_.NotesCaption()));
  const int row = window_.SelectedRow();
  // The selected mark of the current method's row (the table takes no
  // selection by the user, so it is set on the selection model).
  if (row >= 0 && row < methods_->model()->rowCount() && methods_->selectionModel())
    methods_->selectionModel()->select(methods_->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void frmMethodExpert::reject() {
  // The close box or Escape: no choice and no cancel, the results stay.
  window_.SetUnloadRequested(nullptr);
  window_.Unload();
  QDialog::reject();
}

void frmMethodExpert::done(int result) {
  ThemeDecoration().RemoveSimpleShadows(*this, shadowCount_);
  QDialog::done(result);
}

void ShowMethodExpert(MethodExpertWindow& window, QWidget* parent) {
  frmMethodExpert dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
  window.SetUnloadRequested(nullptr);
  window.SetCloseRequested(nullptr);
  window.SetChanged(nullptr);
  if (!window.Unloaded()) window.Unload();
}

}  // namespace varnel
