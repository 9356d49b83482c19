#pragma once

#include "Language.h"

#include <QString>

namespace wortblick {

// Keeps the chosen instruction language (0 to 4) between runs.
class LanguageStore {
  public:
    virtual ~LanguageStore() = default;
    // The remembered language, or -1 when none is stored or the stored value is not 0 to 4.
    virtual int read() = 0;
    // Remembers the language; returns false when it could not be written.
    virtual bool write(int languageIndex) = 0;
};

// On QSettings, in the user's configuration folder.
class SettingsLanguageStore : public LanguageStore {
  public:
    // A settings file larger than this, or one that is no plain file, is damaged: nothing is
    // read from it, and a choice written replaces it.
    static constexpr qint64 MaxFileBytes = 16 * 1024;

    // fileName empty: defaultFile().
    explicit SettingsLanguageStore(QString fileName = {});
    // Wortblick/Wortblick.conf in $XDG_CONFIG_HOME, else in the home folder's .config, the
    // home folder being $HOME or, when that is unset, the user's entry in the user database.
    // Empty when there is no home at all: nothing is then remembered, and nothing is written
    // into the root folder.
    static QString defaultFile();
    const QString& fileName() const { return fileName_; }
    int read() override;
    bool write(int languageIndex) override;

  private:
    QString fileName_;
};

// For tests: a value in memory, and a switch that makes writing fail.
class MemoryLanguageStore : public LanguageStore {
  public:
    int read() override { return isLanguage(stored) ? stored : -1; }
    bool write(int languageIndex) override {
        if (failWrites)
            return false;
        stored = languageIndex;
        return true;
    }
    int stored = -1;
    bool failWrites = false;
};

} // namespace wortblick
