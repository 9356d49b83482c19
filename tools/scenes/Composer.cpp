/*
 * Builds one SVG document from a JSON array of art items. svg hands each item to item, which picks
 * a drawing method by the first key it finds, and joins the results into the body. The defs block
 * holds the shared outline filter and shadow gradient, then the scene's own defs. Icons are
 * inlined with their ids prefixed by a running serial, so the same icon placed twice keeps
 * distinct ids. An item that cannot be drawn adds a line to problems_ and yields no markup, and
 * the rest of the picture is still made.
 */
#include "Composer.h"

#include "ClockFace.h"

#include <QJsonObject>

namespace wortblick::scenes {

namespace {

// One soft outline of the same weight and colour around every placed object.
const char* const OutlineColour = "#7a5c50";
const int OutlineTwips = 20;

QString standardDefs() {
    // The filter region reaches 20% past the object on each side so the dilated edge is not cut
    // off. The edge is the grown alpha flooded with the colour, merged beneath the original. icon
    // and shadow refer to the fixed ids outline and shadow.
    return QString(R"(<filter id="outline" x="-0.2" y="-0.2" width="1.4" height="1.4">
<feMorphology in="SourceAlpha" operator="dilate" radius="%1" result="grown"/>
<feFlood flood-color="%2"/><feComposite in2="grown" operator="in" result="edge"/>
<feMerge><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge></filter>
<radialGradient id="shadow"><stop offset="0" stop-color="#5a4032" stop-opacity="0.35"/>
<stop offset="0.6" stop-color="#5a4032" stop-opacity="0.18"/>
<stop offset="1" stop-color="#5a4032" stop-opacity="0"/></radialGradient>
)")
        .arg(OutlineTwips)
        .arg(OutlineColour);
}

double num(const QJsonValue& v) {
    return v.toDouble();
}

} // namespace

// The width and height set the output size in pixels while the viewBox stays in twips, and
// preserveAspectRatio none stretches one onto the other. The three-argument arg fills %5, %6 and
// %7 in one pass, so a percent sign inside the defs or body is not read as a placeholder.
QString Composer::svg(const QJsonArray& art, QSize twips, QSize pixels) {
    QString body;
    for (const QJsonValue& v : art)
        body += item(v.toObject()) + "\n";
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\" "
                   "viewBox=\"0 0 %3 %4\" preserveAspectRatio=\"none\">\n<defs>%5\n%6</defs>\n%7"
                   "</svg>\n")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(twips.width())
        .arg(twips.height())
        .arg(standardDefs(), defs_, body);
}

// The first matching key wins, in this order. An object with both icon and shadow is therefore an
// icon, where shadow is a yes/no flag rather than the [cx, y, width] array of a shadow item. Raw
// svg markup passes through unchanged.
QString Composer::item(const QJsonObject& o) {
    if (o.contains("svg"))
        return o["svg"].toString();
    if (o.contains("translate")) {
        const QJsonArray t = o["translate"].toArray();
        QString group;
        for (const QJsonValue& v : o["art"].toArray())
            group += item(v.toObject());
        return QString("<g transform=\"translate(%1 %2)\">%3</g>")
            .arg(num(t[0]))
            .arg(num(t[1]))
            .arg(group);
    }
    if (o.contains("icon"))
        return icon(o);
    if (o.contains("text"))
        return text(o);
    if (o.contains("clock"))
        return clock(o);
    if (o.contains("shadow")) {
        const QJsonArray s = o["shadow"].toArray();
        return shadow(num(s[0]), num(s[1]), num(s[2]));
    }
    problems_ << "unknown art item";
    return {};
}

// rx is half the width and ry a ninth of it, at least 60: width 900 gives 450 by 100, and width
// 300 gives 150 by 60.
QString Composer::shadow(double cx, double y, double width) {
    return QString("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"url(#shadow)\"/>")
        .arg(cx)
        .arg(y)
        .arg(width / 2)
        .arg(qMax(60.0, width / 9));
}

// An icon fitted into its rect, keeping its proportions, standing on the rect's bottom edge.
QString Composer::icon(const QJsonObject& o) {
    const QString name = o["icon"].toString();
    const Icon ic = icons_.icon(name);
    if (ic.isNull()) {
        problems_ << "unknown icon " + name;
        return {};
    }
    const QJsonArray r = o["rect"].toArray();
    const double x = num(r[0]), y = num(r[1]), w = num(r[2]), h = num(r[3]);
    // Fits both sides, then centres across and aligns to the bottom. For a 1000 by 600 rect and a
    // 128 by 128 icon, scale is 600/128 = 4.6875, iw = ih = 600, ix = x + 200 and iy = y.
    const double scale = qMin(w / ic.width, h / ic.height);
    const double iw = ic.width * scale, ih = ic.height * scale;
    const double ix = x + (w - iw) / 2, iy = y + h - ih;
    // serial_ is raised first, so the first icon gets i1_, and the clip below reuses the same
    // number.
    QString inner = prefixIds(ic.body, QString("i%1_").arg(++serial_));
    // Mirrors inside the icon's own box: scale(-1 1) sends x to -x, and the shift by its width
    // brings it back into 0..width, so the placed position stays the same.
    if (o["flip"].toBool())
        inner =
            QString("<g transform=\"translate(%1 0) scale(-1 1)\">%2</g>").arg(ic.width).arg(inner);
    // A nested viewport clips the icon to its own box: some icons hold stray shapes outside it.
    QString placed =
        QString("<svg x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" viewBox=\"0 0 %5 %6\" "
                "overflow=\"hidden\">%7</svg>")
            .arg(ix)
            .arg(iy)
            .arg(iw)
            .arg(ih)
            .arg(ic.width)
            .arg(ic.height)
            .arg(inner);
    if (o.contains("rotate"))
        placed = QString("<g transform=\"rotate(%1 %2 %3)\">%4</g>")
                     .arg(num(o["rotate"]))
                     .arg(x + w / 2)
                     .arg(y + h / 2)
                     .arg(placed);
    // The clip rect is in the enclosing coordinates and wraps the rotation, so it does not turn
    // with the icon.
    if (o.contains("clip")) {
        const QJsonArray c = o["clip"].toArray();
        const QString id = QString("clip%1").arg(serial_);
        placed = QString("<clipPath id=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                         "height=\"%5\"/></clipPath><g clip-path=\"url(#%1)\">%6</g>")
                     .arg(id)
                     .arg(num(c[0]))
                     .arg(num(c[1]))
                     .arg(num(c[2]))
                     .arg(num(c[3]))
                     .arg(placed);
    }
    if (o.contains("opacity"))
        placed = QString("<g opacity=\"%1\">%2</g>").arg(num(o["opacity"])).arg(placed);
    // The icon is outlined unless outline is explicitly false.
    if (o["outline"].toBool(true))
        placed = "<g filter=\"url(#outline)\">" + placed + "</g>";
    // Placed before the outline group, the shadow is drawn beneath the icon and gets no outline.
    // It is centred under the fitted icon's bottom edge and is 1.1 times its width.
    if (o["shadow"].toBool())
        placed = shadow(ix + iw / 2, iy + ih, iw * 1.1) + placed;
    return placed;
}

QString Composer::clock(const QJsonObject& o) {
    ClockTime time;
    if (!parseClockTime(o["clock"].toString(), &time)) {
        problems_ << "not a clock time: " + o["clock"].toString();
        return {};
    }
    const QJsonArray r = o["rect"].toArray();
    return clockFaceSvg(QRectF(num(r[0]), num(r[1]), num(r[2]), num(r[3])), time,
                        o["night"].toBool());
}

QString Composer::text(const QJsonObject& o) {
    const QJsonArray at = o["at"].toArray();
    // Escaping keeps < and & in the text from breaking the markup. y is the baseline, and x is
    // placed by text-anchor, which centres the text by default.
    QString t = o["text"].toString().toHtmlEscaped();
    return QString("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\" fill=\"%5\" "
                   "text-anchor=\"%6\" font-weight=\"%7\">%8</text>")
        .arg(num(at[0]))
        .arg(num(at[1]))
        .arg(o["font"].toString("Andika"))
        .arg(o["size"].toDouble(300))
        .arg(o["color"].toString("#3a2a20"))
        .arg(o["anchor"].toString("middle"))
        .arg(o["weight"].toString("bold"))
        .arg(t);
}

} // namespace wortblick::scenes
