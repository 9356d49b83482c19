// Renders the scene pictures from the scene files: for each scene its background, sentence
// pictures and overlay pictures as PNG below the Pictures folder, and with --review a review
// sheet per scene.
//
// scenerender --icons ICONS.json --art DIR --out PICTURES [--review DIR] [--stamp FILE] SCENE...

#include "ReviewSheet.h"
#include "SceneRenderer.h"
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace wortblick;
using namespace wortblick::scenes;

namespace {

// The word of each region as the program shows it; the file's note where there is none.
QHash<int, QString> regionWords(const QString& form, const QJsonObject& scene) {
    // topicByForm is not checked for null here. renderScene reaches this only after jobs has
    // accepted the same form, and jobs fails for an unknown one.
    const WordTable& words = wordTable(topicByForm(form)->topicIndex);
    QHash<int, QString> labels;
    for (const QJsonValue& v : scene["regions"].toArray()) {
        const int i = v["i"].toInt();
        const std::optional<QString> word = words.entry(i);
        // A region with no table entry shows its note in parentheses, and an empty entry shows
        // (leer). When an index repeats, the later region's label wins.
        labels.insert(i, !word             ? "(" + v["note"].toString() + ")"
                         : word->isEmpty() ? QString("(leer)")
                                           : *word);
    }
    return labels;
}

bool renderScene(const QString& path, const IconSet& icons, const QString& out,
                 const QString& reviewDir) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("cannot read %s", qPrintable(path));
        return false;
    }
    const QByteArray json = file.readAll();
    QString error;
    // The layout is parsed to check the file and feed the review sheet, and the raw JSON feeds the
    // jobs. Both write to error. When both fail, the message from jobs, written last, is the one
    // reported.
    const std::optional<SceneLayout> layout = parseSceneLayout(json, &error);
    const QJsonObject scene = QJsonDocument::fromJson(json).object();
    // dir/Name.json gives the form Name, which must match a topic screen.
    const QString form = QFileInfo(path).completeBaseName();
    const QList<PictureJob> jobs = SceneRenderer::jobs(form, scene, &error);
    if (!layout || jobs.isEmpty()) {
        qCritical("%s: %s", qPrintable(path), qPrintable(error));
        return false;
    }
    SceneRenderer renderer(icons, out);
    QStringList problems;
    bool ok = true;
    for (const PictureJob& job : jobs)
        ok = renderer.render(job, scene["defs"].toString(), &problems) && ok;
    for (const QString& p : problems)
        qCritical("%s: %s", qPrintable(form), qPrintable(p));
    if (ok && !reviewDir.isEmpty()) {
        QDir().mkpath(reviewDir);
        // This is the scene picture, since jobs puts it first.
        const QImage background(renderer.outputPath(jobs.first().name));
        reviewSheet(background, *layout, regionWords(form, scene))
            .save(reviewDir + "/" + form + ".png");
    }
    // Problems such as unknown icons fail the scene even though its PNGs were written.
    return ok && problems.isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets QGuiApplication, needed for painting text on the review sheets,
    // start without a display. A value the caller set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"icons", "Noto icons.json", "file"},
                       {"art", "folder of the drawn objects", "dir"},
                       {"out", "the Pictures folder", "dir"},
                       {"review", "write review sheets here", "dir"},
                       {"stamp", "touch this file when everything rendered", "file"}});
    parser.addPositionalArgument("scenes", "scene files");
    parser.process(app);
    IconSet icons;
    QString error;
    // Without --icons the path is empty, opening fails, and the run stops here.
    if (!icons.loadNoto(parser.value("icons"), &error)) {
        qCritical("%s", qPrintable(error));
        return 1;
    }
    icons.setArtDir(parser.value("art"));
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    for (const QString& path : parser.positionalArguments())
        ok = renderScene(path, icons, parser.value("out"), parser.value("review")) && ok;
    if (!ok)
        return 1;
    if (parser.isSet("stamp")) {
        // Opening for writing creates or empties the stamp, which happens only when every scene
        // succeeded.
        QFile stamp(parser.value("stamp"));
        if (!stamp.open(QIODevice::WriteOnly))
            return 1;
    }
    qInfo("rendered %lld scene(s) in %lld ms", qsizetype(parser.positionalArguments().size()),
          clock.elapsed());
    return 0;
}
