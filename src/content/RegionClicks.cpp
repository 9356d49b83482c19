#include "RegionClicks.h"

#include "IndexSet.h"
#include "Topic.h"

#include <array>

namespace wortblick {

namespace {

struct ClickRow {
    Topic topic;
    const char* ignored;    // regions whose click does nothing, in every mode
    const char* redirected; // further pieces of one object, acting as `target`
    int target;
};

// Only the topics whose clicks differ; every other region stands for itself.
// clang-format off
const ClickRow rows[] = {
    {Europe, "33, 59-61, 64-65, 70-71", "-", -1},
    {World,  "35-39, 56-58, 60, 63-64", "-", -1},
    {Farm,   "30-39", "-", -1},
    // Further pieces of the church (region 24) speak its word.
    {Town,   "-", "90, 98, 101-103", 24},
};
// clang-format on

struct ClickRules {
    IndexSet ignored;
    IndexSet redirected;
    int target = -1;
};

const ClickRules& clickRules(int topicIndex) {
    static const std::array<ClickRules, TopicCount> rules = [] {
        std::array<ClickRules, TopicCount> r;
        for (const ClickRow& row : rows)
            r[row.topic] = {IndexSet::parse(row.ignored), IndexSet::parse(row.redirected),
                            row.target};
        return r;
    }();
    return rules[topicIndex];
}

} // namespace

int clickedRegion(int topicIndex, int region) {
    const ClickRules& rules = clickRules(topicIndex);
    if (rules.ignored.contains(region))
        return -1;
    return rules.redirected.contains(region) ? rules.target : region;
}

int pointsOfView(int topicIndex) {
    return topicIndex == Family ? 3 : 1;
}

bool isNeverShown(int topicIndex, int region) {
    return topicIndex == Sport && region == 6;
}

bool isSilentFamilyWord(int wordIndex) {
    return wordIndex == 11 || wordIndex == 12 || wordIndex == 26 || wordIndex == 28 ||
           wordIndex >= 43;
}

} // namespace wortblick
