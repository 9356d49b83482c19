#include "TopicScreenFactory.h"

#include "AlphabetScreen.h"
#include "CommonTopicScreen.h"
#include "EuropeScreen.h"
#include "FamilyScreen.h"
#include "FoodAndDrinkScreen.h"
#include "SeasonsScreen.h"
#include "ShopsScreen.h"
#include "content/Topic.h"
#include "topic/TopicScreen.h"

namespace wortblick {

TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host,
                             std::optional<SceneLayout> scene) {
    switch (topicIndex) {
    case Alphabet:
        return new AlphabetScreen(app, host, topicIndex, std::move(scene));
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
    default:
        return new CommonTopicScreen(app, host, topicIndex, std::move(scene));
    }
}

} // namespace wortblick
