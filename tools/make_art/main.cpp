// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the program's pictures: the title picture BITMAP_1 and the icon QV, both in sixteen
// colours, and optionally enlarged previews for checking them by eye.
//
//   varneth-make-art OUTDIR                 writes OUTDIR/bitmap_1.bmp, OUTDIR/qv.png (the 32-pixel
//                                           icon the program shows) and OUTDIR/icons/qv_N.png, the
//                                           icon at the desktop's other sizes N
//   varneth-make-art --preview DIR          writes 4x enlarged previews of both into DIR
#include "drawing/palette.h"
#include "tools/make_art/art_palette.h"
#include "tools/make_art/bmp4_writer.h"
#include "tools/make_art/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

int Fail(const char* message)
{
    std::fprintf(stderr, "varneth-make-art: %s\n", message);
    return 1;
}

QList<QRgb> IconColours()
{
    // Fifteen picture colours and transparency (violet is not used in the icon).
    QList<QRgb> colours = varneth::art::PictureColours();
    colours.removeAll(varneth::Palette::Violet);
    colours.append(qRgba(0, 0, 0, 0));
    return colours;
}

bool WritePreview(const QImage& picture, const QString& path)
{
    QImage backed(picture.size(), QImage::Format_RGB32);
    backed.fill(varneth::Palette::LightGray);
    {
        QPainter painter(&backed);
        painter.drawImage(0, 0, picture);
    }
    return backed.scaled(picture.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path);
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool preview = args.size() == 3 && args[1] == QStringLiteral("--preview");
    if (!preview && args.size() != 2) {
        return Fail("usage: varneth-make-art OUTDIR | --preview DIR");
    }
    const QDir out(args.last());
    QDir().mkpath(out.path());

    const QImage title = varneth::art::PaintTitlePicture();
    const QImage icon = varneth::art::PaintIcon();
    if (preview) {
        return WritePreview(title, out.filePath(QStringLiteral("bitmap_1_x4.png"))) &&
                       WritePreview(icon, out.filePath(QStringLiteral("qv_x4.png")))
                   ? 0
                   : Fail("cannot write the previews");
    }

    const auto indexedTitle = varneth::art::ToIndexed(title, varneth::art::PictureColours());
    const auto indexedIcon = varneth::art::ToIndexed(icon, IconColours());
    if (!indexedTitle || !indexedIcon) {
        return Fail("a picture uses a colour outside its sixteen");
    }
    if (!varneth::art::WriteBmp4(*indexedTitle, out.filePath(QStringLiteral("bitmap_1.bmp")))) {
        return Fail("cannot write bitmap_1.bmp");
    }
    if (!indexedIcon->save(out.filePath(QStringLiteral("qv.png")))) {
        return Fail("cannot write qv.png");
    }
    QDir().mkpath(out.filePath(QStringLiteral("icons")));
    for (const int size : varneth::art::kIconSizes) {
        if (size == 32)
            continue;
        const auto indexed = varneth::art::ToIndexed(varneth::art::PaintIcon(size), IconColours());
        if (!indexed)
            return Fail("an icon uses a colour outside its sixteen");
        if (!indexed->save(out.filePath(QStringLiteral("icons/qv_%1.png").arg(size))))
            return Fail("cannot write an icon");
    }
    return 0;
}
