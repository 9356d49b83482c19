#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "content/Vocabulary.h"
#include "maps/Atlas.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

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

QJsonObject sceneFile(const QString& form) {
    QFile file(QString(WORTBLICK_SCENES_DIR) + "/" + form + ".json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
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
        for (const SceneArrow& arrow : layout.arrows)
            QVERIFY2(countryOfRegion.value(arrow.index).contains(QPointF(arrow.at)),
                     qPrintable(QString("arrow %1 points beside its country").arg(arrow.index)));
    }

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
