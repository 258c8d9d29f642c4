#pragma once

#include <QImage>
#include <QString>

namespace sorbel::packaging {

// The program picture (square, even sized) at `size` pixels, at least half
// its size, built from whole picture pixels only, so every edge stays hard
// (no blended colours).
QImage IconAtSize(const QImage& picture, int size);

// The picture as SVG: one rectangle per run of like pixels in a row, drawn
// with crisp edges, so it scales to any size without blurring.
QString IconSvg(const QImage& picture);

}  // namespace sorbel::packaging
