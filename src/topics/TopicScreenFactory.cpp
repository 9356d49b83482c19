/*
 * Chooses the screen class for a topic index. The seven topics with behaviour of their own get
 * their subclass, and every other index gets CommonTopicScreen. The scene is passed on unchanged,
 * so when it is empty each constructor falls back on its own default.
 */
#include "TopicScreenFactory.h"

#include "CommonTopicScreen.h"
#include "alphabet/AlphabetScreen.h"
#include "body/BodyScreen.h"
#include "content/Topic.h"
#include "europe/EuropeScreen.h"
#include "family/FamilyScreen.h"
#include "restaurant/FoodAndDrinkScreen.h"
#include "seasons/SeasonsScreen.h"
#include "shops/ShopsScreen.h"
#include "topic/TopicScreen.h"

namespace wortblick {

TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host,
                             std::optional<SceneLayout> scene) {
    switch (topicIndex) {
    case Alphabet:
        return new AlphabetScreen(app, host, topicIndex, std::move(scene));
    case Body:
        return new BodyScreen(app, host, topicIndex, std::move(scene));
    case Family:
        return new FamilyScreen(app, host, topicIndex, std::move(scene));
    case Europe:
        return new EuropeScreen(app, host, topicIndex, std::move(scene));
    case FoodAndDrink:
        return new FoodAndDrinkScreen(app, host, topicIndex, std::move(scene));
    case Seasons:
        return new SeasonsScreen(app, host, topicIndex, std::move(scene));
    case Shops:
        return new ShopsScreen(app, host, topicIndex, std::move(scene));
    // Any index not listed, including topics with no special behaviour, gets the common screen.
    default:
        return new CommonTopicScreen(app, host, topicIndex, std::move(scene));
    }
}

} // namespace wortblick
