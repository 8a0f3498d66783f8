// The control's property page: which of PDF, CSV and RTF each export
// command offers, the format its button uses by default, and the two
// display switches. It reads and writes the first selected control's
// properties only; a host shows it beside its own property list.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "viewer/library/Pellora.h"

class QCheckBox;
class QComboBox;

namespace varnel {

class PELLORA_API MyProperties : public QWidget {
 public:
  explicit MyProperties(QWidget* parent = nullptr);
  ~MyProperties() override;

  // Initialize: loads the first control when there is one.
  void Initialize(const std::vector<Pellora*>& selected);
  // A new selection: loads its first control.
  void SelectionChanged(const std::vector<Pellora*>& selected);
  // Writes the page to the first selected control.
  void ApplyChanges();
  // The page holds changes not yet applied.
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  // Index 0 PDF, 1 CSV, 2 RTF.
  std::array<QCheckBox*, 3> chkSave{};
  std::array<QCheckBox*, 3> chkOpen{};
  std::array<QCheckBox*, 3> chkEmail{};
  std::array<QCheckBox*, 3> chkCopy{};
  QComboBox* cboSaveDefault = nullptr;
  QComboBox* cboOpenDefault = nullptr;
  QComboBox* cboEmailDefault = nullptr;
  QComboBox* cboCopyDefault = nullptr;
  QCheckBox* chkDisableLongMenuDescriptions = nullptr;
  QCheckBox* ChkDisableHelpIcon = nullptr;

 private:
  void LoadMenuDisableSettings();
  void LoadDefaultDocumentLists();
  void LoadDefaultDocumentSettings();
  void OnChange(bool formatBox);
  Pellora* First() const { return selected_.empty() ? nullptr : selected_.front(); }
  std::vector<Pellora*> selected_;
  bool loading_ = false;
  bool changed_ = false;
};

}  // namespace varnel
