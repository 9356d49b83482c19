// Country outlines from a TopoJSON world atlas (longitude/latitude, degrees), and the map
// projections that put them on a scene picture.

#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>
#include <QString>

namespace wortblick::maps {

using Ring = QPolygonF; // closed, in degrees: x longitude, y latitude

class Atlas {
  public:
    // Reads the `countries` object of a TopoJSON file; false and a reason when it cannot.
    bool load(const QString& path, QString* error);

    QStringList codes() const { return rings_.keys(); }
    // The outer rings and holes of one country by its three-letter code; a ring that crosses
    // the 180th meridian is unwrapped into one piece (its longitudes then run past 180).
    QList<Ring> rings(const QString& code) const { return rings_.value(code); }
    // Countries that share a border with the country.
    QSet<QString> neighbours(const QString& code) const { return neighbours_.value(code); }

  private:
    QHash<QString, QList<Ring>> rings_;
    QHash<QString, QSet<QString>> neighbours_;
};

// A projection from degrees onto twips of a picture: the projection's own plane, then scaled
// and moved. Written into a scene file as {"projection": "robinson" | "conic", "centre":
// [lon, lat], "parallels": [lat1, lat2], "scale": s, "offset": [x, y]}; a map description's
// "stretch": true fits it to the whole target, scaled further upright ("scaleY": s).
class MapProjection {
  public:
    static MapProjection fromJson(const QJsonObject& o);
    QJsonObject toJson() const;

    QPointF project(QPointF lonLat) const;
    // A country's outline on the picture. Rings are cut at the map's edge meridians (the
    // centre longitude ± 180) and the parts beyond it are drawn on the other side.
    QPainterPath path(const QList<Ring>& rings) const;
    // Fits the box of longitudes and latitudes into the rect of the picture.
    void fit(const QRectF& lonLatBox, const QRectF& target);

    bool isConic() const { return conic_; }

  private:
    QPointF plane(QPointF lonLat) const; // unscaled
    bool conic_ = false;
    double lon0_ = 0, lat0_ = 0, lat1_ = 0, lat2_ = 0;
    double scale_ = 1;
    double scaleY_ = 1;
    bool stretch_ = false;
    QPointF offset_;
};

} // namespace wortblick::maps
