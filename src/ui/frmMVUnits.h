// The "Units and formatting" window: the units table above a strip of the
// buttons "SI", "Imperial", "OK" and "Cancel". Its logic is UnitsEditor.
// Esc is Cancel once no cell is being edited.
#pragma once

#include <QDialog>

#include <vector>

#include "model/ProjectObjects.h"
#include "ui/UnitsEditor.h"

class QPushButton;
class QShowEvent;

namespace varnel {

class GridView;

class frmMVUnits final : public QDialog {
  Q_OBJECT

 public:
  explicit frmMVUnits(UnitsEditor& editor, QWidget* parent = nullptr);
  ~frmMVUnits() override;

  GridView& UnitsTable() const { return *table_; }
  // The button whose key is `key`; nullptr for none.
  QPushButton* Button(const std::string& key) const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  UnitsEditor& editor_;
  GridView* table_;
  std::vector<QPushButton*> buttons_;
};

// What the Units command runs with the open project's set: the editor works
// on a copy of the set's units, linked to the set's own units object, every
// row enabled, shown modally; on OK (result 1) every object of the set is
// converted from the old units to the new ones. A value that cannot be
// converted leaves the set and its units as they were and a message names
// it (result 2). Returns the result (1 or 2).
int32_t EditProjectUnits(ProjectObjects& set, QWidget* parent = nullptr);

}  // namespace varnel
