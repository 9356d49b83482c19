/*
 * Turns a TopoJSON world atlas into country rings in degrees and projects them onto a picture.
 * Atlas::load decodes the shared arcs, joins them into each country's rings and counts two
 * countries as neighbours when they use the same arc. MapProjection maps longitude and latitude
 * through Robinson's projection or a conic one into a plane, then scales and offsets the result.
 * fit sets the scale and offset that project and path then use, so it runs before drawing unless
 * the values come from fromJson.
 */
#include "Atlas.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtMath>

namespace wortblick::maps {

namespace {

// Arcs are quantized and delta-encoded; this gives them back in degrees.
QList<QPolygonF> decodeArcs(const QJsonArray& arcs, const QJsonObject& transform) {
    // Points are deltas from the previous point, summed before scaling: for the pairs [10,5] and
    // [2,-1] the running sums are (10,5) and then (12,4), each multiplied by scale and shifted by
    // translate.
    const QJsonArray scale = transform["scale"].toArray();
    const QJsonArray translate = transform["translate"].toArray();
    QList<QPolygonF> result;
    result.reserve(arcs.size());
    for (const QJsonValue& arc : arcs) {
        QPolygonF points;
        // The sums restart at zero for each arc, because every arc's first point is absolute.
        double x = 0, y = 0;
        for (const QJsonValue& p : arc.toArray()) {
            x += p[0].toDouble();
            y += p[1].toDouble();
            points << QPointF(x * scale[0].toDouble() + translate[0].toDouble(),
                              y * scale[1].toDouble() + translate[1].toDouble());
        }
        result << points;
    }
    return result;
}

// Longitudes that jump by more than half the world continue past ±180 instead.
void unwrap(Ring& ring) {
    double shift = 0;
    for (qsizetype i = 1; i < ring.size(); ++i) {
        // The shift carries over to every later point. For example, 179 followed by -179 gives a
        // step of -358, so the shift becomes +360 and the point is stored as 181.
        const double step = ring[i].x() + shift - ring[i - 1].x();
        if (step > 180)
            shift -= 360;
        else if (step < -180)
            shift += 360;
        ring[i].rx() += shift;
    }
}

} // namespace

bool Atlas::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": " + file.errorString();
        return false;
    }
    const QJsonObject topo = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray geometries = topo["objects"]["countries"]["geometries"].toArray();
    if (geometries.isEmpty()) {
        *error = path + ": no countries";
        return false;
    }
    const QList<QPolygonF> arcs = decodeArcs(topo["arcs"].toArray(), topo["transform"].toObject());
    // An arc used by two countries is a stretch of their common border, which is where neighbours_
    // comes from below.
    QHash<int, QSet<QString>> users; // arc -> countries that use it
    for (const QJsonValue& g : geometries) {
        const QString code = g["properties"]["a3"].toString();
        QJsonArray polygons = g["arcs"].toArray();
        // A single Polygon is wrapped into a list of one, so the MultiPolygon loop below handles
        // both kinds.
        if (g["type"].toString() == "Polygon")
            polygons = QJsonArray{polygons};
        for (const QJsonValue& polygon : polygons)
            for (const QJsonValue& ringArcs : polygon.toArray()) {
                Ring ring;
                for (const QJsonValue& a : ringArcs.toArray()) {
                    const int index = a.toInt();
                    // A negative index names the arc reversed: -1 is arc 0 read backwards.
                    const int arc = index >= 0 ? index : ~index;
                    users[arc].insert(code);
                    QPolygonF points = arcs.value(arc);
                    if (index < 0)
                        std::reverse(points.begin(), points.end());
                    // An arc begins where the previous one ended, so its first point would repeat
                    // the ring's last point.
                    if (!ring.isEmpty() && !points.isEmpty())
                        points.removeFirst();
                    ring << points;
                }
                // Unwrapping happens after the whole ring is assembled, so the shift runs
                // continuously across arc joins.
                unwrap(ring);
                rings_[code] << ring;
            }
    }
    for (const QSet<QString>& codes : std::as_const(users))
        for (const QString& a : codes)
            for (const QString& b : codes)
                if (a != b)
                    neighbours_[a].insert(b);
    return true;
}

namespace {

// Robinson's table: length of the parallel and distance from the equator, every 5 degrees.
constexpr double RobinsonX[] = {1.0000, 0.9986, 0.9954, 0.9900, 0.9822, 0.9730, 0.9600,
                                0.9427, 0.9216, 0.8962, 0.8679, 0.8350, 0.7986, 0.7597,
                                0.7186, 0.6732, 0.6213, 0.5722, 0.5322};
constexpr double RobinsonY[] = {0.0000, 0.0620, 0.1240, 0.1860, 0.2480, 0.3100, 0.3720,
                                0.4340, 0.4958, 0.5571, 0.6176, 0.6769, 0.7346, 0.7903,
                                0.8435, 0.8936, 0.9394, 0.9761, 1.0000};

QPointF robinson(double lon, double lat) {
    // The index into the 5-degree table is capped below 18 so that i + 1 stays in range. For
    // latitude 47, a is 9.4, i is 9 and f is 0.4, giving x = 0.8962 + (0.8679 - 0.8962) * 0.4 ≈
    // 0.8849.
    const double a = qBound(0.0, qAbs(lat) / 5, 17.999);
    const int i = int(a);
    const double f = a - i;
    const double x = RobinsonX[i] + (RobinsonX[i + 1] - RobinsonX[i]) * f;
    const double y = RobinsonY[i] + (RobinsonY[i + 1] - RobinsonY[i]) * f;
    // y is negated so that north points up on the picture, where y grows downwards.
    return {0.8487 * x * qDegreesToRadians(lon), -1.3523 * y * (lat < 0 ? -1 : 1)};
}

double tanHalf(double latDeg) {
    return qTan(M_PI / 4 + qDegreesToRadians(latDeg) / 2);
}

QJsonArray pair(double a, double b) {
    return QJsonArray{a, b};
}

} // namespace

MapProjection MapProjection::fromJson(const QJsonObject& o) {
    MapProjection p;
    p.conic_ = o["projection"].toString() == "conic";
    p.lon0_ = o["centre"][0].toDouble();
    p.lat0_ = o["centre"][1].toDouble();
    p.lat1_ = o["parallels"][0].toDouble();
    p.lat2_ = o["parallels"][1].toDouble();
    p.scale_ = o["scale"].toDouble(1);
    // A present scaleY implies stretch; toJson writes scaleY only when stretch is set, so
    // stretching survives a round trip.
    p.stretch_ = o["stretch"].toBool() || o.contains("scaleY");
    p.scaleY_ = o["scaleY"].toDouble(p.scale_);
    p.offset_ = QPointF(o["offset"][0].toDouble(), o["offset"][1].toDouble());
    return p;
}

QJsonObject MapProjection::toJson() const {
    QJsonObject o{{"projection", conic_ ? "conic" : "robinson"},
                  {"centre", pair(lon0_, lat0_)},
                  {"scale", scale_},
                  {"offset", pair(offset_.x(), offset_.y())}};
    // Robinson has no standard parallels, so they are written only for the conic projection.
    if (conic_)
        o["parallels"] = pair(lat1_, lat2_);
    if (stretch_)
        o["scaleY"] = scaleY_;
    return o;
}

// Lambert's conformal conic with two standard parallels, or Robinson's world projection.
QPointF MapProjection::plane(QPointF lonLat) const {
    const double dLon = lonLat.x() - lon0_;
    if (!conic_)
        return robinson(dLon, lonLat.y());
    const double c1 = qCos(qDegreesToRadians(lat1_));
    // With equal parallels the ratio of logarithms would be 0/0, so the single-parallel cone
    // constant sin(lat1) is used instead.
    const double n = lat1_ == lat2_ ? qSin(qDegreesToRadians(lat1_))
                                    : qLn(c1 / qCos(qDegreesToRadians(lat2_))) /
                                          qLn(tanHalf(lat2_) / tanHalf(lat1_));
    const double f = c1 * qPow(tanHalf(lat1_), n) / n;
    // Latitude is held within ±89 so that tanHalf stays finite and nonzero near the poles.
    const double rho = f / qPow(tanHalf(qBound(-89.0, lonLat.y(), 89.0)), n);
    const double rho0 = f / qPow(tanHalf(lat0_), n);
    const double theta = n * qDegreesToRadians(dLon);
    return {rho * qSin(theta), -(rho0 - rho * qCos(theta))};
}

QPointF MapProjection::project(QPointF lonLat) const {
    const QPointF p = plane(lonLat);
    return QPointF(p.x() * scale_, p.y() * scaleY_) + offset_;
}

QPainterPath MapProjection::path(const QList<Ring>& rings) const {
    QPainterPath result;
    result.setFillRule(Qt::OddEvenFill);
    QPainterPath world;
    // The map's span is one full turn of longitude centred on lon0_.
    world.addRect(QRectF(lon0_ - 180, -90, 360, 180));
    for (const Ring& ring : rings) {
        const QRectF bounds = ring.boundingRect();
        QList<QPolygonF> parts;
        // Rings inside that span are kept whole. Other rings are tried at shifts of -360, 0 and
        // +360, each clipped to the span, so every piece lands on the side of the map where it
        // shows.
        if (bounds.left() >= lon0_ - 180 && bounds.right() <= lon0_ + 180) {
            parts << ring;
        } else {
            for (double shift : {-360.0, 0.0, 360.0}) {
                QPainterPath piece;
                piece.addPolygon(ring.translated(shift, 0));
                parts << piece.intersected(world).toSubpathPolygons();
            }
        }
        for (const QPolygonF& part : std::as_const(parts)) {
            // Clipping can leave slivers of fewer than three points, which enclose no area.
            if (part.size() < 3)
                continue;
            QPolygonF projected;
            projected.reserve(part.size());
            for (const QPointF& p : part)
                projected << project(p);
            result.addPolygon(projected);
            result.closeSubpath();
        }
    }
    return result;
}

void MapProjection::fit(const QRectF& box, const QRectF& target) {
    scale_ = 1;
    offset_ = {};
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    const int steps = 32;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            // Only the box's border is sampled, which is 33 points a side and 128 distinct points
            // in all. For the projections here, the border is taken to bound the projected box.
            if (i != 0 && i != steps && j != 0 && j != steps)
                continue;
            const QPointF p = plane(QPointF(box.left() + box.width() * i / steps,
                                            box.top() + box.height() * j / steps));
            left = qMin(left, p.x()), right = qMax(right, p.x());
            top = qMin(top, p.y()), bottom = qMax(bottom, p.y());
        }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    // The smaller of the two ratios keeps both width and height inside the target.
    scale_ = scaleY_ = qMin(target.width() / bounds.width(), target.height() / bounds.height());
    // A stretched map fills the target's height as well: a world drawn twice as wide as high
    // on a picture that is one and a half times as wide would leave a wide band empty.
    if (stretch_)
        scaleY_ = target.height() / bounds.height();
    // The offset puts the centre of the scaled bounds on the target's centre, with each axis using
    // its own scale.
    offset_ =
        target.center() - QPointF(bounds.center().x() * scale_, bounds.center().y() * scaleY_);
}

} // namespace wortblick::maps
