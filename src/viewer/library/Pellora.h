// The report viewer control as libPellora2010.so exports it: a widget that
// builds a report document through its members, shows it in a zoomable
// preview and saves it. A host includes this header and links the library;
// everything else of the viewer stays inside the library.
//
// A member that fails (a value too large for a 16-bit parameter, an index
// outside the document) throws PelloraCallError with the run-time error's
// number and text; what it changed before the error stays changed.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "viewer/PelloraTypes.h"

#define PELLORA_API __attribute__((visibility("default")))

class QComboBox;
class QDialog;
class QScrollBar;
class QToolBar;

namespace varnel {

class PelloraControlState;

// The preview toolbar as data: what PL_UpdateToolbar changes and the
// toolbar on screen follows. Lengths in twips.
enum PLToolbarStyle : int16_t {
  kToolbarPlain = 0,
  kToolbarSeparator = 3,
  kToolbarPlaceholder = 4,
  kToolbarDropDown = 5,
};
struct PLToolbarItem {
  std::string Key;
  std::string Text;
  bool Visible = true;
  bool Enabled = true;
};
struct PLToolbarButton {
  std::string Key;
  int16_t Style = kToolbarPlain;
  bool Visible = true;
  bool Enabled = true;
  std::string Description;
  std::string ToolTip;
  double PlaceholderWidth = 0;  // placeholders only
  std::vector<PLToolbarItem> Items;
};
struct PELLORA_API PLToolbarModel {
  std::vector<PLToolbarButton> Buttons;  // button n (from 1) is Buttons[n - 1]
  double PageNavigationLeft = 4740;
  double PageNavigationTop = -60;
  double ZoomLeft = 7080;
  double ZoomTop = -60;
  // A button's width as the toolbar reports it: 0 when hidden.
  double Width(int index) const;
  double Left(int index) const;
};

enum PLPreviewZoom : int32_t {
  idPLZoom25 = 0,
  idPLZoom50,
  idPLZoom75,
  idPLZoom100,
  idPLZoom125,
  idPLZoom150,
  idPLZoom200,
  idPLZoom400,
  idPLZoom800,
  idPLZoom1600,
  idPLZoomPageWidth,
  idPLZoomWholePage,
  plidCustom,
};
enum PLExportMenu : int32_t {
  idPLExportMenuPDF = 1,
  idPLExportMenuCSV = 2,
  idPLExportMenuRTF = 3,
  idPLExportMenuDXF = 4,
};

// Member identifiers of the control's interface, as hosts bound to it by
// number call them.
namespace PelloraDispId {
inline constexpr int32_t PL_PrintDocument = 0x60030026;
inline constexpr int32_t PL_ZoomOut = 0x60030027;
inline constexpr int32_t PL_ZoomIn = 0x60030028;
inline constexpr int32_t PL_SetZoom = 0x60030029;
inline constexpr int32_t PL_GetCellHeight = 0x60030036;
inline constexpr int32_t PL_GetCellWidth = 0x60030037;
inline constexpr int32_t PL_UpdatePrintPreview = 0x60030039;
inline constexpr int32_t PL_SetDocumentInfo = 0x6003003a;
inline constexpr int32_t PL_CreateNewDocument = 0x6003003c;
inline constexpr int32_t PL_ClearCurrentDocument = 0x60030040;
inline constexpr int32_t PL_AddBoxToPage = 0x6003004c;
inline constexpr int32_t PL_AddImageToPage = 0x6003004d;
inline constexpr int32_t PL_SetStartupView = 0x6003004e;
inline constexpr int32_t PL_CreatePage = 0x60030050;
inline constexpr int32_t PL_AddTextArrayToPage = 0x60030051;
inline constexpr int32_t PL_AddTextToPage = 0x60030052;
inline constexpr int32_t PL_AddRowToPage = 0x60030053;
inline constexpr int32_t PL_SetRowHeight = 0x60030054;
inline constexpr int32_t PL_FitRowHeightToAvailableSpace = 0x60030055;
inline constexpr int32_t PL_CreateFontGroup = 0x60030056;
inline constexpr int32_t PL_CreateFontGroupByHeight = 0x60030057;
inline constexpr int32_t PL_CreatePageLayoutGroup = 0x60030058;
inline constexpr int32_t PL_SaveAs = 0x6003005b;
inline constexpr int32_t cboZoom_Click = 0x6003005d;
inline constexpr int32_t SetPreviewZoom = 0x6003005e;
}  // namespace PelloraDispId

// A member call that failed with a run-time error.
class PELLORA_API PelloraCallError : public std::runtime_error {
 public:
  PelloraCallError(int32_t number, const std::string& description);
  ~PelloraCallError() override;
  int32_t Number() const { return number_; }

 private:
  int32_t number_;
};

class PELLORA_API Pellora : public QWidget {
 public:
  explicit Pellora(QWidget* parent = nullptr);
  ~Pellora() override;

  // The door through which the library shows its own modal windows (message
  // boxes, the error window, dialogs) on this thread: a host that runs its
  // modal windows through one seam, or a test playing the user, installs
  // it. It shows the dialog and returns its result code. Empty: the
  // library's own (exec()).
  using ModalRunner = std::function<int(QDialog&)>;
  static void SetModalRunner(ModalRunner runner);

  // Toolbar and export menus. The export settings are shared by the
  // controls of the thread.
  void PL_SetDefaultSaveAsDocument(int32_t enmMenuIndex);
  void PL_SetDefaultSendToEmailDocument(int32_t enmMenuIndex);
  void PL_SetDefaultOpenWithDocument(int32_t enmMenuIndex);
  void PL_SetDefaultCopyToClipboardDocument(int32_t enmMenuIndex);
  void PL_SetDefaultDXFUnit(int32_t enmMenuIndex);
  void PL_DisableLongMenuDescriptions();
  // enmMenuIndex: 1 to 4 one format, -1 (omitted) all four, else nothing.
  void PL_DisableSaveAsMenu(int32_t blnDisabled, int32_t enmMenuIndex = -1);
  void PL_DisableSendToEmailMenu(int32_t blnDisabled, int32_t enmMenuIndex = -1);
  void PL_DisableOpenWithMenu(int32_t blnDisabled, int32_t enmMenuIndex = -1);
  void PL_DisableCopyToClipboardMenu(int32_t blnDisabled, int32_t enmMenuIndex = -1);
  void PL_DisableZoomMenu(int32_t blnDisabled);
  void PL_DisableZoomToolbarMenu(int32_t blnDisabled);
  void PL_DisableFirstLastNavigation(int32_t blnDisabled);
  void PL_UpdateToolbar();
  const PLToolbarModel& ToolbarModel() const;
  // The default formats of save as, open with, e-mail and copy.
  int32_t DefaultSaveAs() const;
  int32_t DefaultOpenWith() const;
  int32_t DefaultSendToEmail() const;
  int32_t DefaultCopyToClipboard() const;
  int32_t DefaultDXFUnit() const;

  // Zoom and preview.
  void PL_ZoomOut();
  void PL_ZoomIn();
  void PL_SetZoom(int32_t enmZoomIndex);
  void PL_UpdatePrintPreview(QWidget* lngParentHwnd);
  void PL_SetStartupView(int32_t intVerticalScrollAlignment, int32_t enumDefaultZoom,
                         int32_t enumMaxDefaultZoom = -1);
  void cboZoom_Click();
  void SetPreviewZoom(int32_t intSetZoomIndex);

  // Building the document. Parameters the interface declares 16-bit are
  // taken wider and fail with error 6 when they do not fit.
  double PL_GetCellHeight(int32_t lngPageIndex, int32_t lngRowIndex, int32_t enmUnitsIndex);
  double PL_GetCellWidth(int32_t lngPageIndex, int32_t lngColumnIndex, int32_t enmUnitsIndex);
  void PL_SetDocumentInfo(const std::string& strTitle, const std::string& strAuthor,
                          const std::string& strSubject, const std::string& strCreator);
  void PL_CreateNewDocument(const PLPageLayoutGroup& udtPageLayout,
                            const std::string& strTitle = {}, const std::string& strSubject = {},
                            const std::string& strAuthor = {},
                            const std::string& strCreator = {});
  void PL_ClearCurrentDocument();
  void PL_AddBoxToPage(int32_t lngPageIndex, int32_t intStartRowIndex,
                       int32_t intStartColumnIndex, int32_t intEndRowIndex,
                       int32_t intEndColumnIndex, int32_t intThickness, bool blnBorderTop = true,
                       bool blnBorderLeft = true, bool blnBorderRight = true,
                       bool blnBorderBottom = true, int32_t lngColor = 0,
                       int32_t lngFillColor = -1);
  void PL_AddImageToPage(int32_t lngPageIndex, int32_t lngStartRowIndex,
                         int32_t lngStartColumnIndex, const std::string& strImagePath,
                         int32_t enmTextHorizontalJustify = 0, int32_t lngColumnsToSpan = 1,
                         double dblImageScale = 1.0, int32_t blnFitScale = kFalse);
  int32_t PL_CreatePage(int32_t lngColumnCount);
  void PL_AddTextArrayToPage(int32_t lngPageIndex, int32_t lngRowIndex,
                             const std::vector<std::string>& strTextArray,
                             const PLFontGroup& fntTextFont, int32_t enmTextHorizontalJustify = 0,
                             int32_t enmTextVerticalAlignment = 1);
  void PL_AddTextToPage(int32_t lngPageIndex, int32_t lngRowIndex, int32_t lngColumnIndex,
                        const std::string& strText, const PLFontGroup& fntTextFont,
                        int32_t lngCellsToSpan = 1, int32_t blnTextWrap = kFalse,
                        int32_t enmTextHorizontalJustify = 0, int32_t enmTextVerticalAlignment = 1);
  int32_t PL_AddRowToPage(int32_t lngPageIndex);
  void PL_SetRowHeight(int32_t lngPageIndex, int32_t lngRowIndex, double dblRowHeight,
                       int32_t enmUnitsIndex);
  void PL_FitRowHeightToAvailableSpace(int32_t lngPageIndex, int32_t lngRowIndex);
  PLFontGroup PL_CreateFontGroup(int32_t enmFont, int32_t enmPLFontsize,
                                 int32_t blnUnderline = kFalse, int32_t blnBold = kFalse,
                                 int32_t blnItalic = kFalse, int32_t lngFontColor = 0);
  PLFontGroup PL_CreateFontGroupByHeight(int32_t enmFont, double dblFontHeight,
                                         int32_t intFontHeightUnits,
                                         int32_t blnUnderline = kFalse, int32_t blnBold = kFalse,
                                         int32_t blnItalic = kFalse, int32_t lngFontColor = 0);
  PLPageLayoutGroup PL_CreatePageLayoutGroup(int32_t enmPaperOrientation, int32_t enmPaperSize,
                                             int32_t enmMarginUnits, double dblMarginTop,
                                             double dblMarginLeft, double dblMarginRight,
                                             double dblMarginBottom);

  // Saving: the PDF format to a path (an empty path asks none and saves
  // nothing). blnAttachToEmail is True (-1) at the interface.
  void PL_SaveAs(int32_t enmMenuIndex, const std::string& strFullFilePath = {},
                 int32_t blnAttachToEmail = kFalse, const std::string& strRecipient = {},
                 const std::string& strSubject = {}, const std::string& strMessage = {});

  // Page navigation of the preview (page numbers from 1).
  void GoToPage(int32_t pageNumber);

  // What the preview shows, for hosts and tests.
  int32_t PageCount() const;
  int32_t CurrentPage() const;  // from 0
  double ZoomFactor() const;
  int32_t ZoomIndex() const;
  int32_t DefaultZoomIndex() const;
  int32_t VerticalScrollAlignment() const;
  QComboBox* ZoomBox() const;
  QScrollBar* VerticalScrollBar() const;
  QScrollBar* HorizontalScrollBar() const;
  QWidget* PageWidget() const;
  QWidget* ViewPort() const;
  // The preview toolbar: the zoom box, the page box and the navigation
  // buttons ("NavigateFirst", "NavigatePrevious", "NavigateNext",
  // "NavigateLast").
  QToolBar* Toolbar() const;
  std::string PageNavigationText() const;  // "of n"

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::unique_ptr<PelloraControlState> impl_;
};

}  // namespace varnel
