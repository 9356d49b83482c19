#pragma once

#include "platform/TextPicture.h"
#include "platform/Timer.h"
#include "widgets/HoverPicture.h"

#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace wortblick {

class AppState;
class ClickLabel;
class FaceButton;
class LanguageBox;
class LingoSelector;

// The height in twips that a page's text (or its picture) may fill: the language page keeps
// clear of the flags below it.
int helpTextHeightTwips(int page);
// How a Polish page is drawn as a picture: the page text's font, black on white.
TextPictureStyle polishPageStyle();

// The help screen ("Notizen"): nine pages on the program in the instruction language, paged
// with "Zurück", "Weiter" and "Schließen" or reached through its "Themen" menu; its language
// page changes the instruction language. Modal but not blocking: open() returns at once and
// `closed` runs once the screen has hidden itself. It stays in memory between openings.
class Help : public QWidget {
    Q_OBJECT
  public:
    explicit Help(AppState& app);
    ~Help() override;

    void open(std::function<void()> closed);
    void showPage(int page);
    int helpPage() const { return helpPage_; }

    Timer timer1; // opens the help on page 0
    Timer timer2; // opens the maker's page

    // How the maker's page is opened (the system's browser; tests record it instead).
    std::function<void(const QUrl&)> openUrl;
    // The page installed beside the program that the About page links to.
    QUrl makerAddress() const;

    QLabel* helpTitle() const { return helpTitle_; }
    QLabel* helpText() const { return helpText_; }
    QLabel* polish() const { return polish_; }
    QLabel* polishLanguage() const { return polishLanguage_; }
    QLabel* nextPolish() const { return nextPolish_; }
    ClickLabel* hyperLabel() const { return hyperLabel_; }
    LanguageBox* languageBox() const { return languageBox_; }
    FaceButton* comBack() const { return comBack_; }
    FaceButton* comNext() const { return comNext_; }
    FaceButton* comClose() const { return comClose_; }
    QMenu* themen() const { return themen_; }
    // The language selector, once it was needed.
    LingoSelector* lingoSelector() const { return lingo_.get(); }

  protected:
    // Closed by the window manager, it closes as "Schließen" does.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls(QWidget* page);
    void buildMenu();
    void applyTooltips(int languageIndex);
    void startOnPageZero();
    void close();
    void openMakerPage();
    void hideNextPolish();

    AppState& app_;
    QLabel* helpTitle_;
    QLabel* helpText_;
    QLabel* polish_;
    QLabel* polishLanguage_;
    QLabel* nextPolish_;
    ClickLabel* hyperLabel_;
    LanguageBox* languageBox_;
    FaceButton* comBack_;
    FaceButton* comNext_;
    FaceButton* comClose_;
    QMenu* themen_;
    std::unique_ptr<LingoSelector> lingo_;
    std::function<void()> closed_;
    int helpPage_ = 0;
    // Shows the Polish picture of "Weiter" 700 ms after the pointer rests on it (TimerLabel).
    std::unique_ptr<HoverPicture> nextPolishHover_;
};

} // namespace wortblick
