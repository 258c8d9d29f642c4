#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace sorbel::packaging {

// The program picture (square, even sized) at `size` pixels, at least half
// its size, built from whole picture pixels only, so every edge stays hard
// (no blended colours).
QImage IconAtSize(const QImage& picture, int size);

// The picture as SVG: one rectangle per run of like pixels in a row, drawn
// with crisp edges, so it scales to any size without blurring.
QString IconSvg(const QImage& picture);

// A Windows icon file (.ico) holding the picture at each of `sizes` (from
// half the picture's size to 256), as IconAtSize draws it: 32-bit bitmaps with
// their transparency mask, the 256-pixel one as PNG, as Windows' own icons are.
QByteArray IconIco(const QImage& picture, const QList<int>& sizes);

}  // namespace sorbel::packaging
