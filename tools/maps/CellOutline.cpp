#include "CellOutline.h"

#include <QMap>

namespace wortblick::maps {

QList<QPolygon> cellOutline(const QList<bool>& cells, int w, int h, int cell, QSize picture) {
    const auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && cells[y * w + x];
    };
    // Each side of a cell that borders a cell outside is an edge, directed so that the inside
    // lies on its right (clockwise on the screen). Corners are numbered y * (w + 1) + x.
    const int stride = w + 1;
    QMap<int, QList<int>>
        from; // corner -> the corners its edges lead to (in order: the same rings every run)
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!cells[y * w + x])
                continue;
            const int tl = y * stride + x, tr = tl + 1, bl = tl + stride, br = bl + 1;
            if (!in(x, y - 1))
                from[tl] << tr;
            if (!in(x + 1, y))
                from[tr] << br;
            if (!in(x, y + 1))
                from[br] << bl;
            if (!in(x - 1, y))
                from[bl] << tl;
        }
    const auto point = [&](int corner) {
        return QPoint(qMin((corner % stride) * cell, picture.width()),
                      qMin((corner / stride) * cell, picture.height()));
    };
    const auto direction = [&](int a, int b) {
        return QPoint(b % stride - a % stride, b / stride - a / stride);
    };
    QList<QPolygon> rings;
    while (!from.isEmpty()) {
        // Start where only one edge leads on, never at a corner that two cells share, so that
        // the ring is whole when it comes back.
        int start = from.begin().key();
        for (auto it = from.cbegin(); it != from.cend(); ++it)
            if (it.value().size() == 1) {
                start = it.key();
                break;
            }
        QList<int> corners{start};
        int at = start;
        QPoint heading;
        while (true) {
            QList<int>& next = from[at];
            int k = 0;
            if (next.size() > 1) {
                // Where two cells meet at a corner only, turn right: around the cell behind.
                const QPoint right(-heading.y(), heading.x());
                for (int j = 0; j < next.size(); ++j)
                    if (direction(at, next[j]) == right)
                        k = j;
            }
            const int to = next.takeAt(k);
            if (next.isEmpty())
                from.remove(at);
            heading = direction(at, to);
            at = to;
            if (at == start)
                break;
            corners << at;
        }
        // Corners only: drop the points where the ring runs straight on, and any two that
        // the clipping to the picture has made the same.
        QPolygon ring;
        const int n = int(corners.size());
        for (int k = 0; k < n; ++k) {
            const QPoint prev = point(corners[(k + n - 1) % n]), p = point(corners[k]),
                         next = point(corners[(k + 1) % n]);
            const QPoint a = p - prev, b = next - p;
            if (qint64(a.x()) * b.y() - qint64(a.y()) * b.x() != 0)
                ring << p;
        }
        if (ring.size() >= 3)
            rings << ring;
    }
    return rings;
}

} // namespace wortblick::maps
