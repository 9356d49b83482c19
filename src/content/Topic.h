#pragma once

namespace wortblick {

// TopicIndex of every topic, named after its screen. Tables indexed by topic use these names.
enum Topic : int {
    Bathroom,
    LivingRoom,
    Kitchen,
    Bedroom,
    DiningRoom,
    Family,
    Pets,
    House,
    Jobs1,
    Jobs2,
    Jobs3,
    School,
    Subjects,
    Numbers,
    Shape,
    Time,
    Seasons,
    Body,
    Europe,
    World,
    Musical,
    Leisure,
    Sport,
    Shops,
    Town,
    Clothes,
    Transport,
    Zoo,
    FruitAndVeg,
    FoodAndDrink,
    Road,
    Farm,
    DepStore,
    Station,
    Going,
    Alphabet
};

inline constexpr int TopicCount = 36;

} // namespace wortblick
