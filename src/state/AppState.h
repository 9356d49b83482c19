#pragma once

#include "platform/Platform.h"
#include "state/ProgressRecord.h"

#include <QString>
#include <functional>
#include <vector>

class QObject;

namespace wortblick {

// The state shared by all screens for the whole run. One instance, made by Main and handed
// by reference to every screen.
class AppState {
  public:
    explicit AppState(Platform& platform) : platform(platform) {}
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    Platform& platform;

    QString appDir;      // the program's folder
    QString soundsDir;   // appDir + "Sounds/"
    QString picturesDir; // appDir + "Pictures/"

    int languageIndex = -1;    // 0 English, 1 French, 2 German, 3 Spanish, 4 Polish; -1 none yet
    bool languageSaved = true; // false when the last choice could not be kept for the next start
    int currentTopic = -1;
    bool windowMaximised = false;
    int homeLeft = 0; // twips: where the full-size screens stand in normal state
    int homeTop = 0;
    bool musicOn = true;
    bool reportPending = false;
    QString pupilName;

    ProgressRecord progress;

    void playSoundFile(const QString& name) { platform.sound.play(name); }
    void stopSound() { platform.sound.stop(); }

    // The tooltip tables of the shell: every screen with tooltips from them registers how to
    // apply one language; applyLanguage() runs them all. Screens made later read
    // tooltipLanguage() when they are built.
    using TooltipApplier = std::function<void(int languageIndex)>;
    void registerTooltips(QObject* owner, TooltipApplier apply);
    void unregisterTooltips(QObject* owner);
    void applyLanguage(int languageIndex);
    int tooltipLanguage() const { return tooltipLanguage_; }

    // Ends the program (the application's event loop; tests record it instead).
    std::function<void()> endProgram;

  private:
    std::vector<std::pair<QObject*, TooltipApplier>> tooltipAppliers_;
    int tooltipLanguage_ = 0;
};

} // namespace wortblick
