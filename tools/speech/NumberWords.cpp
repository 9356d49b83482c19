/*
 * Builds one case-insensitive regular expression for a German number word: an optional ones word
 * with "und", a tens word and an optional ordinal ending, standing as a whole word. The tables
 * give the written and spoken form of each part. Each match's captures are mapped back through the
 * tables and joined into espeak-ng phonemes inside [[ ]]. phonemes checks a single word, while
 * spoken rewrites every match in a text; both share the one compiled pattern.
 */
#include "NumberWords.h"

#include <QRegularExpression>

namespace {

struct Part {
    const char* written;
    const char* said; // espeak-ng phonemes, stress mark in front of the stressed vowel
};

// The ones before "und", stressed.
constexpr Part Ones[] = {
    {"ein", "?'aIn"},      {"zwei", "tsv'aI"}, {"drei", "dr'aI"},
    {"vier", "f'i:r"},     {"fünf", "f'ynf"},  {"sechs", "z'Eks"},
    {"sieben", "z'i:b@n"}, {"acht", "?'axt"},  {"neun", "n'OYn"},
};

// The tens, stressed when they stand alone, with the secondary stress after "und".
constexpr Part Tens[] = {
    {"zwanzig", "tsv'antsIC"}, {"dreißig", "dr'aIsIC"},  {"vierzig", "f'IrtsIC"},
    {"fünfzig", "f'ynftsIC"},  {"sechzig", "z'ECtsIC"},  {"siebzig", "z'i:ptsIC"},
    {"achtzig", "?'axtsIC"},   {"neunzig", "n'OYntsIC"},
};

// Endings of the ordinal numbers.
constexpr Part Endings[] = {
    {"ste", "st@"}, {"sten", "st@n"}, {"ster", "st3"}, {"stes", "st@s"}, {"stem", "st@m"},
};

// Each table becomes one capturing group, so in the full pattern captured(1) is the ones word,
// captured(2) the tens and captured(3) the ending.
template <size_t N> QString alternatives(const Part (&parts)[N]) {
    QStringList written;
    for (const Part& part : parts)
        written.append(QString::fromUtf8(part.written));
    return "(" + written.join('|') + ")";
}

// An optional group that did not take part captures an empty string, which matches no part here
// and so yields an empty string.
template <size_t N> QString saidOf(const Part (&parts)[N], const QString& written) {
    for (const Part& part : parts) {
        if (written.compare(QString::fromUtf8(part.written), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(part.said);
    }
    return {};
}

const QRegularExpression& numberWord() {
    // The lookarounds refuse a letter, digit, underscore or hyphen on either side, so "vierzig"
    // inside "vierzigjährig" or "Ende-vierzig" is left alone.
    static const QRegularExpression pattern(
        "(?<![\\w-])(?:" + alternatives(Ones) + "und)?" + alternatives(Tens) +
            alternatives(Endings) + "?(?![\\w-])",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString phonemesOf(const QRegularExpressionMatch& match) {
    QString tens = saidOf(Tens, match.captured(2));
    const QString ones = saidOf(Ones, match.captured(1));
    QString said;
    // Example "einundzwanzig": ones "?'aIn" and tens "tsv'antsIC" become "tsv,antsIC", giving
    // "[[?'aInUnttsv,antsIC]]"; a bare "zwanzig" keeps its main stress.
    if (!ones.isEmpty()) {
        // Only the ones keep the main stress; a vowel after "und" starts afresh.
        tens.replace('\'', ',');
        said = ones + "Unt";
    }
    return "[[" + said + tens + saidOf(Endings, match.captured(3)) + "]]";
}

} // namespace

namespace numberwords {

QString phonemes(const QString& word) {
    const QRegularExpressionMatch match = numberWord().match(word);
    // The search may find a number word inside a longer string, so only a match that covers the
    // whole argument counts.
    if (!match.hasMatch() || match.capturedLength() != word.size())
        return {};
    return phonemesOf(match);
}

QString spoken(const QString& text) {
    QString out;
    qsizetype done = 0;
    // Text between matches is copied unchanged; done marks where the last match ended, and the
    // rest after the final match is added on return.
    for (auto it = numberWord().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(done, match.capturedStart() - done) + phonemesOf(match);
        done = match.capturedEnd();
    }
    return out + text.mid(done);
}

} // namespace numberwords
