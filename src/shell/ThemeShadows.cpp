#include "shell/ThemeShadows.h"

#include <QFrame>
#include <QString>

#include <cmath>

#include "platform/qt/GridTableModel.h"
#include "platform/qt/ScreenMetrics.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {
namespace {

QString ShapeName(int16_t number) { return QStringLiteral("MVThemeShape%1").arg(number); }

}  // namespace

void CreateSimpleShadows(QWidget& form, QWidget& control, int16_t& shapeCount, int32_t offset) {
  const QString name = ShapeName(shapeCount);
  auto* shape = form.findChild<QFrame*>(name, Qt::FindDirectChildrenOnly);
  if (shape == nullptr) {
    shape = new QFrame(&form);
    shape->setObjectName(name);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ++shapeCount;

  const InterfaceThemeState& theme = InterfaceTheme();
  shape->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid %2; }")
                           .arg(ToQColor(theme.shadowFillColor).name(), ToQColor(theme.shadowBorderColor).name()));
  const int dx = static_cast<int>(std::nearbyint(offset / TwipsPerPixelX(&form)));
  const int dy = static_cast<int>(std::nearbyint(offset / TwipsPerPixelY(&form)));
  const QPoint topLeft = control.mapTo(&form, QPoint(0, 0));
  shape->setGeometry(topLeft.x() + dx, topLeft.y() + dy, control.width(), control.height());
  shape->lower();
  shape->show();
}

void RemoveSimpleShadows(QWidget& form, int16_t& shapeCount) {
  shapeCount = 0;
  for (QFrame* shape : form.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (shape->objectName().startsWith(QLatin1String("MVThemeShape"))) shape->hide();
  }
}

void ApplyFormShadow(QWidget&) {}
void CloseShadowWindows(QWidget&) {}

}  // namespace varnel
