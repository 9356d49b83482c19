#pragma once

#include "state/TopicHost.h"
#include "widgets/WindowHints.h"

#include <QString>
#include <functional>
#include <memory>

namespace wortblick {

class AppState;
class IndexPage;
class Titles;

// The start of a run: the shared state, the tooltips, the remembered language, a clear
// progress record, and the title screen. The index page is made (hidden) when the title
// screen first needs it. While it lives, the run's dialogs stay out of the task bar.
class Main {
  public:
    Main(AppState& app, QString appDir, TopicScreenFactory makeTopicScreen);
    ~Main();

    void start();

    // Runs once, when the index page has been made, to give it what other parts provide.
    std::function<void(IndexPage&)> onIndexPageMade;

    Titles& titles() { return *titles_; }
    IndexPage& indexPage();
    bool hasIndexPage() const { return indexPage_ != nullptr; }

  private:
    AppState& app_;
    QString appDir_;
    TopicScreenFactory makeTopicScreen_;
    std::unique_ptr<IndexPage> indexPage_;
    std::unique_ptr<Titles> titles_;
    DialogsOffTaskbar dialogsOffTaskbar_; // for every dialog of the run
};

} // namespace wortblick
