// Prints (or writes to a file) every sound the program can request, one per line:
//   name <TAB> kind <TAB> longest length in ms (0: any) <TAB> German text
// The names and the texts of words, sentences, titles and prompts come from the content
// tables; the texts of the general sounds and the lead-ins from a speech text file.
#include "content/SoundNames.h"

#include "common/TsvRows.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

using namespace wortblick;

namespace {

struct GeneralText {
    int maxMs = 0;
    QString text;
};

const char* kindName(SoundKind kind) {
    switch (kind) {
    case SoundKind::Speech:
        return "speech";
    case SoundKind::Silence:
        return "silence";
    case SoundKind::Music:
        return "music";
    case SoundKind::Click:
        return "click";
    case SoundKind::Owl:
        return "owl";
    case SoundKind::Song:
        return "song";
    }
    return "";
}

// Lines "name <TAB> longest ms or - <TAB> text"; "#" starts a comment line.
bool readTexts(const QString& path, QHash<QString, GeneralText>& texts, QTextStream& err) {
    QString error;
    const auto rows = readTsvRows(path, 3, QStringLiteral("name, longest ms and text"), &error);
    if (!rows) {
        err << error << "\n";
        return false;
    }
    for (const QStringList& row : *rows)
        texts.insert(row[0], {row[1] == "-" ? 0 : row[1].toInt(), row[2]});
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: " << args.value(0) << " GENERAL_TEXTS.tsv [OUTPUT.tsv]\n";
        return 2;
    }
    // Written to a file only when complete, so that a build never sees half a manifest.
    QSaveFile file(args.value(2));
    QString text;
    QTextStream out(&text);
    QHash<QString, GeneralText> general;
    if (!readTexts(args[1], general, err))
        return 1;

    bool complete = true;
    QSet<QString> used;
    for (const SoundEntry& entry : requestableSounds()) {
        GeneralText text{0, entry.text};
        if (entry.kind == SoundKind::Speech && entry.text.isEmpty()) {
            if (!general.contains(entry.name)) {
                err << "no text for " << entry.name << "\n";
                complete = false;
                continue;
            }
            text = general.value(entry.name);
            used.insert(entry.name);
        }
        out << entry.name << '\t' << kindName(entry.kind) << '\t' << text.maxMs << '\t' << text.text
            << '\n';
    }
    for (auto it = general.cbegin(); it != general.cend(); ++it) {
        if (!used.contains(it.key())) {
            err << "text for a sound the program never plays: " << it.key() << "\n";
            complete = false;
        }
    }
    if (!complete)
        return 1;
    if (args.size() == 2) {
        QTextStream(stdout) << text;
        return 0;
    }
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(text.toUtf8());
    return file.commit() ? 0 : 1;
}
