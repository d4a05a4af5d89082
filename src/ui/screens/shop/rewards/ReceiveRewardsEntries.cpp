// The entries that each kind of reward yields, and the popup that each reward kind queues.
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "core/values/Money.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/pets/Pets.h"
#include "data/progress/Memos.h"
#include "data/progress/Quests.h"
#include "data/progress/Titles.h"
#include "data/season/WarpRushReward.h"
#include "data/shop/ContentDescription.h"
#include "data/social/Factions.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/learningguide/Advice.h"
#include "logic/memos/MemoSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/shop/Commodity.h"
#include "logic/skills/SkillSystem.h"
#include "net/messages/clan/SupportRequests.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/shop/RewardEffects.h"
#include "net/messages/shop/Rewards.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

#include "logic/shop/Commodity.h"

#include <algorithm>
#include <map>

namespace Tarvish {
namespace {

using L10N::T::_;
using Entry = ReceiveRewardsPopup::ItemArgument;
using Popup = ReceiveRewardsPopup;

/// A group of at most this chance makes its items rare.
constexpr float RareRate = 0.01f;

// With a level this asks for exactly that record. Without one it takes the last record listed
// under the id, and gives null when the id has none.
const Yaml::Prototype* FindPrototype(const std::string& id, std::optional<int> level) {
    if (level) return Yaml::PrototypeYaml::GetItemPrototype(id, *level);
    const auto* records = Yaml::PrototypeYaml::Get(id);
    return records && !records->empty() ? &records->back() : nullptr;
}

// A fresh list for each popup, held by a shared pointer so that it can be filled through a
// reference and then moved into the queue.
Popup::ItemList MakeList() {
    return std::make_shared<std::vector<Entry>>();
}

/// Plain entries whose value is a count only.
void AddCount(std::vector<Entry>& list, std::optional<int> value, const char* title, const char* icon, bool isBonus) {
    // A missing value and 0 both add nothing, so the dereference below always has a value.
    // Negative numbers pass.
    if (value.value_or(0) == 0) return;
    list.push_back({.Title = _(title), .Amount = *value, .Icon = icon, .IsBonus = isBonus});
}

} // namespace

// The short form passes no name and no colours, which makes the full overload take them from the
// prototype.
void ReceiveRewardsPopup::AddItemWidget(std::vector<ItemArgument>& list, const std::string& prototypeId,
                                        std::optional<int> level, int count, bool isBonus) {
    AddItemWidget(list, prototypeId, level, count, {}, {}, {}, {}, isBonus);
}

// Builds an item entry from the prototype, with a name and colours that the caller may override.
// An unknown prototype adds nothing and reports nothing; callers that must know compare the list
// size before and after the call.
void ReceiveRewardsPopup::AddItemWidget(std::vector<ItemArgument>& list, const std::string& prototypeId,
                                        std::optional<int> level, int count, const std::string& name,
                                        const std::optional<std::string>& colorR,
                                        const std::optional<std::string>& colorG,
                                        const std::optional<std::string>& colorB, bool isBonus) {
    const Yaml::Prototype* prototype = FindPrototype(prototypeId, level);
    if (!prototype) return;
    Entry entry{.Title = _("아이템"),
                .SubTitle = name.empty() ? prototype->Name.ToString() : name,
                .Amount = count,
                .Icon = prototype->Icon,
                .IsBonus = isBonus};
    // One given colour is enough to leave the prototype's colours entirely. With only colorR set,
    // the other two become empty strings, not the prototype's ColorG and ColorB.
    if (colorR || colorG || colorB) {
        entry.IconColor = ItemColor(colorR.value_or(""), colorG.value_or(""), colorB.value_or(""));
    } else {
        entry.IconRTable = prototype->ColorR;
        entry.IconGTable = prototype->ColorG;
        entry.IconBTable = prototype->ColorB;
    }
    // Only an entry with a known level gets the level mark and a reference to its exact prototype.
    // One found without a level shows neither, as its record was just the last in the list.
    if (level) {
        entry.Sup = LocalizeUtil::FormatLevel(*level);
        entry.ItemPrototype = std::pair{prototypeId, *level};
    }
    list.push_back(std::move(entry));
}

// Hands over the name and colours that came with the reward, so they take precedence over the
// prototype's.
void ReceiveRewardsPopup::AddRewardItem(std::vector<ItemArgument>& list, const Messages::RewardItem& item,
                                        bool isBonus) {
    AddItemWidget(list, item.PrototypeId, item.Level, item.Count, item.NameGettext, item.ColorR, item.ColorG,
                  item.ColorB, isBonus);
}

// An empty id is an ordinary case: ShowAdviceReward passes the advice's title id without testing
// it. An unknown title is dropped as well.
void ReceiveRewardsPopup::AddTitle(std::vector<ItemArgument>& list, const std::string& titleId, bool isBonus) {
    if (titleId.empty()) return;
    const Yaml::Title* title = StatisticsSystem::GetTitle(titleId);
    if (!title) return;
    list.push_back({.Title = _("타이틀"),
                    .SubTitle = title->name.ToString(),
                    .Icon = "icon_autoguidegroup_title",
                    .IsBonus = isBonus});
}

void ReceiveRewardsPopup::AddSkill(std::vector<ItemArgument>& list, const Messages::Skill& skill, bool isBonus) {
    const auto* node = SkillSystem::Instance()->FindSkill(skill);
    if (!node) return;
    list.push_back({.Title = _("스킬"), .SubTitle = node->Name, .Icon = node->Icon, .IsBonus = isBonus});
}

void ReceiveRewardsPopup::AddCurrency(std::vector<ItemArgument>& list, Shared::Economy::Currency currency,
                                      int64_t amount, bool isBonus) {
    // Only a zero amount is dropped; a negative one would be listed.
    if (currency == Shared::Economy::Currency::Invalid || amount == 0) return;
    list.push_back({.Title = L10N::T::GetName(currency),
                    .Amount = amount,
                    .Icon = CurrencyText::GetIcon(currency),
                    .IsBonus = isBonus});
}

void ReceiveRewardsPopup::AddSkillPoint(std::vector<ItemArgument>& list, std::optional<int> points, bool isBonus) {
    AddCount(list, points, "스킬포인트", "icon_sp", isBonus);
}

void ReceiveRewardsPopup::AddExp(std::vector<ItemArgument>& list, std::optional<int> exp, bool isBonus) {
    AddCount(list, exp, "경험치", "icon_exp", isBonus);
}

// Shares its title with AddExp, so only the icon tells pet experience from the player's own.
void ReceiveRewardsPopup::AddPetExp(std::vector<ItemArgument>& list, std::optional<int> exp, bool isBonus) {
    AddCount(list, exp, "경험치", "icon_exp_pet", isBonus);
}

// Adds nothing for 0 points or for a faction without a record. The title joins the faction's name
// with the word for friendship.
void ReceiveRewardsPopup::AddFactionGradePoint(std::vector<ItemArgument>& list, Shared::Faction::FactionType faction,
                                               int points, bool isBonus) {
    const Yaml::Faction* record = Yaml::Factions::Get(faction);
    if (points == 0 || !record) return;
    list.push_back({.Title = L10N::T::Format("{0} {1}", record->Name.ToString(), _("우호도")),
                    .Amount = points,
                    .Icon = IconMap::Get(faction),
                    .IsBonus = isBonus});
}

// Unlike its neighbours this has no early return: an entry is added whatever the id and the count
// are.
void ReceiveRewardsPopup::AddVoucher(std::vector<ItemArgument>& list, const std::string& voucherId, int count,
                                     bool isBonus) {
    const Yaml::Voucher& voucher = Yaml::Vouchers::GetOrEmpty(voucherId);
    using Shared::Voucher::GuideType;
    std::string title = _("이용권");
    // Two guide types get a smaller note after the title saying where the voucher can be used. The
    // others keep the plain title.
    if (voucher.GuideType == GuideType::Cashshop || voucher.GuideType == GuideType::WarpToPort) {
        const std::string note =
            voucher.GuideType == GuideType::Cashshop ? _("상점에서 이용가능") : _("개인섬/도시섬 항구에서 이용 가능");
        title = L10N::T::Format("{0} [size=16]<em>{1}</em>[/size]", title, note);
    }
    list.push_back({.Title = std::move(title),
                    .SubTitle = voucher.Name.ToString(),
                    .Amount = count,
                    .Icon = voucher.Icon,
                    .IsBonus = isBonus});
}

// Folds all abilities into one entry instead of adding one for each. Values of +5, 0 and -3 become
// a line with the first and third names and their signed numbers. If every value is 0 the text
// stays empty and no entry is added.
void ReceiveRewardsPopup::AddAbilities(std::vector<ItemArgument>& list,
                                       const std::optional<OrderedMap<Shared::Ability::Basic, int>>& abilities,
                                       bool isBonus) {
    if (!abilities) return;
    std::string text;
    for (const auto& [ability, value] : *abilities) {
        if (value == 0) continue;
        text += L10N::T::GetName(ability) + " " + L10N::T::Format("{0:+0;-0}", value) + " ";
    }
    if (text.empty()) return;
    list.push_back({.Title = _("능력치"),
                    .SubTitle = std::string(Strings::Trim(text)),
                    .Icon = "craft_icon_star_enable",
                    .IsBonus = isBonus});
}

// Has the same title as AddRecipe, so both read as a crafting method. An unknown id adds nothing,
// which ShowWarpRushRewardItemReceived relies on.
void ReceiveRewardsPopup::AddBlueprint(std::vector<ItemArgument>& list, const std::string& blueprintId, bool isBonus) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(blueprintId);
    if (!blueprint) return;
    list.push_back({.Title = _("제작법"), .SubTitle = blueprint->Name, .Icon = blueprint->Icon, .IsBonus = isBonus});
}

void ReceiveRewardsPopup::AddRecipe(std::vector<ItemArgument>& list, const std::string& recipeId, bool isBonus) {
    const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(recipeId);
    if (!recipe) return;
    list.push_back({.Title = _("제작법"), .SubTitle = recipe->Name, .Icon = recipe->Icon, .IsBonus = isBonus});
}

// Sums up all memos in one entry: the subtitle names only the first, and the amount is how many
// there are. Three memos thus show the first one's title with a count of 3.
void ReceiveRewardsPopup::AddMemos(std::vector<ItemArgument>& list,
                                   const std::vector<std::pair<Shared::Memo::MemoType, int>>& memos) {
    if (memos.empty()) return;
    const auto& [type, number] = memos.front();
    list.push_back({.Title = _("메모"),
                    .SubTitle = MemoSystem::GetMemoTitle(Yaml::MemosYaml::ToClientMemoType(type), number - 1),
                    .Amount = std::ssize(memos),
                    .Icon = "icon_encyclopedia_submemo"});
}

void ReceiveRewardsPopup::AddEstateSize(std::vector<ItemArgument>& list, std::optional<int> size, bool isBonus) {
    // Covers a missing size, 0 and negative numbers, after which the size can be dereferenced. The
    // size goes into the title, not into the amount.
    if (size.value_or(0) < 1) return;
    list.push_back(
        {.Title = _("개인섬 사유지 면적 최대 <em>{0}칸</em>", *size), .Icon = "privateland_icon", .IsBonus = isBonus});
}

// Takes name, icon, colours and level from the message and looks up no prototype, so an entry is
// always added. Colours missing from the message become empty strings.
void ReceiveRewardsPopup::AddSupportItemReward(std::vector<ItemArgument>& list,
                                               const Messages::ItemSupportReward& reward, bool isBonus) {
    const Messages::Item& item = reward.Item;
    list.push_back(
        {.Title = _("아이템"),
         .SubTitle = item.Name,
         .Amount = reward.Count,
         .Icon = item.Icon,
         .IconColor = ItemColor(item.ColorR.value_or(""), item.ColorG.value_or(""), item.ColorB.value_or("")),
         .Sup = LocalizeUtil::FormatLevel(item.Level),
         .IsBonus = isBonus});
}

// Lists items before money. Money goes through AddCurrency, so invalid currencies and zero amounts
// drop out there.
void ReceiveRewardsPopup::AddSupportRewards(std::vector<ItemArgument>& list,
                                            const std::vector<Messages::ItemSupportReward>& items,
                                            const std::vector<Money>& moneys, bool isBonus) {
    for (const auto& reward : items) AddSupportItemReward(list, reward, isBonus);
    for (const Money& money : moneys) AddCurrency(list, money.Currency, money.Amount, isBonus);
}

// Describes goods by text and sets no amount. A null description is ignored.
void ReceiveRewardsPopup::AddCommodityPreview(std::vector<ItemArgument>& list,
                                              const Yaml::ContentDescription* description) {
    if (!description) return;
    list.push_back({.Title = description->GetName(),
                    .SubTitle = description->GetText(),
                    .Icon = description->Icon,
                    .IconColor = ItemColor(std::span<const std::string>(description->IconColors))});
}

// Unpacks a whole reward into entries, and the order of the blocks is the order in the list. Each
// part is optional: a missing list is replaced by an empty one, so its loop does not run. The
// helpers drop what they cannot find, so the list can be shorter than the reward.
void ReceiveRewardsPopup::AddRewardedItems(std::vector<ItemArgument>& list, const Messages::RewardInfo& reward,
                                           bool isBonus) {
    for (const std::string& title : reward.Titles.value_or(std::vector<std::string>{})) AddTitle(list, title, isBonus);
    for (const auto& skill : reward.UnlockedSkills.value_or(std::vector<Messages::Skill>{}))
        AddSkill(list, skill, isBonus);
    // Random items are marked as a bonus even when the reward itself is not one, so the parameter
    // is not passed on here.
    for (const auto& item : reward.RandomItems.value_or(std::vector<Messages::RewardItem>{}))
        AddRewardItem(list, item, true);
    for (const auto& item : reward.Items.value_or(std::vector<Messages::RewardItem>{}))
        AddRewardItem(list, item, isBonus);
    if (reward.Currency) {
        for (const auto& [currency, amount] : *reward.Currency) AddCurrency(list, currency, amount, isBonus);
    }
    AddSkillPoint(list, reward.SkillPoints, isBonus);
    AddExp(list, reward.Exp, isBonus);
    if (reward.FriendshipPoint) {
        for (const auto& [faction, points] : *reward.FriendshipPoint)
            AddFactionGradePoint(list, faction, points, isBonus);
    }
    for (const auto& voucher : reward.Vouchers.value_or(std::vector<Messages::VoucherInfo>{}))
        AddVoucher(list, voucher.VoucherId, voucher.Count, isBonus);
    AddAbilities(list, reward.Abilities, isBonus);
    for (const std::string& id : reward.BlueprintIds.value_or(std::vector<std::string>{}))
        AddBlueprint(list, id, isBonus);
    for (const std::string& id : reward.RecipeIds.value_or(std::vector<std::string>{})) AddRecipe(list, id, isBonus);
    // AddMemos takes no bonus flag, so memos stay unmarked in a bonus reward too.
    if (reward.Memos && !reward.Memos->empty()) AddMemos(list, *reward.Memos);
}

// Shows what a recipe may yield in addition, one line for each prototype however many groups
// contain it. Take a group of rate 0.005 with five of X, and one of rate 0.3 with two of X and one
// of Y. The result is X with 2-5, marked rare, followed by Y with 1.
void ReceiveRewardsPopup::ShowRecipeBonusInfo(const std::string& recipeId, std::optional<int> level) {
    const auto* groups = Yaml::BonusPrototypeYaml::Get(recipeId);
    if (!groups || groups->empty()) return;
    // Sorted as a copy, because the table is reached through a pointer to const and is shared
    // data.
    std::vector<Yaml::BonusPrototypes> sorted = *groups;
    // Puts the lowest rates first, so the rarest items lead the list. The stable sort keeps groups
    // of equal rate in their table order.
    std::ranges::stable_sort(sorted, {}, &Yaml::BonusPrototypes::Rate);

    struct Range {
        int Lowest = 0;
        int Highest = 0;
        bool Rare = false;
    };
    // Remembers the order of first appearance, which the map would lose because it iterates by id.
    std::vector<std::string> order;
    std::map<std::string, Range> ranges;
    for (const auto& group : sorted) {
        for (const auto& prototype : group.Prototypes) {
            // Inserts a range whose two ends are this count, or finds the existing one and leaves
            // it unchanged. In the second case the branch below widens it.
            auto [found, isNew] = ranges.try_emplace(prototype.PrototypeId, prototype.Count, prototype.Count);
            if (isNew) {
                order.push_back(prototype.PrototypeId);
            } else {
                found->second.Lowest = std::min(found->second.Lowest, prototype.Count);
                found->second.Highest = std::max(found->second.Highest, prototype.Count);
            }
            // Applies to new and known ids alike. Once set it stays, so an item that also occurs
            // in a common group is still rare. A rate of exactly 0.01 counts.
            if (group.Rate <= RareRate) found->second.Rare = true;
        }
    }

    ItemList items = MakeList();
    for (const std::string& id : order) {
        const std::size_t before = items->size();
        AddItemWidget(*items, id, level, 0, false);
        // The prototype was not found and nothing was appended. Without this test back() would
        // relabel the previous item's entry, or be called on an empty list.
        if (items->size() == before) continue;
        Entry& entry = items->back();
        const Range& range = ranges[id];
        // The counts go into the subtitle because one amount cannot hold a range. Equal ends are
        // written as a single number.
        entry.SubTitle = range.Lowest != range.Highest
                             ? _("{0} {1:N0}-{2:N0}개", entry.SubTitle, range.Lowest, range.Highest)
                             : _("{0} {1:N0}개", entry.SubTitle, range.Lowest);
        entry.GoodEffect = range.Rare;
    }
    AddQueue({.Title = _("보너스 획득 가능"), .Items = std::move(items)});
}

// The popup is queued even when the results carry no reward, so completion is still announced. A
// quest without a record is named by its id.
void ReceiveRewardsPopup::ShowQuestRewarded(const Messages::QuestRewardResults& results) {
    ItemList items = MakeList();
    if (results.Reward) AddRewardedItems(*items, *results.Reward, false);
    const auto* quest = Yaml::QuestsYml::Get(results.QuestId);
    AddQueue({.Title = _("{0} 완료", quest ? quest->Subject.ToString() : results.QuestId),
              .Items = std::move(items),
              .Button = _("확인"),
              .EffectOn = true,
              .Sound = QuestSound});
}

// Serves both as a preview and as the announcement. The entries are the same, but with isRewarded
// false the button text and sound are empty and the effect is off.
void ReceiveRewardsPopup::ShowAdviceReward(const Logic::LearningGuide::Advice& advice, bool isRewarded) {
    ItemList items = MakeList();
    AddTitle(*items, advice.RewardTitleId(), false);
    for (const auto& item : advice.RewardItems())
        AddItemWidget(*items, item.prototype_id, item.level, item.count, false);
    AddQueue({.Title = _("{0} 달성 보상", advice.Name()),
              .Items = std::move(items),
              .Button = isRewarded ? _("확인") : std::string(),
              .EffectOn = isRewarded,
              .Sound = isRewarded ? std::string(QuestSound) : std::string()});
}

// Lists the commodity's content descriptions, not a reward message, so it shows what was on offer
// in the words of the shop. A null commodity queues nothing.
void ReceiveRewardsPopup::ShowCommodityRewarded(const Logic::Shop::Commodity* commodity) {
    if (!commodity) return;
    ItemList items = MakeList();
    for (const auto& description : commodity->ContentDescriptions) AddCommodityPreview(*items, &description);
    AddQueue({.Title = commodity->Title(), .Items = std::move(items), .Button = _("확인"), .Sound = QuestSound});
}

void ReceiveRewardsPopup::ShowAcceptedSupportRewards(const Messages::AcceptedSupportRewards& rewards) {
    ItemList items = MakeList();
    // Random rewards are listed first and carry the bonus mark; the fixed ones follow without it.
    AddSupportRewards(*items, rewards.RandomRewards.Items, rewards.RandomRewards.Moneys, true);
    AddSupportRewards(*items, rewards.Rewards.Items, rewards.Rewards.Moneys, false);
    AddQueue({.Title = _("지원 요청 성공"),
              .Items = std::move(items),
              .Button = _("확인"),
              .EffectOn = true,
              .Sound = "ui_menu_faction_recieve"});
}

// The bonus may be null. If present, its entries follow the regular ones in the same list and are
// marked, rather than getting a popup of their own.
void ReceiveRewardsPopup::ShowMissionRewarded(const Messages::Rewarded& rewarded, const Messages::Rewarded* bonus) {
    ItemList items = MakeList();
    AddRewardedItems(*items, rewarded.Reward, false);
    if (bonus) AddRewardedItems(*items, bonus->Reward, true);
    AddQueue({.Title = _("임무 완료"),
              .Items = std::move(items),
              .Button = _("확인"),
              .EffectOn = true,
              .Sound = QuestSound});
}

// The general form: the caller decides title, button, sound, effect and click handler, and only
// the entries are worked out here.
void ReceiveRewardsPopup::ShowRewardInfo(const std::string& title, const std::string& button, const std::string& sound,
                                         bool effectOn, const Messages::RewardInfo& reward, Callback<> clicked) {
    ItemList items = MakeList();
    AddRewardedItems(*items, reward, false);
    AddQueue({.Title = title,
              .Items = std::move(items),
              .Button = button,
              .EffectOn = effectOn,
              .Sound = sound,
              .Clicked = std::move(clicked)});
}

// Differs from ShowRewardInfo in handing the accelerator info to the popup along with the entries.
void ReceiveRewardsPopup::ShowWarpAcceleratorRewardInfo(const std::string& title, const std::string& button,
                                                        const std::string& sound, bool effectOn,
                                                        const Messages::RewardInfo& reward,
                                                        const Messages::WarpAcceleratorInfo& accelerator,
                                                        Callback<> clicked) {
    ItemList items = MakeList();
    AddRewardedItems(*items, reward, false);
    AddQueue({.Title = title,
              .Items = std::move(items),
              .WarpAccelerator = accelerator,
              .Button = button,
              .EffectOn = effectOn,
              .Sound = sound,
              .Clicked = std::move(clicked)});
}

void ReceiveRewardsPopup::ShowPetTaskFinished(const Messages::PetTaskFinishedEffect& effect,
                                              const Messages::RewardInfo& reward) {
    const Yaml::PetTask* task = Yaml::PetTasks::Get(effect.TaskId);
    ItemList items = MakeList();
    // Three outcomes for a known task worth 50: a gain of 20 is listed as 20, a gain of 0 shows
    // FULL, and a task worth 0 adds no experience entry. For an unknown task there is nothing to
    // compare with, so AddPetExp decides, and it drops 0.
    if (!task || effect.PetExp != 0) {
        AddPetExp(*items, effect.PetExp, false);
    } else if (task->Exp >= 1) {
        // The pet could gain no more.
        items->push_back({.Title = _("경험치"), .SubTitle = "FULL", .Icon = "icon_exp_pet"});
    }
    AddRewardedItems(*items, reward, false);
    AddQueue({.Title = _("{0} 완료", task ? task->Name.ToString() : effect.TaskId),
              .Items = std::move(items),
              .Button = _("확인"),
              .Sound = QuestSound});
}

// Shows a single kind of content, the first one filled in the order currency, item, recipe,
// blueprint. Later kinds are not looked at once one matches.
void ReceiveRewardsPopup::ShowWarpRushRewardItemReceived(const std::string& title, const Yaml::WarpRushReward* reward) {
    if (!reward) return;
    ItemList items = MakeList();
    bool learned = false;
    if (reward->Currency) {
        AddCurrency(*items, reward->Currency->Type, reward->Currency->Amount, false);
    } else if (reward->Item) {
        AddItemWidget(*items, reward->Item->PrototypeId, reward->Item->Level, reward->Item->Count, false);
    } else if (!reward->Recipe.empty()) {
        // The size before the call is the only way to learn whether the recipe was found, since
        // AddRecipe returns nothing.
        const std::size_t before = items->size();
        AddRecipe(*items, reward->Recipe, false);
        learned = items->size() > before;
    } else if (!reward->BlueprintId.empty()) {
        const std::size_t before = items->size();
        AddBlueprint(*items, reward->BlueprintId, false);
        learned = items->size() > before;
    }
    AddQueue({.Title = title,
              .Items = std::move(items),
              .Button = _("확인"),
              .Caption = learned ? _("획득한 제작법은 기름독섬에서 확인할 수 있습니다.") : std::string(),
              .EffectOn = true,
              .Sound = QuestSound});
}

void ReceiveRewardsPopup::ShowPioneerGradeUp(const Messages::PioneerGradeUpEffect& effect,
                                             const Messages::RewardInfo& reward) {
    ItemList items = MakeList();
    // Added first so that the larger estate heads the list; a size below 1 adds no entry.
    AddEstateSize(*items, effect.EstateSize, false);
    AddRewardedItems(*items, reward, false);
    AddQueue({.Title = _("개인섬 개척도 {0} 달성", effect.Grade),
              .Items = std::move(items),
              .Button = _("확인"),
              .EffectOn = true,
              .Sound = QuestSound});
}

void ReceiveRewardsPopup::ShowOpenRewardBox(const Messages::OpenRewardBoxEffect&, const Messages::RewardInfo& reward) {
    ItemList items = MakeList();
    AddRewardedItems(*items, reward, false);
    AddQueue(
        {.Title = _("획득"), .Items = std::move(items), .Button = _("확인"), .EffectOn = true, .Sound = QuestSound});
}

// Every item becomes its own entry with an amount of 1, so two equal items show as two entries.
// Their own names and colours override the prototype's, and an item with an unknown prototype is
// left out.
void ReceiveRewardsPopup::ShowReactingPropRewardItems(const std::vector<Messages::Item>& rewards) {
    ItemList items = MakeList();
    for (const Messages::Item& item : rewards)
        AddItemWidget(*items, item.Prototype, item.Level, 1, item.Name, item.ColorR, item.ColorG, item.ColorB, false);
    AddQueue({.Title = _("아이템 획득"), .Items = std::move(items), .Button = _("확인")});
}

} // namespace Tarvish
