#pragma once

#include "IconSet.h"

#include <QJsonArray>
#include <QSize>
#include <QString>

namespace wortblick::scenes {

// Turns a list of art items (docs/scene-format.md) into one SVG document over a box of the
// given size in twips. Unknown icons and items are collected as problems, not drawn.
class Composer {
  public:
    Composer(const IconSet& icons, QString defs) : icons_(icons), defs_(std::move(defs)) {}

    QString svg(const QJsonArray& art, QSize twips, QSize pixels);
    const QStringList& problems() const { return problems_; }

  private:
    QString item(const QJsonObject& o);
    QString icon(const QJsonObject& o);
    QString text(const QJsonObject& o);
    QString clock(const QJsonObject& o);
    static QString shadow(double cx, double y, double width);

    const IconSet& icons_;
    QString defs_;
    QStringList problems_;
    int serial_ = 0;
};

} // namespace wortblick::scenes
