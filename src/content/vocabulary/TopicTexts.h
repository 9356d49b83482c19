#pragma once

#include <span>

namespace wortblick::vocabulary {

// One row of a word table: the regions that carry the text, written as in the catalogue
// ("2, 41, 53"). An empty text names nothing; a region in no row has no entry.
struct WordRow {
    const char* regions;
    const char* text;
};

// A sentence number and its text; a two-line sentence holds one "\n".
struct SentenceRow {
    int number;
    const char* text;
};

struct TopicTexts {
    std::span<const WordRow> words;
    std::span<const SentenceRow> sentences;
};

// Home.cpp
extern const TopicTexts bathroom;
extern const TopicTexts livingRoom;
extern const TopicTexts kitchen;
extern const TopicTexts bedroom;
extern const TopicTexts diningRoom;
extern const TopicTexts house;

// People.cpp
extern const TopicTexts family;
extern const TopicTexts jobs1;
extern const TopicTexts jobs2;
extern const TopicTexts jobs3;
extern const TopicTexts body;

// Animals.cpp
extern const TopicTexts pets;
extern const TopicTexts zoo;
extern const TopicTexts farm;

// School.cpp
extern const TopicTexts school;
extern const TopicTexts subjects;
extern const TopicTexts numbers;
extern const TopicTexts shape;
extern const TopicTexts alphabet;

// TimeAndSeasons.cpp
extern const TopicTexts time;
extern const TopicTexts seasons;

// Geography.cpp
extern const TopicTexts europe;
extern const TopicTexts world;

// Leisure.cpp
extern const TopicTexts musical;
extern const TopicTexts leisure;
extern const TopicTexts sport;

// Shopping.cpp
extern const TopicTexts shops;
extern const TopicTexts clothes;
extern const TopicTexts fruitAndVeg;
extern const TopicTexts foodAndDrink;
extern const TopicTexts depStore;

// Travel.cpp
extern const TopicTexts town;
extern const TopicTexts transport;
extern const TopicTexts road;
extern const TopicTexts station;
extern const TopicTexts going;

} // namespace wortblick::vocabulary
