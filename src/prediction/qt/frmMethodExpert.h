// The Method Expert window: the ranked methods, the parameters of the
// current method's check, the rating legend, the method's note and the OK,
// Cancel and Help buttons, laid out as MethodExpertWindow::Layout says.
// OK and Cancel close it with their result; closing it any other way
// (its close box, Escape) changes no result.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "prediction/modMethodExpert.h"

class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;
class QKeyEvent;

namespace varnel {

class GridView;

class frmMethodExpert final : public QDialog {
  Q_OBJECT

 public:
  explicit frmMethodExpert(MethodExpertWindow& window, QWidget* parent = nullptr);
  ~frmMethodExpert() override;

  GridView& Methods() const { return *methods_; }
  GridView& Params() const { return *params_; }
  QLabel& Notes() const { return *notes_; }
  QFrame& Legend() const { return *legend_; }
  QFrame& NotesPanel() const { return *notesPanel_; }
  // The legend's colour squares: Best, Good, Fair, Poor.
  QFrame& LegendSquare(int i) const { return *squares_[static_cast<size_t>(i)]; }
  // The button of panel `number` (1 to 6); nullptr for a spacer.
  QPushButton* PanelButton(int number) const;
  int16_t ShadowCount() const { return shadowCount_; }

 public slots:
  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildLegend(const MethodExpertRect& rect);
  void OnPanelClick(int number);
  // The notes and the selected row follow the window's state.
  void SyncFromWindow();

  MethodExpertWindow& window_;
  GridView* methods_;
  GridView* params_;
  QFrame* legend_ = nullptr;
  QFrame* notesPanel_;
  QLabel* notes_;
  std::array<QFrame*, 4> squares_{};
  std::vector<QPushButton*> buttons_;
  int16_t shadowCount_ = 0;
  bool activated_ = false;
};

// Shows a filled Method Expert window modally (through the program's modal
// runner) and returns once it has closed; the window then holds the outcome.
void ShowMethodExpert(MethodExpertWindow& window, QWidget* parent = nullptr);

}  // namespace varnel
