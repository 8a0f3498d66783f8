#include "ui/frmMVEngine.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "graphs/qt/QImageGraphSurface.h"
#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "shell/ThemeShadows.h"
#include "ui/qt/EscapeIsCancel.h"

namespace varnel {

frmMVEngine::frmMVEngine(EngineEditor& editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor) {
  setObjectName(QStringLiteral("frmMVEngine"));
  setWindowTitle(QStringLiteral("Engine data"));
  entry_ = new GridView(editor.dtbEngineEntryTable, this);
  entry_->setObjectName(QStringLiteral("dtbEngineEntryTable"));
  maxPower_ = new GridView(editor.dtbMaxPowerCurveTable, this);
  maxPower_->setObjectName(QStringLiteral("dtbMaxPowerCurveTable"));
  definedLoad_ = new GridView(editor.dtbDefinedLoadCurveTable, this);
  definedLoad_->setObjectName(QStringLiteral("dtbDefinedLoadCurveTable"));
  graph_ = new QLabel(this);
  graph_->setObjectName(QStringLiteral("picGraph"));
  graph_->setFrameShape(QFrame::Box);
  graph_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  editor_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  editor_.SetGraphDrawn([this] {
    if (surface_) graph_->setPixmap(QPixmap::fromImage(surface_->Image()));
  });
  LayOut();
  auto* escape = new EscapeIsCancel(*this, [this] { ClickCancel(*this, Button("Cancel")); });
  for (GridView* table : {entry_, maxPower_, definedLoad_}) escape->Watch(*table);
  entry_->setFocus();
}

frmMVEngine::~frmMVEngine() {
  editor_.SetUnloadRequested(nullptr);
  editor_.SetGraphDrawn(nullptr);
  editor_.SetPicture(nullptr);
}

void frmMVEngine::LayOut() {
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  const auto x = [tppX](int32_t twips) { return TwipsToPixels(twips, tppX); };
  const auto y = [tppY](int32_t twips) { return TwipsToPixels(twips, tppY); };
  const EngineEditorLayout layout = editor_.Layout(tppY);
  entry_->move(x(layout.entry.left), y(layout.entry.top));
  maxPower_->move(x(layout.maxPower.left), y(layout.maxPower.top));
  definedLoad_->move(x(layout.definedLoad.left), y(layout.definedLoad.top));
  graph_->setGeometry(x(layout.graph.left), y(layout.graph.top), x(layout.graph.width), y(layout.graph.height));
  surface_ = QImageGraphSurface::ForScreen(layout.graph.width, layout.graph.height);
  editor_.SetPicture(surface_.get());

  const StatusBarStrip& strip = editor_.staMenuBar;
  QFont stripFont(QString::fromStdString(strip.FontName));
  stripFont.setPointSizeF(strip.FontSize);
  const int stripTop = y(layout.innerHeight - EngineEditor::kStripHeight - EngineEditor::kPadBottomHeight);
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(0, stripTop - y(EngineEditor::kPadTopHeight) + y(45), x(EngineEditor::kInnerWidth), 2);
  int left = 0;
  for (size_t i = 0; i < strip.panels.size(); ++i) {
    const StatusBarPanel& panel = strip.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(stripFont);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, stripTop, x(panel.Width), y(strip.Height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([this, number] { editor_.PanelClick(number); }));
    }
    buttons_.push_back(button);
    left += x(panel.Width);
  }
  setFixedSize(x(EngineEditor::kInnerWidth), y(layout.innerHeight));
  ApplyFormShadow(*this);
  int16_t shapes = 0;
  RemoveSimpleShadows(*this, shapes);
  for (QWidget* control : std::initializer_list<QWidget*>{entry_, maxPower_, definedLoad_, graph_})
    CreateSimpleShadows(*this, *control, shapes);
  editor_.CreateEnginePerformanceGraph();
}

QPushButton* frmMVEngine::Button(const std::string& key) const {
  const int32_t number = editor_.PanelNumber(key);
  return number > 0 ? buttons_[size_t(number - 1)] : nullptr;
}

void frmMVEngine::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  editor_.Activate();
} catch (...) {
  ReportEventError(this, event);
}

void frmMVEngine::reject() {
  // The title bar's close button: the close question, the result untouched.
  editor_.SetUnloadRequested(nullptr);
  editor_.Unload();
  QDialog::reject();
}

int32_t EditEngineCopy(std::shared_ptr<clsMVProject> projectCopy, std::shared_ptr<clsMVEngine> engineCopy,
                       QWidget* parent) {
  EngineEditor editor;
  editor.SetSourceData(std::move(projectCopy), engineCopy);
  {
    frmMVEngine dialog(editor, parent ? parent : OwnerWindow());
    RunModal(dialog);
  }
  if (!editor.Unloaded()) editor.Unload();
  return engineCopy->Units()->UnitsFormReturn();
}

}  // namespace varnel
