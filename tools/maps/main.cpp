// Makes the scene file of a map topic from its map description and the world atlas: the map
// drawing (countries, coasts, seas, graticule), a click region on every country, sea and
// stretch of other land, the arrows, and the sentence pictures.
//
// mapgen ATLAS.json MAP.json SCENE.json
//
// The scene file is committed; run this again (`cmake --build build --target maps`) after
// changing a map description.

#include "Atlas.h"
#include "CellOutline.h"
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTextStream>
#include <QtMath>

using namespace wortblick;
using namespace wortblick::maps;

namespace {

const int Cell = 60;      // twips: the grid on which click areas are laid
const int MinClick = 420; // a country smaller than this gets a larger click area, ringed
const char* const SeaColour = "#a8d4f2";
const char* const OtherLand = "#ece3cf";
const char* const Border = "#6b5d52";
const QStringList Palette = {"#f7c873", "#9fd08a", "#f4a6a0", "#c7b3e6",
                             "#f9e28c", "#8fd0c8", "#e9b9d9"};

QString fail;

QJsonObject readJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail = path + ": " + f.errorString();
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &e);
    if (d.isNull() && fail.isEmpty())
        fail = path + ": " + e.errorString();
    return d.object();
}

QPolygonF polygonOf(const QJsonArray& points) {
    QPolygonF p;
    for (const QJsonValue& v : points)
        p << QPointF(v[0].toDouble(), v[1].toDouble());
    return p;
}

QJsonArray rectJson(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// SVG path data, dropping points closer than a pixel to the last one kept.
QString pathData(const QPainterPath& path) {
    QString d;
    QTextStream out(&d);
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        QPointF last(1e9, 1e9);
        int kept = 0;
        QString part;
        QTextStream s(&part);
        for (const QPointF& p : poly) {
            if (qAbs(p.x() - last.x()) + qAbs(p.y() - last.y()) < 15)
                continue;
            s << (kept == 0 ? "M" : "L") << qRound(p.x()) << ' ' << qRound(p.y());
            last = p;
            ++kept;
        }
        if (kept >= 3)
            out << part << 'Z';
    }
    return d;
}

QString fill(const QPainterPath& path, const QString& colour, double stroke) {
    if (path.isEmpty())
        return {};
    return QString("<path d='%1' fill='%2' stroke='%3' stroke-width='%4' stroke-linejoin='round' "
                   "fill-rule='evenodd'/>")
        .arg(pathData(path), colour, Border)
        .arg(stroke);
}

// Lines of longitude and latitude every `step` degrees, over the box.
QString graticule(const MapProjection& proj, const QRectF& box, double step) {
    QPainterPath lines;
    for (double lon = qCeil(box.left() / step) * step; lon <= box.right(); lon += step) {
        lines.moveTo(proj.project({lon, box.top()}));
        for (double lat = box.top(); lat <= box.bottom(); lat += 1)
            lines.lineTo(proj.project({lon, lat}));
    }
    for (double lat = qCeil(box.top() / step) * step; lat <= box.bottom(); lat += step) {
        lines.moveTo(proj.project({box.left(), lat}));
        for (double lon = box.left(); lon <= box.right(); lon += 1)
            lines.lineTo(proj.project({lon, lat}));
    }
    QString d;
    for (const QPolygonF& poly : lines.toSubpathPolygons()) {
        d += "M";
        for (const QPointF& p : poly)
            d += QString("%1 %2 ").arg(qRound(p.x())).arg(qRound(p.y()));
    }
    return QString("<path d='%1' fill='none' stroke='#ffffff' stroke-opacity='0.55' "
                   "stroke-width='10'/>")
        .arg(d);
}

struct Country {
    QString code;
    QList<int> regions; // the first carries the arrow
    QPainterPath path;  // on the picture
    QString colour;
};

// One map drawing: sea, graticule, other land, the given countries in their colours.
struct MapArt {
    const Atlas& atlas;
    MapProjection proj;
    QRectF picture;

    // A country's outline on the picture; empty when it lies far outside the box of the map
    // (near the poles a conic projection would spread it over everything).
    QPainterPath outline(const QString& code, const QRectF& box) const {
        QRectF bounds;
        const QList<Ring> rings = atlas.rings(code);
        for (const Ring& r : rings)
            bounds = bounds.united(r.boundingRect());
        if (!bounds.intersects(box.adjusted(-10, -10, 10, 10)))
            return {};
        return proj.path(rings);
    }

    QString draw(const QHash<QString, QString>& colours, const QRectF& box, double gridStep,
                 double stroke) const {
        QString svg = QString("<rect width='%1' height='%2' fill='%3'/>")
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(SeaColour);
        svg += graticule(proj, box, gridStep);
        QString others, named;
        for (const QString& code : atlas.codes()) {
            const QPainterPath path = outline(code, box);
            if (!path.boundingRect().intersects(picture))
                continue;
            if (colours.contains(code))
                named += fill(path, colours[code], stroke);
            else
                others += fill(path, OtherLand, stroke * 0.7);
        }
        return svg + others + named;
    }
};

// The grid of cells over the picture, each knowing what lies under it.
struct Grid {
    int w = 0, h = 0;
    QList<int> owner;      // -1 sea, else an index into `codes`
    QList<bool> blocked;   // taken by a region or under an arrow
    QHash<int, int> cells; // owner -> number of its cells
    QHash<int, int> free;  // owner -> number of its cells not blocked

    // Cells of a rect in twips that lie on the grid.
    template <typename F> void forCells(const QRect& r, F f) const {
        for (int y = qMax(0, r.top() / Cell); y <= qMin(h - 1, r.bottom() / Cell); ++y)
            for (int x = qMax(0, r.left() / Cell); x <= qMin(w - 1, r.right() / Cell); ++x)
                f(x, y);
    }
    void block(const QRect& r) {
        forCells(r, [this](int x, int y) {
            if (!blocked[y * w + x]) {
                blocked[y * w + x] = true;
                --free[at(x, y)];
            }
        });
    }
    QStringList codes;

    int at(int x, int y) const { return owner[y * w + x]; }
    QRect twips(const QRect& cells, const QSize& picture) const {
        return QRect(cells.x() * Cell, cells.y() * Cell, cells.width() * Cell,
                     cells.height() * Cell)
            .intersected(QRect(QPoint(), picture));
    }
};

// `fine`: drawn so many times finer than the grid and read at each cell's middle. Drawn at the
// grid's own size, a cell may go to a neighbour though its middle lies well inside a country.
Grid rasterise(const QStringList& codes, const QList<QPainterPath>& paths, QSize picture,
               const QSet<int>& onTop, int fine = 1) {
    Grid g;
    g.codes = codes;
    g.w = (picture.width() + Cell - 1) / Cell;
    g.h = (picture.height() + Cell - 1) / Cell;
    QImage image(g.w * fine, g.h * fine, QImage::Format_RGB32);
    image.fill(0xffffff);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(double(fine) / Cell, double(fine) / Cell);
    p.setPen(Qt::NoPen);
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype i = 0; i < paths.size(); ++i)
            if (onTop.contains(int(i)) == (pass == 1)) {
                p.setBrush(QColor(QRgb(0xff000000u | quint32(i))));
                p.drawPath(paths[i]);
            }
    p.end();
    g.owner.resize(g.w * g.h);
    g.blocked.fill(false, g.w * g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const QRgb c = image.pixel(x * fine + fine / 2, y * fine + fine / 2) & 0xffffff;
            g.owner[y * g.w + x] = c == 0xffffff ? -1 : int(c);
            ++g.cells[g.owner[y * g.w + x]];
            ++g.free[g.owner[y * g.w + x]];
        }
    return g;
}

// The best rect of cells for one region: as many `own` cells as it can hold, little else,
// none that is `forbidden`.
std::optional<QRect> bestRect(const Grid& g, const std::function<bool(int, int)>& own,
                              const std::function<bool(int, int)>& forbidden, double otherCost) {
    int x0 = g.w, y0 = g.h, x1 = -1, y1 = -1;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (own(x, y) && !forbidden(x, y)) {
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
            }
    if (x1 < 0)
        return std::nullopt;
    const int w = x1 - x0 + 2, h = y1 - y0 + 2;
    QList<int> ownSum(w * h, 0), badSum(w * h, 0);
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            const int gx = x0 + x - 1, gy = y0 + y - 1;
            const int o = own(gx, gy) && !forbidden(gx, gy) ? 1 : 0;
            const int b = forbidden(gx, gy) ? 1 : 0;
            ownSum[y * w + x] =
                o + ownSum[(y - 1) * w + x] + ownSum[y * w + x - 1] - ownSum[(y - 1) * w + x - 1];
            badSum[y * w + x] =
                b + badSum[(y - 1) * w + x] + badSum[y * w + x - 1] - badSum[(y - 1) * w + x - 1];
        }
    auto sum = [w](const QList<int>& s, int l, int t, int r, int b) {
        return s[b * w + r] - s[t * w + r] - s[b * w + l] + s[t * w + l];
    };
    double best = 0;
    QRect result;
    for (int l = 0; l < w - 1; ++l)
        for (int r = l + 1; r < w; ++r)
            for (int t = 0; t < h - 1; ++t)
                for (int b = t + 1; b < h; ++b) {
                    if (sum(badSum, l, t, r, b) > 0)
                        break; // taller rects hold the same forbidden cell
                    const int o = sum(ownSum, l, t, r, b);
                    const double score = o - otherCost * ((r - l) * (b - t) - o);
                    if (o > 0 && score > best) {
                        best = score;
                        result = QRect(x0 + l, y0 + t, r - l, b - t);
                    }
                }
    if (result.isNull())
        return std::nullopt;
    return result;
}

struct Generator {
    const Atlas& atlas;
    QJsonObject description;
    QSize picture;
    MapProjection proj;
    QList<Country> countries;
    QJsonArray regions; // in z-order
    QJsonArray arrows;
    QJsonArray art;
    QList<QRect> reserved; // twips: arrow boxes and rings of small countries

    QString note(int topic, int region, const QString& fallback) const {
        const std::optional<QString> word = wordTable(topic).entry(region);
        return word && !word->isEmpty() ? *word : fallback;
    }

    void addRegion(int index, const QRect& rect, const QString& noteText, bool surface,
                   const QString& code = {}) {
        QJsonObject r{{"i", index}, {"rect", rectJson(rect)}, {"note", noteText}};
        if (surface)
            r["surface"] = true;
        if (!code.isEmpty())
            r["country"] = code;
        regions << r;
    }
};

// Where the arrow of a country goes: its tip inside the country, the arrow itself over sea
// where it can be, else over the neighbour it covers least.
// The largest part of a rect that keeps clear of another.
QRect giveWay(const QRect& rect, const QRect& other) {
    if (!rect.intersects(other))
        return rect;
    QRect best;
    for (const QRect& part : {rect.adjusted(0, 0, 0, qMin(0, other.top() - 1 - rect.bottom())),
                              rect.adjusted(0, qMax(0, other.bottom() + 1 - rect.top()), 0, 0),
                              rect.adjusted(0, 0, qMin(0, other.left() - 1 - rect.right()), 0),
                              rect.adjusted(qMax(0, other.right() + 1 - rect.left()), 0, 0, 0)})
        if (!part.intersects(other) && part.width() * part.height() > best.width() * best.height())
            best = part;
    return best;
}

std::optional<SceneArrow> placeArrow(const Grid& g, const Country& c, int ownIndex,
                                     const QList<QRect>& reserved, QSize picture,
                                     const QSet<int>& waiting, int* choices = nullptr) {
    const QRect inPicture(QPoint(), picture);
    // The tip goes on the mainland, not on an island of the country.
    QPolygonF mainland;
    for (const QPolygonF& part : c.path.toSubpathPolygons()) {
        const QRectF a = part.boundingRect(), b = mainland.boundingRect();
        if (a.width() * a.height() > b.width() * b.height())
            mainland = part;
    }
    const QPointF centre = mainland.boundingRect().center();
    double best = 1e18;
    std::optional<SceneArrow> result;
    for (int y = 1; y < g.h - 1; ++y)
        for (int x = 1; x < g.w - 1; ++x) {
            if (g.at(x, y) != ownIndex)
                continue;
            const QPoint tip(x * Cell + Cell / 2, y * Cell + Cell / 2);
            if (!c.path.contains(tip) || !mainland.containsPoint(tip, Qt::OddEvenFill))
                continue;
            const int depth = (g.at(x - 1, y) == ownIndex) + (g.at(x + 1, y) == ownIndex) +
                              (g.at(x, y - 1) == ownIndex) + (g.at(x, y + 1) == ownIndex);
            for (ArrowDirection dir : {ArrowDirection::Down, ArrowDirection::Up,
                                       ArrowDirection::Left, ArrowDirection::Right}) {
                const SceneArrow arrow{0, tip, dir};
                const QRect box = arrow.box();
                if (!inPicture.contains(box))
                    continue;
                bool clash = false;
                for (const QRect& r : reserved)
                    clash = clash || r.intersects(box);
                if (clash)
                    continue;
                if (choices)
                    ++*choices;
                QHash<int, int> covered;
                g.forCells(box, [&](int cx, int cy) {
                    if (!g.blocked[cy * g.w + cx] && g.at(cx, cy) >= 0)
                        ++covered[g.at(cx, cy)];
                });
                bool starves = false;
                for (auto it = covered.begin(); it != covered.end(); ++it)
                    starves = starves || g.free.value(it.key()) - it.value() <
                                             qMin(6, g.cells.value(it.key()) / 2);
                if (starves)
                    continue;
                double cost = 0;
                for (int cy = box.top() / Cell; cy <= box.bottom() / Cell; ++cy)
                    for (int cx = box.left() / Cell; cx <= box.right() / Cell; ++cx) {
                        const int o = cx < g.w && cy < g.h ? g.at(cx, cy) : -1;
                        // Covering a small country leaves it little room for its click area.
                        cost += o == -1         ? 0
                                : o == ownIndex ? 3
                                                : (waiting.contains(o) ? 2.5 : 1) +
                                                      60.0 / qMax(1, g.cells.value(o));
                    }
                cost += (4 - depth) * 4 + QLineF(tip, centre).length() / Cell * 0.15;
                if (cost < best) {
                    best = cost;
                    result = arrow;
                }
            }
        }
    return result;
}

QJsonObject arrowJson(int index, const SceneArrow& a) {
    static const char* const names[] = {"up", "down", "left", "right"};
    return {{"i", index}, {"at", QJsonArray{a.at.x(), a.at.y()}}, {"dir", names[int(a.direction)]}};
}

QPointF lonLatOf(const QJsonValue& v) {
    return {v[0].toDouble(), v[1].toDouble()};
}

// A sentence picture: a part of the map with the countries the sentence names in strong
// colours, marked places, lines of latitude and words; or drawn art of its own.
QJsonObject sentencePicture(const Atlas& atlas, const QJsonObject& description,
                            const QJsonObject& mapProjection) {
    const QSize size(description["size"][0].toInt(), description["size"][1].toInt());
    QJsonArray art;
    if (description.contains("view")) {
        const QJsonArray view = description["view"].toArray();
        const QRectF box(QPointF(view[0].toDouble(), view[1].toDouble()),
                         QPointF(view[2].toDouble(), view[3].toDouble()));
        // A part of the map keeps its proportions; only the whole map is stretched.
        QJsonObject unstretched = mapProjection;
        unstretched.remove("stretch");
        MapProjection proj = MapProjection::fromJson(unstretched);
        const double margin = description["margin"].toDouble();
        proj.fit(box, QRectF(QPointF(), QSizeF(size)).adjusted(margin, margin, -margin, -margin));
        const MapArt map{atlas, proj, QRectF(QPointF(), QSizeF(size))};
        QHash<QString, QString> colours;
        const QJsonObject highlight = description["highlight"].toObject();
        for (auto it = highlight.begin(); it != highlight.end(); ++it)
            colours.insert(it.key(), it.value().toString());
        QString svg = map.draw(colours, box, description["graticule"].toDouble(10), 10);
        // Parts of a country (the nations of Great Britain): the country cut by an outline.
        for (const QJsonValue& part : description["parts"].toArray()) {
            QPolygonF outline;
            for (const QJsonValue& v : part["outline"].toArray())
                outline << proj.project(lonLatOf(v));
            QPainterPath cut;
            cut.addPolygon(outline);
            svg += fill(map.outline(part["country"].toString(), box).intersected(cut),
                        part["colour"].toString(), 10);
        }
        for (const QJsonValue& line : description["parallels"].toArray()) {
            QString d = "M";
            for (double lon = box.left(); lon <= box.right(); lon += 2) {
                const QPointF p = proj.project({lon, line["lat"].toDouble()});
                d += QString("%1 %2 ").arg(qRound(p.x())).arg(qRound(p.y()));
            }
            svg += QString("<path d='%1' fill='none' stroke='%2' stroke-width='28' "
                           "stroke-dasharray='%3'/>")
                       .arg(d, line["colour"].toString(), line["dash"].toString("none"));
        }
        for (const QJsonValue& dot : description["dots"].toArray()) {
            const QPointF p = proj.project(lonLatOf(dot["at"]));
            svg += QString("<circle cx='%1' cy='%2' r='55' fill='%3' stroke='#ffffff' "
                           "stroke-width='18'/>")
                       .arg(p.x())
                       .arg(p.y())
                       .arg(dot["colour"].toString("#c0392b"));
        }
        art << QJsonObject{{"svg", svg}};
        for (const QJsonValue& label : description["labels"].toArray()) {
            const QPointF p = proj.project(lonLatOf(label["at"]));
            art << QJsonObject{{"text", label["text"]},
                               {"at", QJsonArray{qRound(p.x()), qRound(p.y())}},
                               {"size", label["size"].toInt(170)},
                               {"color", label["colour"].toString("#3b2f2a")},
                               {"anchor", "middle"},
                               {"font", "Andika"},
                               {"weight", "bold"}};
        }
    }
    for (const QJsonValue& item : description["art"].toArray())
        art << item;
    return {
        {"n", description["n"]}, {"size", QJsonArray{size.width(), size.height()}}, {"art", art}};
}

bool generate(const Atlas& atlas, const QJsonObject& description, QJsonObject* scene) {
    const TopicInfo* topic = nullptr;
    for (int t = 0; t < TopicCount; ++t)
        if (topicInfo(t).form == description["form"].toString())
            topic = &topicInfo(t);
    if (!topic) {
        fail = "unknown topic " + description["form"].toString();
        return false;
    }
    Generator gen{atlas,
                  description,
                  QSize(description["picture"][0].toInt(), description["picture"][1].toInt()),
                  MapProjection::fromJson(description["projection"].toObject()),
                  {},
                  {},
                  {},
                  {},
                  {}};
    const QJsonArray view = description["view"].toArray();
    const QRectF box(QPointF(view[0].toDouble(), view[1].toDouble()),
                     QPointF(view[2].toDouble(), view[3].toDouble()));
    // The map fills the part of the picture that the mode bar leaves free.
    const QJsonArray mapArea = description["mapArea"].toArray();
    gen.proj.fit(box, mapArea.isEmpty() ? QRectF(QPointF(), QSizeF(gen.picture))
                                        : QRectF(mapArea[0].toDouble(), mapArea[1].toDouble(),
                                                 mapArea[2].toDouble(), mapArea[3].toDouble()));
    const QRect inPicture(QPoint(), gen.picture);
    const MapArt mapArt{atlas, gen.proj, QRectF(QPointF(), QSizeF(gen.picture))};

    // Every country of the atlas on the grid; the named ones on top of the others, so that
    // an enclave of another country does not hide them.
    const QStringList codes = atlas.codes();
    QList<QPainterPath> paths;
    for (const QString& code : codes)
        paths << mapArt.outline(code, box);
    // Parts the atlas keeps apart that the map shows as one country (all of Cyprus).
    const QJsonObject joined = description["joined"].toObject();
    for (auto it = joined.begin(); it != joined.end(); ++it)
        for (const QJsonValue& part : it.value().toArray()) {
            const qsizetype from = codes.indexOf(part.toString());
            const qsizetype into = codes.indexOf(it.key());
            if (from < 0 || into < 0) {
                fail = "cannot join " + part.toString() + " to " + it.key();
                return false;
            }
            paths[into] = paths[into].united(paths[from]);
            paths[from] = QPainterPath();
        }
    QSet<int> named;
    const QJsonObject countrySpec = description["countries"].toObject();
    for (auto it = countrySpec.begin(); it != countrySpec.end(); ++it) {
        if (!codes.contains(it.key())) {
            fail = "no country " + it.key() + " in the atlas";
            return false;
        }
        Country c{it.key(), {}, paths[codes.indexOf(it.key())], {}};
        for (const QJsonValue& v : it.value().toArray())
            c.regions << v.toInt();
        gen.countries << c;
        named.insert(int(codes.indexOf(it.key())));
    }
    Grid grid = rasterise(codes, paths, gen.picture, named);
    auto ownerCode = [&](int x, int y) {
        const int o = grid.at(x, y);
        return o < 0 ? QString() : codes[o];
    };

    // Neighbours get different colours. Some borders are not shared lines in the atlas, so
    // countries whose cells touch on the grid count as neighbours too.
    QHash<QString, QSet<QString>> touching;
    for (int y = 0; y + 1 < grid.h; ++y)
        for (int x = 0; x + 1 < grid.w; ++x)
            for (const QPoint& d : {QPoint(1, 0), QPoint(0, 1)}) {
                const QString a = ownerCode(x, y), b = ownerCode(x + d.x(), y + d.y());
                if (!a.isEmpty() && !b.isEmpty() && a != b) {
                    touching[a].insert(b);
                    touching[b].insert(a);
                }
            }
    // Countries with the most neighbours choose first, while colours are still free.
    QList<Country*> byNeighbours;
    for (Country& c : gen.countries)
        byNeighbours << &c;
    auto degree = [&](const Country* c) {
        return (atlas.neighbours(c->code) | touching.value(c->code)).size();
    };
    std::stable_sort(byNeighbours.begin(), byNeighbours.end(),
                     [&](const Country* a, const Country* b) { return degree(a) > degree(b); });
    QHash<QString, QString> colours;
    for (Country* country : byNeighbours) {
        Country& c = *country;
        QHash<QString, int> used;
        for (const QString& n : atlas.neighbours(c.code) | touching.value(c.code))
            ++used[colours.value(n)];
        // The first colour no neighbour has, else the one fewest neighbours have.
        for (qsizetype k = 0; k < Palette.size(); ++k) {
            const QString& p = Palette[(colours.size() + k) % Palette.size()];
            if (c.colour.isEmpty() || used.value(p) < used.value(c.colour))
                c.colour = p;
        }
        colours.insert(c.code, c.colour);
        for (const QJsonValue& part : joined[c.code].toArray())
            colours.insert(part.toString(), c.colour);
    }
    QString drawing = mapArt.draw(colours, box, description["graticule"].toDouble(10), 14);

    // Where the mode bar stands no region may lie: its buttons would hide it.
    QList<bool> clear(grid.w * grid.h, false);
    for (const QJsonValue& v : description["keepClear"].toArray()) {
        const QRect r(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        gen.reserved << r;
        grid.forCells(r, [&](int x, int y) { clear[y * grid.w + x] = true; });
        grid.block(r);
    }
    auto isClear = [&](int x, int y) { return clear[y * grid.w + x]; };
    QHash<int, QRect> fixedRects; // region -> click area of a small country
    for (Country& c : gen.countries) {
        const QRectF b = c.path.boundingRect();
        if (b.width() >= MinClick || b.height() >= MinClick)
            continue;
        const QPoint centre = b.center().toPoint();
        QRect ring(centre.x() - MinClick / 2, centre.y() - MinClick / 2, MinClick, MinClick);
        for (const QRect& other : std::as_const(gen.reserved))
            ring = giveWay(ring, other);
        fixedRects.insert(c.regions.first(), ring);
        gen.reserved << ring;
        drawing += QString("<circle cx='%1' cy='%2' r='%3' fill='none' stroke='%4' "
                           "stroke-width='22'/>")
                       .arg(centre.x())
                       .arg(centre.y())
                       .arg(MinClick / 2 - 20)
                       .arg(Border);
    }

    // Arrows first, smallest countries first: they have the fewest places.
    QList<Country*> byArea;
    for (Country& c : gen.countries)
        if (topic->arrowRegions.contains(c.regions.first()))
            byArea << &c;
    std::sort(byArea.begin(), byArea.end(), [](const Country* a, const Country* b) {
        const QRectF ra = a->path.boundingRect(), rb = b->path.boundingRect();
        return ra.width() * ra.height() < rb.width() * rb.height();
    });
    QSet<int> waiting;
    for (const Country* c : byArea)
        waiting.insert(int(codes.indexOf(c->code)));
    // The country with the fewest places left goes next.
    while (!byArea.isEmpty()) {
        qsizetype next = 0;
        int fewest = INT_MAX;
        for (qsizetype k = 0; k < byArea.size(); ++k) {
            int choices = 0;
            placeArrow(grid, *byArea[k], int(codes.indexOf(byArea[k]->code)), gen.reserved,
                       gen.picture, waiting, &choices);
            if (choices < fewest)
                fewest = choices, next = k;
        }
        const Country* c = byArea.takeAt(next);
        waiting.remove(int(codes.indexOf(c->code)));
        const int first = c->regions.first();
        QList<QRect> others = gen.reserved;
        others.removeOne(fixedRects.value(first));
        const std::optional<SceneArrow> a =
            placeArrow(grid, *c, int(codes.indexOf(c->code)), others, gen.picture, waiting);
        if (!a) {
            int cells = 0;
            for (int o : grid.owner)
                cells += o == int(codes.indexOf(c->code));
            fail = QString("no place for the arrow of %1 (%2 cells)").arg(c->code).arg(cells);
            return false;
        }
        gen.arrows << arrowJson(first, *a);
        gen.reserved << a->box();
        grid.block(a->box());
        // A small country's click area gives way to its own arrow.
        if (fixedRects.contains(first)) {
            const QRect ring = fixedRects[first];
            const QRect best = giveWay(ring, a->box());
            gen.reserved.removeOne(ring);
            gen.reserved << best;
            fixedRects[first] = best;
        }
    }
    for (const QRect& r : std::as_const(gen.reserved))
        grid.block(r);

    auto isLand = [&](int x, int y) { return grid.at(x, y) >= 0; };
    QList<bool> underCountry(grid.w * grid.h, false); // cells in a country's click area
    // Countries: each takes its best rect in turn, the largest countries first in each round.
    std::sort(gen.countries.begin(), gen.countries.end(), [](const Country& a, const Country& b) {
        const QRectF ra = a.path.boundingRect(), rb = b.path.boundingRect();
        return ra.width() * ra.height() > rb.width() * rb.height();
    });
    int rounds = 0;
    for (const Country& c : gen.countries)
        rounds = qMax(rounds, int(c.regions.size()));
    for (int round = 0; round < rounds; ++round)
        for (const Country& c : std::as_const(gen.countries)) {
            if (round >= c.regions.size())
                continue;
            const int index = c.regions[round];
            const QString noteText = gen.note(topic->topicIndex, c.regions.first(), c.code);
            if (fixedRects.contains(index)) {
                grid.forCells(fixedRects[index],
                              [&](int x, int y) { underCountry[y * grid.w + x] = true; });
                gen.addRegion(index, fixedRects[index].intersected(inPicture), noteText, false,
                              c.code);
                continue;
            }
            const int own = int(codes.indexOf(c.code));
            const auto rect = bestRect(
                grid, [&](int x, int y) { return grid.at(x, y) == own; },
                [&](int x, int y) {
                    return grid.blocked[y * grid.w + x] || (isLand(x, y) && grid.at(x, y) != own);
                },
                0.45);
            if (!rect) {
                fail = QString("no room for region %1 of %2").arg(index).arg(c.code);
                return false;
            }
            for (int y = rect->top(); y <= rect->bottom(); ++y)
                for (int x = rect->left(); x <= rect->right(); ++x)
                    grid.blocked[y * grid.w + x] = underCountry[y * grid.w + x] = true;
            gen.addRegion(index, grid.twips(*rect, gen.picture), noteText, false, c.code);
        }

    // The whole picture, then seas, then other land: surfaces the countries lie on. A sea may
    // reach under the click areas of countries, which lie on top of it, but over no other land.
    const int background = description["background"].toInt(-1);
    if (background >= 0)
        gen.addRegion(background, inPicture, "the rest of the map", true);
    QList<QImage> seaMasks;
    for (const QJsonValue& sea : description["seas"].toArray()) {
        QImage mask(grid.w, grid.h, QImage::Format_RGB32);
        mask.fill(0);
        QPainter p(&mask);
        p.scale(1.0 / Cell, 1.0 / Cell);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QJsonValue& outline : sea["outlines"].toArray()) {
            QPolygonF projected;
            for (const QPointF& point : polygonOf(outline.toArray()))
                projected << gen.proj.project(point);
            p.drawPolygon(projected);
        }
        // Open water of the picture beyond the map's edge, in twips.
        for (const QJsonValue& area : sea["areas"].toArray())
            p.drawRect(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt());
        p.end();
        seaMasks << mask;
        QList<bool> taken(grid.w * grid.h, false);
        for (const QJsonValue& i : sea["regions"].toArray()) {
            const auto rect = bestRect(
                grid,
                [&](int x, int y) {
                    return qGray(mask.pixel(x, y)) > 0 && !isLand(x, y) && !isClear(x, y);
                },
                [&](int x, int y) {
                    return (isLand(x, y) && !underCountry[y * grid.w + x]) || taken[y * grid.w + x];
                },
                0.5);
            if (!rect) {
                fail = QString("no room for sea region %1").arg(i.toInt());
                return false;
            }
            for (int y = rect->top(); y <= rect->bottom(); ++y)
                for (int x = rect->left(); x <= rect->right(); ++x)
                    taken[y * grid.w + x] = true;
            gen.addRegion(i.toInt(), grid.twips(*rect, gen.picture),
                          gen.note(topic->topicIndex, i.toInt(), sea["note"].toString()), true);
        }
    }
    QSet<QString> namedCodes;
    for (const Country& c : gen.countries)
        namedCodes.insert(c.code);
    for (const QJsonValue& land : description["land"].toArray()) {
        QSet<QString> own;
        for (const QJsonValue& v : land["codes"].toArray())
            own.insert(v.toString());
        const auto rect = bestRect(
            grid, [&](int x, int y) { return own.contains(ownerCode(x, y)) && !isClear(x, y); },
            [&](int x, int y) { return namedCodes.contains(ownerCode(x, y)); }, 0.6);
        if (!rect) {
            fail = "no room for land " + land["note"].toString();
            return false;
        }
        gen.addRegion(land["i"].toInt(), grid.twips(*rect, gen.picture), land["note"].toString(),
                      true);
    }

    // Outlines: every cell of the map goes to one region at most, so that wherever a child
    // points the word is the one of the land or sea under the pointer. A place with several
    // regions splits its cells by the nearest of their rects.
    QHash<int, QRect> rectOf;
    for (const QJsonValue& r : std::as_const(gen.regions)) {
        const QJsonArray a = r["rect"].toArray();
        rectOf.insert(r["i"].toInt(),
                      QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()));
    }
    // Whose land each cell is, read finely: the grid above places the rects and arrows.
    const Grid landGrid = rasterise(codes, paths, gen.picture, named, 4);
    auto landCode = [&](int x, int y) {
        const int o = landGrid.at(x, y);
        return o < 0 ? QString() : codes[o];
    };
    QList<int> cellRegion(grid.w * grid.h, -1);
    auto nearest = [&](const QList<int>& indices, int x, int y) {
        const QPoint c(x * Cell + Cell / 2, y * Cell + Cell / 2);
        int best = indices.first();
        qint64 bestDistance = LLONG_MAX;
        for (int i : indices) {
            const QRect r = rectOf.value(i);
            const qint64 dx = qMax(0, qMax(r.left() - c.x(), c.x() - r.right()));
            const qint64 dy = qMax(0, qMax(r.top() - c.y(), c.y() - r.bottom()));
            if (dx * dx + dy * dy < bestDistance)
                bestDistance = dx * dx + dy * dy, best = i;
        }
        return best;
    };
    auto claim = [&](const QList<int>& indices, const std::function<bool(int, int)>& takes) {
        for (int y = 0; y < grid.h; ++y)
            for (int x = 0; x < grid.w; ++x)
                if (!isClear(x, y) && takes(x, y))
                    cellRegion[y * grid.w + x] = nearest(indices, x, y);
    };
    // Seas in the order of their descriptions (a later one lies on top), then other land.
    const QJsonArray seas = description["seas"].toArray();
    for (qsizetype k = 0; k < seas.size(); ++k) {
        QList<int> indices;
        for (const QJsonValue& i : seas[k]["regions"].toArray())
            indices << i.toInt();
        claim(indices, [&](int x, int y) {
            return landGrid.at(x, y) < 0 && qGray(seaMasks[k].pixel(x, y)) > 0;
        });
    }
    for (const QJsonValue& land : description["land"].toArray()) {
        QSet<QString> own;
        for (const QJsonValue& v : land["codes"].toArray())
            own.insert(v.toString());
        claim({land["i"].toInt()}, [&](int x, int y) { return own.contains(landCode(x, y)); });
    }
    for (const Country& c : std::as_const(gen.countries)) {
        const int own = int(codes.indexOf(c.code));
        claim(c.regions, [&](int x, int y) { return landGrid.at(x, y) == own; });
        // A small country is hit within its ring too, where the ring lies over open sea; the
        // land of other countries stays theirs. One too small for a cell of its own keeps the
        // cell at its middle.
        if (fixedRects.contains(c.regions.first())) {
            const QRect ring = fixedRects[c.regions.first()];
            const QPointF centre = c.path.boundingRect().center();
            claim({c.regions.first()}, [&](int x, int y) {
                const QPointF p(x * Cell + Cell / 2, y * Cell + Cell / 2);
                return landGrid.at(x, y) < 0 && ring.contains(p.toPoint()) &&
                       QLineF(p, centre).length() <= MinClick / 2;
            });
            const QPoint middle = centre.toPoint() / Cell;
            bool hasCell = false;
            for (int region : cellRegion)
                hasCell = hasCell || c.regions.contains(region);
            if (!hasCell)
                cellRegion[middle.y() * grid.w + middle.x()] = c.regions.first();
        }
    }
    // Open water that no sea takes, along a coast, goes to the country on the coast: a child
    // who points at a city on the shore (Lima) is a cell off the land as often as on it.
    QSet<int> countryRegions;
    for (const Country& c : std::as_const(gen.countries))
        for (int i : c.regions)
            countryRegions.insert(i);
    const QList<int> claimed = cellRegion;
    for (int y = 1; y + 1 < grid.h; ++y)
        for (int x = 1; x + 1 < grid.w; ++x) {
            if (claimed[y * grid.w + x] >= 0 || landGrid.at(x, y) >= 0 || isClear(x, y))
                continue;
            for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int next = claimed[(y + d.y()) * grid.w + x + d.x()];
                if (countryRegions.contains(next)) {
                    cellRegion[y * grid.w + x] = next;
                    break;
                }
            }
        }
    // An arrow's tip lies in its country: the cell under it names that country.
    for (const QJsonValue& a : std::as_const(gen.arrows)) {
        const QPoint tip(a["at"][0].toInt() / Cell, a["at"][1].toInt() / Cell);
        cellRegion[tip.y() * grid.w + tip.x()] = a["i"].toInt();
    }
    for (QJsonValueRef r : gen.regions) {
        QJsonObject region = r.toObject();
        const int index = region["i"].toInt();
        const QList<QPolygon> outline =
            cellOutline(grid.w, grid.h, Cell, gen.picture,
                        [&](int x, int y) { return cellRegion[y * grid.w + x] == index; });
        if (outline.isEmpty())
            continue; // the whole picture behind the map: its rect
        QJsonArray polygons;
        for (const QPolygon& polygon : outline) {
            QJsonArray numbers;
            for (const QPoint& p : polygon)
                numbers << p.x() << p.y();
            polygons << numbers;
        }
        region["outline"] = polygons;
        r = region;
    }

    // Surfaces first: the countries lie on top of them.
    QJsonArray surfacesFirst, onTop;
    for (const QJsonValue& r : std::as_const(gen.regions))
        (r["surface"].toBool() ? surfacesFirst : onTop) << r;
    for (const QJsonValue& r : std::as_const(onTop))
        surfacesFirst << r;
    gen.regions = surfacesFirst;

    // Every region of the catalogue, once.
    QSet<int> placed;
    for (const QJsonValue& r : std::as_const(gen.regions)) {
        const int i = r["i"].toInt();
        if (placed.contains(i)) {
            fail = QString("region %1 twice").arg(i);
            return false;
        }
        placed.insert(i);
    }
    for (int i : topic->clickRegions)
        if (!placed.contains(i)) {
            fail = QString("region %1 missing").arg(i);
            return false;
        }

    QJsonArray sentencePictures;
    for (const QJsonValue& v : description["sentencePictures"].toArray())
        sentencePictures << sentencePicture(atlas, v.toObject(),
                                            description["projection"].toObject());
    QJsonObject map = gen.proj.toJson();
    *scene = QJsonObject{{"picture", QJsonArray{gen.picture.width(), gen.picture.height()}},
                         {"map", map},
                         {"regions", gen.regions},
                         {"arrows", gen.arrows},
                         {"art", QJsonArray{QJsonObject{{"svg", drawing}}}},
                         {"sentencePictures", sentencePictures}};
    return true;
}

// The scene as indented JSON, but each region's outline on one line: a number a line would
// make the file many times longer.
QByteArray sceneText(QJsonObject scene) {
    QJsonArray regions = scene["regions"].toArray();
    QList<QByteArray> outlines;
    for (QJsonValueRef r : regions) {
        QJsonObject region = r.toObject();
        if (!region.contains("outline"))
            continue;
        outlines << QJsonDocument(region["outline"].toArray()).toJson(QJsonDocument::Compact);
        region["outline"] = QString("@outline %1@").arg(outlines.size() - 1);
        r = region;
    }
    scene["regions"] = regions;
    QByteArray text = QJsonDocument(scene).toJson(QJsonDocument::Indented);
    for (qsizetype k = 0; k < outlines.size(); ++k)
        text.replace(QString("\"@outline %1@\"").arg(k).toUtf8(), outlines[k]);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: mapgen ATLAS.json MAP.json SCENE.json\n";
        return 2;
    }
    Atlas atlas;
    QJsonObject scene;
    if (atlas.load(args[1], &fail)) {
        const QJsonObject description = readJson(args[2]);
        if (fail.isEmpty() && generate(atlas, description, &scene)) {
            QFile out(args[3]);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(sceneText(scene));
                return 0;
            }
            fail = args[3] + ": " + out.errorString();
        }
    }
    QTextStream(stderr) << "mapgen: " << fail << "\n";
    return 1;
}
