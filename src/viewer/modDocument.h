// Creating, describing and clearing a report document.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/PLDocument.h"

namespace varnel {

PLPageLayoutGroup CreatePageLayoutGroup(int32_t orientation, int32_t paperSize, int32_t marginUnits,
                                        double marginTop, double marginLeft, double marginRight,
                                        double marginBottom);

void CreateNewDocument(PLDocument& document, int16_t orientation, int16_t paperSize,
                       int16_t marginUnits, double marginTop, double marginLeft, double marginRight,
                       double marginBottom, const std::string& title = {},
                       const std::string& subject = {}, const std::string& author = {},
                       const std::string& creator = {});
void SetDocumentInfo(PLDocument& document, const std::string& title, const std::string& subject,
                     const std::string& author, const std::string& creator);
void ClearCurrentDocument(PLDocument& document);
void SetEmailFields(PLDocument& document, const std::string& recipient, const std::string& subject,
                    const std::string& message);
void ClearEmailFields(PLDocument& document);
void ResetEntityErrorLog();

// "Marivolta " + product name + "." + minor "00" + "." + revision "0000".
std::string ProducerText();

}  // namespace varnel
