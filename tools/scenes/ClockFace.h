#pragma once

#include <QRectF>
#include <QString>

namespace wortblick::scenes {

// A clock time as the hands show it: hour 0 to 23 (12 and 0 look the same on the dial; the
// face tells day from night), minute 0 to 59.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};

// Angles of the hands in degrees clockwise from twelve o'clock. The hour hand moves on
// between the hours: at half past three it stands halfway between the 3 and the 4.
struct HandAngles {
    double hour = 0;
    double minute = 0;
};

HandAngles handAngles(ClockTime t);

// Reads "H:MM" (hour 0 to 23); false for anything else.
bool parseClockTime(const QString& text, ClockTime* time);

// A round wall clock filling the largest circle in the box: rim, hour marks and numbers, and
// the two hands at the time. A night face is dark blue with a moon, a day face white.
QString clockFaceSvg(QRectF box, ClockTime t, bool night);

} // namespace wortblick::scenes
