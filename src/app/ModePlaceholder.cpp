#include "app/ModePlaceholder.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "model/ProjectLifeCycle.h"
#include "platform/ProgramSettings.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "shell/MainWindowInterface.h"
#include "shell/ModeWindow.h"
#include "shell/ProgramIcons.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {
namespace {

class ModePlaceholder final : public IModeWindow {
 public:
  ModePlaceholder(int32_t mode, ProjectLifeCycle& lifeCycle)
      : mode_(mode), lifeCycle_(lifeCycle), widget_(new QWidget) {
    // The widget belongs to the MDI child it is shown in; until then, and if
    // it never is, to this window.
    widget_->setObjectName(QString::fromLatin1(Name()));
    widget_->setWindowTitle(mode == 1 ? QStringLiteral("Propulsion") : QStringLiteral("Resistance"));
    auto* layout = new QVBoxLayout(widget_);
    title_ = new QLabel(mode == 1 ? QStringLiteral("Propulsion analysis") : QStringLiteral("Resistance analysis"),
                        widget_);
    layout->addWidget(title_);
    view_ = new GridView(table_.dtbTaskList, widget_);
    view_->setObjectName(QStringLiteral("dtbTaskList"));
    view_->SetImageList(TaskListImages());
    layout->addWidget(view_, 1);
    widget_->resize(640, 420);
    RefreshTheme();
  }

  ~ModePlaceholder() override {
    if (widget_ != nullptr && widget_->parent() == nullptr) delete widget_.data();
  }
  ModePlaceholder(const ModePlaceholder&) = delete;
  ModePlaceholder& operator=(const ModePlaceholder&) = delete;

  const char* Name() const override { return mode_ == 1 ? "frmModePropulsion" : "frmModeResistance"; }
  QWidget& Widget() override { return *widget_; }
  TaskListTable& TaskTable() override { return table_; }

  void Rebuild() override {}
  void ResizeResultsGraph(bool, bool) override {}
  void RefreshTheme() override {
    const InterfaceThemeState& theme = InterfaceTheme();
    widget_->setStyleSheet(QStringLiteral("#%1 { background-color: %2; }")
                                     .arg(QString::fromLatin1(Name()), ToQColor(theme.windowBackColor).name()));
    SetDataTableAppearance(table_.dtbTaskList);
  }
  void ResizePageComponentHeights() override {}
  void SetViewEditColumns() override {}
  void SetEndEditAndLostFocus() override {}
  void FillDataEntryTables(int32_t entryKind) override {
    IMainWindow& main = MainWindowInterface();
    main.SetEntryDataType(entryKind);
    main.SetEditCaption(EntryKindCaption(entryKind));
    main.PressEditButton(entryKind);
  }
  void Activated() override {
    SetCurrentThemeIndex(ReadThemeIndexSetting(static_cast<int16_t>(CurrentThemeIndex())));
    lifeCycle_.RefreshCalculateImage();
  }

 private:
  int32_t mode_;
  ProjectLifeCycle& lifeCycle_;
  TaskListTable table_;
  QPointer<QWidget> widget_;
  QLabel* title_ = nullptr;
  GridView* view_ = nullptr;
};

}  // namespace

std::unique_ptr<IModeWindow> MakeModePlaceholder(int32_t mode, ProjectLifeCycle& lifeCycle) {
  return std::make_unique<ModePlaceholder>(mode, lifeCycle);
}

}  // namespace varnel
