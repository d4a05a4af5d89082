/*
 * Turns raw score lists into display text or a single stone's count. Both record types share one
 * formatter, and the indices below fix which number belongs to which stone.
 */
#include "logic/warprush/RankingInfo.h"

#include "core/text/L10N.h"
#include "logic/warprush/WarpRushSystem.h"

namespace Tarvish::Logic::WarpRush {

using L10N::T::Format;
using Stone = Shared::Season2::ResourceType;

namespace {

constexpr std::size_t ScoreCount = 3;
constexpr std::size_t BravoIndex = 0;
constexpr std::size_t AlphaIndex = 1;

} // namespace

std::string RankingInfo::ScoreToText(const std::vector<int>* scores, bool emphasised) {
    if (!scores || scores->size() != ScoreCount) return {};
    const auto number = [emphasised](int value) {
        return emphasised ? Format("<em>{0:N0}</em>", value) : Format("{0:N0}", value);
    };
    // Alpha is shown first although it is stored second: the scores 5, 12, 9 read as Alpha 12,
    // then Bravo 5.
    return Format("[size=26][icon={0}][/size] {1}      [size=26][icon={2}][/size] {3}",
                  WarpRushSystem::GetResourceIcon(Stone::AlphaStone), number((*scores)[AlphaIndex]),
                  WarpRushSystem::GetResourceIcon(Stone::BravoStone), number((*scores)[BravoIndex]));
}

std::string Record::GetScoreText(bool emphasised) const {
    return RankingInfo::ScoreToText(&Scores, emphasised);
}

std::string MyRecord::GetScoreText() const {
    return RankingInfo::ScoreToText(&Scores, true);
}

int MyRecord::GetResource(Stone stone) const {
    // A short list gives 0 instead of a read past its end; a longer one is accepted, unlike in
    // ScoreToText.
    if (Scores.size() < ScoreCount) return 0;
    if (stone == Stone::AlphaStone) return Scores[AlphaIndex];
    if (stone == Stone::BravoStone) return Scores[BravoIndex];
    return 0;
}

} // namespace Tarvish::Logic::WarpRush
