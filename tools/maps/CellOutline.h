// The outline of a set of grid cells as polygons in twips, for the click regions of the maps.

#pragma once

#include <QList>
#include <QPolygon>
#include <QSize>

namespace wortblick::maps {

// The rings around the cells for which `inside(x, y)` holds on a grid of w × h cells of `cell`
// twips, clipped to the picture: outer rings and the rings of holes, to be read with the
// odd-even rule. Cells that touch only at a corner are apart: the ring turns there, so no ring
// crosses itself (one may meet itself at such a corner).
template <typename Inside>
QList<QPolygon> cellOutline(int w, int h, int cell, QSize picture, Inside inside);

QList<QPolygon> cellOutline(const QList<bool>& cells, int w, int h, int cell, QSize picture);

template <typename Inside>
QList<QPolygon> cellOutline(int w, int h, int cell, QSize picture, Inside inside) {
    QList<bool> cells(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells[y * w + x] = inside(x, y);
    return cellOutline(cells, w, h, cell, picture);
}

} // namespace wortblick::maps
