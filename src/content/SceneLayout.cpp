/*
 * Turns a scene file's JSON text into a SceneLayout and answers geometric questions about it.
 * parseSceneLayout checks the document and the picture size, then hands each list to a Reader,
 * whose read functions fill one item at a time and stop at the first fault. Reader keeps only the
 * first message, and for an outline fault PathFinder walks the raw text again to add a line and
 * column. Outlines are checked with polygonCrossesItself while they are read, and later hit tests
 * go through SceneRegion::contains and polygonContains. The picture size must be known before any
 * outline is read, because every point is checked against it.
 */
#include "SceneLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numeric>
#include <type_traits>

namespace wortblick {

namespace {

// Where a value lies in a JSON text: the offset of the value at a path of object keys and
// array indexes, or -1. The text is known to be valid JSON.
class PathFinder {
  public:
    PathFinder(const QByteArray& text, const QStringList& path) : t_(text), path_(path) {}
    // Starts at the root with depth 0 on the path; found_ stays -1 when no value lies at the path.
    qsizetype find() {
        qsizetype i = 0;
        value(i, 0, true);
        return found_;
    }

  private:
    // Held by reference, so the text and path must outlive the finder, as they do in failAt, where
    // it is built and used in one expression.
    const QByteArray& t_;
    const QStringList& path_;
    qsizetype found_ = -1;

    void space(qsizetype& i) const {
        while (i < t_.size() && QChar::isSpace(uchar(t_[i])))
            ++i;
    }
    // Reads a string from its opening quote. A backslash is skipped together with the character
    // after it, so an escaped quote does not end the string, and i is left just past the closing
    // quote. The returned key is raw, with escapes not undone.
    QByteArray string(qsizetype& i) const {
        const qsizetype start = ++i;
        while (i < t_.size() && t_[i] != '"')
            i += t_[i] == '\\' ? 2 : 1;
        return t_.mid(start, i++ - start);
    }
    // Walks one value and everything inside it, leaving i after it. onPath says whether every key
    // or index so far matched the path. Example: for the path regions, 2, outline, only the third
    // element of regions stays on the path, and within it only the outline value.
    void value(qsizetype& i, int depth, bool onPath) {
        space(i);
        // Only the first value reached at the full depth while on the path is kept.
        if (onPath && depth == path_.size() && found_ < 0)
            found_ = i;
        if (i >= t_.size())
            return;
        const char c = t_[i];
        if (c == '{' || c == '[') {
            ++i;
            for (int k = 0;; ++k) {
                space(i);
                // The closing bracket is stepped over here; an empty container ends on the first
                // pass.
                if (i >= t_.size() || t_[i] == '}' || t_[i] == ']') {
                    ++i;
                    return;
                }
                // In an array the step is the element's position as text, so array indexes and
                // object keys are both compared to the path as strings.
                QString step = QString::number(k);
                if (c == '{') {
                    step = QString::fromUtf8(string(i));
                    space(i);
                    ++i; // the colon
                }
                value(i, depth + 1, onPath && depth < path_.size() && path_[depth] == step);
                space(i);
                if (i < t_.size() && t_[i] == ',')
                    ++i;
            }
        }
        if (c == '"') {
            string(i);
            return;
        }
        // Numbers, true, false and null run up to the next delimiter or blank.
        while (i < t_.size() && !strchr(",]} \t\r\n", t_[i]))
            ++i;
    }
};

// "line 3, column 14" for an offset into the text.
QString position(const QByteArray& text, qsizetype offset) {
    offset = qBound(qsizetype(0), offset, text.size());
    const qsizetype lineStart = text.lastIndexOf('\n', offset - 1) + 1;
    return QString("line %1, column %2")
        .arg(text.left(offset).count('\n') + 1)
        .arg(QString::fromUtf8(text.mid(lineStart, offset - lineStart)).size() + 1);
}

// The smallest rect holding every corner, its edges included, so its width is right - left + 1; an
// empty polygon gives a null QRect.
QRect boundingRect(const ScenePolygon& polygon) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QPoint& p : polygon) {
        left = qMin(left, p.x()), right = qMax(right, p.x());
        top = qMin(top, p.y()), bottom = qMax(bottom, p.y());
    }
    return polygon.isEmpty() ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Collects one scene's data. Each read function returns false on a fault, and fail records only
// the first message, so a later generic message such as malformed does not hide the specific one.
struct Reader {
    QString error;
    const QByteArray* text = nullptr;
    QSize picture;

    // Always returns false, so that it can end a chain like readInt(...) || fail(...).
    bool fail(const QString& what) {
        if (error.isEmpty())
            error = what;
        return false;
    }

    // Accepts only JSON numbers that equal their int conversion. For 2.5, or a value beyond int
    // range, toInt gives something else, so the value is refused.
    static bool wholeNumber(const QJsonValue& v, int& out) {
        if (!v.isDouble() || v.toDouble() != double(v.toInt()))
            return false;
        out = v.toInt();
        return true;
    }
    bool readInt(const QJsonValue& v, int& out, const QString& what) {
        return wholeNumber(v, out) || fail(what + ": not a whole number");
    }

    // Needs exactly count numbers; a missing key reads as a non-array and fails the same way.
    bool readInts(const QJsonValue& v, int count, int* out, const QString& what) {
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != count)
            return fail(what + QString(": expected %1 numbers").arg(count));
        for (int k = 0; k < count; ++k)
            if (!readInt(a[k], out[k], what))
                return false;
        return true;
    }

    // The JSON order is x, y, width, height; width and height must be positive.
    bool readRect(const QJsonValue& v, QRect& out, const QString& what) {
        int r[4];
        if (!readInts(v, 4, r, what))
            return false;
        if (r[2] <= 0 || r[3] <= 0)
            return fail(what + ": empty rect");
        out = QRect(r[0], r[1], r[2], r[3]);
        return true;
    }

    // shape defaults to rect and color to #0000FF when missing. The color must be # followed by
    // six hex digits, and it is stored as 0xRRGGBB.
    bool readFrame(const QJsonObject& o, SceneFrame& f, const QString& what) {
        static const QHash<QString, FrameShape> shapes{{"rect", FrameShape::Rect},
                                                       {"rounded", FrameShape::Rounded},
                                                       {"oval", FrameShape::Oval}};
        if (!readInt(o["i"], f.index, what) || !readRect(o["rect"], f.rect, what))
            return false;
        const QString shape = o["shape"].toString("rect");
        if (!shapes.contains(shape))
            return fail(what + ": unknown shape " + shape);
        f.shape = shapes[shape];
        const QString color = o["color"].toString("#0000FF");
        bool ok = false;
        f.rgb = color.mid(1).toUInt(&ok, 16);
        return (ok && color.size() == 7 && color[0] == '#') || fail(what + ": bad colour " + color);
    }

    // Unlike the frame's shape, the direction has no default: a missing dir reads as an empty
    // string and is refused.
    bool readArrow(const QJsonObject& o, SceneArrow& a, const QString& what) {
        static const QHash<QString, ArrowDirection> dirs{{"up", ArrowDirection::Up},
                                                         {"down", ArrowDirection::Down},
                                                         {"left", ArrowDirection::Left},
                                                         {"right", ArrowDirection::Right}};
        int at[2];
        if (!readInt(o["i"], a.index, what) || !readInts(o["at"], 2, at, what))
            return false;
        a.at = QPoint(at[0], at[1]);
        const QString dir = o["dir"].toString();
        if (!dirs.contains(dir))
            return fail(what + ": unknown direction " + dir);
        a.direction = dirs[dir];
        return true;
    }

    // Only name is required. An i that is present must be whole; without it, index stays -1, the
    // single-control value that control() looks for.
    bool readControl(const QJsonObject& o, SceneControl& c, const QString& what) {
        c.name = o["name"].toString();
        if (c.name.isEmpty())
            return fail(what + ": control without a name");
        if (o.contains("i") && !readInt(o["i"], c.index, what))
            return false;
        c.text = o["text"].toString();
        c.picture = o["picture"].toString();
        return readRect(o["rect"], c.rect, what + " " + c.name);
    }

    // Each index of a list names one thing (a region, its frame, its arrow...): a second entry
    // with the same index would be a second answer to the same question.
    template <typename T> bool checkIndexesUnique(const char* key, const QList<T>& list) {
        // Maps each index to the first list position that used it, for messages such as frames[3]:
        // index 7 already used by frames[1].
        QHash<int, qsizetype> seen;
        for (qsizetype k = 0; k < list.size(); ++k) {
            if (const auto first = seen.constFind(list[k].index); first != seen.cend())
                return fail(QString("%1[%2]: index %3 already used by %1[%4]")
                                .arg(key)
                                .arg(k)
                                .arg(list[k].index)
                                .arg(*first));
            seen.insert(list[k].index, k);
        }
        return true;
    }

    // Reads an optional list: a missing key leaves out empty and succeeds. readOne is a member
    // pointer given the item's object, the item and a label such as regions[4]. The generic
    // malformed message shows only when an element is not an object, because a failing readOne has
    // already set the error. Controls skip the index check, since they are told apart by name and
    // index together.
    template <typename T, typename F>
    bool readList(const QJsonObject& root, const char* key, QList<T>& out, F readOne) {
        const QJsonValue v = root[key];
        if (v.isUndefined())
            return true;
        if (!v.isArray())
            return fail(QString(key) + ": not a list");
        const QJsonArray a = v.toArray();
        for (qsizetype k = 0; k < a.size(); ++k) {
            T item;
            if (!a[k].isObject() ||
                !(this->*readOne)(a[k].toObject(), item, QString("%1[%2]").arg(key).arg(k)))
                return fail(QString("%1[%2]: malformed").arg(key).arg(k));
            out.append(item);
        }
        if constexpr (!std::is_same_v<T, SceneControl>)
            return checkIndexesUnique(key, out);
        return true;
    }

    // A fault at a place in the text: its line and column, and the path to it.
    bool failAt(const QStringList& path, const QString& what) {
        // PathFinder needs the raw text; without it the message carries only the path.
        const qsizetype at = text ? PathFinder(*text, path).find() : -1;
        QString where = path.first();
        // Numeric steps go in brackets and keys follow a dot, so regions, 4, outline, 0 is written
        // as regions[4].outline[0].
        for (const QString& step : path.mid(1))
            where += step.front().isDigit() ? "[" + step + "]" : "." + step;
        return fail((at >= 0 ? position(*text, at) + ": " : QString()) + where + ": " + what);
    }

    // The outline: polygons, each a flat list x, y, x, y... of at least three points in the
    // picture, whose edges do not cross.
    bool readOutline(const QJsonValue& v, SceneRegion& r, const QStringList& path) {
        if (!v.isArray())
            return failAt(path, "not a list of polygons");
        const QJsonArray polygons = v.toArray();
        if (polygons.isEmpty())
            return failAt(path, "no polygon");
        // Each polygon is checked whole before it joins the region, and the first fault ends the
        // region.
        for (qsizetype k = 0; k < polygons.size(); ++k) {
            const QStringList at = path + QStringList{QString::number(k)};
            const QJsonArray numbers = polygons[k].toArray();
            // A non-array element reads as an empty array, which has an even size, so the isArray
            // test is what rejects it.
            if (!polygons[k].isArray() || numbers.size() % 2 != 0)
                return failAt(at, "not a list of x, y pairs");
            ScenePolygon polygon;
            for (qsizetype n = 0; n < numbers.size(); n += 2) {
                // The path to a point is only spelt out for a fault: a map has thousands.
                const auto pointAt = [&] { return at + QStringList{QString::number(n)}; };
                QPoint p;
                // The point's path ends at the index of its x number in the flat list, so the
                // reported line and column point at that x.
                if (!wholeNumber(numbers[n], p.rx()) || !wholeNumber(numbers[n + 1], p.ry()))
                    return failAt(pointAt(), "not a whole number");
                // The bounds are inclusive: points may lie on the picture's right and bottom edge.
                if (p.x() < 0 || p.y() < 0 || p.x() > picture.width() || p.y() > picture.height())
                    return failAt(
                        pointAt(),
                        QString("point %1, %2 lies outside the picture").arg(p.x()).arg(p.y()));
                // Repeated consecutive points are dropped, so no edge has zero length when
                // crossings are tested.
                if (polygon.isEmpty() || polygon.last() != p)
                    polygon << p;
            }
            // Example: 0,0 10,0 10,10 0,0 becomes three corners, since the last corner joins the
            // first anyway.
            if (polygon.size() > 1 && polygon.first() == polygon.last())
                polygon.removeLast(); // closed by hand
            // Counted after both removals, so 0,0 5,5 0,0 is refused as two points.
            if (polygon.size() < 3)
                return failAt(at, "fewer than three points");
            if (polygonCrossesItself(polygon))
                return failAt(at, "its edges cross");
            r.outline << polygon;
            // outlineBox grows over every polygon, holes included, so that contains can turn away
            // outside points quickly.
            r.outlineBox = r.outlineBox.united(boundingRect(polygon));
        }
        return true;
    }

    // Counts readRegion calls. readList calls it once per element, in order, and stops at the
    // first failure, so k is the element's position in regions, which the path for failAt needs.
    int regionsRead = 0;
    bool readRegion(const QJsonObject& o, SceneRegion& r, const QString& what) {
        const int k = regionsRead++;
        // what names the region in the messages for i and rect; only the outline gets a full path,
        // and with it a line and column.
        return readInt(o["i"], r.index, what) && readRect(o["rect"], r.rect, what) &&
               (!o.contains("outline") ||
                readOutline(o["outline"], r, {"regions", QString::number(k), "outline"}));
    }
};

// Returns the first item with that index; in a parsed layout the uniqueness check leaves at most
// one.
template <typename T> const T* findIndex(const QList<T>& list, int index) {
    for (const T& item : list)
        if (item.index == index)
            return &item;
    return nullptr;
}

} // namespace

// A square of ArrowSize whose side facing the direction holds the tip, centred on it. Example:
// Down at 1000, 2000 gives x 775, y 1550, 450 by 450, so its bottom edge runs through the tip.
QRect SceneArrow::box() const {
    const int s = ArrowSize;
    switch (direction) {
    case ArrowDirection::Up:
        return {at.x() - s / 2, at.y(), s, s};
    case ArrowDirection::Down:
        return {at.x() - s / 2, at.y() - s, s, s};
    case ArrowDirection::Left:
        return {at.x(), at.y() - s / 2, s, s};
    case ArrowDirection::Right:
        return {at.x() - s, at.y() - s / 2, s, s};
    }
    return {};
}

bool SceneRegion::contains(QPoint twips) const {
    // Without an outline the rect decides; with one, the rect plays no part in hit testing.
    if (outline.isEmpty())
        return rect.contains(twips);
    if (!outlineBox.contains(twips))
        return false;
    // Even-odd over the polygons: a point inside a polygon and inside a hole within it lies in two
    // polygons and counts as outside.
    bool inside = false;
    for (const ScenePolygon& polygon : outline)
        if (polygonContains(polygon, twips))
            inside = !inside;
    return inside;
}

// Walks from the end, so that the last region in the list, which lies on top, wins where regions
// overlap.
int SceneLayout::regionAt(QPoint twips) const {
    for (auto it = regions.rbegin(); it != regions.rend(); ++it)
        if (it->contains(twips))
            return it->index;
    return -1;
}

namespace {

// Twice the signed area of the triangle a, b, c. Its sign tells on which side of the line from a
// to b the point c lies, and it is zero on the line. It is 64-bit because the product of two twip
// differences can exceed int.
qint64 turn(QPoint a, QPoint b, QPoint c) {
    return qint64(b.x() - a.x()) * (c.y() - a.y()) - qint64(b.y() - a.y()) * (c.x() - a.x());
}

int sign(qint64 v) {
    return (v > 0) - (v < 0);
}

// Whether p, known to lie on the line through a and b, lies on the segment between them.
bool onSegment(QPoint a, QPoint b, QPoint p) {
    return qMin(a.x(), b.x()) <= p.x() && p.x() <= qMax(a.x(), b.x()) &&
           qMin(a.y(), b.y()) <= p.y() && p.y() <= qMax(a.y(), b.y());
}

// Whether two edges that share no corner of the polygon meet other than corner to corner.
bool edgesCross(QPoint a, QPoint b, QPoint c, QPoint d) {
    // d1 and d2 place a and b against the line through c and d; d3 and d4 place c and d against
    // the line through a and b. Opposite signs in both pairs mean a proper crossing.
    const int d1 = sign(turn(c, d, a)), d2 = sign(turn(c, d, b));
    const int d3 = sign(turn(a, b, c)), d4 = sign(turn(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    if (d1 == 0 && d2 == 0) { // on one line: crossing when they overlap by more than a point
        // Two vertical edges have equal x at both ends, so they are compared along y instead.
        const bool alongX = a.x() != b.x() || c.x() != d.x();
        const auto lo = [&](QPoint p, QPoint q) {
            return alongX ? qMin(p.x(), q.x()) : qMin(p.y(), q.y());
        };
        const auto hi = [&](QPoint p, QPoint q) {
            return alongX ? qMax(p.x(), q.x()) : qMax(p.y(), q.y());
        };
        // Example along x: 0,0 to 10,0 against 10,0 to 20,0 overlaps from 10 to 10, a single
        // point, and passes; against 5,0 to 20,0 it overlaps from 5 to 10 and crosses.
        return qMin(hi(a, b), hi(c, d)) > qMax(lo(a, b), lo(c, d));
    }
    // One corner on the other edge: a touch is allowed only corner to corner.
    const auto touches = [](QPoint p, QPoint q, QPoint r, int side) {
        // A zero side means the corner lies on the other edge's line. It counts only if it also
        // lies within that edge and is not one of its ends.
        return side == 0 && onSegment(p, q, r) && r != p && r != q;
    };
    return touches(c, d, a, d1) || touches(c, d, b, d2) || touches(a, b, c, d3) ||
           touches(a, b, d, d4);
}

} // namespace

// Example: for the square 0,0 10,0 10,10 0,10, the point 0, 5 is tested as 0.5, 5.5 and is inside,
// while 10, 5 is tested as 10.5, 5.5 and is outside.
bool polygonContains(const ScenePolygon& polygon, QPoint point) {
    // Crossing number of a ray to the right, the point taken half a twip down and right of
    // where it is, so that no corner or edge lies exactly on the ray.
    const qint64 px = 2 * qint64(point.x()) + 1, py = 2 * qint64(point.y()) + 1;
    // With every coordinate doubled and the point moved by one, corners have even coordinates and
    // the point odd ones, so the ray's line y = py passes through no corner.
    bool inside = false;
    const qsizetype n = polygon.size();
    // j trails k by one corner, starting at the last, so the closing edge is taken first and then
    // every other edge.
    for (qsizetype k = 0, j = n - 1; k < n; j = k++) {
        const qint64 ax = 2 * qint64(polygon[j].x()), ay = 2 * qint64(polygon[j].y());
        const qint64 bx = 2 * qint64(polygon[k].x()), by = 2 * qint64(polygon[k].y());
        // Skips edges that do not reach across the ray's line; each kept edge has one end above it
        // and one below, so by != ay.
        if ((ay > py) == (by > py))
            continue;
        // The x where the edge crosses the ray's line, compared without dividing.
        const qint64 cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
        // True when the edge meets the ray's line to the right of the point. For by > ay that
        // means cross > 0; otherwise the sign flips, as dividing by by - ay would flip the
        // inequality.
        if ((by > ay) == (cross > 0))
            inside = !inside;
    }
    return inside;
}

bool polygonCrossesItself(const ScenePolygon& polygon) {
    const qsizetype n = polygon.size();
    // With fewer than three corners there is no pair of edges to compare.
    if (n < 3)
        return false;
    // corner wraps around, so edge k runs from corner k to corner k + 1, and the last edge closes
    // the polygon.
    const auto corner = [&](qsizetype k) { return polygon[k % n]; };
    // Neighbouring edges meet at their corner; they cross only by folding back on one line.
    for (qsizetype k = 0; k < n; ++k) {
        const QPoint a = corner(k), b = corner(k + 1), c = corner(k + 2);
        // If a, b and c lie on one line and b - a points against c - b (a negative dot product),
        // the second edge runs back over the first. Example: 0,0 10,0 5,0 folds back; 0,0 10,0
        // 20,0 does not.
        if (turn(a, b, c) == 0 &&
            qint64(b.x() - a.x()) * (c.x() - b.x()) + qint64(b.y() - a.y()) * (c.y() - b.y()) < 0)
            return true;
    }
    // Other pairs: only edges that share a square of a coarse grid over the polygon can meet.
    const QRect box = boundingRect(polygon);
    // The grid has about the square root of n squares per side, from 1 to 64; 400 corners give a
    // 20 by 20 grid, so each square holds few edges.
    const int side = qBound(1, int(std::sqrt(double(n))), 64);
    const auto column = [&](int x) {
        // box.width() is right - left + 1, and dividing by one more keeps column and row within 0
        // to side - 1.
        return int(qint64(x - box.left()) * side / (box.width() + 1));
    };
    const auto row = [&](int y) { return int(qint64(y - box.top()) * side / (box.height() + 1)); };
    QList<QList<qsizetype>> squares(side * side);
    // Each edge goes into every square its bounding box covers, so two edges that meet share at
    // least one square.
    for (qsizetype k = 0; k < n; ++k) {
        const QPoint a = corner(k), b = corner(k + 1);
        for (int y = row(qMin(a.y(), b.y())); y <= row(qMax(a.y(), b.y())); ++y)
            for (int x = column(qMin(a.x(), b.x())); x <= column(qMax(a.x(), b.x())); ++x)
                squares[y * side + x] << k;
    }
    for (const QList<qsizetype>& edges : std::as_const(squares))
        for (qsizetype i = 0; i < edges.size(); ++i)
            for (qsizetype j = i + 1; j < edges.size(); ++j) {
                // gap counts how many edges f lies after e around the polygon. A gap of 1 or n - 1
                // means neighbours, which the first loop already checked. A pair that shares
                // several squares is tested once for each of them.
                const qsizetype e = edges[i], f = edges[j], gap = (f - e + n) % n;
                if (gap != 1 && gap != n - 1 &&
                    edgesCross(corner(e), corner(e + 1), corner(f), corner(f + 1)))
                    return true;
            }
    return false;
}

const SceneFrame* SceneLayout::frame(int index) const {
    return findIndex(frames, index);
}
const SceneFrame* SceneLayout::sentenceFrame(int number) const {
    return findIndex(sentenceFrames, number);
}
const SceneArrow* SceneLayout::arrow(int index) const {
    return findIndex(arrows, index);
}

// Both name and index must match: a named control looked up without an index finds only the one
// stored with -1.
const SceneControl* SceneLayout::control(const QString& name, int index) const {
    for (const SceneControl& c : controls)
        if (c.name == name && c.index == index)
            return &c;
    return nullptr;
}

std::optional<SceneLayout> parseSceneLayout(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    Reader r;
    SceneLayout s;
    int size[2] = {0, 0};
    if (parseError.error != QJsonParseError::NoError)
        r.fail(position(json, parseError.offset) + ": " + parseError.errorString());
    else if (!doc.isObject())
        r.fail("not a JSON object");
    else if (r.readInts(doc.object()["picture"], 2, size, "picture") &&
             (size[0] <= 0 || size[1] <= 0))
        r.fail("picture: empty size");
    // For a non-object document this is an empty object, but it is read only when no fault came
    // before.
    const QJsonObject root = doc.object();
    if (r.error.isEmpty()) {
        // The picture size goes to the reader before the lists, because readOutline checks every
        // point against it; text lets failAt find a line and column.
        s.picture = QSize(size[0], size[1]);
        r.picture = s.picture;
        r.text = &json;
        // The lists are read in this order, and the chain stops at the first one that fails; the
        // outcome is judged by r.error, not by the expression's value.
        r.readList(root, "regions", s.regions, &Reader::readRegion) &&
            r.readList(root, "frames", s.frames, &Reader::readFrame) &&
            r.readList(root, "sentenceFrames", s.sentenceFrames, &Reader::readFrame) &&
            r.readList(root, "arrows", s.arrows, &Reader::readArrow) &&
            r.readList(root, "controls", s.controls, &Reader::readControl);
    }
    if (!r.error.isEmpty()) {
        if (error)
            *error = r.error;
        return std::nullopt;
    }
    return s;
}

// A layout without a picture size, as from a missing or failed read, falls back to the fixed
// common size.
QSize scenePictureArea(const SceneLayout& scene) {
    // Single topics differ a little from the common size; their scene files say by how much.
    return scene.isEmpty() ? QSize(13935, 9999) : scene.picture;
}

} // namespace wortblick
