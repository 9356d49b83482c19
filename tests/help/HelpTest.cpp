/*
 * Tests the help screen on the test machine, which has a virtual clock, a recording language store
 * and a recorded URL opener. Each test builds an OpenHelp, which sets the language, opens the help
 * and advances the clock past the 20 ms opening step. The test then drives the help through its
 * buttons, the Themen menu, the language flags, the About link or the window manager. The help
 * pages are looked up by helpPageContent(page, language), which also yields the text the screen
 * should show.
 */
#include "Pointer.h"
#include "TestPlatform.h"

#include "content/TooltipTable.h"
#include "help/Help.h"
#include "help/HelpTexts.h"
#include "help/LanguageBox.h"
#include "help/LingoSelector.h"
#include "platform/Twips.h"
#include "widgets/Widgets.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// A help screen on the test machine, opened and past its 20 ms opening step.
struct OpenHelp : TestPlatform {
    Help help{app};
    // Incremented by the callback that open() hands to Help::open, so it counts how many times the
    // help reported itself closed.
    int closings = 0;
    // Collects every URL the help asks to open, so no real browser starts; the About test reads
    // it.
    QList<QUrl> opened;

    // A language below 0 stands for "not chosen yet": languageIndex is set but applyLanguage is
    // skipped, so the first opening shows the language selector.
    explicit OpenHelp(int language) {
        app.languageIndex = language;
        if (language >= 0)
            app.applyLanguage(language);
        // Replaced before open() so that the recorder is already in place for any opening request.
        help.openUrl = [this](const QUrl& url) { opened << url; };
        open();
    }
    // Callable again after a close; each call passes a fresh counting callback and runs the 20 ms
    // opening step, so checks after it see the fully opened screen.
    void open() {
        help.open([this] { ++closings; });
        clock.advance(20);
    }
    // Finds a Themen menu entry by its exact caption; returns nullptr when none matches, so a
    // misspelt caption makes the caller's trigger() dereference null.
    QAction* menuItem(const QString& caption) {
        for (QAction* action : help.themen()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
  private slots:
    // Next walks pages 1 to HelpPageCount - 1; the language box and the hyperlink label appear
    // only on their own pages. Back from the last page lands on page 7, the English "Language"
    // page.
    void pagesThroughWithTheButtons() {
        OpenHelp h(0);
        QVERIFY(h.help.isVisible());
        QCOMPARE(h.help.helpPage(), 0);
        QCOMPARE(h.help.helpTitle()->text(), QStringLiteral("Wortblick"));
        QVERIFY(!h.help.comBack()->isEnabled());
        for (int page = 1; page < HelpPageCount; ++page) {
            QVERIFY(h.help.comNext()->isEnabled());
            h.help.comNext()->click();
            QCOMPARE(h.help.helpPage(), page);
            QVERIFY(h.help.comBack()->isEnabled());
            QCOMPARE(h.help.languageBox()->isVisibleTo(&h.help), page == LanguageHelpPage);
            QCOMPARE(h.help.hyperLabel()->isVisibleTo(&h.help), page == AboutHelpPage);
            QVERIFY(!h.help.helpText()->text().isEmpty());
        }
        QVERIFY(!h.help.comNext()->isEnabled());
        h.help.comBack()->click();
        QCOMPARE(h.help.helpPage(), 7);
        QCOMPARE(h.help.helpTitle()->text(), QStringLiteral("Language"));

        // "Schließen" hides the screen; the next opening starts again at page 0.
        h.help.comClose()->click();
        // Closing also clears the text, and the next open() starts again at page 0 with Back
        // disabled.
        QVERIFY(!h.help.isVisible());
        QCOMPARE(h.closings, 1);
        QVERIFY(h.help.helpText()->text().isEmpty());
        h.open();
        QCOMPARE(h.help.helpPage(), 0);
        QVERIFY(!h.help.comBack()->isEnabled());
    }

    // Separators are recorded as "-", so the caption list also checks where the menu is divided.
    void themenMenuReachesEveryPageButTheFirst() {
        OpenHelp h(0);
        const QList<std::pair<QString, int>> items = {{QString::fromUtf8("Wörter"), 1},
                                                      {QString::fromUtf8("Sätze"), 2},
                                                      {"Quiz", 3},
                                                      {"Schreiben", 4},
                                                      {"Test", 5},
                                                      {"Drucken", 6},
                                                      {"Sprache", 7},
                                                      {QString::fromUtf8("Über Wortblick"), 8}};
        QStringList captions;
        for (QAction* action : h.help.themen()->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions, (QStringList{QString::fromUtf8("Wörter"), QString::fromUtf8("Sätze"),
                                        "Quiz", "Schreiben", "Test", "-", "Drucken", "Sprache", "-",
                                        QString::fromUtf8("Über Wortblick")}));
        // Each entry shows its page, and the title must match the English content for that page,
        // since the help is opened in language 0.
        for (const auto& [caption, page] : items) {
            h.menuItem(caption)->trigger();
            QCOMPARE(h.help.helpPage(), page);
            QCOMPARE(h.help.helpTitle()->text(), helpPageContent(page, 0).title);
        }
        // "Drucken" shows the page on printing, and nothing else.
        h.menuItem("Drucken")->trigger();
        QCOMPARE(h.help.helpTitle()->text(), QStringLiteral("Printing a Report"));
        QVERIFY(h.help.isVisible());
    }

    // Which pages show text and which show a picture, per language; the test and About pages
    // are in English for everyone.
    void pagesInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("englishText");
        QTest::newRow("French words") << 1 << 1 << QString::fromUtf8("Wörter") << false << false;
        QTest::newRow("German writing") << 2 << 4 << "Schreiben" << false << false;
        QTest::newRow("German test") << 2 << 5 << "Test" << false << true;
        QTest::newRow("German about") << 2 << 8 << "About Wortblick" << false << true;
        QTest::newRow("Spanish printing") << 3 << 6 << "Imprimiendo un informe" << false << false;
        QTest::newRow("Polish intro") << 4 << 0 << "Wortblick" << true << false;
        QTest::newRow("Polish words") << 4 << 1 << "Wörter (Wyrazy)" << true << false;
        QTest::newRow("Polish writing") << 4 << 4 << "Schreiben (Pisanie)" << true << false;
        QTest::newRow("Polish test") << 4 << 5 << "Test" << false << true;
        QTest::newRow("Polish printing")
            << 4 << 6 << "Printing a Report (Drukuj raport)" << true << false;
        QTest::newRow("Polish language") << 4 << 7 << "" << true << false;
        QTest::newRow("Polish about") << 4 << 8 << "About Wortblick" << false << true;
    }
    void pagesInEachLanguage() {
        QFETCH(int, language);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(bool, picture);
        QFETCH(bool, englishText);
        OpenHelp h(language);
        h.help.showPage(page);
        QCOMPARE(h.help.helpTitle()->text(), title);
        QCOMPARE(h.help.polish()->isVisibleTo(&h.help), picture);
        QCOMPARE(h.help.helpText()->text().isEmpty(), picture);
        if (picture)
            QVERIFY(!h.help.polish()->pixmap().isNull());
        // The extra Polish language label appears only for language 4 on page 7.
        QCOMPARE(h.help.polishLanguage()->isVisibleTo(&h.help), language == 4 && page == 7);
        const QString english = helpPageContent(page, 0).text;
        if (!picture)
            QCOMPARE(h.help.helpText()->text() == english, englishText);
    }

    // Opened with no language chosen, the help shows the language selector first and leaves the
    // title empty until a choice is made.
    void firstOpeningAsksForTheLanguage() {
        OpenHelp h(-1);
        LingoSelector* selector = h.help.lingoSelector();
        QVERIFY(selector && selector->isVisible());
        QVERIFY(h.help.helpTitle()->text().isEmpty());

        // Cancel closes both; the language stays unchosen and nothing is remembered.
        selector->comCancel()->click();
        QVERIFY(!selector->isVisible());
        QVERIFY(!h.help.isVisible());
        QCOMPARE(h.closings, 1);
        QCOMPARE(h.app.languageIndex, -1);
        QCOMPARE(h.languageStore.stored, -1);

        // The next opening asks again; the name under a flag chooses like the flag.
        h.open();
        QVERIFY(selector->isVisible());
        // Clicking the label under flag 1 picks French. The Back tooltip then reads " Précédent "
        // and page 0 shows the French text.
        QTest::mouseClick(selector->languageBox()->languageLabel(1), Qt::LeftButton);
        QVERIFY(!selector->isVisible());
        QVERIFY(h.help.isVisible());
        QCOMPARE(h.app.languageIndex, 1);
        QCOMPARE(h.languageStore.stored, 1);
        QCOMPARE(h.help.comBack()->toolTip(), QString::fromUtf8(" Précédent "));
        QCOMPARE(h.help.helpPage(), 0);
        QCOMPARE(h.help.helpText()->text(), helpPageContent(0, 1).text);

        // Chosen once, the selector does not come again.
        h.help.comClose()->click();
        h.open();
        QVERIFY(!selector->isVisible());
        QCOMPARE(h.help.helpPage(), 0);
    }

    // The window manager's close box closes the help as "Schließen" does, and the language
    // selector as its "Cancel" does (the help with it).
    void closedByTheWindowManager_data() {
        QTest::addColumn<bool>("selector");
        QTest::newRow("help") << false;
        QTest::newRow("language selector") << true;
    }
    void closedByTheWindowManager() {
        QFETCH(bool, selector);
        // A language of -1 opens with the selector, 0 without it. Either way, closing through the
        // window must hide the help, fire the callback once and leave the language unchanged.
        OpenHelp h(selector ? -1 : 0);
        QWidget& window = selector ? static_cast<QWidget&>(*h.help.lingoSelector()) : h.help;
        QVERIFY(window.isVisible());
        window.close();
        QVERIFY(!h.help.isVisible());
        QVERIFY(!window.isVisible());
        QCOMPARE(h.closings, 1);
        QCOMPARE(h.app.languageIndex, selector ? -1 : 0);
    }

    // "Schließen" pressed before the help's opening step: the step does not come afterwards,
    // so no language selector stands over whatever opens next.
    void closedAtOnceAsksNothingLater() {
        TestPlatform machine;
        Help help(machine.app);
        help.open([] {});
        help.comClose()->click();
        machine.clock.advance(1000);
        QVERIFY(!help.isVisible());
        QVERIFY(!help.lingoSelector() || !help.lingoSelector()->isVisible());
    }

    void flagsChangeTheLanguageAndItIsRemembered_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("closeTooltip");
        QTest::newRow("English") << 0 << false << "Language"
                                 << " Close ";
        QTest::newRow("French") << 1 << false << "Langue"
                                << " Fermer ";
        QTest::newRow("German") << 2 << false << "Sprache"
                                << "";
        QTest::newRow("Spanish") << 3 << false << "Idioma"
                                 << " Terminar ";
        QTest::newRow("Polish") << 4 << false << ""
                                << " Zamknij ";
        QTest::newRow("store cannot be written") << 3 << true << "Idioma"
                                                 << " Terminar ";
        QTest::newRow("store cannot be written, Polish") << 4 << true << ""
                                                         << " Zamknij ";
    }
    // Starts in German, then clicks a flag on the language page. With failWrites set, the store
    // keeps -1, but the app still switches to the new language.
    void flagsChangeTheLanguageAndItIsRemembered() {
        QFETCH(int, language);
        QFETCH(bool, storeFails);
        QFETCH(QString, title);
        QFETCH(QString, closeTooltip);
        OpenHelp h(2);
        h.languageStore.failWrites = storeFails;
        h.help.showPage(LanguageHelpPage);
        h.help.languageBox()->flag(language)->click();
        QCOMPARE(h.app.languageIndex, language);
        // The page stays on the language page and the cursor must not be left as a wait cursor.
        // The German close tooltip and the Polish title are expected to be empty.
        QCOMPARE(h.languageStore.stored, storeFails ? -1 : language);
        QCOMPARE(h.help.helpPage(), LanguageHelpPage);
        QCOMPARE(h.help.helpTitle()->text(), title);
        QCOMPARE(h.help.comClose()->toolTip(), closeTooltip);
        QCOMPARE(h.help.polish()->isVisibleTo(&h.help), language == 4);
        QVERIFY(h.help.languageBox()->isVisibleTo(&h.help));
        QVERIFY(h.help.cursor().shape() != Qt::WaitCursor);
        // The page says whether the choice was saved for the next start or kept for now.
        const HelpPageContent said = helpPageContent(LanguageHelpPage, language, !storeFails);
        QCOMPARE(language == 4 ? h.help.polish()->accessibleName() : h.help.helpText()->text(),
                 language == 4 ? said.polishPictureText : said.text);
    }

    void aboutPageOpensTheMakersPage() {
        OpenHelp h(0);
        h.help.showPage(AboutHelpPage);
        const QString about = h.help.helpText()->text();
        // The version is the build's own, and every part is credited: the program's licence,
        // the art, the fonts, the map data, the speech engine and the toolkit.
        for (const char* wanted :
             {"Version " WORTBLICK_PROJECT_VERSION "\n",
              "free software under the GNU GPL 3.0 or later", "espeak-ng",
              "Noto Emoji by Google, Apache License 2.0",
              "Andika and Comic Neue, Liberation Sans: SIL Open Font License 1.1",
              "Made with Natural Earth", "Qt 6 by The Qt Company and contributors: GNU LGPL"})
            QVERIFY2(about.contains(QString::fromUtf8(wanted)), wanted);

        // A click recolours the link and shows a wait cursor at once. The URL is opened only after
        // 20 ms: nothing at 19 ms, exactly one at 20 ms, after which the cursors are restored.
        QTest::mouseClick(h.help.hyperLabel(), Qt::LeftButton);
        QVERIFY(h.help.hyperLabel()->styleSheet().contains(QStringLiteral("#808000")));
        QCOMPARE(h.help.cursor().shape(), Qt::WaitCursor);
        h.clock.advance(19);
        QVERIFY(h.opened.isEmpty());
        h.clock.advance(1);
        QCOMPARE(h.opened.size(), 1);
        QVERIFY(h.opened[0].isLocalFile());
        QVERIFY(h.opened[0].toLocalFile().endsWith(QStringLiteral("/wortblick.html")));
        QCOMPARE(h.help.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(h.help.hyperLabel()->cursor().shape(), Qt::PointingHandCursor);
    }

    // In Polish, resting the pointer on Next for 700 ms shows a picture of the word; 699 ms is not
    // enough.
    void polishNextShowsAsAPictureOnRest() {
        OpenHelp h(4);
        QLabel* picture = h.help.nextPolish();
        moveOver(h.help.comNext(), QPoint(30, 20));
        h.clock.advance(699);
        QVERIFY(!picture->isVisible());
        h.clock.advance(1);
        QVERIFY(picture->isVisible());
        const QRect button = h.help.comNext()->geometry();
        // Placed at the button's top-left plus px(QPoint(450 - 240, 300 - 300)), which is 210
        // across and 0 down before px converts it.
        QCOMPARE(picture->pos(), button.topLeft() + px(QPoint(450 - 240, 300 - 300)));

        // Moving onto Close hides the picture. Clicking Next hides it too, and it does not come
        // back even if the pointer rests another 700 ms.
        moveOver(h.help.comClose(), QPoint(5, 5));
        QVERIFY(!picture->isVisible());
        moveOver(h.help.comNext(), QPoint(30, 20));
        h.help.comNext()->click();
        QVERIFY(!picture->isVisible());
        h.clock.advance(700);
        QVERIFY(!picture->isVisible());
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
