/*
 * Builds an SVG fragment of an analogue clock showing a given time, with a day and a night
 * palette. parseClockTime turns "h:mm" text into a ClockTime, and handAngles turns a time into
 * degrees clockwise from twelve. clockFaceSvg sizes every shape from one radius and appends rim,
 * face, optional moon, marks, numbers, hands and hub in that order, so later shapes cover earlier
 * ones.
 */
#include "ClockFace.h"

#include <QRegularExpression>
#include <QtMath>

namespace wortblick::scenes {

HandAngles handAngles(ClockTime t) {
    // The hour hand moves 30 degrees per hour plus half a degree per minute, and the minute hand 6
    // degrees per minute; 14:30 gives hour 75 and minute 180.
    return {(t.hour % 12) * 30.0 + t.minute * 0.5, t.minute * 6.0};
}

bool parseClockTime(const QString& text, ClockTime* time) {
    // Takes one or two hour digits and exactly two minute digits, so "7:05" matches but "7:5" does
    // not.
    static const QRegularExpression form("^(\\d{1,2}):(\\d\\d)$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    // The digit-only pattern rules out negatives, so only values that are too large remain to be
    // rejected; on any failure *time is left unchanged.
    if (h > 23 || min > 59)
        return false;
    *time = {h, min};
    return true;
}

namespace {

// One hand from the centre towards twelve o'clock, turned by its angle about the centre.
QString hand(const char* name, double angle, double cx, double cy, double length,
             const QString& colour, double width) {
    // SVG y grows downward, so the line from cy + width to cy - length points at twelve and
    // overshoots the centre slightly, then rotate turns it about the centre.
    return QString("<g class='%1' transform='rotate(%2 %3 %4)'><line x1='%3' y1='%5' x2='%3' "
                   "y2='%6' stroke='%7' stroke-width='%8' stroke-linecap='round'/></g>")
        .arg(name)
        .arg(angle)
        .arg(cx)
        .arg(cy)
        .arg(cy + width)
        .arg(cy - length)
        .arg(colour)
        .arg(width);
}

} // namespace

QString clockFaceSvg(QRectF box, ClockTime t, bool night) {
    // Half the shorter side keeps the round face inside a box that is not square.
    const double r = qMin(box.width(), box.height()) / 2;
    const double cx = box.center().x(), cy = box.center().y();
    const QString face = night ? "#2b3a67" : "#ffffff";
    const QString ink = night ? "#f4f1ea" : "#3a2a20";
    QString s = QString("<circle cx='%1' cy='%2' r='%3' fill='#e0a030' stroke='#7a5c50' "
                        "stroke-width='%4'/><circle cx='%1' cy='%2' r='%5' fill='%6'/>")
                    .arg(cx)
                    .arg(cy)
                    .arg(r * 0.97)
                    .arg(r * 0.06)
                    .arg(r * 0.84)
                    .arg(face);
    if (night) // a crescent moon: a yellow disc with a disc of the face over its side
        s += QString("<circle cx='%1' cy='%2' r='%3' fill='#ffe27a'/>"
                     "<circle cx='%4' cy='%5' r='%3' fill='%6'/>")
                 .arg(cx - r * 0.3)
                 .arg(cy + r * 0.3)
                 .arg(r * 0.13)
                 .arg(cx - r * 0.24)
                 .arg(cy + r * 0.25)
                 .arg(face);
    // Using sin for x and minus cos for y measures angles clockwise from twelve; marks 0, 3, 6 and
    // 9 start further in and are thicker.
    for (int mark = 0; mark < 12; ++mark) {
        const double a = qDegreesToRadians(mark * 30.0);
        const double inner = mark % 3 == 0 ? 0.66 : 0.72;
        s += QString("<line x1='%1' y1='%2' x2='%3' y2='%4' stroke='%5' stroke-width='%6' "
                     "stroke-linecap='round'/>")
                 .arg(cx + r * inner * qSin(a))
                 .arg(cy - r * inner * qCos(a))
                 .arg(cx + r * 0.78 * qSin(a))
                 .arg(cy - r * 0.78 * qCos(a))
                 .arg(ink)
                 .arg(r * (mark % 3 == 0 ? 0.06 : 0.035));
    }
    for (int n = 3; n <= 12; n += 3) {
        const double a = qDegreesToRadians(n * 30.0);
        s += QString("<text x='%1' y='%2' font-family='Andika' font-weight='bold' "
                     "font-size='%3' fill='%4' text-anchor='middle'>%5</text>")
                 .arg(cx + r * 0.5 * qSin(a))
                 .arg(cy - r * 0.5 * qCos(a) + r * 0.09)
                 .arg(r * 0.26)
                 .arg(ink)
                 .arg(n);
    }
    // The hands are drawn pointing at twelve and turned to their angle, so that the angle is
    // written into the picture as it is computed.
    const HandAngles a = handAngles(t);
    const QString handColour = night ? "#ffd54a" : "#c0392b";
    s += hand("hour-hand", a.hour, cx, cy, r * 0.45, ink, r * 0.11);
    s += hand("minute-hand", a.minute, cx, cy, r * 0.7, handColour, r * 0.06);
    // The hub is drawn last, so it covers the joined ends of both hands.
    s += QString("<circle cx='%1' cy='%2' r='%3' fill='%4'/>")
             .arg(cx)
             .arg(cy)
             .arg(r * 0.07)
             .arg(handColour);
    return s;
}

} // namespace wortblick::scenes
