#include "viewer/modDocument.h"

#include "core/Clock.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "viewer/LibrarySupport.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"

namespace varnel {

PLPageLayoutGroup CreatePageLayoutGroup(int32_t orientation, int32_t paperSize, int32_t marginUnits,
                                        double marginTop, double marginLeft, double marginRight,
                                        double marginBottom) {
  PLPageLayoutGroup layout;
  layout.PaperOrientationIndex = CheckedInt16(static_cast<int64_t>(orientation));
  layout.PaperSizeIndex = CheckedInt16(static_cast<int64_t>(paperSize));
  layout.UnitsIndex = CheckedInt16(static_cast<int64_t>(marginUnits));
  layout.MarginTop = marginTop;
  layout.MarginLeft = marginLeft;
  layout.MarginRight = marginRight;
  layout.MarginBottom = marginBottom;
  layout.MessagingIndex = 0;
  layout.ResolveName = kFalse;
  return layout;
}

std::string ProducerText() {
  const NumberLocale plain = NumberLocale::Invariant();
  const ProgramVersionNumbers& version = PelloraVersion();
  return "Marivolta " + PelloraProductName() + "." + FormatNumber(version.minor, "00", plain) +
         "." + FormatNumber(version.revision, "0000", plain);
}

void SetDocumentInfo(PLDocument& document, const std::string& title, const std::string& subject,
                     const std::string& author, const std::string& creator) {
  document.Title = title;
  document.Subject = subject;
  document.Author = author;
  document.Creator = creator;
  document.Producer = ProducerText();
  const NumberLocale plain = NumberLocale::Invariant();
  const DateTime now = Now();
  document.CreationDate =
      FormatDateTime(now, "yyyymmdd", plain) + FormatDateTime(now, "hhnnss", plain);
}

void CreateNewDocument(PLDocument& document, int16_t orientation, int16_t paperSize,
                       int16_t marginUnits, double marginTop, double marginLeft, double marginRight,
                       double marginBottom, const std::string& title, const std::string& subject,
                       const std::string& author, const std::string& creator) {
  ErrorTrap trap = LibraryTrap("creating document entitiy for Pellora");
  if (!trap.Run([&] { ResetEntityErrorLog(); })) return;
  if (!trap.Run([&] {
        document.CurrentPage = 0;
        document.PageCount = 0;
        document.Pages.assign(1, PLPage{});
      }))
    return;
  if (!trap.Run([&] { SetDocumentInfo(document, title, subject, author, creator); })) return;
  if (!trap.Run([&] {
        double factor = 2540;
        switch (marginUnits) {
          case idPLUnitsCentimeter:
            factor = 1000;
            break;
          case idPLUnitsMillimeter:
            factor = 100;
            break;
          case idPLUnitsTwip:
            factor = 2540.0 / 1440.0;
            break;
          case idPLUnitsInch:
            factor = 2540;
            break;
          default:
            ShowMessage("Document Error",
                        "Illegal margin unit definition. Assuming margin units are in inches.");
            marginUnits = idPLUnitsInch;
        }
        document.UnitsIndex = marginUnits;
        document.MarginTop = marginTop * factor;
        document.MarginLeft = marginLeft * factor;
        document.MarginRight = marginRight * factor;
        document.MarginBottom = marginBottom * factor;
      }))
    return;
  trap.Run([&] {
    document.PaperOrientationIndex =
        orientation == idPLOrientationPortrait ? idPLOrientationPortrait : idPLOrientationLandscape;
    double longSide = 11 * 2540.0;
    double shortSide = 8.5 * 2540.0;
    if (paperSize == idPLPapersizeA4) {
      longSide = 29.7 * 1000.0;
      shortSide = 21.0 * 1000.0;
    } else if (paperSize == idPLPapersizeLegal) {
      longSide = 14 * 2540.0;
    } else {
      paperSize = idPLPapersizeLetter;
    }
    document.PaperSizeIndex = paperSize;
    const bool portrait = document.PaperOrientationIndex == idPLOrientationPortrait;
    document.PageHeight = portrait ? longSide : shortSide;
    document.PageWidth = portrait ? shortSide : longSide;
  });
}

void ClearCurrentDocument(PLDocument& document) {
  document.PaperOrientationIndex = 0;
  document.PaperSizeIndex = 0;
  document.UnitsIndex = 0;
  document.ViewTarget = 0;
  document.CurrentPage = 0;
  document.PageCount = 0;
  document.MarginTop = document.MarginLeft = document.MarginRight = document.MarginBottom = 0;
  document.PageHeight = document.PageWidth = 0;
  document.Title.clear();
  document.Subject.clear();
  document.Author.clear();
  document.Creator.clear();
  document.Producer = ProducerText();
  document.CreationDate.clear();
  ClearEmailFields(document);
  document.Pages.assign(1, PLPage{});
  document.Background.ImagePath.clear();
  ResetEntityErrorLog();
}

void SetEmailFields(PLDocument& document, const std::string& recipient, const std::string& subject,
                    const std::string& message) {
  document.EmailRecipient = recipient;
  document.EmailSubject = subject;
  document.EmailMessage = message;
}

void ClearEmailFields(PLDocument& document) { SetEmailFields(document, {}, {}, {}); }

void ResetEntityErrorLog() {
  ViewerThreadState& state = ViewerState();
  state.TextErrors = {};
  state.DrawSpaceTextErrors = {};
  state.TextLeaderErrors = {};
}

}  // namespace varnel
