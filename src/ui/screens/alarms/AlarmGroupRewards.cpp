// The hub's handling of the server's reward records: a banner, a popup or notices by the kind of effect, and one line
// of system chat for every record.
#include "actors/pets/PetManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/ArtifactStateExtension.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/collections/Collections.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "core/time/Times.h"
#include "data/economy/CurrencyText.h"
#include "data/pets/Animals.h"
#include "data/progress/Advices.h"
#include "data/progress/Titles.h"
#include "data/season/WarpRushRewards.h"
#include "data/social/Factions.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmRewardQueue.h"
#include "ui/screens/hud/effects/EffectAlarmController.h"
#include "ui/screens/hud/indicators/IndicatorGroup.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

namespace Tarvish {
namespace {

using L10N::T::_;
using Messages::Rewarded;

// StatisticsSystem_Rewarded drops records while the player's level is below this, so at level 1 a
// record brings no banner, no popup and no chat line.
constexpr int LeastRewardedLevel = 2;
// IsRewardPopupAllowed refuses this mission, so finishing it shows the faction banner instead of
// the reward popup.
constexpr const char* TutorialMission = "sh_sq_01";

/// The factions are named by their table, as on the mission screen.
std::string FactionName(Shared::Faction::FactionType faction) {
    return Yaml::Factions::GetOrEmpty(faction).Name.ToString();
}

std::string CategoryName(Shared::Skill::Category category) {
    return L10N::T::GetName(category);
}

// A point without a name of its own gets a fixed general one, so the banner and the chat line have
// a subject either way.
std::string PoiName(const Messages::ExplorePOIEffect& effect) {
    return effect.PoiName.empty() ? _("워프 에너지 불균형점") : GameManager::ServerWords(effect.PoiName);
}

// Falls back to the raw id when the title is unknown or its name is empty, so a line that names a
// title shows at least the id.
std::string TitleName(const std::string& id) {
    const auto* title = StatisticsSystem::GetTitle(id);
    return title && !title->name.ToString().empty() ? title->name.ToString() : id;
}

/// The line for the effect; empty for none.
std::string EffectComment(const Messages::AnyRecord& effect) {
    // As gives null unless the record holds the asked type, so the tests run in turn and the first
    // match decides the line. A kind with no test here, such as a pet's level-up, falls through to
    // the empty string, and its chat text then has the reward lines alone.
    if (const auto* hunt = effect.As<Messages::HuntRewardEffect>())
        return _("{0} 사냥에 성공했습니다", GameManager::ServerWords(hunt->TargetAnimal));
    if (const auto* levelUp = effect.As<Messages::LevelUpEffect>())
        return _("{0:lv:}{0:-이} 되었습니다", levelUp->Level);
    if (const auto* category = effect.As<Messages::CategoryLevelUpRewardEffect>()) {
        // One record can raise several categories. Each becomes an item such as name and level,
        // and the list format joins them with a comma into one sentence.
        std::vector<std::string> items;
        for (const auto& [skill, level] : category->ChangedLevels)
            items.push_back(_("{0} {1:lv:}", CategoryName(skill), level));
        return _("{0:l:{}|, } 되었습니다", items);
    }
    if (const auto* taming = effect.As<Messages::TamingCompletedEffect>())
        return _("{0:을} 포획했습니다", Yaml::AnimalYaml::GetName(taming->AnimalEntityType));
    if (const auto* advice = effect.As<Messages::AdviceCompletedEffect>())
        return _("타이틀 {0:을} 얻었습니다", TitleName(advice->TitleId));
    if (const auto* faction = effect.As<Messages::FactionLevelUpEffect>())
        return _("{0:와} {1:이} 되었습니다", FactionName(faction->FactionType),
                 GameManager::ServerWords(faction->LevelName));
    if (const auto* mission = effect.As<Messages::MissionCompletedEffect>())
        return _("{0}의 임무를 완료했습니다", FactionName(mission->FactionType));
    if (effect.As<Messages::DailyMissionCompletedEffect>()) return _("다음의 보상을 받았습니다");
    if (const auto* poi = effect.As<Messages::ExplorePOIEffect>()) return _("{0:을} 발견했습니다", PoiName(*poi));
    if (const auto* repair = effect.As<Messages::RepairEffect>()) {
        if (repair->Result == Shared::Item::Result::Success) return _("수리에 성공하였습니다");
        if (repair->Result == Shared::Item::Result::GreatSuccess) return _("수리에 대성공하였습니다");
        // Results other than the two successes get this neutral wording. ShowRepair splits the
        // results in the same three ways, so a new result needs a look at both.
        return _("수리를 완료했습니다");
    }
    if (const auto* skill = effect.As<Messages::SkillRewardEffect>()) {
        auto* node = SkillSystem::Instance()->FindSkill(skill->LearnedSkill);
        // A skill that the skill system doesn't know gives no line, since both its name and its
        // rewards come from the node.
        if (!node) return {};
        std::string rewards;
        // The rewards write their text one after another into the same string, which is why it is
        // trimmed once, after the loop. The line break before it is added only when something was
        // written.
        for (const auto& reward : node->Rewards) reward.ToReadableText(rewards, node->GetState());
        return Concat(_("{0:을} 배웠습니다", node->Name), rewards.empty() ? "" : "\n", Strings::Trim(rewards));
    }
    return {};
}

// Writes the parts in a fixed order: experience, currencies, skill points, titles, unlocked
// skills, abilities, friendship, items. A part that is missing or has nothing to tell adds no
// line. Random items, vouchers, recipes, blueprints and memos get no line here, though
// IsEmptyReward counts them.
std::vector<std::string> RewardComments(const Messages::RewardInfo& reward) {
    std::vector<std::string> lines;
    // The check through value_or comes first, so the optional is read only when it holds a value
    // above zero. The format puts a sign before the number: 120 reads as +120.
    if (reward.Exp.value_or(0) > 0) lines.push_back(_("경험치 {0:+0;-0}", *reward.Exp));
    std::vector<std::string> currencies;
    // value_or returns a temporary copy, or an empty container when the part is missing, and the
    // range-for keeps it alive for the whole loop. The loops over abilities, friendship and items
    // rely on the same thing.
    for (const auto& [currency, amount] : reward.Currency.value_or(decltype(reward.Currency)::value_type{})) {
        // Amounts below 1 are left out. The rest share one line, so two currencies make one line
        // with a comma between them, and none at all makes no line.
        if (amount >= 1) currencies.push_back(CurrencyText::CurrencyFormat(amount, currency));
    }
    if (!currencies.empty()) lines.push_back(_("{0:l:{}|, }", currencies));
    if (reward.SkillPoints.value_or(0) > 0) lines.push_back(_("스킬 포인트 {0:+0;-0}", *reward.SkillPoints));
    if (reward.Titles && !reward.Titles->empty()) {
        std::vector<std::string> names;
        for (const std::string& id : *reward.Titles) names.push_back(TitleName(id));
        lines.push_back(_("칭호 획득: {0:l:{}|, }", names));
    }
    if (reward.UnlockedSkills && !reward.UnlockedSkills->empty()) {
        std::vector<std::string> names;
        for (const auto& skill : *reward.UnlockedSkills) {
            const auto* node = SkillSystem::Instance()->FindSkill(skill);
            // An unknown skill is still listed, by its id, unlike in EffectComment, where it drops
            // the line.
            names.push_back(node ? node->Name : skill.SkillId);
        }
        lines.push_back(_("스킬 잠금 해제: {0:l:{}|, }", names));
    }
    for (const auto& [ability, value] : reward.Abilities.value_or(decltype(reward.Abilities)::value_type{})) {
        // Only zero is skipped, so a loss is told as well: 5 reads as +5 and -5 as -5. Friendship
        // below follows the same rule, while experience and skill points are told only when they
        // are above zero.
        if (value != 0) lines.push_back(_("{0} {1:+0;-0}", L10N::T::GetName(ability), value));
    }
    for (const auto& [faction, value] :
         reward.FriendshipPoint.value_or(decltype(reward.FriendshipPoint)::value_type{})) {
        if (value != 0)
            lines.push_back(_("{0} 우호도 {1:+0;-0}", Yaml::Factions::GetOrEmpty(faction).Name.ToString(), value));
    }
    for (const auto& item : reward.Items.value_or(decltype(reward.Items)::value_type{}))
        lines.push_back(_("{0} x{1}", GameManager::ServerWords(item.NameGettext), item.Count));
    return lines;
}

/// The tile of what the player last interacted with: the accelerator whose reward is collected there.
std::optional<Point2> LastTouchedTile() {
    // Gives no tile when there is no interaction system, no last target, or a target whose tile
    // has a negative coordinate. ShowRewardPopup passes the result on as it is, so the lookup
    // there has to take an empty value.
    if (!InteractionSystem::HasInstance()) return std::nullopt;
    std::optional<InteractionObject> target = InteractionSystem::Instance()->LastInteractionTarget;
    if (!target) return std::nullopt;
    const Vector2 tile = target->Tile();
    if (tile.x < 0 || tile.y < 0) return std::nullopt;
    return Point2(tile);
}

} // namespace

// Puts the effect's line first and the reward's lines after it, one to a row. A hunt that gave 30
// experience makes two rows. The text is empty when neither part has anything to tell.
std::string AlarmGroup::MakeRewardedComment(const Rewarded& rewarded) {
    std::vector<std::string> lines;
    if (rewarded.Effect) {
        if (std::string line = EffectComment(rewarded.Effect); !line.empty()) lines.push_back(std::move(line));
    }
    for (std::string& line : RewardComments(rewarded.Reward)) lines.push_back(std::move(line));
    // The outer std::string makes its own copy within the same expression, while the joined
    // temporary still exists. The trim also removes a break left at the end by a skill whose
    // reward text was blank.
    return std::string(Strings::Trim(Strings::Join(lines, "\n")));
}

// A mission without an id and the tutorial mission are both refused. ShowMissionCompleted then
// shows a banner for them.
bool AlarmGroup::IsRewardPopupAllowed(const Messages::MissionCompletedEffect& effect) {
    return !effect.MissionId.empty() && effect.MissionId != TutorialMission;
}

// Takes in one reward record. The handlers below are given only the effect, so the whole record
// travels through _currentRewarded, and the record before it stays in _prevRewarded until this one
// is done.
void AlarmGroup::StatisticsSystem_Rewarded(const Rewarded& rewarded) {
    if (StatisticsSystem::Instance()->Level() < LeastRewardedLevel) return;
    // This must come before ShowRewardAlarm, because ShowRewardPopup and ShowMissionCompleted read
    // the reward from here. Set later, they would show the reward of the record before.
    _currentRewarded = rewarded;
    // A record without an effect shows nothing on the screen, but its reward is still told in the
    // chat.
    if (rewarded.Effect) ShowRewardAlarm(rewarded.Effect);
    SocialSystem::Instance()->AddSystemChat(MakeRewardedComment(rewarded), "", false,
                                            SocialSystem::ChannelType::System);
    // This must come last: a daily mission's bonus needs the mission record that came just before
    // it. Records dropped by the level check leave both fields as they were.
    _prevRewarded = rewarded;
}

// Chooses the display by the effect's type, and the first match ends the search. Most kinds go to
// the banner queue through RewardAlarm, and what has no branch here is left to ShowRewardPopup.
void AlarmGroup::ShowRewardAlarm(const Messages::AnyRecord& effect) {
    if (const auto* hunt = effect.As<Messages::HuntRewardEffect>()) {
        return RewardAlarm({.Main = L10N::T::Format("<em>{0}</em>", GameManager::ServerWords(hunt->TargetAnimal)),
                            .Sub = _("사냥 성공")},
                           RewardEffectType::Hunt);
    }
    if (const auto* levelUp = effect.As<Messages::LevelUpEffect>()) return ShowLevelUp(*levelUp);
    if (const auto* category = effect.As<Messages::CategoryLevelUpRewardEffect>())
        return ShowCategoryLevelUp(*category);
    if (const auto* taming = effect.As<Messages::TamingCompletedEffect>()) return ShowTaming(*taming);
    if (const auto* completed = effect.As<Messages::AdviceCompletedEffect>()) {
        const Yaml::Advice* advice = StatisticsSystem::GetAdviceByTitleId(completed->TitleId);
        // Without the advice there is no name to show, so the banner is skipped, while the chat
        // line is still written. A missing category only costs the icon.
        if (!advice) return;
        const Yaml::AdviceCategory* category = StatisticsSystem::GetAdviceCategory(advice->category);
        return RewardAlarm({.Main = L10N::T::Format("<em>{0}</em>", advice->name.ToString()),
                            .Sub = _("가이드 완료"),
                            .Icon = {.Main = category ? category->icon : ""},
                            .IconScale = 1.1f},
                           RewardEffectType::AdviseReward);
    }
    if (const auto* faction = effect.As<Messages::FactionLevelUpEffect>()) {
        // The icon's key is the word portrait_ followed by the enum's name, so renaming a faction
        // in the enum changes which icon is looked up. The mission banner looks its icon up by the
        // faction value instead.
        return RewardAlarm({.Main = L10N::T::Format("<em>{0}</em>", GameManager::ServerWords(faction->LevelName)),
                            .Sub = _("단체 관계 상승"),
                            .Icon = {.Main = IconMap::Get(Concat("portrait_", EnumName(faction->FactionType)))},
                            .IconScale = 1.1f},
                           RewardEffectType::Faction);
    }
    if (const auto* mission = effect.As<Messages::MissionCompletedEffect>()) return ShowMissionCompleted(*mission);
    if (const auto* poi = effect.As<Messages::ExplorePOIEffect>())
        return RewardAlarm({.Main = PoiName(*poi), .Sub = _("발견")}, RewardEffectType::ExplorePOI);
    if (const auto* repair = effect.As<Messages::RepairEffect>()) return ShowRepair(*repair);
    if (const auto* pet = effect.As<Messages::PetLevelUpEffect>()) return ShowPetLevelUp(*pet);
    // Uses the look of a skill category's banner but goes straight to the queue, without the
    // gathering that joins category level-ups.
    if (const auto* resistance = effect.As<Messages::ResistanceLevelUpEffect>()) {
        return RewardAlarm({.Main = LocalizeUtil::FormatLevel(resistance->Level),
                            .Sub = _("신체 {0} 레벨업", L10N::T::GetName(resistance->ResistanceType)),
                            .Icon = {.Main = IconMap::Get(resistance->ResistanceType)}},
                           RewardEffectType::SkillCategoryUp);
    }
    ShowRewardPopup(effect);
}

void AlarmGroup::ShowRewardPopup(const Messages::AnyRecord& effect) {
    ReceiveRewardsPopup* popup = ReceiveRewardsPopup::Queue();
    if (!popup) return;
    // The effect alone doesn't hold the reward, so it is read from the record that
    // StatisticsSystem_Rewarded has just stored.
    const Messages::RewardInfo& reward = _currentRewarded.Reward;
    const std::string sound = ReceiveRewardsPopup::QuestSound;
    if (effect.As<Messages::DailyMissionCompletedEffect>()) {
        // The daily bonus is shown only when the record just before it was a completed mission.
        // For a mission record followed by a daily one, _prevRewarded holds the mission and
        // _currentRewarded the bonus, and both go to one popup. After any other record the bonus
        // shows no popup.
        if (_prevRewarded.Effect && _prevRewarded.Effect.As<Messages::MissionCompletedEffect>())
            ShowMissionRewardPopup(_prevRewarded, &_currentRewarded);
        return;
    }
    if (effect.As<Messages::AttachmentReceivedEffect>())
        return popup->ShowRewardInfo(_("우편 받기"), _("확인"), sound, false, reward);
    if (const auto* task = effect.As<Messages::PetTaskFinishedEffect>())
        return popup->ShowPetTaskFinished(*task, reward);
    if (effect.As<Messages::ArchipelagoRegionRewardsEffect>()) {
        if (!IsEmptyReward(reward)) popup->ShowRewardInfo(_("개척 임무 완료 보상"), _("확인"), sound, true, reward);
        // The mission is ended even when the reward is empty and no popup was shown, so this call
        // must stay outside the check above.
        ArchipelagoMissionSystem::Instance()->EndMission();
        return;
    }
    if (const auto* grade = effect.As<Messages::PioneerGradeUpEffect>())
        return popup->ShowPioneerGradeUp(*grade, reward);
    if (effect.As<Messages::RankingRewardEffect>()) {
        popup->ShowRewardInfo(_("워프 러시 랭킹 보상"), _("확인"), sound, true, reward);
        // The league just rewarded leaves the list of rewards to claim.
        return WarpRushSystem::Instance()->RequestRewardedRanking();
    }
    // When the system finds no finished accelerator for the tile, the same title, button and sound
    // are used in the plain popup, without the details of the run.
    if (effect.As<Messages::WarpAccelerationRewardsEffect>()) {
        // The accelerator that ended with the player tells how far it went.
        if (const auto ended = WarpAcceleratorSystem::Instance()->GetRewardedWarpAcceleratorInfo(LastTouchedTile()))
            return popup->ShowWarpAcceleratorRewardInfo(_("워프 가속 보상"), _("확인"), "ui_warpaccelerator_reward",
                                                        true, reward, *ended);
        return popup->ShowRewardInfo(_("워프 가속 보상"), _("확인"), "ui_warpaccelerator_reward", true, reward);
    }
    // SupplyRewardOf gives null when the tables hold no such reward, and that null is passed on,
    // so the popup must be able to take it.
    if (const auto* supply = effect.As<Messages::S02SupplyRewardsEffect>()) {
        return popup->ShowWarpRushRewardItemReceived(
            WarpRushSystem::GetDeliveryMessage(supply->IsLevelUpReward, supply->ResourceType), SupplyRewardOf(*supply));
    }
    // The last kind known here. An effect that matches none of the tests leaves without showing
    // anything.
    if (const auto* box = effect.As<Messages::OpenRewardBoxEffect>()) return popup->ShowOpenRewardBox(*box, reward);
}

// The returned pointer leads to an entry that the caller doesn't own and must not delete. It is
// null when the table isn't there or has no fitting entry.
const Yaml::WarpRushReward* AlarmGroup::SupplyRewardOf(const Messages::S02SupplyRewardsEffect& effect) {
    const auto* table = Yaml::WarpRushRewards::Instance();
    if (!table) return nullptr;
    // A level's reward is the first of its list, which is the one the reward screens show.
    if (effect.IsLevelUpReward) return table->GetLevelReward(effect.ResourceType, effect.Level);
    const auto* rewards = table->GetSupplyReward(effect.ResourceType, effect.Level);
    // The index is optional and signed, so it is checked for presence and for a negative value
    // before the cast to an unsigned type. With three rewards, 0 to 2 give an entry, and 3 gives
    // null.
    if (!rewards || !effect.RewardIndex || *effect.RewardIndex < 0) return nullptr;
    const auto index = static_cast<std::size_t>(*effect.RewardIndex);
    return index < rewards->size() ? &(*rewards)[index] : nullptr;
}

// ShowMissionCompleted calls this with no bonus, and ShowRewardPopup calls it with the daily
// mission's record as the bonus.
void AlarmGroup::ShowMissionRewardPopup(const Messages::Rewarded& rewarded, const Messages::Rewarded* bonus) {
    ReceiveRewardsPopup* popup = ReceiveRewardsPopup::Queue();
    if (!popup) return;
    popup->ShowMissionRewarded(rewarded, bonus);
    // The popup with the bonus takes the place of the one without it.
    if (bonus) popup->Hide();
}

bool AlarmGroup::IsEmptyReward(const Messages::RewardInfo& reward) {
    // A missing list and a present but empty one count the same. Only the presence of entries
    // matters, not their amounts: a currency entry of 0 makes the reward not empty, though
    // RewardComments writes no line for it.
    const auto none = [](const auto& part) { return !part || part->empty(); };
    return reward.Exp.value_or(0) == 0 && reward.SkillPoints.value_or(0) == 0 && none(reward.Currency) &&
           none(reward.Abilities) && none(reward.UnlockedSkills) && none(reward.Titles) &&
           none(reward.FriendshipPoint) && none(reward.Items) && none(reward.RandomItems) && none(reward.Vouchers) &&
           none(reward.RecipeIds) && none(reward.BlueprintIds) && none(reward.Memos);
}

void AlarmGroup::ShowLevelUp(const Messages::LevelUpEffect& effect) {
    using EffectType = EffectAlarmController::EffectType;
    // Level 9 still plays the small effect, and level 10 is the first to play the big one.
    const EffectType type = effect.Level > 9 ? EffectType::LevelUp : EffectType::SmallLevelUp;
    // The character's effect is handed to the banner as its action instead of being played here.
    // The lambda holds the type by value, since it can run after this method has returned.
    RewardAlarm({.Main = _("[b]LEVEL {0}", effect.Level),
                 .Sub = _("레벨이 올랐습니다."),
                 .Action = {this, [this, type] { _effectAlarm->Play(type); }}},
                RewardEffectType::LevelUp);
}

void AlarmGroup::ShowCategoryLevelUp(const Messages::CategoryLevelUpRewardEffect& effect) {
    // Shows nothing itself. Each category is put aside under its new level, and
    // FlushSkillCategoryUps makes the banners. If two categories reach 5 and a third reaches 7,
    // the result is a joined banner for 5 and a single one for 7.
    for (const auto& [category, level] : effect.ChangedLevels) {
        GatherSkillCategoryUpArgs(level, {.Main = _("{0} {1:lv:}", CategoryName(category), level),
                                          .Sub = _("스킬 계열 레벨업"),
                                          .Icon = {.Main = IconMap::Get(category)}});
    }
}

void AlarmGroup::ShowTaming(const Messages::TamingCompletedEffect& effect) {
    RewardAlarm({.Main = Yaml::AnimalYaml::GetName(effect.AnimalEntityType),
                 .Sub = _("포획 성공!"),
                 .Icon = {.Main = Yaml::AnimalYaml::GetPortrait(effect.AnimalEntityType)}},
                RewardEffectType::Taming);
    // Once the reins are in the bag, their icon flies into it.
    if (!effect.ReinsId.empty() && InventorySystem::HasInstance()) {
        // The item is awaited by its id, as the reward record and the bag's change are separate
        // events. A taming that names no reins registers nothing.
        InventorySystem::Instance()->AddOnItemEvent(effect.ReinsId,
                                                    {this, [](const ItemData& reins) {
                                                         // The layer is looked up when the item event comes,
                                                         // not when it is registered, so no pointer to it is
                                                         // kept in between. Without the layer the icon simply
                                                         // doesn't fly.
                                                         auto* layer = UIManager::FindScript<IconMoveEffectGroup>();
                                                         if (layer) layer->ShowGatheringItemEffect(reins.Icon);
                                                     }});
    }
}

void AlarmGroup::ShowMissionCompleted(const Messages::MissionCompletedEffect& effect) {
    if (IsRewardPopupAllowed(effect)) {
        // Shows the popup at once, without waiting for a bonus. If a daily mission's record comes
        // next, ShowRewardPopup shows this mission again together with the bonus.
        ShowMissionRewardPopup(_currentRewarded, nullptr);
        return;
    }
    RewardAlarm({.Main = L10N::T::Format("<em>{0}</em>", FactionName(effect.FactionType)),
                 .Sub = _("임무 성공"),
                 .Icon = {.Main = IconMap::Get(effect.FactionType)}},
                RewardEffectType::Faction);
}

// The effect names an item or a structure. The text stays empty when neither can be found, and
// then no banner shows.
void AlarmGroup::ShowRepair(const Messages::RepairEffect& effect) {
    using Shared::Item::Result;
    std::string main;
    std::string sub;
    // A missing id and an empty one are treated alike. An id that the bag doesn't hold leaves the
    // text empty.
    if (!effect.ItemId.value_or("").empty()) {
        const ItemData* item =
            InventorySystem::HasInstance() ? InventorySystem::Instance()->FindItem(*effect.ItemId) : nullptr;
        if (item) {
            main = _("<em>{0}</em> {1:lv:}", item->Name, item->Level);
            sub = effect.Result == Result::Success        ? _("수리 성공")
                  : effect.Result == Result::GreatSuccess ? _("수리 대성공")
                                                          : _("수리 완료");
        }
    }
    // The structure is looked up only when the effect has no item id, so an item takes precedence
    // if both are given.
    const Artifact* structure =
        effect.ItemId.value_or("").empty() && !effect.EntityId.value_or("").empty() && ArtifactManager::HasInstance()
            ? ArtifactManager::Instance()->Find(*effect.EntityId)
            : nullptr;
    if (structure) {
        const auto& repair = structure->ArtifactState.Repairement;
        const double now = Times::ServerNow();
        const bool isRepairing = ArtifactStateExtension::IsRepairing(structure->ArtifactState);
        // The result comes first, and only when it is neither success does the structure's state
        // decide between a repair that starts and one that is complete.
        main = effect.Result == Result::Success        ? _("수리에 성공하였습니다.")
               : effect.Result == Result::GreatSuccess ? _("수리에 대성공하였습니다.")
               : isRepairing                           ? _("수리가 시작됩니다.")
                                                       : _("수리가 완료되었습니다.");
        // The time left is counted on the server's clock: an end at 1000 with the clock at 940
        // leaves 60 seconds. Without a repair entry there is no second line.
        if (repair) sub = _("{0} 후 내구도가 회복됩니다.", TimedeltaFormatter::Format(repair->second - now, 2, "sec"));
    }
    if (!main.empty()) RewardAlarm({.Main = main, .Sub = sub}, RewardEffectType::Repair);
}

// Goes past the reward banners' queue: the effect and the sound play right away, and the texts are
// shown as notices.
void AlarmGroup::ShowPetLevelUp(const Messages::PetLevelUpEffect& effect) {
    // The level-up's sparkle on the player's pet.
    if (PetManager::HasInstance() && !PetManager::Instance()->GetPlayerPetId().empty())
        _effectAlarm->Play(PetManager::Instance()->GetPlayerPetId(), EffectAlarmController::EffectType::PetLevelUp);
    // Each text also passes over the HUD as an indicator line.
    auto* indicator = UIManager::FindScript<IndicatorGroup>();
    // Sends one text to both places. The indicator layer may be absent, and then only the notice
    // shows. Capturing by reference is fine here, because the lambda is used only inside this
    // method.
    const auto tell = [&](const std::string& text, bool major) {
        if (indicator) indicator->Show("icon_levelup_pet", text);
        ShowNotify(text, "act_open_pet", major);
    };
    tell(_("{0:이} {1:이} 되었습니다.", GameManager::ServerWords(effect.PetName),
           LocalizeUtil::FormatLevel(effect.Level)),
         false);
    SoundManager::PlayEvent("ui_animal_levelup");
    // The level itself is told as a minor notice, and this one is major, so they go to different
    // queues and don't wait for each other.
    if (effect.MilestoneAvailable)
        tell(_("지금 {0}의 속성을 발견할 수 있습니다", GameManager::ServerWords(effect.PetName)), true);
}

void AlarmGroup::GatherSkillCategoryUpArgs(int level, AlarmRewardArgs args) {
    // Only the first banner starts the clock, and later ones don't extend the wait. With a first
    // at 10.0 and another at 10.6, both are ready to show from 11.0 on.
    if (!_gatherSkillCategoryUpArgsStartAt) _gatherSkillCategoryUpArgsStartAt = Time::Now();
    // A plain search through a vector instead of a map, so the levels keep the order in which they
    // came. The list holds at most one entry per level.
    auto entry = std::ranges::find(_gatherSkillCategoryUpArgs, level, [](const auto& pair) { return pair.first; });
    if (entry == _gatherSkillCategoryUpArgs.end()) {
        _gatherSkillCategoryUpArgs.emplace_back(level, std::vector<AlarmRewardArgs>{});
        // Adding to the vector can move its storage and make the old iterator invalid, so it is
        // taken anew.
        entry = std::prev(_gatherSkillCategoryUpArgs.end());
    }
    entry->second.push_back(std::move(args));
}

void AlarmGroup::FlushSkillCategoryUps() {
    // Does nothing while no banner is waiting or the wait isn't over, so it can be called often.
    if (!_gatherSkillCategoryUpArgsStartAt ||
        Time::Now() - *_gatherSkillCategoryUpArgsStartAt < _gatherSkillCategoryUpDuration)
        return;
    for (auto& [level, banners] : _gatherSkillCategoryUpArgs) {
        if (banners.size() == 1) {
            // A lone banner keeps its own text and icon. It can be moved out, since the whole list
            // is cleared after the loop.
            RewardAlarm(std::move(banners.front()), RewardEffectType::SkillCategoryUp);
            continue;
        }
        std::vector<ItemIcon> icons;
        for (const AlarmRewardArgs& banner : banners) icons.push_back(banner.Icon);
        // The joined banner names only the level, and the categories are told by their icons. The
        // second line is taken from the first banner, as those from ShowCategoryLevelUp all have
        // the same one.
        RewardAlarm({.Main = _("{0:lv:}", level), .Sub = banners.front().Sub, .ExtraIcons = std::move(icons)},
                    RewardEffectType::MultipleSkillCategoryUp);
    }
    _gatherSkillCategoryUpArgs.clear();
    // The list and its start time are reset together. If the time stayed, the next banner would
    // count as already waited for and would show without gathering others.
    _gatherSkillCategoryUpArgsStartAt.reset();
}

} // namespace Tarvish
