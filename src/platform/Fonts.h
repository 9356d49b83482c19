#pragma once

#include <QFont>
#include <QString>

namespace wortblick {

// The face of the program's words, labels, buttons and dialogs.
inline const QString LabelFamily = QStringLiteral("Comic Sans MS");

// The label face at `pointSize`.
inline QFont labelFont(double pointSize = 14.25, bool bold = false) {
    QFont font(LabelFamily);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace wortblick
