// Every drawing of the art set stays inside its viewBox. The scene renderer clips a drawing to
// its box, so a part drawn outside it (a racket beside the player) would silently vanish from
// the picture.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Drawing {
    QString body;
    double width = 0;
    double height = 0;
};

// The markup inside the root element and the size of its viewBox "0 0 W H"; width 0 when the
// file has no such root.
Drawing readDrawing(const QString& svg) {
    static const QRegularExpression root(
        R"(<svg[^>]*viewBox="\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*"[^>]*>(.*)</svg>)",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = root.match(svg);
    if (!m.hasMatch())
        return {};
    return {m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// The drawing rendered as the scenes are (rsvg-convert), on a canvas three times its box with
// the box in the middle, `scale` pixels per unit.
QImage renderWithMargin(const Drawing& d, double scale, const QString& dir) {
    const QString svg =
        QString("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\" "
                "viewBox=\"%3 %4 %5 %6\">%7</svg>")
            .arg(qRound(3 * d.width * scale))
            .arg(qRound(3 * d.height * scale))
            .arg(-d.width)
            .arg(-d.height)
            .arg(3 * d.width)
            .arg(3 * d.height)
            .arg(d.body);
    const QString in = dir + "/drawing.svg", out = dir + "/drawing.png";
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(svg.toUtf8());
    file.close();
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"--format", "png", "--output", out, in});
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0)
        return {};
    return QImage(out).convertToFormat(QImage::Format_ARGB32);
}

// How far, in units of the viewBox, the visible pixels reach beyond the box (0: inside).
double overhang(const QImage& image, double width, double height, double scale) {
    const QRectF box(width * scale, height * scale, width * scale, height * scale);
    double farthest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 64)
                continue;
            const double cx = x + 0.5, cy = y + 0.5;
            const double dx = std::max({box.left() - cx, cx - box.right(), 0.0});
            const double dy = std::max({box.top() - cy, cy - box.bottom(), 0.0});
            farthest = std::max(farthest, std::max(dx, dy) / scale);
        }
    }
    return farthest;
}

} // namespace

class ArtBoundsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Rendered at about 100 pixels across its larger side; a pixel of edge smoothing is allowed.
    double scaleFor(const Drawing& d) { return 100.0 / std::max(d.width, d.height); }
    double allowed(const Drawing& d) { return 1.5 / scaleFor(d); }

  private slots:
    // A small drawing with a part outside its box is found, and one within it is not, so the
    // check over the art set below can be trusted.
    void findsAPartOutsideTheBox() {
        const Drawing inside{"<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#f00\"/>", 100, 100};
        const Drawing outside{"<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#f00\"/>"
                              "<rect x=\"110\" y=\"40\" width=\"30\" height=\"10\" fill=\"#00f\"/>",
                              100, 100};
        const QImage a = renderWithMargin(inside, scaleFor(inside), dir_.path());
        const QImage b = renderWithMargin(outside, scaleFor(outside), dir_.path());
        QVERIFY(!a.isNull() && !b.isNull());
        QVERIFY(overhang(a, 100, 100, scaleFor(inside)) <= allowed(inside));
        QCOMPARE(qRound(overhang(b, 100, 100, scaleFor(outside))), 40);
    }

    void everyDrawingStaysInItsBox() {
        const QDir art(WORTBLICK_ART_DIR);
        const QStringList files = art.entryList({"*.svg"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        QStringList outside;
        for (const QString& name : files) {
            QFile file(art.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const Drawing d = readDrawing(QString::fromUtf8(file.readAll()));
            QVERIFY2(d.width > 0 && d.height > 0, qPrintable(name + ": no viewBox 0 0 W H"));
            const QImage image = renderWithMargin(d, scaleFor(d), dir_.path());
            QVERIFY2(!image.isNull(), qPrintable(name + ": not rendered"));
            const double reach = overhang(image, d.width, d.height, scaleFor(d));
            if (reach > allowed(d))
                outside << QString("%1 (%2 units)").arg(name).arg(qRound(reach));
        }
        QVERIFY2(outside.isEmpty(), qPrintable("drawn outside the viewBox: " + outside.join(", ")));
    }
};

QTEST_GUILESS_MAIN(ArtBoundsTest)
#include "ArtBoundsTest.moc"
