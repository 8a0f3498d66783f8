#include "ui/frmSensitivity.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/DataGrid.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/entry/ResistanceSensitivity.h"

namespace varnel {
namespace {

constexpr int kClientWidthTwips = 3615;
constexpr int kMarginTwips = 120;
constexpr int kHelpContext = 1361;

int Px(int twips) { return twips / 15; }

}  // namespace

void ShowSensitivityWindow(ProjectSet& set, QWidget* parent) {
  const SensitivityAnalysis analysis = RunSensitivityAnalysis(set);
  DataGrid table("dtbEntryTable");
  FillSensitivityTable(table, analysis);
  // The program's interface font, as every other window has.
  const InterfaceThemeState& theme = InterfaceTheme();
  QFont font(QString::fromStdString(theme.interfaceFontName));
  font.setPointSizeF(theme.interfaceFontSize);
  table.LetFont(GridFont{theme.interfaceFontName, theme.interfaceFontSize, false});
  table.LetHeadingsVisible(false);
  table.LetRowHeadingsVisible(false);
  table.Column(0).LetWidth(2200);
  table.Column(0).LetFitsText(true);
  table.Column(1).LetWidth(3375 - 2200 - 30);

  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("frmSensitivity"));
  dialog.setWindowTitle(QStringLiteral("Parameter influence"));
  dialog.setWhatsThis(QString::number(kHelpContext));
  dialog.setFont(font);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(Px(kMarginTwips), Px(kMarginTwips), Px(kMarginTwips), Px(kMarginTwips));
  auto* view = new GridView(table, &dialog);
  view->setObjectName(QStringLiteral("dtbEntryTable"));
  // Every row shows without scrolling: the height follows the rows.
  const int rowsHeight = table.RowCount() * table.DefaultRowHeight() + 30;
  table.LetHeight(rowsHeight);
  table.LetWidth(3375);
  view->setFixedSize(Px(3375), Px(rowsHeight));
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A table to read: the keys go to the buttons, Return to OK.
  view->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(view);
  auto* notes = new QLabel(QStringLiteral("The influence is the proportional change in bare-hull resistance "
                                          "for a change in the hull parameter (basis=1)."),
                           &dialog);
  notes->setObjectName(QStringLiteral("lblNotes"));
  notes->setWordWrap(true);
  notes->setFixedWidth(Px(3200));
  layout->addWidget(notes);
  auto* methodRow = new QHBoxLayout;
  auto* prediction = new QLabel(QStringLiteral("Prediction:"), &dialog);
  prediction->setObjectName(QStringLiteral("lblPredictionMethod"));
  auto* method = new QLabel(QString::fromStdString(analysis.methodName), &dialog);
  method->setObjectName(QStringLiteral("lblMethodName"));
  QFont bold = font;
  bold.setBold(true);
  method->setFont(bold);
  methodRow->addWidget(prediction);
  methodRow->addWidget(method, 1);
  layout->addLayout(methodRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setDefault(true);  // Return closes the window
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  // There is no help file: Help does nothing.
  auto* help = new QPushButton(QStringLiteral("Help"), &dialog);
  help->setObjectName(QStringLiteral("Help"));
  help->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  dialog.setFixedWidth(Px(kClientWidthTwips));
  dialog.adjustSize();
  RunModal(dialog);
}

}  // namespace varnel
