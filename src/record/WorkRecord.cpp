#include "WorkRecord.h"

#include "content/TopicCatalogue.h"

namespace wortblick {

namespace {

const QString PrintFamily = QStringLiteral("Times New Roman");
constexpr int HeadingColumn = 8;
constexpr int RecordColumn = 10;
constexpr int ActivityColumn = 15;
constexpr int TopTwips = 900;

// A score stands between two blanks, so that the texts around it keep their distance.
QString score(int value) {
    return QStringLiteral(" %1 ").arg(value);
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

    lines.push_back(
        {PrintFamily, 14, true, HeadingColumn, QStringLiteral("\"Wortblick\" Work Record")});
    line(1, {});
    line(RecordColumn, QStringLiteral("Date: ") + locale.toString(date, QLocale::ShortFormat));
    line(RecordColumn, QStringLiteral("Name: ") + pupilName);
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
