/*
 * Looks up icons by name from two sources. Names starting with noto: come from the iconify JSON
 * that loadNoto reads, and following aliases to their parents. Other names are read from NAME.svg
 * in the art folder and cached. Both kinds come back as an Icon with inner markup and a box size,
 * and an empty body means unknown. prefixIds renames the ids inside inlined markup.
 */
#include "IconSet.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

namespace wortblick::scenes {

bool IconSet::loadNoto(const QString& iconsJsonPath, QString* error) {
    QFile file(iconsJsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + iconsJsonPath;
        return false;
    }
    // Text that is not JSON yields an empty object, so it fails the check below with the same
    // message as a file without icons.
    noto_ = QJsonDocument::fromJson(file.readAll()).object();
    if (!noto_["icons"].isObject()) {
        *error = iconsJsonPath + " holds no icons";
        return false;
    }
    return true;
}

Icon IconSet::icon(const QString& name) const {
    if (name.startsWith("noto:"))
        return notoIcon(name.mid(5));
    return drawnIcon(name);
}

// Follows at most five aliases, which ends any cycle. Each alias level applies its own hFlip after
// resolving its parent, so two flips in a chain cancel out.
Icon IconSet::notoIcon(const QString& name, int depth) const {
    const QJsonObject icons = noto_["icons"].toObject();
    const double defaultSize = noto_["width"].toDouble(128);
    if (icons.contains(name)) {
        const QJsonObject o = icons[name].toObject();
        return {o["body"].toString(), o["width"].toDouble(defaultSize),
                o["height"].toDouble(defaultSize)};
    }
    const QJsonObject alias = noto_["aliases"].toObject()[name].toObject();
    if (alias.isEmpty() || depth > 4)
        return {};
    Icon parent = notoIcon(alias["parent"].toString(), depth + 1);
    if (alias["hFlip"].toBool() && !parent.isNull())
        parent.body = QString("<g transform=\"translate(%1 0) scale(-1 1)\">%2</g>")
                          .arg(parent.width)
                          .arg(parent.body);
    return parent;
}

Icon IconSet::drawnIcon(const QString& name) const {
    // Failed lookups are cached too, as null icons, so a missing file is tried only once. Only a
    // root viewBox starting at 0 0 is read, and the body is everything up to the last </svg>.
    if (drawn_.contains(name))
        return drawn_[name];
    Icon icon;
    QFile file(artDir_ + "/" + name + ".svg");
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        static const QRegularExpression root(
            R"(<svg[^>]*viewBox="\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*"[^>]*>(.*)</svg>)",
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = root.match(text);
        if (m.hasMatch())
            icon = {m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    drawn_.insert(name, icon);
    return icon;
}

// With prefix i3_, id="a" becomes id="i3_a", url(#a) becomes url(#i3_a), and href="#a" (also
// xlink:href) becomes href="#i3_a".
QString prefixIds(const QString& markup, const QString& prefix) {
    static const QRegularExpression id(R"(\bid="([^"]+)\")");
    static const QRegularExpression url(R"(url\(#([^)]+)\))");
    static const QRegularExpression href(R"(href="#([^"]+)\")");
    QString s = markup;
    s.replace(id, "id=\"" + prefix + "\\1\"");
    s.replace(url, "url(#" + prefix + "\\1)");
    s.replace(href, "href=\"#" + prefix + "\\1\"");
    return s;
}

} // namespace wortblick::scenes
