#include "TestPlatform.h"

#include "app/IndexLayout.h"
#include "help/Credits.h"
#include "help/Help.h"
#include "help/HelpTexts.h"
#include "platform/TextPicture.h"
#include "platform/Twips.h"
#include "record/GetName.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

class HelpTextsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every page text fits its label in the page font: none is cut off at the bottom (on the
    // language page, none runs under the flags).
    void everyPageTextFitsItsBox() {
        TestPlatform machine;
        Help help(machine.app);
        const QFontMetrics metrics(help.helpText()->font());
        for (int language = 0; language < 4; ++language) {
            for (int page = 0; page < HelpPageCount; ++page) {
                // The language page's longer ending, for a choice that could not be saved.
                const QString text = helpPageContent(page, language, false).text.trimmed();
                QVERIFY(!text.isEmpty());
                const QRect needed = metrics.boundingRect(QRect(0, 0, px(6495), 100000),
                                                          Qt::TextWordWrap | Qt::AlignLeft, text);
                QVERIFY2(needed.height() <= px(helpTextHeightTwips(page)),
                         qPrintable(QStringLiteral("language %1 page %2 needs %3 px")
                                        .arg(language)
                                        .arg(page)
                                        .arg(needed.height())));
            }
        }
    }

    // Every picture that shows Polish text shows all of it, in a size that can be read: the
    // help's and the name dialog's, and the topic names of the index page.
    void everyPolishPictureShowsItsWholeText() {
        struct Picture {
            QString text;
            QSize twips;
            TextPictureStyle style;
            qreal smallestPoints;
        };
        QList<Picture> pictures = {
            {GetName::PolishQuestion, {1425, 255}, polishTooltipStyle(), 8},
            {polishNextWord(), {810, 255}, polishTooltipStyle(), 8},
            {polishLanguageWord(), {855, 345}, polishPageStyle(), 10},
        };
        for (int page = 0; page < HelpPageCount; ++page) {
            const QString text = helpPageContent(page, 4, false).polishPictureText;
            if (!text.isEmpty())
                pictures.append({text, {6495, helpTextHeightTwips(page)}, polishPageStyle(), 10});
        }
        // The Polish topic names of the index page, in their small boxes.
        for (const PolishTitle* t = polishTitlesBegin(); t != polishTitlesEnd(); ++t)
            pictures.append(
                {QString::fromUtf8(t->text), {t->width, t->height}, polishTooltipStyle(), 6});
        QCOMPARE(pictures.size(), 3 + 7 + 8);
        for (const Picture& picture : pictures) {
            const TextFit fit = fitText(picture.text, px(picture.twips), picture.style);
            QVERIFY2(fit.fits, qPrintable(picture.text));
            QVERIFY2(
                fit.pointSize >= picture.smallestPoints,
                qPrintable(QStringLiteral("%1 at %2 pt").arg(picture.text).arg(fit.pointSize)));
        }
        // The Polish letters are the texts' own, not stand-ins.
        QVERIFY(helpPageContent(0, 4).polishPictureText.contains(QString::fromUtf8("ćwiczeń")));
    }

    // The language page ends by saying what became of the choice, in every language.
    void languagePageSaysWhetherTheChoiceWasSaved() {
        for (int language = 0; language <= 4; ++language) {
            auto text = [&](bool saved) {
                const HelpPageContent c = helpPageContent(LanguageHelpPage, language, saved);
                return c.text + c.polishPictureText;
            };
            QVERIFY(text(true) != text(false));
            QCOMPARE(text(true).left(40), text(false).left(40));
        }
        QVERIFY(helpPageContent(LanguageHelpPage, 0, true).text.contains("kept for next time"));
        QVERIFY(helpPageContent(LanguageHelpPage, 0, false).text.contains("kept for now"));
        QVERIFY(!helpPageContent(LanguageHelpPage, 2, false).text.contains("bleibt gespeichert"));
    }

    void creditsComeFromTheLicenceList() {
        const QString markdown = QString::fromUtf8(
            "# Licences\n\n"
            "| Source | Used for | Licence | Attribution to show |\n"
            "|---|---|---|---|\n"
            "| Pictures Inc. (npm `pics`) | scenes | MIT | \"Pictures by Pictures Inc., MIT\" |\n"
            "| Our own drawings: `assets/art/*.svg` | walls | part of this project | none |\n"
            "| Some Font (`fonts-some`) and Other | words | SIL Open Font License 1.1 | none "
            "needed |\n"
            "| A Voice | speech | GPL 3.0 | none |\n"
            "| Third Font | signs | SIL Open Font License 1.1 | none |\n"
            "\n| Not | a | credit | table |\n");
        // Sources under one licence share its line.
        QCOMPARE(creditsFromLicenses(markdown),
                 (QStringList{"Pictures by Pictures Inc., MIT",
                              "Some Font and Other, Third Font: SIL Open Font License 1.1",
                              "A Voice: GPL 3.0"}));
        // The list built into the program credits the emoji set as its licence asks.
        QVERIFY(installedCredits().contains(
            QStringLiteral("Noto Emoji by Google, Apache License 2.0")));
    }
};

QTEST_MAIN(HelpTextsTest)
#include "HelpTextsTest.moc"
