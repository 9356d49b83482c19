#include "LanguageStore.h"

#include <QSettings>
#include <memory>

namespace wortblick {

namespace {
const QString key = QStringLiteral("LanguageIndex");

std::unique_ptr<QSettings> open(const QString& fileName) {
    if (fileName.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Wortblick"),
                                           QStringLiteral("Wortblick"));
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}
} // namespace

int SettingsLanguageStore::read() {
    auto settings = open(fileName_);
    bool ok = false;
    const int value = settings->value(key).toInt(&ok);
    return ok && value >= 0 && value <= 4 ? value : -1;
}

bool SettingsLanguageStore::write(int languageIndex) {
    auto settings = open(fileName_);
    if (!settings->isWritable())
        return false;
    settings->setValue(key, languageIndex);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace wortblick
