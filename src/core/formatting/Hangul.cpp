/*
 * Maps between precomposed Hangul syllables and their letters by arithmetic on code points, and
 * finds the syllable on which a spoken number ends. The three letter tables must stay in Unicode's
 * order, since positions in them are the numbers that splitting and joining calculate with.
 */
#include "core/formatting/Hangul.h"

#include <utility>

// check-texts: off
namespace Tarvish::Hangul {

namespace {

using namespace std::string_view_literals;

constexpr char32_t FirstSyllable = 0xAC00;
constexpr char32_t LastSyllable = 0xD7A3;

constexpr auto Onsets = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"sv;
constexpr auto Nucleuses = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"sv;
// The leading zero character stands for an open syllable and makes 28 entries; the sv literal
// keeps it, where a plain C string would end there.
constexpr auto Codas = U"\0ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"sv;

constexpr auto DigitReadings = U"영일이삼사오육칠팔구"sv;

/// Powers of ten that have a name, and the last syllable of that name.
constexpr std::pair<std::size_t, char32_t> UnitReadings[] = {
    {1, U'십'},  {2, U'백'},  {3, U'천'},  {4, U'만'},  {8, U'억'},  {12, U'조'}, {16, U'경'}, {20, U'해'},
    {24, U'자'}, {28, U'양'}, {32, U'구'}, {36, U'간'}, {40, U'정'}, {44, U'재'}, {48, U'극'}, {52, U'사'},
    {56, U'기'}, {60, U'타'}, {64, U'의'}, {68, U'수'}, {72, U'겁'}, {76, U'업'},
};

} // namespace

bool IsSyllable(char32_t character) {
    return character >= FirstSyllable && character <= LastSyllable;
}

bool IsNumericChar(char32_t character) {
    return character >= U'0' && character <= U'9';
}

std::optional<Phonemes> SplitPhonemes(char32_t syllable) {
    if (!IsSyllable(syllable)) return std::nullopt;
    // Codas run fastest, then vowels, then onsets. 한 is 0xD55C, index 10588: remainder 4 by 28
    // gives ㄴ, and 378 by 21 gives ㅎ and ㅏ.
    const std::size_t index = syllable - FirstSyllable;
    return Phonemes{.Onset = Onsets[index / Codas.size() / Nucleuses.size()],
                    .Nucleus = Nucleuses[index / Codas.size() % Nucleuses.size()],
                    .Coda = Codas[index % Codas.size()]};
}

char32_t JoinPhonemes(const Phonemes& phonemes) {
    // The letters must come from the tables, as positions are used unchecked.
    const std::size_t open = Onsets.find(phonemes.Onset) * Nucleuses.size() + Nucleuses.find(phonemes.Nucleus);
    return FirstSyllable + static_cast<char32_t>(open * Codas.size() + Codas.find(phonemes.Coda));
}

// Needs a text that ends in a digit.
char32_t PickLastHangulCharacterFromNumber(std::u32string_view text) {
    std::size_t position = text.size() - 1;
    while (text[position] == U'0' && position > 0 && IsNumericChar(text[position - 1])) --position;

    const std::size_t zeros = text.size() - 1 - position;
    char32_t reading = DigitReadings[text[position] - U'0'];
    // Exponents ascend, so the largest that fits wins: 1200 has two zeros and ends in 백, 100000
    // has five and ends in 만.
    for (const auto& [exponent, unit] : UnitReadings) {
        if (exponent <= zeros) reading = unit;
    }
    return reading;
}

} // namespace Tarvish::Hangul
