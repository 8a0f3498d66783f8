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
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "viewer/PelloraTypes.h"

#define PELLORA_API __attribute__((visibility("default")))

class QComboBox;
class QDialog;
class QKeyEvent;
class QMenu;
class QScrollBar;
class QToolBar;

namespace varnel {

class PelloraControlState;
struct PLDocument;
struct PLViewSurfaces;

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
enum PLBorderType : int32_t { plidFlatBorder = 0, plid3DBorder = 1 };
enum PLExportMenu : int32_t {
  idPLExportMenuPDF = 1,
  idPLExportMenuCSV = 2,
  idPLExportMenuRTF = 3,
  idPLExportMenuDXF = 4,
};

// Member identifiers of the control's interface, as hosts bound to it by
// number call them.
namespace PelloraDispId {
inline constexpr int32_t ViewerZoomVisible = 0x6803000c;
inline constexpr int32_t ViewerBorderStyle = 0x6803000b;
inline constexpr int32_t ViewerBackColor = 0x6803000a;
inline constexpr int32_t DisableHelpIconMenu = 0x68030009;
inline constexpr int32_t DefaultSaveAs = 0x68030008;
inline constexpr int32_t DefaultSendToEmail = 0x68030007;
inline constexpr int32_t DefaultOpenWith = 0x68030006;
inline constexpr int32_t DefaultCopyToClipboard = 0x68030005;
inline constexpr int32_t DisableLongMenuDescriptions = 0x68030004;
inline constexpr int32_t DisableSaveAsMenu = 0x68030003;
inline constexpr int32_t DisableOpenWithMenu = 0x68030002;
inline constexpr int32_t DisableCopyToClipboardMenu = 0x68030001;
inline constexpr int32_t DisableSendToEmailMenu = 0x68030000;
inline constexpr int32_t PL_PrintDocument = 0x60030026;
inline constexpr int32_t PL_ZoomWindowTool = 0x60030079;
inline constexpr int32_t PL_ZoomOut = 0x60030027;
inline constexpr int32_t PL_ZoomIn = 0x60030028;
inline constexpr int32_t PL_SetZoom = 0x60030029;
inline constexpr int32_t PL_SetDefaultSaveAsDocument = 0x6003002a;
inline constexpr int32_t PL_SetDefaultSendToEmailDocument = 0x6003002b;
inline constexpr int32_t PL_SetDefaultOpenWithDocument = 0x6003002c;
inline constexpr int32_t PL_SetDefaultCopyToClipboardDocument = 0x6003002d;
inline constexpr int32_t PL_SetDefaultDXFUnit = 0x6003007a;
inline constexpr int32_t PL_DisableLongMenuDescriptions = 0x6003002e;
inline constexpr int32_t PL_DisableSaveAsMenu = 0x6003002f;
inline constexpr int32_t PL_DisableSendToEmailMenu = 0x60030030;
inline constexpr int32_t PL_DisableOpenWithMenu = 0x60030031;
inline constexpr int32_t PL_DisableZoomMenu = 0x60030032;
inline constexpr int32_t PL_DisableZoomToolbarMenu = 0x600300b1;
inline constexpr int32_t PL_DisableFirstLastNavigation = 0x600300b2;
inline constexpr int32_t PL_DisableCopyToClipboardMenu = 0x60030033;
inline constexpr int32_t PL_LaunchPageSetup = 0x60030034;
inline constexpr int32_t PL_GetWorldDrawSpaceExtents = 0x60030035;
inline constexpr int32_t PL_GetCellHeight = 0x60030036;
inline constexpr int32_t PL_GetCellWidth = 0x60030037;
inline constexpr int32_t PL_UpdateToolbar = 0x60030038;
inline constexpr int32_t PL_UpdatePrintPreview = 0x60030039;
inline constexpr int32_t PL_SetDocumentInfo = 0x6003003a;
inline constexpr int32_t PL_SetHelpFilePath = 0x6003003b;
inline constexpr int32_t PL_CreateNewDocument = 0x6003003c;
inline constexpr int32_t PL_AddDrawSpaceToPage = 0x6003003d;
inline constexpr int32_t PL_FitDrawSpace = 0x6003003e;
inline constexpr int32_t PL_ScaleDrawSpace = 0x6003003f;
inline constexpr int32_t PL_ClearCurrentDocument = 0x60030040;
inline constexpr int32_t PL_AddDimAngularToDrawspace = 0x60030041;
inline constexpr int32_t PL_AddDimAngularToDrawspaceWithFormat = 0x60030095;
inline constexpr int32_t PL_AddDimensionToDrawspaceWithFormat = 0x60030096;
inline constexpr int32_t PL_AddDimensionToDrawspace = 0x60030042;
inline constexpr int32_t PL_Add3PointArcToDrawSpace = 0x60030043;
inline constexpr int32_t PL_AddCircleToDrawSpace = 0x60030044;
inline constexpr int32_t PL_AddBezierToDrawSpace = 0x60030045;
inline constexpr int32_t PL_AddPolylineToDrawSpace = 0x60030046;
inline constexpr int32_t PL_AddLineToDrawSpace = 0x60030047;
inline constexpr int32_t PL_GetTextHeightFromDrawspace = 0x60030048;
inline constexpr int32_t PL_GetTextWidthFromDrawspace = 0x60030049;
inline constexpr int32_t PL_AddTextToDrawSpace = 0x6003004a;
inline constexpr int32_t PL_AddTextLeaderToDrawSpace = 0x6003004b;
inline constexpr int32_t PL_AddBoxToPage = 0x6003004c;
inline constexpr int32_t PL_AddImageToPage = 0x6003004d;
inline constexpr int32_t PL_SetStartupView = 0x6003004e;
inline constexpr int32_t PL_AddBackgroundImageToDocument = 0x6003004f;
inline constexpr int32_t PL_CreatePage = 0x60030050;
inline constexpr int32_t PL_AddTextArrayToPage = 0x60030051;
inline constexpr int32_t PL_AddTextToPage = 0x60030052;
inline constexpr int32_t PL_AddRowToPage = 0x60030053;
inline constexpr int32_t PL_SetRowHeight = 0x60030054;
inline constexpr int32_t PL_FitRowHeightToAvailableSpace = 0x60030055;
inline constexpr int32_t PL_CreateFontGroup = 0x60030056;
inline constexpr int32_t PL_CreateFontGroupByHeight = 0x60030057;
inline constexpr int32_t PL_CreatePageLayoutGroup = 0x60030058;
inline constexpr int32_t PL_SetOpenAsApplication = 0x60030059;
inline constexpr int32_t PL_OpenAs = 0x6003005a;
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

// The saved properties of a control, as its container keeps them. Keys are
// compared without letter case; Booleans are -1 (True) and 0.
class PELLORA_API PelloraPropertyBag {
 public:
  virtual ~PelloraPropertyBag();
  virtual std::optional<int32_t> Read(const std::string& key) const = 0;
  virtual void Write(const std::string& key, int32_t value) = 0;
};

// A bag held in memory (keys kept in lower case).
class PELLORA_API PelloraMemoryBag final : public PelloraPropertyBag {
 public:
  ~PelloraMemoryBag() override;
  std::optional<int32_t> Read(const std::string& key) const override;
  void Write(const std::string& key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> Values;  // in the order written
};

// A message handed to the desktop's mail client: attachments as (name, path).
struct PelloraMail {
  std::string Recipient;
  std::string Subject;
  std::string Body;
  std::vector<std::pair<std::string, std::string>> Attachments;
};

// The desktop services the control calls on for "Open with" and e-mail. An
// empty member keeps the library's own: the process launcher, PATH and
// xdg-mime for the program of a file type, xdg-email (else an .eml file).
struct PelloraDesktop {
  // Starts a program with its arguments ([program, file]); false when it
  // could not be started.
  std::function<bool(const std::vector<std::string>& arguments)> StartProgram;
  // The full path of a program found on PATH.
  std::function<std::optional<std::string>(const std::string& program)> FindProgram;
  // The standard output of a program run with an argument list.
  std::function<std::optional<std::string>(const std::vector<std::string>& arguments)> Output;
  // Hands a message to the mail client; false when none took it.
  std::function<bool(const PelloraMail& mail)> HandToMailClient;
};

class PELLORA_API Pellora : public QWidget {
 public:
  // A new control loads its saved properties from the bag, or the defaults
  // from an empty one.
  explicit Pellora(QWidget* parent = nullptr, const PelloraPropertyBag* savedProperties = nullptr);
  ~Pellora() override;

  // The container's load and save of the persisted properties.
  void ReadProperties(const PelloraPropertyBag& bag);
  void WriteProperties(PelloraPropertyBag& bag) const;
  // Called by every put accessor but the three Viewer ones, so a container
  // in design mode saves the properties again.
  void SetPropertyChangedHandler(std::function<void()> handler);

  // Properties. Booleans read as true/false and are put as -1/0 (any value
  // but 0 counts as True); values the interface keeps in 16 bits fail with
  // error 6 when they do not fit.
  bool ViewerZoomVisible() const;
  void SetViewerZoomVisible(int32_t value);
  int32_t ViewerBorderStyle() const;
  void SetViewerBorderStyle(int32_t value);
  int32_t ViewerBackColor() const;  // 0x00BBGGRR
  void SetViewerBackColor(int32_t value);
  bool DisableHelpIconMenu() const;
  void SetDisableHelpIconMenu(int32_t value);
  bool DisableLongMenuDescriptions() const;
  void SetDisableLongMenuDescriptions(int32_t value);
  void SetDefaultSaveAs(int32_t value);
  void SetDefaultSendToEmail(int32_t value);
  void SetDefaultOpenWith(int32_t value);
  void SetDefaultCopyToClipboard(int32_t value);
  // Indexed by format 1 to 4 (copy: 1 to 3); any other index reads False
  // and stores nothing.
  bool DisableSaveAsMenu(int32_t enmMenuIndex) const;
  void SetDisableSaveAsMenu(int32_t enmMenuIndex, int32_t value);
  bool DisableOpenWithMenu(int32_t enmMenuIndex) const;
  void SetDisableOpenWithMenu(int32_t enmMenuIndex, int32_t value);
  bool DisableSendToEmailMenu(int32_t enmMenuIndex) const;
  void SetDisableSendToEmailMenu(int32_t enmMenuIndex, int32_t value);
  bool DisableCopyToClipboardMenu(int32_t enmMenuIndex) const;
  void SetDisableCopyToClipboardMenu(int32_t enmMenuIndex, int32_t value);

  void PL_SetHelpFilePath(const std::string& strHelpPath);
  void PL_SetOpenAsApplication(int32_t enmMenuIndex, const std::string& strExecutablePath);
  const std::string& HelpFilePath() const;
  int32_t HelpContextID() const;
  std::string OpenAsApplication(int32_t enmMenuIndex) const;  // "" for other indexes

  // The desktop services of the thread's controls (see PelloraDesktop).
  static void SetDesktop(PelloraDesktop desktop);

  // Printing, page setup, opening in a program. Booleans the interface
  // takes by value count as True only when -1.
  void PL_PrintDocument();
  void PL_LaunchPageSetup(PLPageLayoutGroup& udtPageLayout,
                          int32_t blnUseCurrentDocumentLayout = kFalse,
                          int32_t blnApplyChangesToCurrentDocument = kFalse);
  void PL_OpenAs(int32_t enmMenuIndex);
  // The layout record of the control's page setup and e-mail.
  const PLPageLayoutGroup& PageLayout() const;
  // Called once the toolbar's page setup has changed the paper or margins
  // of the shown document, with its new layout (margins in the document's
  // unit): a host that lays its documents out for their page builds the
  // document anew for it.
  void SetPageLayoutChangedHandler(std::function<void(const PLPageLayoutGroup&)> handler);
  // The document's paper as the control holds it, in 1/100 mm.
  double DocumentPageWidth() const;
  double DocumentPageHeight() const;
  // Runs a command of the toolbar by its key ("PageSetup", "Print",
  // "SaveAs", "Help", "NavigateNext", ...), as a click on it.
  void ClickToolbarButton(const std::string& key);
  // Shows the about box (a double click on the toolbar's about picture).
  void ShowAbout();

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
  void PL_ZoomWindowTool();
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
  // The width a text in the font group takes on the page, as the control
  // lays it out and wraps it (whatever the printer), in the unit; 0 without
  // a document.
  double PL_GetTextWidth(const std::string& strText, const PLFontGroup& fntFont,
                         int32_t enmUnitsIndex);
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

  // Draw spaces: vector areas over a block of cells, in their own unit.
  int32_t PL_AddDrawSpaceToPage(int32_t lngPageIndex, int32_t lngStartRowIndex,
                                int32_t lngStartColumnIndex, int32_t lngEndRowIndex,
                                int32_t lngEndColumnIndex, int32_t enmFitOrScale = 0,
                                double dblScale = 1.0, double dblScaleMarginPercent = 0.0,
                                int32_t enmUnitsIndex = idPLUnitsInch,
                                std::optional<double> dblOriginX = std::nullopt,
                                std::optional<double> dblOriginY = std::nullopt);
  void PL_FitDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                       double dblMarginPercentage);
  void PL_ScaleDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblScaleFactor);
  void PL_GetWorldDrawSpaceExtents(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                   double& dblMinX, double& dblMinY, double& dblMaxX,
                                   double& dblMaxY);
  void PL_AddLineToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double X1,
                             double Y1, double X2, double Y2, double dblThickness,
                             int32_t lngLineStyle = 0, int32_t lngLineColor = 0);
  void PL_AddCircleToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double CenterX,
                               double CenterY, double RadiusX, double RadiusY,
                               double dblThickness, int32_t lngLineStyle = 0,
                               int32_t lngLineColor = 0);
  void PL_Add3PointArcToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblP0x,
                                  double dblP0y, double dblP1x, double dblP1y, double dblP2x,
                                  double dblP2y, double dblThickness, int32_t lngLineStyle = 0,
                                  int32_t lngLineColor = 0);
  void PL_AddPolylineToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                 const std::vector<double>& dblPolylineX,
                                 const std::vector<double>& dblPolylineY, int32_t lngPointCount,
                                 double dblThickness, int32_t lngLineStyle = 0,
                                 int32_t lngLineColor = 0);
  void PL_AddTextToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double X1, double Y1,
                             const std::string& strText, const PLFontGroup& fntFont,
                             int32_t lngTextColor = 0, int32_t enmTextHorizontalJustify = 0,
                             int32_t enmTextVertAlignment = 0,
                             double dblPadByTextHeightMultiplier = 0.0);
  void PL_AddBezierToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                               const std::vector<double>& dblPointsX,
                               const std::vector<double>& dblPointsY, int32_t lngPointCount,
                               int32_t lngStartOffset, double dblThickness,
                               int32_t lngLineStyle = 0, int32_t lngLineColor = 0);
  void PL_AddDimensionToDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                  double dblRay1X, double dblRay1Y, double dblRay2X,
                                  double dblRay2Y, double dblDimX, double dblDimY,
                                  const PLFontGroup& fntFont,
                                  int32_t enumTextHorzJustification = 1,
                                  int32_t enumTextVertAlignment = 1, int32_t enumSymbolIndex = 0,
                                  int32_t lngDimColor = 0, int32_t lngTextColor = 0);
  void PL_AddDimensionToDrawspaceWithFormat(
      int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblRay1X, double dblRay1Y,
      double dblRay2X, double dblRay2Y, double dblDimX, double dblDimY, const PLFontGroup& fntFont,
      int32_t enumTextHorzJustification = 1, int32_t enumTextVertAlignment = 1,
      int32_t enumSymbolIndex = 0, int32_t lngDimColor = 0, int32_t lngTextColor = 0,
      const std::string& strFormat = "0.00");
  void PL_AddDimAngularToDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblP0x,
                                   double dblP0y, double dblP1x, double dblP1y, double dblP2x,
                                   double dblP2y, double dblP3x, double dblP3y,
                                   const PLFontGroup& fntFont,
                                   int32_t enumTextHorzJustification = 1,
                                   int32_t enumTextVertAlignment = 1, int32_t enumSymbolIndex = 0,
                                   int32_t lngDimColor = 0, int32_t lngTextColor = 0);
  void PL_AddDimAngularToDrawspaceWithFormat(
      int32_t lngPageIndex, int32_t lngDrawSpaceIndex, double dblP0x, double dblP0y,
      double dblP1x, double dblP1y, double dblP2x, double dblP2y, double dblP3x, double dblP3y,
      const PLFontGroup& fntFont, int32_t enumTextHorzJustification = 1,
      int32_t enumTextVertAlignment = 1, int32_t enumSymbolIndex = 0, int32_t lngDimColor = 0,
      int32_t lngTextColor = 0, const std::string& strFormat = "0.00");
  void PL_AddTextLeaderToDrawSpace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                   double dblTextX, double dblTextY, const std::string& strText,
                                   const PLFontGroup& fntFont, double dblLeaderX,
                                   double dblLeaderY, int32_t lngTextColor = 0,
                                   int32_t lngLeaderColor = 0,
                                   int32_t enmTextHorizontalJustify = 0,
                                   int32_t enmTextVertAlignment = 0,
                                   double dblPadByTextHeightMultiplier = 0.0);
  double PL_GetTextHeightFromDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                       const PLFontGroup& fntFont,
                                       double dblPadByTextHeightMultiplier = 0.0);
  double PL_GetTextWidthFromDrawspace(int32_t lngPageIndex, int32_t lngDrawSpaceIndex,
                                      const std::string& strText, const PLFontGroup& fntFont,
                                      double dblPadByTextHeightMultiplier = 0.0);
  void PL_AddBackgroundImageToDocument(const std::string& strImagePath,
                                       int32_t intJustificationEnum = 1,
                                       int32_t intAlignmentEnum = 1, double dblImageScale = 1.0,
                                       int32_t blnFitScale = kFalse,
                                       int32_t blnIgnoreMargins = kFalse);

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
  QMenu* ZoomMenu() const;  // the right button's zoom menu
  QScrollBar* VerticalScrollBar() const;
  QScrollBar* HorizontalScrollBar() const;
  QWidget* PageWidget() const;
  QWidget* ViewPort() const;
  // The preview toolbar: the zoom box, the page list "cboCurrentPage" and
  // the navigation buttons ("NavigateFirst", "NavigatePrevious",
  // "NavigateNext", "NavigateLast").
  QToolBar* Toolbar() const;
  std::string PageNavigationText() const;  // "of n"

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class PelloraControlState;
  PLDocument& DocumentRecord();
  PLViewSurfaces& ViewSurfacesRecord();
  void PropertyChanged() const;
  bool HasDocument() const;
  std::unique_ptr<PelloraControlState> impl_;
};

}  // namespace varnel
