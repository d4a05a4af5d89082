// The records that say what a reward gives.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Economy.h"
#include "core/shared/Faction.h"
#include "core/shared/Memo.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/progression/Skills.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// One kind of item within a reward, given by prototype, level and count rather than as a full Item
// record.
struct RewardItem {
    std::string PrototypeId;
    int Level = 0;
    int Count = 0;
    LocalizedText NameGettext;
    // The three colours are separate optional strings, so one can be set while the others are
    // empty.
    std::optional<std::string> ColorR;
    std::optional<std::string> ColorG;
    std::optional<std::string> ColorB;
    NESTED_RECORD(PrototypeId, Level, Count, NameGettext, ColorR, ColorG, ColorB)
};

/// What a reward gives.
struct RewardInfo {
    // Each part of a reward is optional: an empty field means that the part is absent, which
    // differs from a present 0 or an empty list. Check before reading.
    std::optional<int> Exp;
    // Amounts are 64-bit here, unlike the int counts around them; keep that width when adding them
    // up.
    std::optional<OrderedMap<Shared::Economy::Currency, int64_t>> Currency;
    std::optional<int> SkillPoints;
    std::optional<int> UsableSkillPoints;
    std::optional<OrderedMap<Shared::Ability::Basic, int>> Abilities;
    // Derived abilities take fractions, while the basic ones above are whole numbers.
    std::optional<OrderedMap<Shared::Ability::Derived, float>> DerivedAbilities;
    std::optional<std::vector<Skill>> UnlockedSkills;
    std::optional<std::vector<std::string>> Titles;
    std::optional<OrderedMap<Shared::Faction::FactionType, int>> FriendshipPoint;
    std::optional<std::vector<RewardItem>> Items;
    // Same element type as Items, but a separate list, so code that shows all items has to read
    // both.
    std::optional<std::vector<RewardItem>> RandomItems;
    std::optional<std::vector<VoucherInfo>> Vouchers;
    std::optional<int> QuestScore;
    std::optional<std::vector<std::string>> RecipeIds;
    std::optional<std::vector<std::string>> BlueprintIds;
    // A list of pairs, not a map: the order is kept and the same memo type may occur twice, as in
    // (A, 1), (A, 2).
    std::optional<std::vector<std::pair<Shared::Memo::MemoType, int>>> Memos;
    NESTED_RECORD(Exp, Currency, SkillPoints, UsableSkillPoints, Abilities, DerivedAbilities, UnlockedSkills, Titles,
                  FriendshipPoint, Items, RandomItems, Vouchers, QuestScore, RecipeIds, BlueprintIds, Memos)
};

// A status effect given as a reward: its id, its level and how long it lasts.
struct RewardStatusEffect {
    std::string StatusEffectId;
    int Level = 0;
    float Duration = 0;
    NESTED_RECORD(StatusEffectId, Level, Duration)
};

} // namespace Tarvish::Messages
