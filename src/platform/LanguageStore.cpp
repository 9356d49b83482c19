#include "LanguageStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace wortblick {

namespace {
const QString key = QStringLiteral("LanguageIndex");

std::unique_ptr<QSettings> open(const QString& fileName) {
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

// A settings file that may be read: a plain file of a sane size. Anything else under its name
// (a pipe or a device, which would never end, or a file far larger than one line) is damaged.
bool readable(const QFileInfo& file) {
    return file.isFile() && file.size() <= SettingsLanguageStore::MaxFileBytes;
}

QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    // Without HOME (a program started by a service, or env -i) the user database knows it.
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir && *user->pw_dir ? QString::fromLocal8Bit(user->pw_dir) : QString();
}
} // namespace

QString SettingsLanguageStore::defaultFile() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config)) {
        const QString home = homeFolder();
        if (!QDir::isAbsolutePath(home))
            return {};
        config = home + "/.config";
    }
    return QDir::cleanPath(config + "/Wortblick/Wortblick.conf");
}

SettingsLanguageStore::SettingsLanguageStore(QString fileName)
    : fileName_(fileName.isEmpty() ? defaultFile() : std::move(fileName)) {}

int SettingsLanguageStore::read() {
    if (fileName_.isEmpty() || !readable(QFileInfo(fileName_)))
        return -1;
    auto settings = open(fileName_);
    bool ok = false;
    const int value = settings->value(key).toInt(&ok);
    return ok && isLanguage(value) ? value : -1;
}

bool SettingsLanguageStore::write(int languageIndex) {
    if (fileName_.isEmpty())
        return false;
    // Writing merges with what the file holds, so a damaged file is put aside first: the new
    // file holds the language alone.
    const QFileInfo file(fileName_);
    if ((file.exists() || file.isSymLink()) && !readable(file) && !file.isDir() &&
        !QFile::remove(fileName_))
        return false;
    auto settings = open(fileName_);
    if (!settings->isWritable())
        return false;
    settings->setValue(key, languageIndex);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace wortblick
