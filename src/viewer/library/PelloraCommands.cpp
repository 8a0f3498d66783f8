// What the toolbar's buttons, Ctrl+P, the about picture and the members
// PL_PrintDocument, PL_LaunchPageSetup, PL_OpenAs and PL_SaveAs do.
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <optional>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "platform/ProgramHelp.h"
#include "platform/qt/WaitCursor.h"
#include "viewer/LibrarySupport.h"
#include "viewer/PrintToFile.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/frmAbout.h"
#include "viewer/modDocument.h"
#include "viewer/modMisc.h"
#include "viewer/modPDF.h"
#include "viewer/modPage.h"
#include "viewer/modRender.h"
#include "viewer/library/ExportActions.h"
#include "viewer/library/MemberCall.h"
#include "viewer/library/PelloraState.h"
#include "viewer/library/PreviewPage.h"
#include "viewer/library/clsMVPrintDialog.h"

namespace varnel {
namespace {

// Document units (1/100 mm) per margin unit; nullopt for a unit without one.
std::optional<double> MarginUnitFactor(int16_t unit) {
  switch (unit) {
    case idPLUnitsTwip:
      return 2540.0 / 1440.0;
    case idPLUnitsInch:
      return 2540.0;
    case idPLUnitsFoot:
      return 12 * 2540.0;
    case idPLUnitsMillimeter:
      return 100.0;
    case idPLUnitsCentimeter:
      return 1000.0;
    case idPLUnitsMeter:
      return 100.0 * 1000.0;
    default:
      return std::nullopt;
  }
}

// The units a page layout record may carry its margins in.
bool IsLayoutUnit(int16_t unit) {
  return unit == idPLUnitsCentimeter || unit == idPLUnitsMillimeter || unit == idPLUnitsTwip ||
         unit == idPLUnitsInch;
}

void IllegalMarginUnit() {
  ShowMessage("Document Error",
              "Illegal margin unit definition. Assuming margin units are Inches.");
}

// Height and width of the paper; false for a paper without a size here.
bool PaperSize(int16_t paper, int16_t orientation, double& height, double& width) {
  if (paper == idPLPapersizeLetter) {
    height = 11 * 2540.0;
    width = 8.5 * 2540.0;
  } else if (paper == idPLPapersizeA4) {
    height = 29.7 * 1000.0;
    width = 21.0 * 1000.0;
  } else if (paper == idPLPapersizeLegal) {
    height = 14 * 2540.0;
    width = 8.5 * 2540.0;
  } else {
    return false;
  }
  if (orientation != idPLOrientationPortrait) std::swap(height, width);
  return true;
}

// Every page's frame from the document's margins and paper.
void FramePages(PLDocument& document) {
  for (PLPage& page : document.Pages) {
    page.Top = document.MarginTop;
    page.PrintableHeight = document.PageHeight - document.MarginTop - document.MarginBottom;
    page.Left = document.MarginLeft;
    page.PrintableWidth = document.PageWidth - document.MarginLeft - document.MarginRight;
  }
}

bool IsTrueFlag(int32_t value) { return value == kTrue; }

// The printer takes the document's orientation and paper.
void SetPrinterPaper(QPrinter& printer, const PLDocument& document) {
  printer.setPageOrientation(document.PaperOrientationIndex == idPLOrientationPortrait
                                 ? QPageLayout::Portrait
                                 : QPageLayout::Landscape);
  switch (document.PaperSizeIndex) {
    case idPLPapersizeA4:
      printer.setPageSize(QPageSize(QPageSize::A4));
      break;
    case idPLPapersizeLegal:
      printer.setPageSize(QPageSize(QPageSize::Legal));
      break;
    default:
      printer.setPageSize(QPageSize(QPageSize::Letter));
      break;
  }
}

}  // namespace

bool PelloraControlState::CheckHasPages() {
  if (Document.PageCount > 0) return true;
  ShowMessage(kPelloraTitle,
              "The current document contains no pages. Please define at least one page and "
              "refresh the document.");
  return false;
}

void PelloraControlState::RunToolbarButton(const std::string& key) {
  if (key == "Help") {
    Help();
    return;
  }
  ViewSurfaces();
  if (!CheckHasPages()) return;
  ErrorTrap trap("processing the toolbar event " + key, false, true);
  const auto navigate = [&](int32_t page) {
    Document.CurrentPage = std::clamp(page, 0, std::max(0, Document.PageCount - 1));
    UpdatePageNavigation();
    RenderCurrentPage();
    AlignPage();
    ProcessPendingRepaints();
  };
  trap.Run([&] {
    if (key == "PageSetup") {
      // The host hears of the change once the command is over.
      const std::optional<PLPageLayoutGroup> changed = PageSetup();
      if (changed && PageLayoutChangedHandler) PageLayoutChangedHandler(*changed);
      return;
    }
    if (key == "Print") return Print();
    if (key == "NavigateFirst") return navigate(0);
    if (key == "NavigatePrevious") return navigate(Document.CurrentPage - 1);
    if (key == "NavigateNext") return navigate(Document.CurrentPage + 1);
    if (key == "NavigateLast") return navigate(Document.PageCount - 1);
    CommandGuard running;
    if (!running.Acquired()) return;
    ExportActions actions(Document, ViewSurfaces());
    if (key == "SaveAs") actions.SaveAsDefault();
    if (key == "OpenWith") actions.OpenDefaultWith();
    if (key == "SendToEmail") actions.SendDefaultToEmail(PageLayout);
    if (key == "CopyTo") actions.CopyDefaultToClipboard();
  });
}

std::optional<PLPageLayoutGroup> PelloraControlState::PageSetup() {
  CommandGuard running;
  if (!running.Acquired()) return std::nullopt;
  const std::optional<double> factor = MarginUnitFactor(Document.UnitsIndex);
  auto inUnit = [&](double margin) { return factor ? margin / *factor : 0.0; };
  int16_t orientation = Document.PaperOrientationIndex;
  int16_t paper = Document.PaperSizeIndex;
  int16_t units = Document.UnitsIndex;
  double top = inUnit(Document.MarginTop);
  double left = inUnit(Document.MarginLeft);
  double right = inUnit(Document.MarginRight);
  double bottom = inUnit(Document.MarginBottom);
  if (LaunchPageSetup(Document, PageLayout, orientation, paper, units, top, left, right, bottom,
                      kTrue) == 0) {
    return std::nullopt;
  }
  Document = DocumentBackup;
  Document.PaperOrientationIndex = orientation;
  Document.PaperSizeIndex = paper;
  Document.UnitsIndex = units;
  picPage->hide();
  const double newFactor = MarginUnitFactor(units).value_or(0);
  Document.MarginTop = top * newFactor;
  Document.MarginLeft = left * newFactor;
  Document.MarginRight = right * newFactor;
  Document.MarginBottom = bottom * newFactor;
  PaperSize(paper, orientation, Document.PageHeight, Document.PageWidth);
  FramePages(Document);
  for (int32_t p = 0; p < Document.PageCount; ++p) {
    PLPage& page = Document.Pages[p];
    const int32_t columns = page.ColumnCount;
    for (int32_t c = 0; c < columns && c < static_cast<int32_t>(page.Columns.size()); ++c) {
      page.Columns[c].X = Document.MarginLeft + c * page.PrintableWidth / columns;
      page.Columns[c].Width = page.PrintableWidth / columns;
    }
    if (page.FitRowIndex >= 0) FitRowToAvailableSpace(Document, p, page.FitRowIndex);
    // Measured at full size: the rows take the heights their texts need.
    const double zoom = Document.Zoom;
    Document.Zoom = 1;
    DrawPage(Document, ViewSurfaces(), p, Document.ViewTarget, kTrue);
    Document.Zoom = zoom;
    SetRowPositionsFromHeights(Document, p);
  }
  DocumentBackup = Document;
  picPage->show();
  self.PL_UpdatePrintPreview(ParentHwnd);
  PLPageLayoutGroup layout = CreatePageLayoutGroup(Document.PaperOrientationIndex, Document.PaperSizeIndex, units,
                                                    top, left, right, bottom);
  layout.MessagingIndex = PageLayout.MessagingIndex;
  layout.ResolveName = PageLayout.ResolveName;
  return layout;
}

void PelloraControlState::Print() {
  CommandGuard running;
  if (!running.Acquired()) return;
  clsMVPrintDialog dialog;
  const PLDocument copy = Document;
  int32_t from = -1;
  int32_t to = -1;
  if (!dialog.ShowPrintDialogAndSetPrinterObject(ParentHwnd, "start with any printer", 0,
                                                 copy.PageCount, &from, &to)) {
    return;
  }
  PrintToFile file(CurrentPrinter());
  if (!file.MayStart()) return;
  PrintEnd end = PrintEnd::NotStarted;
  {
    WaitCursor wait;
    // Printing leaves no trace in the document, however it ends.
    struct Restore {
      PLDocument& document;
      const PLDocument& copy;
      ~Restore() { document = copy; }
    } restore{Document, copy};
    SetPrinterPaper(CurrentPrinter(), Document);
    double top = 0, left = 0, right = 0, bottom = 0;
    SetPrinterMargins(top, left, right, bottom);
    FramePages(Document);
    end = PrintDocumentPages(Document, ViewSurfaces(), from, to);
  }
  file.Finish(end);
}

void PelloraControlState::Help() {
  if (HelpFilePath.empty()) {
    ShowMessage(kPelloraTitle, "There is no help file specified.");
    return;
  }
  // No help file ships with the library: the help stand-in does nothing
  // while help is off.
  ShowHelpTopic(HelpContextID);
}

void Pellora::ClickToolbarButton(const std::string& key) { impl_->RunToolbarButton(key); }

void Pellora::ShowAbout() { ShowAboutBox(this); }

void Pellora::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_P && modifiers == Qt::ControlModifier) {
    PL_PrintDocument();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Pellora::PL_PrintDocument() { impl_->RunToolbarButton("Print"); }

void Pellora::PL_LaunchPageSetup(PLPageLayoutGroup& udtPageLayout,
                                 int32_t blnUseCurrentDocumentLayout,
                                 int32_t blnApplyChangesToCurrentDocument) {
  Call([&] {
    PelloraControlState& d = *impl_;
    PLDocument& document = d.Document;
    const bool useCurrent = IsTrueFlag(blnUseCurrentDocumentLayout);
    const bool apply = IsTrueFlag(blnApplyChangesToCurrentDocument);
    if ((useCurrent || apply) && !d.HasDocument(true)) return;
    if (useCurrent) {
      udtPageLayout.PaperOrientationIndex = document.PaperOrientationIndex;
      udtPageLayout.PaperSizeIndex = document.PaperSizeIndex;
      int16_t unit = document.UnitsIndex;
      if (!IsLayoutUnit(unit)) {
        IllegalMarginUnit();
        unit = idPLUnitsInch;
      }
      const double factor = *MarginUnitFactor(unit);
      udtPageLayout.UnitsIndex = unit;
      udtPageLayout.MarginTop = document.MarginTop / factor;
      udtPageLayout.MarginLeft = document.MarginLeft / factor;
      udtPageLayout.MarginRight = document.MarginRight / factor;
      udtPageLayout.MarginBottom = document.MarginBottom / factor;
    }
    CommandGuard running;
    if (!running.Acquired()) return;
    PLPageLayoutGroup& record = apply ? d.PageLayout : udtPageLayout;
    int16_t orientation = udtPageLayout.PaperOrientationIndex;
    int16_t paper = udtPageLayout.PaperSizeIndex;
    int16_t units = udtPageLayout.UnitsIndex;
    double top = udtPageLayout.MarginTop;
    double left = udtPageLayout.MarginLeft;
    double right = udtPageLayout.MarginRight;
    double bottom = udtPageLayout.MarginBottom;
    LaunchPageSetup(document, record, orientation, paper, units, top, left, right, bottom, kFalse);
    udtPageLayout.PaperOrientationIndex = orientation;
    udtPageLayout.PaperSizeIndex = paper;
    udtPageLayout.UnitsIndex = units;
    udtPageLayout.MarginTop = top;
    udtPageLayout.MarginLeft = left;
    udtPageLayout.MarginRight = right;
    udtPageLayout.MarginBottom = bottom;
    if (!apply) return;
    document.PaperOrientationIndex = orientation;
    document.PaperSizeIndex = paper;
    document.UnitsIndex = units;
    if (!IsLayoutUnit(units)) {
      IllegalMarginUnit();
      document.UnitsIndex = idPLUnitsInch;
    }
    const double factor = *MarginUnitFactor(document.UnitsIndex);
    document.MarginTop = top * factor;
    document.MarginLeft = left * factor;
    document.MarginRight = right * factor;
    document.MarginBottom = bottom * factor;
    document.PaperOrientationIndex =
        orientation == idPLOrientationPortrait ? idPLOrientationPortrait : idPLOrientationLandscape;
    if (!PaperSize(paper, document.PaperOrientationIndex, document.PageHeight,
                   document.PageWidth)) {
      document.PaperSizeIndex = idPLPapersizeLetter;
      PaperSize(idPLPapersizeLetter, document.PaperOrientationIndex, document.PageHeight,
                document.PageWidth);
    }
  });
}

void Pellora::PL_OpenAs(int32_t enmMenuIndex) {
  Call([&] {
    if (!impl_->HasDocument(false)) return;
    if (ThreadExportSettings().DefaultDocumentName.empty()) {
      ThreadExportSettings().DefaultDocumentName = "Report";
    }
    CommandGuard running;
    if (!running.Acquired()) return;
    ExportActions(impl_->Document, impl_->ViewSurfaces()).OpenWith(enmMenuIndex);
  });
}

void Pellora::PL_SaveAs(int32_t enmMenuIndex, const std::string& strFullFilePath,
                        int32_t blnAttachToEmail, const std::string& strRecipient,
                        const std::string& strSubject, const std::string& strMessage) {
  Call([&] {
    Int16(blnAttachToEmail);
    PelloraControlState& d = *impl_;
    if (!d.HasDocument(true)) return;
    if (ThreadExportSettings().DefaultDocumentName.empty()) {
      ThreadExportSettings().DefaultDocumentName = "Report";
    }
    {
      CommandGuard running;
      if (!running.Acquired()) return;
      ExportActions actions(d.Document, d.ViewSurfaces());
      if (IsTrueFlag(blnAttachToEmail)) {
        SetEmailFields(d.Document, strRecipient, strSubject, strMessage);
        actions.SendToEmail(enmMenuIndex, d.PageLayout);
      } else {
        actions.SaveAs(enmMenuIndex, strFullFilePath);
      }
    }
    SetPDFFileName("");
    ClearEmailFields(d.Document);
  });
}

const PLPageLayoutGroup& Pellora::PageLayout() const { return impl_->PageLayout; }
void Pellora::SetPageLayoutChangedHandler(std::function<void(const PLPageLayoutGroup&)> handler) {
  impl_->PageLayoutChangedHandler = std::move(handler);
}
double Pellora::DocumentPageWidth() const { return impl_->Document.PageWidth; }
double Pellora::DocumentPageHeight() const { return impl_->Document.PageHeight; }

}  // namespace varnel
