#include "shell/ProgramIcons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>
#include <string>

namespace varnel {
namespace {

struct IconLook {
  std::string_view key;
  QRgb colour;
  const char* sign;
};

constexpr QRgb kBlue = 0xFF2F6DB5;
constexpr QRgb kGreen = 0xFF2E8B3A;
constexpr QRgb kRed = 0xFFC0392B;
constexpr QRgb kOrange = 0xFFD98324;
constexpr QRgb kGrey = 0xFF6B7280;
constexpr QRgb kTeal = 0xFF16858A;
constexpr QRgb kPurple = 0xFF7A4FB0;

constexpr std::array<IconLook, 39> kLooks = {{
    {"Units", kGrey, "U"},           {"Coefficients", kGrey, "A/B"},
    {"EditSpeeds", kTeal, "C"},      {"EditHull", kTeal, "H"},
    {"EditAppendages", kTeal, "Ap"}, {"EditEnvironment", kTeal, "Ev"},
    {"EditMisc", kTeal, "M"},        {"EditPropulsor", kTeal, "P"},
    {"New", kBlue, "N"},             {"Open", kBlue, "O"},
    {"Save", kBlue, "S"},            {"Resistance", kPurple, "R"},
    {"Propulsion", kPurple, "P"},    {"ResistanceMode", kPurple, "R"},
    {"PropulsionMode", kPurple, "P"}, {"Calculate", kGreen, "="},
    {"NeedCalculate", kRed, "="},    {"EditResults", kOrange, "E"},
    {"GraphSingle", kBlue, "G"},     {"GraphMultiple", kBlue, "G+"},
    {"GraphOptions", kBlue, "Go"},   {"SaveGraph", kBlue, "Gs"},
    {"ReportShort", kGreen, "R"},    {"ReportShortRed", kRed, "R"},
    {"ReportLong", kGreen, "DR"},    {"ReportLongRed", kRed, "DR"},
    {"ReportGraph", kGreen, "RG"},   {"ReportGraphRed", kRed, "RG"},
    {"SaveReport", kGreen, "Rs"},    {"Help", kGrey, "?"},
    {"Sensitivity", kOrange, "%"},   {"ClearResults", kRed, "0"},
    {"Options", kGrey, "O"},         {"TaskNew", kOrange, "N"},
    {"TaskAdd", kOrange, "+"},       {"TaskEdit", kOrange, "E"},
    {"TaskDelete", kOrange, "-"},    {"TaskDone", kGreen, "\xE2\x9C\x93"},
    {"TaskToDo", kOrange, "!"},
}};

QIcon DrawIcon(const IconLook& look) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(look.colour));
  painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(std::char_traits<char>::length(look.sign) > 2 ? 11 : 15);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QString::fromUtf8(look.sign));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

QIcon ProgramIcon(std::string_view key) {
  static std::map<std::string, QIcon, std::less<>> cache;
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  for (const IconLook& look : kLooks) {
    if (look.key == key) return cache.emplace(std::string(key), DrawIcon(look)).first->second;
  }
  return {};
}

QIcon MenuIcon(int index) {
  static const std::map<int, std::string_view> keys = {
      {0, "New"},          {1, "Open"},          {2, "Save"},           {4, "SaveGraph"},
      {5, "Calculate"},    {7, "ClearResults"},  {8, "EditSpeeds"},     {9, "EditResults"},
      {10, "EditHull"},    {11, "EditAppendages"}, {12, "EditEnvironment"}, {13, "EditMisc"},
      {14, "EditPropulsor"}, {16, "ReportShort"}, {17, "ReportLong"},    {18, "ReportGraph"},
      {19, "GraphSingle"}, {20, "GraphMultiple"}, {21, "Help"},          {25, "Units"},
      {26, "GraphOptions"}, {27, "SaveReport"},  {28, "ResistanceMode"}, {29, "PropulsionMode"},
      {30, "Sensitivity"}, {32, "TaskAdd"},       {33, "TaskDelete"},    {34, "TaskEdit"},
      {35, "TaskNew"},     {36, "Options"},
  };
  const auto found = keys.find(index);
  return found == keys.end() ? QIcon() : ProgramIcon(found->second);
}

QList<QIcon> TaskListImages() {
  QPixmap blank(32, 32);
  blank.fill(Qt::transparent);
  return {ProgramIcon("TaskDone"), ProgramIcon("TaskToDo"), QIcon(blank)};
}

}  // namespace varnel
