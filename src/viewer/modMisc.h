// The printer's unprintable margins, the launch of the page setup dialog for
// a page layout, and the full-circle arctangent.
#pragma once

#include <cstdint>

#include "viewer/PLDocument.h"

namespace varnel {

// The page setup dialog as LaunchPageSetup drives it; the control installs
// its window, tests a fake.
class IPageSetupDialog {
 public:
  virtual ~IPageSetupDialog() = default;
  virtual void SetPageSetupForDialog(const PLPageLayoutGroup& layout) = 0;
  // Shows the dialog modally.
  virtual void Show() = 0;
  virtual PLPageLayoutGroup GetPageSetupFromDialog() = 0;
};

// Installs the thread's dialog (not owned; nullptr: none, the layout comes
// back as it went in).
void SetPageSetupDialog(IPageSetupDialog* dialog);

// The current printer's unprintable margins in inches, or centimetres for
// unit 7; the arguments stay as they are when no printer is installed.
void GetMinimumPrinterMargins(int16_t unit, double& top, double& left, double& right,
                              double& bottom);
// The same in 1/100 mm, for the current printer (0 for a PDF file).
void SetPrinterMargins(double& top, double& left, double& right, double& bottom);

int16_t LaunchPageSetup(PLDocument& document, PLPageLayoutGroup& layout, int16_t& orientation,
                        int16_t& paperSize, int16_t& units, double& top, double& left,
                        double& right, double& bottom, int16_t pageSetupDialogFlag);

double ArcTan2(const double& y, const double& x);

}  // namespace varnel
