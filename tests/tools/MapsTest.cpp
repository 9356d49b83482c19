#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"
#include "maps/Atlas.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTest>
#include <memory>

using namespace wortblick;
using namespace wortblick::maps;

namespace {

// The countries as the word tables name them, written down apart from the map descriptions,
// so that a region given to the wrong country is caught.
const QHash<QString, QString> countryOfWord = {{"Frankreich", "FRA"},
                                               {"Deutschland", "DEU"},
                                               {"Polen", "POL"},
                                               {"Spanien", "ESP"},
                                               {"Portugal", "PRT"},
                                               {"Italien", "ITA"},
                                               {"Großbritannien", "GBR"},
                                               {"Irland", "IRL"},
                                               {"Island", "ISL"},
                                               {"Norwegen", "NOR"},
                                               {"Schweden", "SWE"},
                                               {"Dänemark", "DNK"},
                                               {"Finnland", "FIN"},
                                               {"Russland", "RUS"},
                                               {"Griechenland", "GRC"},
                                               {"die Schweiz", "CHE"},
                                               {"Österreich", "AUT"},
                                               {"die Türkei", "TUR"},
                                               {"Belgien", "BEL"},
                                               {"die Niederlande", "NLD"},
                                               {"Luxemburg", "LUX"},
                                               {"die Tschechische Republik", "CZE"},
                                               {"die Slowakei", "SVK"},
                                               {"Ungarn", "HUN"},
                                               {"Rumänien", "ROU"},
                                               {"die Ukraine", "UKR"},
                                               {"Zypern", "CYP"},
                                               {"Belarus", "BLR"},
                                               {"Estland", "EST"},
                                               {"Lettland", "LVA"},
                                               {"Litauen", "LTU"},
                                               {"Bulgarien", "BGR"},
                                               {"Kroatien", "HRV"},
                                               {"Serbien", "SRB"},
                                               {"Slowenien", "SVN"},
                                               {"Bosnien-Herzegowina", "BIH"},
                                               {"Albanien", "ALB"},
                                               {"Mazedonien", "MKD"},
                                               {"die Färöer", "FRO"},
                                               {"Moldawien", "MDA"},
                                               {"Kanada", "CAN"},
                                               {"Grönland", "GRL"},
                                               {"die Vereinigten Staaten", "USA"},
                                               {"Mexiko", "MEX"},
                                               {"Kolumbien", "COL"},
                                               {"Venezuela", "VEN"},
                                               {"Brasilien", "BRA"},
                                               {"Peru", "PER"},
                                               {"Ecuador", "ECU"},
                                               {"Bolivien", "BOL"},
                                               {"Paraguay", "PRY"},
                                               {"Argentinien", "ARG"},
                                               {"Chile", "CHL"},
                                               {"Uruguay", "URY"},
                                               {"China", "CHN"},
                                               {"Indien", "IND"},
                                               {"Japan", "JPN"},
                                               {"Australien", "AUS"},
                                               {"Pakistan", "PAK"},
                                               {"Saudi-Arabien", "SAU"},
                                               {"Algerien", "DZA"},
                                               {"Libyen", "LBY"},
                                               {"Ägypten", "EGY"},
                                               {"Äthiopien", "ETH"},
                                               {"Südafrika", "ZAF"},
                                               {"Irak", "IRQ"},
                                               {"Afghanistan", "AFG"},
                                               {"Indonesien", "IDN"},
                                               {"Iran", "IRN"},
                                               {"Neuseeland", "NZL"}};

QJsonObject jsonFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

QJsonObject sceneFile(const QString& form) {
    return jsonFile(QString(WORTBLICK_SCENES_DIR) + "/" + form + ".json");
}

// The map's land and seas as the atlas and the map description have them, one pixel for
// every 15 twips: which named country (by code), which other land, which sea lies there.
struct Truth {
    static constexpr int Step = 15;
    static constexpr int Sea = 0, OtherLand = 1;
    QSize size;
    QImage land;            // 0 sea, 1 other land, else 2 + index into `codes`
    QImage seas;            // 0 none, else 1 + index of the sea in the description
    QImage anyLand;         // every island, however small, and the coasts widened a little
    QList<QRect> keepClear; // twips
    QStringList codes;

    int at(const QImage& image, QPoint pixel) const {
        if (!QRect(QPoint(), image.size()).contains(pixel))
            return -1;
        return int(image.pixel(pixel) & 0xffffff);
    }
    QPoint twipsOf(QPoint pixel) const { return pixel * Step + QPoint(Step / 2, Step / 2); }
    // Whether the place is the same in the whole square of `inset` twips around it: the pixel
    // lies clear of borders, coasts, straits and lakes, where a grid's step may fall either way.
    bool deep(const QImage& image, QPoint pixel, int inset) const {
        return insetOf(image).value(pixel.y() * image.width() + pixel.x()) >= inset / Step;
    }
    // For every pixel, how many pixels on every side have its value (up to 8), worked out
    // once per image.
    const QList<int>& insetOf(const QImage& image) const {
        QList<int>& inset = insets[image.cacheKey()];
        if (!inset.isEmpty())
            return inset;
        const int w = image.width(), h = image.height(), most = 8;
        QList<int> across(w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int d = 0;
                while (d < most && at(image, {x - d - 1, y}) == at(image, {x, y}) &&
                       at(image, {x + d + 1, y}) == at(image, {x, y}))
                    ++d;
                across[y * w + x] = d;
            }
        inset.resize(w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int d = across[y * w + x];
                for (int k = 1; k <= d; ++k) {
                    const QPoint up(x, y - k), down(x, y + k);
                    if (at(image, up) != at(image, {x, y}) || at(image, down) != at(image, {x, y}))
                        d = k - 1;
                    else
                        d = qMin(d, qMin(across[up.y() * w + x], across[down.y() * w + x]));
                }
                inset[y * w + x] = d;
            }
        return inset;
    }
    mutable QHash<qint64, QList<int>> insets;
    bool clear(QPoint pixel) const {
        for (const QRect& r : keepClear)
            if (r.adjusted(-120, -120, 120, 120).contains(twipsOf(pixel)))
                return true;
        return false;
    }
};

// A blank image of the picture, a pixel for every Truth::Step twips, and a painter on it in twips.
std::unique_ptr<QPainter> paintInTwips(QImage& image, QSize pixels) {
    image = QImage(pixels, QImage::Format_RGB32);
    image.fill(0);
    auto painter = std::make_unique<QPainter>(&image);
    painter->scale(1.0 / Truth::Step, 1.0 / Truth::Step);
    painter->setPen(Qt::NoPen);
    return painter;
}

Truth truthOf(const Atlas& atlas, const QJsonObject& description, const QJsonObject& scene,
              const QStringList& named) {
    Truth t;
    t.codes = named;
    t.size = QSize(scene["picture"][0].toInt(), scene["picture"][1].toInt());
    const MapProjection projection = MapProjection::fromJson(scene["map"].toObject());
    const QJsonArray view = description["view"].toArray();
    const QRectF box = QRectF(QPointF(view[0].toDouble(), view[1].toDouble()),
                              QPointF(view[2].toDouble(), view[3].toDouble()))
                           .adjusted(-10, -10, 10, 10);
    const QSize pixels = t.size / Truth::Step + QSize(1, 1);
    const std::unique_ptr<QPainter> p = paintInTwips(t.land, pixels);
    const std::unique_ptr<QPainter> w = paintInTwips(t.anyLand, pixels);
    w->setBrush(Qt::white);
    const QJsonObject joined = description["joined"].toObject();
    QHash<QString, QString> partOf;
    for (auto it = joined.begin(); it != joined.end(); ++it)
        for (const QJsonValue& part : it.value().toArray())
            partOf.insert(part.toString(), it.key());
    // Other land first, the named countries over it (an enclave of another does not hide them).
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& code : atlas.codes()) {
            const QString country = partOf.value(code, code);
            if (named.contains(country) != (pass == 1))
                continue;
            QRectF bounds;
            for (const Ring& r : atlas.rings(code))
                bounds = bounds.united(r.boundingRect());
            if (!bounds.intersects(box))
                continue;
            const QColor colour(QRgb(
                0xff000000u | quint32(pass == 0 ? Truth::OtherLand : 2 + named.indexOf(country))));
            p->setBrush(colour);
            p->drawPath(projection.path(atlas.rings(code)));
            // Land as the seas see it: islands smaller than a pixel count too.
            w->setPen(QPen(Qt::white, 60));
            w->drawPath(projection.path(atlas.rings(code)));
        }
    p->end();
    w->end();
    const std::unique_ptr<QPainter> s = paintInTwips(t.seas, pixels);
    const QJsonArray seas = description["seas"].toArray();
    for (qsizetype k = 0; k < seas.size(); ++k) {
        s->setBrush(QColor(QRgb(0xff000000u | quint32(k + 1))));
        for (const QJsonValue& outline : seas[k]["outlines"].toArray()) {
            QPolygonF projected;
            for (const QJsonValue& v : outline.toArray())
                projected << projection.project({v[0].toDouble(), v[1].toDouble()});
            s->drawPolygon(projected);
        }
        for (const QJsonValue& a : seas[k]["areas"].toArray())
            s->drawRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
    }
    s->end();
    for (const QJsonValue& v : description["keepClear"].toArray())
        t.keepClear << QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
    return t;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

// The map scenes against the world atlas they were drawn from.
class MapsTest : public QObject {
    Q_OBJECT
    Atlas atlas;

  private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(atlas.load(WORTBLICK_WORLD_ATLAS, &error), qPrintable(error));
    }

    void mapTopics_data() {
        QTest::addColumn<int>("topic");
        QTest::newRow("Europe") << int(Europe);
        QTest::newRow("World") << int(World);
    }

    // Every region whose word is a country lies on that country, and every arrow's tip lies
    // inside the country of its region.
    void mapTopics() {
        QFETCH(int, topic);
        const QJsonObject scene = sceneFile(topicInfo(topic).form);
        QVERIFY(!scene.isEmpty());
        const MapProjection projection = MapProjection::fromJson(scene["map"].toObject());
        const WordTable& words = wordTable(topic);
        QHash<int, QPainterPath> countryOfRegion;
        int countries = 0;
        for (const QJsonValue& v : scene["regions"].toArray()) {
            const int index = v["i"].toInt();
            const QString code = countryOfWord.value(words.entry(index).value_or(QString()));
            if (code.isEmpty())
                continue;
            const QJsonArray r = v["rect"].toArray();
            const QRectF rect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
            const QPainterPath outline = projection.path(atlas.rings(code));
            QVERIFY2(outline.intersects(rect),
                     qPrintable(QString("region %1 is not on %2").arg(index).arg(code)));
            countryOfRegion.insert(index, outline);
            ++countries;
        }
        QCOMPARE(countries, topic == Europe ? 58 : 46); // every country region was checked
        const SceneLayout layout = sceneLayout(topicInfo(topic).form);
        QCOMPARE(layout.arrows.size(), topicInfo(topic).arrowRegions.count());
        for (const SceneArrow& arrow : layout.arrows) {
            QVERIFY2(countryOfRegion.value(arrow.index).contains(QPointF(arrow.at)),
                     qPrintable(QString("arrow %1 points beside its country").arg(arrow.index)));
            // And the pointer at the arrow's tip is over a region of that country.
            QCOMPARE(words.entry(layout.regionAt(arrow.at)), words.entry(arrow.index));
        }
    }

    // Wherever a child points on a country's land, the word is that country's: points spread
    // over every named country (clear of its borders, where the map's step may fall either
    // way) all name it, and none names another; the same for the seas. The share of each
    // country's whole land that names it is printed.
    void everyPlaceNamesItsCountry() {
        QFETCH(int, topic);
        const QString form = topicInfo(topic).form;
        const QJsonObject description =
            jsonFile(QString(WORTBLICK_MAPS_DIR) + "/" + form + ".json");
        QVERIFY(!description.isEmpty());
        QFile file(QString(WORTBLICK_SCENES_DIR) + "/" + form + ".json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<SceneLayout> layout = parseSceneLayout(file.readAll(), &error);
        QVERIFY2(layout, qPrintable(error));
        const WordTable& words = wordTable(topic);
        QStringList named;
        for (const SceneRegion& r : layout->regions) {
            const QString code = countryOfWord.value(words.entry(r.index).value_or(QString()));
            if (!code.isEmpty() && !named.contains(code))
                named << code;
        }
        const Truth truth = truthOf(atlas, description, sceneFile(form), named);
        const auto countryAt = [&](QPoint twips) {
            return countryOfWord.value(words.entry(layout->regionAt(twips)).value_or(QString()));
        };

        QHash<QString, int> land, named_right;
        QHash<QString, QList<QList<QPoint>>> deep; // by inset: 120, 60 twips
        QHash<QString, QPair<QPoint, int>> deepest;
        QHash<QString, QRect> bounds; // twips
        QStringList faults;
        for (int y = 0; y < truth.land.height(); ++y)
            for (int x = 0; x < truth.land.width(); ++x) {
                const QPoint pixel(x, y);
                const int owner = truth.at(truth.land, pixel);
                if (owner < 2 || truth.clear(pixel))
                    continue;
                const QString code = named[owner - 2];
                ++land[code];
                const QString said = countryAt(truth.twipsOf(pixel));
                named_right[code] += said == code;
                QList<QList<QPoint>>& levels = deep[code];
                levels.resize(2);
                if (truth.deep(truth.land, pixel, 120))
                    levels[0] << pixel;
                else if (truth.deep(truth.land, pixel, 60))
                    levels[1] << pixel;
                // A country too small for either: its middle, the place deepest inside it.
                const int inset = truth.insetOf(truth.land)[y * truth.land.width() + x];
                if (inset > deepest.value(code).second || !deepest.contains(code))
                    deepest.insert(code, qMakePair(pixel, inset));
                bounds[code] = bounds[code].united(QRect(truth.twipsOf(pixel), QSize(1, 1)));
            }
        QList<double> shares;
        QList<QPair<double, QString>> worst;
        for (const QString& code : std::as_const(named)) {
            QVERIFY2(land.value(code) > 0, qPrintable(code + " has no land on the map"));
            const double share = 100.0 * named_right.value(code) / land.value(code);
            shares << share;
            worst << qMakePair(share, code);
            // The deepest points the country has: clear of its borders where it is large
            // enough, else the middle of a small one.
            QList<QList<QPoint>> levels = deep[code];
            levels << QList<QPoint>{deepest[code].first};
            for (const QList<QPoint>& level : std::as_const(levels)) {
                if (level.isEmpty())
                    continue;
                int wrong = 0;
                QString example;
                for (const QPoint& pixel : level) {
                    const QString said = countryAt(truth.twipsOf(pixel));
                    if (said != code && wrong++ == 0)
                        example = QString("at %1, %2 names %3")
                                      .arg(truth.twipsOf(pixel).x())
                                      .arg(truth.twipsOf(pixel).y())
                                      .arg(said.isEmpty() ? "nothing" : said);
                }
                if (wrong)
                    faults << QString("%1: %2 of %3 points not named so (%4)")
                                  .arg(code)
                                  .arg(wrong)
                                  .arg(level.size())
                                  .arg(example);
                break;
            }
        }
        std::sort(worst.begin(), worst.end());
        QString worstFive;
        for (qsizetype k = 0; k < qMin<qsizetype>(5, worst.size()); ++k)
            worstFive += QString(" %1 %2 %").arg(worst[k].second).arg(worst[k].first, 0, 'f', 0);
        qInfo("%s: share of each country's land that names it: median %.0f %%; worst:%s",
              qPrintable(form), median(shares), qPrintable(worstFive));

        // Seas: open water clear of land and of the other seas' edges names its sea, but
        // within the ring around a small country, which belongs to that country.
        QList<QPoint> rings;
        for (const QRect& b : std::as_const(bounds))
            if (b.width() < 420 && b.height() < 420)
                rings << b.center();
        const auto inRing = [&](QPoint twips) {
            for (const QPoint& c : std::as_const(rings))
                if (QLineF(c, twips).length() < 260)
                    return true;
            return false;
        };
        const QJsonArray seas = description["seas"].toArray();
        for (int y = 0; y < truth.seas.height(); ++y)
            for (int x = 0; x < truth.seas.width(); ++x) {
                const QPoint pixel(x, y);
                const int sea = truth.at(truth.seas, pixel) - 1;
                if (sea < 0 || truth.clear(pixel) || !truth.deep(truth.anyLand, pixel, 120) ||
                    truth.at(truth.anyLand, pixel) != Truth::Sea ||
                    !truth.deep(truth.seas, pixel, 120) || inRing(truth.twipsOf(pixel)))
                    continue;
                const int said = layout->regionAt(truth.twipsOf(pixel));
                bool right = false;
                for (const QJsonValue& i : seas[sea]["regions"].toArray())
                    right = right || i.toInt() == said;
                if (!right)
                    faults << QString("sea %1 at %2, %3 gives region %4")
                                  .arg(seas[sea]["note"].toString())
                                  .arg(truth.twipsOf(pixel).x())
                                  .arg(truth.twipsOf(pixel).y())
                                  .arg(said);
            }
        if (faults.size() > 20)
            faults = faults.mid(0, 20) << QString("... %1 faults in all").arg(faults.size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
    void everyPlaceNamesItsCountry_data() { mapTopics_data(); }

    // Eastern Russia crosses the 180th meridian; its part beyond it is drawn at the map's
    // left edge, not smeared across the world.
    void outlinesCrossingTheDateLineAreCutAtTheEdge() {
        const MapProjection world = MapProjection::fromJson(sceneFile("World")["map"].toObject());
        const QPainterPath russia = world.path(atlas.rings("RUS"));
        QVERIFY(russia.contains(world.project({-175, 66.5}))); // Chukotka, west of the edge
        QVERIFY(russia.contains(world.project({100, 65})));    // Siberia
        QVERIFY(!russia.contains(world.project({-100, 65})));  // Canada
        QVERIFY(!russia.contains(world.project({0, 66})));     // the Norwegian Sea
    }
};

QTEST_GUILESS_MAIN(MapsTest)
#include "MapsTest.moc"
