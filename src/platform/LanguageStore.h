#pragma once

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
    // fileName empty: the standard place for the organisation "Wortblick".
    explicit SettingsLanguageStore(QString fileName = {}) : fileName_(std::move(fileName)) {}
    int read() override;
    bool write(int languageIndex) override;

  private:
    QString fileName_;
};

// For tests: a value in memory, and a switch that makes writing fail.
class MemoryLanguageStore : public LanguageStore {
  public:
    int read() override { return stored >= 0 && stored <= 4 ? stored : -1; }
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
