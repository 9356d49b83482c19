#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

namespace wortblick::scenes {

// An icon's SVG markup with its own coordinate box.
struct Icon {
    QString body;
    double width = 0;
    double height = 0;
    bool isNull() const { return body.isEmpty(); }
};

// The icons a scene may place: "noto:NAME" from the Noto emoji set (an iconify JSON file) and
// plain names from the project's own drawings (one SVG file per object in the art folder).
class IconSet {
  public:
    bool loadNoto(const QString& iconsJsonPath, QString* error);
    void setArtDir(const QString& dir) { artDir_ = dir; }

    // Null for an unknown name.
    Icon icon(const QString& name) const;

  private:
    Icon notoIcon(const QString& name, int depth = 0) const;
    Icon drawnIcon(const QString& name) const;

    QJsonObject noto_;
    QString artDir_;
    mutable QHash<QString, Icon> drawn_;
};

// Makes the ids of inlined markup unique within a document: every id and reference to one
// gets the prefix.
QString prefixIds(const QString& markup, const QString& prefix);

} // namespace wortblick::scenes
