/*
 * Finds how the last spoken syllable of a word ends and picks the particle form that Korean
 * grammar wants after it. The word is reduced to an ending, and the particle then goes through a
 * chain of tests, from fixed pairs to the copula, where the first match decides. Placeholders
 * enter through the same chain, and nothing is written before a particle has been found.
 */
#include "core/formatting/KoreanFormatter.h"

#include "core/formatting/Hangul.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"

#include <re2/re2.h>

#include <algorithm>

// check-texts: off
namespace Tarvish::KoreanFormatter {

namespace {

/// How a word ends; unknown for other scripts and symbols.
enum class Ending { Unknown, Vowel, Rieul, OtherConsonant };

// Most particles have one form after a final consonant and another after a vowel; either form is
// accepted as input.
struct ParticlePair {
    std::string_view AfterConsonant;
    std::string_view AfterVowel;
};

constexpr ParticlePair SimpleParticles[] = {{"을", "를"}, {"아", "야"}, {"이", "가"}, {"은", "는"}, {"과", "와"}};
constexpr std::string_view InstrumentalSpellings[] = {"로", "으로", "(으)로"};
constexpr std::string_view InvariantParticles[] = {"의", "도", "만", "보다", "부터", "까지", "마저", "조차"};
constexpr std::string_view InvariantBeginnings[] = {"에", "께", "하"};
/// Vocative endings, which look like forms of the copula but keep their vowel.
constexpr std::string_view IdaExcepts[] = {"여", "시여"};

template <std::size_t Size>
bool IsOneOf(std::string_view text, const std::string_view (&choices)[Size]) {
    // Compares whole texts, not beginnings.
    return std::ranges::find(choices, text) != std::end(choices);
}

Ending EvaluateSyllable(std::string_view word) {
    // Notes in parentheses and punctuation are not read aloud.
    static const RE2 Unspoken(R"(\(.*[^\(]?\)|[!@#$%^*?,.:;'"\[\]{}<>]+)");
    std::string spoken(word);
    // Removing commas also lets digits join up: "1,000" becomes "1000" and is read 천. The
    // parenthesis pattern is greedy and runs from the first opening to the last closing one on a
    // line.
    RE2::GlobalReplace(&spoken, Unspoken, "");
    const std::u32string letters = Utf8::Decode(spoken);
    // A word made only of punctuation or notes has no sound to go by.
    if (letters.empty()) return Ending::Unknown;

    const auto phonemes = Hangul::SplitPhonemes(
        Hangul::IsNumericChar(letters.back()) ? Hangul::PickLastHangulCharacterFromNumber(letters) : letters.back());
    // Latin letters, spaces and single jamo are not syllables and end up here.
    if (!phonemes) return Ending::Unknown;
    return phonemes->Coda == 0 ? Ending::Vowel : phonemes->Coda == U'ㄹ' ? Ending::Rieul : Ending::OtherConsonant;
}

// ㄹ counts as an ordinary consonant here; it matters only for 로.
std::optional<std::string> TryPair(std::string_view particle, Ending ending) {
    for (const auto& [afterConsonant, afterVowel] : SimpleParticles) {
        if (particle != afterConsonant && particle != afterVowel) continue;
        if (ending == Ending::Unknown) return std::string(afterConsonant).append("(").append(afterVowel).append(")");
        return std::string(ending == Ending::Vowel ? afterVowel : afterConsonant);
    }
    return std::nullopt;
}

// 로 follows ㄹ as it follows a vowel, so 서울 takes 로 but 집 takes 으로. What comes after the spelling
// is kept: 로부터 becomes 으로부터.
std::optional<std::string> TryInstrumental(std::string_view particle, Ending ending) {
    for (const std::string_view spelling : InstrumentalSpellings) {
        if (!particle.starts_with(spelling)) continue;
        const char* form = ending == Ending::Unknown ? "(으)로" : ending == Ending::OtherConsonant ? "으로" : "로";
        return std::string(form).append(particle.substr(spelling.size()));
    }
    return std::nullopt;
}

bool IsInvariant(std::string_view particle) {
    return IsOneOf(particle, InvariantParticles) ||
           std::ranges::any_of(InvariantBeginnings, [&](auto beginning) { return particle.starts_with(beginning); });
}

/// After a vowel the copula's 이 melts into the next syllable: 이었다 becomes 였다, 이에요 becomes 예요.
char32_t CopulaVowel(char32_t vowel, Ending ending) {
    constexpr std::pair<char32_t, char32_t> Contractions[] = {{U'ㅓ', U'ㅕ'}, {U'ㅔ', U'ㅖ'}};
    for (const auto& [plain, melted] : Contractions) {
        // Matching both vowels lets the input be in either form: 였다 after a consonant goes back to
        // 었다, and the caller puts 이 before it.
        if (vowel == plain || vowel == melted) return ending == Ending::Vowel ? melted : plain;
    }
    return vowel;
}

/// The copula 이다 in all its endings, and every particle with an optional 이.
std::optional<std::string> TryParseIda(std::string_view particle, Ending ending) {
    // 이다, (이)다 and 다 all leave 다 here, so the rest of the method handles one spelling.
    std::string rest = Strings::Replace(Strings::RemoveFromBegin(particle, "이"), "(이)", "");
    if (rest.empty()) return std::nullopt;

    // Without this test 여 would be taken for a contracted 어 and become 이어 after a consonant.
    if (!IsOneOf(rest, IdaExcepts)) {
        std::size_t firstLength = 0;
        auto first = Hangul::SplitPhonemes(Utf8::Next(rest, firstLength));
        if (!first) return std::nullopt;
        if (first->Onset == U'ㅇ') {
            // In 인 or 입니다 the 이 has already fused with what follows and cannot be dropped, so the
            // text stays as it is.
            if (first->Nucleus == U'ㅣ') return rest;
            first->Nucleus = CopulaVowel(first->Nucleus, ending);
            // The syllable is rebuilt from its changed letters, so its coda survives: 었 becomes 였.
            rest.replace(0, firstLength, Utf8::Encode(Hangul::JoinPhonemes(*first)));
        }
    }
    return (ending == Ending::Unknown ? "(이)" : ending == Ending::Vowel ? "" : "이") + rest;
}

} // namespace

// The order matters. 에서 must be caught as invariant before the copula step, which would contract
// it to 예서 after a vowel, and a lone 이 must be caught as a pair, because the copula step finds
// nothing left of it.
std::optional<std::string> ChooseParticle(std::string_view word, std::string_view particle) {
    const Ending ending = EvaluateSyllable(word);
    if (auto pair = TryPair(particle, ending)) return pair;
    if (auto instrumental = TryInstrumental(particle, ending)) return instrumental;
    if (IsInvariant(particle)) return std::string(particle);
    return TryParseIda(particle, ending);
}

bool TryEvaluateFormat(Placeholder& placeholder) {
    if (placeholder.Format.empty() || placeholder.Value.IsNull()) return false;
    const bool isNested = !placeholder.Options.empty();
    const bool isParticleOnly = !isNested && placeholder.Format.starts_with('-');
    // With options the particle is in them and the format is the decoration; otherwise the format
    // itself is the particle, less the leading hyphen. A lone hyphen leaves nothing, which passes
    // the ASCII test below and is declined.
    const std::string_view wanted = isNested ? placeholder.Options : placeholder.Format.substr(isParticleOnly ? 1 : 0);
    // Most placeholders that come by are number formats; spare them the look at the value.
    if (std::ranges::all_of(wanted, [](unsigned char byte) { return byte < 0x80; })) return false;

    // The particle follows the plain value, so markup in the decoration cannot influence the
    // choice.
    const std::string word = placeholder.Value.ToString("", placeholder.Culture);
    const auto particle = ChooseParticle(word, wanted);
    if (!particle) return false;

    if (isNested) {
        placeholder.Write(placeholder.Format, placeholder.Value);
    } else if (!isParticleOnly) {
        placeholder.Write(word);
    }
    placeholder.Write(*particle);
    return true;
}

} // namespace Tarvish::KoreanFormatter
