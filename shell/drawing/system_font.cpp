#include "shell/drawing/system_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace varneth {

namespace {

constexpr int PixelSize = 12;

QFont MakeSystemFont()
{
    QString family = QStringLiteral("DejaVu Sans");
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/resources/fonts/DejaVuSans-Bold.ttf"));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            family = families.front();
        }
    }
    QFont font(family);
    font.setPixelSize(PixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    font.setKerning(false);
    return font;
}

}  // namespace

const QFont& SystemFont()
{
    static const QFont font = MakeSystemFont();
    return font;
}

int SystemFontHeight()
{
    static const int height = QFontMetrics(SystemFont()).height();
    return height;
}

int SystemTextWidth(const QString& text, int count)
{
    QString cells = text.left(count);
    if (cells.size() < count) {
        cells += QString(count - cells.size(), QLatin1Char(' '));
    }
    return QFontMetrics(SystemFont()).horizontalAdvance(cells);
}

}  // namespace varneth
