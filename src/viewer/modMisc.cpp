#include "viewer/modMisc.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"

namespace varnel {
namespace {

// The printer's unprintable margins in inches: top, left, right, bottom.
struct Margins {
  double top = 0, left = 0, right = 0, bottom = 0;
};

Margins PrinterMarginsInInches() {
  QPrinter& printer = CurrentPrinter();
  Margins m;
  if (printer.outputFormat() == QPrinter::PdfFormat) return m;  // a file prints to the edge
  QPageLayout layout = printer.pageLayout();
  layout.setMode(QPageLayout::FullPageMode);
  layout.setMargins(layout.minimumMargins());
  const QMargins points = layout.marginsPoints();
  m.left = points.left() / 72.0;
  m.top = points.top() / 72.0;
  m.right = points.right() / 72.0;
  m.bottom = points.bottom() / 72.0;
  return m;
}

bool ValidUnit(int16_t units) {
  return units == 1 || units == 4 || units == 5 || units == 6 || units == 7 || units == 8;
}

// Margins of a unit into the dialog's unit (centimetres on A4, else inches).
double ToDialogUnit(double value, int16_t units, bool a4) {
  switch (units) {
    case idPLUnitsMillimeter:
      return a4 ? value / 10 : value / 10 / 2.54;
    case idPLUnitsMeter:
      return a4 ? value * 100 : value * 100 / 2.54;
    case idPLUnitsFoot:
      return a4 ? value * 12 * 2.54 : value * 12;
    case idPLUnitsTwip:
      return a4 ? value / 1440 * 2.54 : value / 1440;
    default:
      return value;
  }
}

double FromDialogUnit(double value, int16_t units, bool a4) {
  switch (units) {
    case idPLUnitsMillimeter:
      return a4 ? value * 10 : value * 10 * 2.54;
    case idPLUnitsMeter:
      return a4 ? value / 100 : value / 100 * 2.54;
    case idPLUnitsFoot:
      return a4 ? value / 12 / 2.54 : value / 12;
    case idPLUnitsTwip:
      return a4 ? value * 1440 / 2.54 : value * 1440;
    default:
      return value;
  }
}

}  // namespace

void SetPageSetupDialog(IPageSetupDialog* dialog) { ViewerState().PageSetupDialog = dialog; }

void GetMinimumPrinterMargins(int16_t unit, double& top, double& left, double& right,
                              double& bottom) {
  LibraryTrap("getting minimum printer margins in user units").Run([&] {
    if (NoPrinterInstalled()) return;
    const Margins m = PrinterMarginsInInches();
    const double factor = unit == idPLUnitsCentimeter ? 2.54 : 1;
    top = m.top * factor;
    left = m.left * factor;
    right = m.right * factor;
    bottom = m.bottom * factor;
  });
}

void SetPrinterMargins(double& top, double& left, double& right, double& bottom) {
  LibraryTrap("setting printer margins").Run([&] {
    const Margins m = PrinterMarginsInInches();
    top = m.top * 2540;
    left = m.left * 2540;
    right = m.right * 2540;
    bottom = m.bottom * 2540;
  });
}

int16_t LaunchPageSetup(PLDocument& document, PLPageLayoutGroup& layout, int16_t& orientation,
                        int16_t& paperSize, int16_t& units, double& top, double& left,
                        double& right, double& bottom, int16_t pageSetupDialogFlag) {
  int16_t result = 0;
  LibraryTrap("launching page setup").Run([&] {
    if (orientation != 1 && orientation != 2) {
      ShowMessage("", "Invalid paper orientation index! Using Portrait as default.");
      layout.PaperOrientationIndex = 1;
    } else {
      layout.PaperOrientationIndex = orientation;
    }
    if (paperSize != 1 && paperSize != 5 && paperSize != 9) {
      ShowMessage("", "Invalid paper size index! Using Letter as default.");
      layout.PaperSizeIndex = 1;
    } else {
      layout.PaperSizeIndex = paperSize;
    }
    if (!ValidUnit(units)) {
      ShowMessage("", "Invalid units index! Using Inches as default.");
      layout.UnitsIndex = 5;
    } else {
      layout.UnitsIndex = units;
    }
    const bool converted =
        layout.UnitsIndex != idPLUnitsInch && layout.UnitsIndex != idPLUnitsCentimeter;
    const int16_t incomingUnits = layout.UnitsIndex;
    if (converted) {
      const bool a4 = layout.PaperSizeIndex == idPLPapersizeA4;
      top = ToDialogUnit(top, incomingUnits, a4);
      left = ToDialogUnit(left, incomingUnits, a4);
      right = ToDialogUnit(right, incomingUnits, a4);
      bottom = ToDialogUnit(bottom, incomingUnits, a4);
      layout.UnitsIndex = a4 ? idPLUnitsCentimeter : idPLUnitsInch;
    }
    layout.MarginTop = top;
    layout.MarginLeft = left;
    layout.MarginRight = right;
    layout.MarginBottom = bottom;
    const int16_t viewTarget = document.ViewTarget;
    const PLPageLayoutGroup before = layout;
    ViewerState().PageSetupDialogFlag = pageSetupDialogFlag;
    if (IPageSetupDialog* dialog = ViewerState().PageSetupDialog) {
      dialog->SetPageSetupForDialog(layout);
      dialog->Show();
      layout = dialog->GetPageSetupFromDialog();
    }
    const bool changed =
        layout.UnitsIndex != before.UnitsIndex || layout.PaperSizeIndex != before.PaperSizeIndex ||
        layout.PaperOrientationIndex != before.PaperOrientationIndex ||
        layout.MarginTop != before.MarginTop || layout.MarginLeft != before.MarginLeft ||
        layout.MarginRight != before.MarginRight || layout.MarginBottom != before.MarginBottom ||
        document.ViewTarget != viewTarget;
    if (converted) {
      const bool a4 = layout.PaperSizeIndex == idPLPapersizeA4;
      layout.MarginTop = FromDialogUnit(layout.MarginTop, incomingUnits, a4);
      layout.MarginLeft = FromDialogUnit(layout.MarginLeft, incomingUnits, a4);
      layout.MarginRight = FromDialogUnit(layout.MarginRight, incomingUnits, a4);
      layout.MarginBottom = FromDialogUnit(layout.MarginBottom, incomingUnits, a4);
      layout.UnitsIndex = incomingUnits;
    }
    orientation = layout.PaperOrientationIndex;
    paperSize = layout.PaperSizeIndex;
    units = layout.UnitsIndex;
    top = layout.MarginTop;
    left = layout.MarginLeft;
    right = layout.MarginRight;
    bottom = layout.MarginBottom;
    layout.MessagingIndex = static_cast<int16_t>(ViewerState().EmailMessagingIndex);
    layout.ResolveName = ViewerState().EmailResolveName;
    result = changed ? 1 : 0;
  });
  return result;
}

double ArcTan2(const double& y, const double& x) {
  double angle = 0;
  ErrorTrap("calculating arctangent of ratio Y/X " + FormatGeneral(y) + "/" + FormatGeneral(x),
            false, true)
      .Run([&] {
        const double pi = 4 * std::atan(1.0);
        if (x == 0) {
          angle = y > 0 ? 2 * std::atan(1.0) : (y < 0 ? -pi / 2 : 0);
        } else if (y == 0) {
          angle = x < 0 ? pi : 0;
        } else {
          const double ratio = CheckedFinite(y / x);
          if (x < 0)
            angle = y > 0 ? std::atan(ratio) + pi : std::atan(ratio) - pi;
          else
            angle = std::atan(ratio);
        }
      });
  return angle;
}

}  // namespace varnel
