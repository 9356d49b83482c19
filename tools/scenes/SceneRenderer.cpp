/*
 * Turns one scene's JSON into a list of pictures and renders each one. jobs decides which pictures
 * a scene has and in what order: the scene picture first, then sentence pictures, then control
 * overlays. render builds the SVG with a Composer, writes it to a temporary file and has
 * rsvg-convert produce the PNG at outputPath. Composer problems are passed on, but only a failed
 * conversion makes render return false.
 */
#include "SceneRenderer.h"

#include "Composer.h"
#include "content/TopicCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryFile>

namespace wortblick::scenes {

namespace {

// Reads [w, h]. A missing value gives 0 for that side.
QSize sizeOf(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return {a[0].toInt(), a[1].toInt()};
}

} // namespace

const TopicInfo* topicByForm(const QString& form) {
    for (int i = 0; i < TopicCount; ++i)
        if (topicInfo(i).form == form)
            return &topicInfo(i);
    return nullptr;
}

QList<PictureJob> SceneRenderer::jobs(const QString& form, const QJsonObject& scene,
                                      QString* error) {
    const TopicInfo* topic = topicByForm(form);
    if (!topic) {
        *error = "no topic screen is called " + form;
        return {};
    }
    QList<PictureJob> result;
    if (!topic->background.isEmpty())
        result.append({topic->background, sizeOf(scene["picture"]), scene["art"].toArray()});
    for (const QJsonValue& v : scene["sentencePictures"].toArray()) {
        const QJsonObject o = v.toObject();
        result.append(
            {topic->sentencePicture(o["n"].toInt()), sizeOf(o["size"]), o["art"].toArray()});
    }
    for (const QJsonValue& v : scene["controls"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o.contains("picture") && o.contains("art")) {
            const QJsonArray r = o["rect"].toArray();
            QJsonArray art;
            // An overlay over the scene starts from the part of the scene picture it covers.
            if (o["backdrop"].toBool())
                art.append(QJsonObject{{"translate", QJsonArray{-r[0].toInt(), -r[1].toInt()}},
                                       {"art", scene["art"]}});
            for (const QJsonValue& a : o["art"].toArray())
                art.append(a);
            const PictureJob job{o["picture"].toString(), QSize(r[2].toInt(), r[3].toInt()), art};
            // A topic without a background file draws its screen into `Picture1`, the scene
            // picture area; that picture comes first, as a background would.
            if (topic->background.isEmpty() && o["name"].toString() == "Picture1")
                result.prepend(job);
            else
                result.append(job);
        }
    }
    // Without a background file, the first job must stand in for it and have the scene picture's
    // size. Otherwise the whole list is refused.
    if (topic->background.isEmpty() &&
        (result.isEmpty() || result.first().twips != sizeOf(scene["picture"]))) {
        *error = form + " has no background file: its screen needs a Picture1 control with art "
                        "of the picture's size";
        return {};
    }
    return result;
}

QString SceneRenderer::outputPath(const QString& pictureName) const {
    // a\b.bmp becomes PICTURES/a/b.png. A name without a dot keeps its whole text, because
    // left(-1) returns the full string, and gets .png appended.
    QString relative = QString(pictureName).replace('\\', '/');
    relative = relative.left(relative.lastIndexOf('.')) + ".png";
    return picturesDir_ + "/" + relative;
}

bool SceneRenderer::render(const PictureJob& job, const QString& defs, QStringList* problems) {
    Composer composer(icons_, defs);
    const QString svg = composer.svg(job.art, job.twips, pixelsOf(job.twips));
    // Composer problems are reported here, but they do not change the result of render.
    for (const QString& p : composer.problems())
        problems->append(job.name + ": " + p);
    const QString out = outputPath(job.name);
    QDir().mkpath(QFileInfo(out).path());
    QTemporaryFile svgFile(QDir::tempPath() + "/scene-XXXXXX.svg");
    if (!svgFile.open()) {
        problems->append(job.name + ": cannot write a temporary file");
        return false;
    }
    svgFile.write(svg.toUtf8());
    // Flushing lets rsvg-convert read the whole SVG while the file is still open. The temporary
    // file is removed when svgFile goes out of scope.
    svgFile.flush();
    if (qEnvironmentVariableIsSet("WORTBLICK_KEEP_SVG"))
        QFile::copy(svgFile.fileName(), out.left(out.size() - 4) + ".svg");
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"--format", "png", "--output", out, svgFile.fileName()});
    // A program that fails to start, runs past two minutes or exits non-zero counts as a failure,
    // reported with its stderr.
    if (!rsvg.waitForFinished(120000) || rsvg.exitCode() != 0) {
        problems->append(job.name + ": rsvg-convert failed: " +
                         QString::fromUtf8(rsvg.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace wortblick::scenes
