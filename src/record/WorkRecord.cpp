#include "WorkRecord.h"

#include "content/TopicCatalogue.h"

#include <QFontMetricsF>

namespace wortblick {

namespace {

const QString PrintFamily = QStringLiteral("Times New Roman");
constexpr int HeadingColumn = 8;
constexpr int RecordColumn = 10;
constexpr int ActivityColumn = 15;
constexpr int TopTwips = 900;
// How far a line may run from the left edge of the printable area: seven inches, which leaves
// room on A4 and Letter paper for the margins of most printers.
constexpr qreal LineEndPoints = 7 * 72;

// A score stands between two blanks, so that the texts around it keep their distance.
QString score(int value) {
    return QStringLiteral(" %1 ").arg(value);
}

// The longest start of `text` that fits in `room` (at least one character, so that every
// piece makes progress), broken at its last blank when it has one; a surrogate pair stays whole.
qsizetype pieceLength(const QString& text, const QFontMetricsF& metrics, qreal room) {
    qsizetype fit = 1;
    while (fit < text.size() && metrics.horizontalAdvance(text.left(fit + 1)) <= room)
        ++fit;
    if (fit < text.size() && text[fit].isLowSurrogate() && fit > 1)
        --fit;
    if (fit == text.size())
        return fit;
    const qsizetype blank = text.lastIndexOf(' ', fit);
    return blank > 0 ? blank : fit;
}

} // namespace

PrintDocument workRecord(const ProgressRecord& progress, const QString& pupilName,
                         const QDate& date, const QLocale& locale) {
    PrintDocument document;
    document.topTwips = TopTwips;
    auto& lines = document.lines;
    auto line = [&lines](int column, const QString& text) {
        lines.push_back({PrintFamily, 12, false, column, text});
    };
    // A text after a fixed start ("Name: "), on as many lines as it needs to stay on the
    // page: broken at blanks, or inside a word too long for a line; the lines after the first
    // start under the text's first character.
    auto wrapped = [&line](int column, const QString& start, const QString& text) {
        // Measured in hundredths of a point, whatever the screen: the font at 100 pixels a point.
        QFont font(PrintFamily);
        font.setPixelSize(12 * 100);
        const QFontMetricsF metrics(font);
        const qreal unit = metrics.averageCharWidth();
        const qreal lineEnd = LineEndPoints * 100;
        const int textColumn = column + qRound(metrics.horizontalAdvance(start) / unit);
        QString first = start;
        qreal room = lineEnd - (column - 1) * unit - metrics.horizontalAdvance(start);
        QString rest = text;
        while (metrics.horizontalAdvance(rest) > room) {
            const qsizetype length = pieceLength(rest, metrics, room);
            line(first.isNull() ? textColumn : column, first + rest.left(length));
            rest = rest.mid(length).trimmed();
            first = QString();
            room = lineEnd - (textColumn - 1) * unit;
        }
        line(first.isNull() ? textColumn : column, first + rest);
    };

    lines.push_back(
        {PrintFamily, 14, true, HeadingColumn, QStringLiteral("\"Wortblick\" Work Record")});
    line(1, {});
    line(RecordColumn, QStringLiteral("Date: ") + locale.toString(date, QLocale::ShortFormat));
    wrapped(RecordColumn, QStringLiteral("Name: "), pupilName);
    line(1, {});

    for (int topic = 0; topic < TopicCount; ++topic) {
        if (!progress.visited[topic])
            continue;
        line(RecordColumn,
             QStringLiteral("Page Title: ") + QString(topicInfo(topic).title).remove('&'));
        if (progress.listenedToWords[topic])
            line(ActivityColumn, QStringLiteral("Listened to words"));
        if (progress.sentencesDone[topic])
            line(ActivityColumn, QStringLiteral("Sentences exercise completed."));
        if (progress.quizBest[topic] >= 0)
            line(ActivityColumn, QStringLiteral("Quiz.  Best score: ") +
                                     score(progress.quizBest[topic]) +
                                     QStringLiteral(" out of 30."));
        if (progress.writingBest[topic] >= 0)
            line(ActivityColumn, QStringLiteral("Writing.  Best score: ") +
                                     score(progress.writingBest[topic]) +
                                     QStringLiteral(" out of 30."));
        if (progress.testBest[topic] >= 0)
            line(ActivityColumn, QStringLiteral("Test.  Best score: ") +
                                     score(progress.testBest[topic]) + QStringLiteral(" out of ") +
                                     QString::number(progress.testLength[topic]) + '.');
        line(1, {});
    }
    return document;
}

} // namespace wortblick
