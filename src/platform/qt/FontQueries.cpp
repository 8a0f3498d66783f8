#include "platform/qt/FontQueries.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace varnel {

bool IsFontInstalled(const std::string& fontName) {
  return !fontName.empty() &&
         QFontDatabase::families().contains(QString::fromStdString(fontName), Qt::CaseSensitive);
}

bool IsClearTypeEnabled() {
  return (QGuiApplication::font().styleStrategy() & QFont::NoAntialias) == 0;
}

}  // namespace varnel
