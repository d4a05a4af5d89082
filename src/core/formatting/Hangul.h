// Splits and joins Hangul syllables, and reads numbers aloud far enough to know their last syllable.
#pragma once

#include <optional>
#include <string_view>

namespace Tarvish::Hangul {

/// The letters of a syllable, as compatibility jamo. `Coda` is 0 when there is no final consonant.
struct Phonemes {
    char32_t Onset = 0;
    char32_t Nucleus = 0;
    char32_t Coda = 0;
};

bool IsSyllable(char32_t character);
bool IsNumericChar(char32_t character);

/// None for anything but a Hangul syllable.
std::optional<Phonemes> SplitPhonemes(char32_t syllable);
char32_t JoinPhonemes(const Phonemes& phonemes);

/// The last syllable of the Korean reading of the number that `text` ends in.
char32_t PickLastHangulCharacterFromNumber(std::u32string_view text);

} // namespace Tarvish::Hangul
