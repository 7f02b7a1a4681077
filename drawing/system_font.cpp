// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/system_font.h"

#include "drawing/images.h"
#include "resources/compiled_resources.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QResource>

#include <cmath>
#include <map>

namespace varneth::SystemFont {

namespace {

// The font file's bytes, for the face and the widgets' font alike. The
// resources store them uncompressed (compressing saves too little), so they
// are used where they lie rather than copied, once for each.
const QByteArray& FontData()
{
    static const QByteArray data = [] {
        InitResources();
        return QResource(QString::fromLatin1(Images::Font)).uncompressedData();
    }();
    return data;
}

QRawFont LoadFace(int scale)
{
    if (FontData().isEmpty()) {
        return {};
    }
    return QRawFont(FontData(), PixelSize * scale, QFont::PreferFullHinting);
}

struct Layout {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    int width = 0;
};

Layout LayOut(const QString& text)
{
    Layout layout;
    const QRawFont& face = Face();
    if (!face.isValid() || text.isEmpty()) {
        return layout;
    }
    layout.glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(layout.glyphs);
    layout.positions.reserve(layout.glyphs.size());
    for (const QPointF& advance : advances) {
        layout.positions.append(QPointF(layout.width, Baseline));
        layout.width += static_cast<int>(std::lround(advance.x()));
    }
    return layout;
}

}  // namespace

const QRawFont& Face(int scale)
{
    // Never destroyed: a face released at exit would reach into Qt's font engine cache, which
    // is torn down before any static made ahead of the first face.
    static auto& faces = *new std::map<int, QRawFont>;
    auto found = faces.find(scale);
    if (found == faces.end()) {
        found = faces.emplace(scale, LoadFace(scale)).first;
    }
    return found->second;
}

QString Cells(const QString& text, int count)
{
    if (count <= 0) {
        return {};
    }
    QString cells = text.left(count);
    if (cells.size() < count) {
        cells += QString(count - cells.size(), QLatin1Char(' '));
    }
    return cells;
}

int TextWidth(const QString& text)
{
    return LayOut(text).width;
}

void Draw(QPainter& painter, int x, int y, const QString& text, int scale)
{
    Layout layout = LayOut(text);
    if (layout.glyphs.isEmpty()) {
        return;
    }
    if (scale != 1) {
        for (QPointF& position : layout.positions) {
            position *= scale;
        }
    }
    QGlyphRun run;
    run.setRawFont(Face(scale));
    run.setGlyphIndexes(layout.glyphs);
    run.setPositions(layout.positions);
    painter.drawGlyphRun(QPointF(x, y), run);
}

const QFont& WidgetFont()
{
    static const QFont font = [] {
        InitResources();
        QFont shipped;
        const int id = QFontDatabase::addApplicationFontFromData(FontData());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            shipped.setFamilies(families);
        shipped.setPixelSize(PixelSize);
        shipped.setBold(true);
        return shipped;
    }();
    return font;
}

}  // namespace varneth::SystemFont
