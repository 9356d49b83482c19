#pragma once

namespace wortblick {

// The five instruction languages, by the index the settings and the tables use. No language
// chosen yet is -1.
enum class Language : int { English = 0, French = 1, German = 2, Spanish = 3, Polish = 4 };
inline constexpr int LanguageCount = 5;

// True for an index of one of the five languages.
constexpr bool isLanguage(int languageIndex) {
    return languageIndex >= 0 && languageIndex < LanguageCount;
}
// Polish tooltips are shown as little pictures, not as text.
constexpr bool isPolish(int languageIndex) {
    return languageIndex == int(Language::Polish);
}

} // namespace wortblick
