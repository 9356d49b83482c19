#include "RegionClicks.h"

#include "IndexSet.h"
#include "Topic.h"

namespace wortblick {

int clickedRegion(int topicIndex, int region) {
    static const IndexSet europeIgnored = IndexSet::parse("33, 59-61, 64-65, 70-200");
    static const IndexSet worldIgnored = IndexSet::parse("35-39, 56-58, 60, 63-64");
    static const IndexSet farmIgnored = IndexSet::parse("30-39");
    switch (topicIndex) {
    case Europe:
        return europeIgnored.contains(region) ? -1 : region;
    case World:
        return worldIgnored.contains(region) ? -1 : region;
    case Farm:
        return farmIgnored.contains(region) ? -1 : region;
    case Town:
        return (region == 90 || region == 98 || region > 100) ? 24 : region;
    default:
        return region;
    }
}

bool isNeverShown(int topicIndex, int region) {
    return topicIndex == Sport && region == 6;
}

bool isSilentFamilyWord(int wordIndex) {
    return wordIndex == 11 || wordIndex == 12 || wordIndex == 26 || wordIndex == 28 ||
           wordIndex >= 43;
}

} // namespace wortblick
