// The "Engine data" window: the entry table and the two curve tables stacked
// on the left, the performance graph beside them and the button strip
// across the bottom. Its logic is EngineEditor. Esc is Cancel (with its
// question about changed data) once no cell is being edited.
#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "ui/EngineEditor.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace varnel {

class GridView;
class QImageGraphSurface;

class frmMVEngine final : public QDialog {
  Q_OBJECT

 public:
  explicit frmMVEngine(EngineEditor& editor, QWidget* parent = nullptr);
  ~frmMVEngine() override;

  GridView& EntryTable() const { return *entry_; }
  GridView& MaxPowerTable() const { return *maxPower_; }
  GridView& DefinedLoadTable() const { return *definedLoad_; }
  QLabel& GraphPicture() const { return *graph_; }
  QPushButton* Button(const std::string& key) const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();

  EngineEditor& editor_;
  GridView* entry_;
  GridView* maxPower_;
  GridView* definedLoad_;
  QLabel* graph_;
  std::unique_ptr<QImageGraphSurface> surface_;
  std::vector<QPushButton*> buttons_;
};

// What the propulsor table runs for the engine row: the editor loaded, the
// caller's project and engine copies handed over, shown modally. Returns
// the engine copy's UnitsFormReturn (1 accept, 2 not); the copy then holds
// everything the window did.
int32_t EditEngineCopy(std::shared_ptr<clsMVProject> projectCopy, std::shared_ptr<clsMVEngine> engineCopy,
                       QWidget* parent = nullptr);

}  // namespace varnel
