/*
 * Turns changes in the player's skills, level, gauges, effects, tribe, purchases and estates into
 * CallComplete on the matching to-do. The usual path is a subscription made in OnAddItem, a
 * handler that filters what the event carries, and a RemoveAll in OnRemoveItem. Where the goal may
 * already be met, OnAddItem also looks at the present state, since no event would come for it. Two
 * kinds differ: the keyboard to-do listens from its construction on, and the gauge to-do has no
 * event and compares values in Process.
 */
#include "logic/playguide/todos/ProgressToDos.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/values/Gauge.h"
#include "logic/estates/EstateSystem.h"
#include "logic/events/EventSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/market/MarketSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillCategory.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillTree.h"
#include "logic/social/SocialSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/skills/SkillGroup.h"

#include <cmath>

namespace Tarvish::Logic::PlayGuide {

// The input system may not exist yet, in which case Listen does nothing here and OnAddItem tries
// again.
KeyboardShortcutToDo::KeyboardShortcutToDo(InputCommand command) : _inputCommand(command) {
    Listen();
}

// May be called repeatedly: _listening prevents a second registration, and _issued prevents a new
// one after the command has been seen.
void KeyboardShortcutToDo::Listen() {
    if (_listening || _issued || _inputCommand == InputCommand::None || !InputSystem::HasInstance()) return;
    _listening = true;
    InputSystem::Instance()->On(_inputCommand, this, &KeyboardShortcutToDo::OnCommand);
}

void KeyboardShortcutToDo::OnAddItem() {
    _shown = true;
    // A command issued before the card came counts now: a to-do that completed unseen would end its event before the
    // event had begun.
    if (_issued) return CallComplete();
    Listen();
}

// The listener stays registered, so a command issued while the card is away is still remembered
// for the next OnAddItem.
void KeyboardShortcutToDo::OnRemoveItem() {
    _shown = false;
}

// Works once: the first command removes the handler and leaves _issued as the lasting record. If
// the card is not shown yet, nothing completes here; OnAddItem finds _issued set and completes
// then.
void KeyboardShortcutToDo::OnCommand() {
    InputSystem::Instance()->Off(_inputCommand, this, &KeyboardShortcutToDo::OnCommand);
    _listening = false;
    _issued = true;
    if (_shown) CallComplete();
}

// The subscription lives on the screen's script, so without that screen the to-do has nothing to
// watch and no category is chosen.
void ViewSkillListPage::OnAddItem() {
    auto* screen = UIManager::FindScript<SkillGroup>();
    if (!screen) return;
    screen->SkillListPageShowed.Add(this, &ViewSkillListPage::OnShowed);
    // The highest category is looked up once and then kept as the target, even if another one
    // overtakes it later.
    if (_category) return;
    if (const auto* highest = SkillSystem::Instance()->GetMaxLevelCategory()) _category = highest->Type;
}

void ViewSkillListPage::OnRemoveItem() {
    if (auto* screen = UIManager::FindScript<SkillGroup>()) screen->SkillListPageShowed.RemoveAll(this);
}

// An empty _category equals no category, so nothing completes when neither the constructor nor
// OnAddItem found one.
void ViewSkillListPage::OnShowed(Shared::Skill::Category category) {
    if (_category == category) CallComplete();
}

// Splits the id at the colon: "a:b" gives _id "a" and _sub "b", while "a" alone leaves _sub empty
// and so falls back to BaseKey.
LearnSkillToDo::LearnSkillToDo(std::string_view id, int level) : _lv(level) {
    if (!id.empty()) {
        const auto pieces = Strings::Split(id, ':');
        _id = pieces[0];
        _sub = pieces.size() > 1 ? pieces[1] : std::string();
    }
    if (_sub.empty()) _sub = Logic::Skill::Bundle::BaseKey;
    // The node stays null if the skill system is absent or does not find the skill; the label then
    // shows the bare id and OnClicked has nothing to open.
    if (SkillSystem::HasInstance()) _skillNode = SkillSystem::Instance()->FindSkill(_id, _sub, _lv);
    LocalText = L10N::T::_("<link>{0}</link> 스킬 배우기", _skillNode ? _skillNode->Name : _id);
}

void LearnSkillToDo::OnAddItem() {
    auto& skills = *SkillSystem::Instance();
    skills.SkillLevelChanged.Add(this, &LearnSkillToDo::OnLevelChanged);
    // Asks for the skill itself, whose Level is what the player has now. A skill that is not found
    // completes the to-do at once, so that it does not wait for a change that names no known
    // skill.
    const auto* skill = skills.FindSkill(_id, _sub);
    if (!skill || skill->Level >= _lv) CallComplete();
}

void LearnSkillToDo::OnRemoveItem() {
    if (SkillSystem::HasInstance()) SkillSystem::Instance()->SkillLevelChanged.RemoveAll(this);
}

// Returns false when there is no node or no screen, and true only after the skill has been opened.
bool LearnSkillToDo::OnClicked() {
    auto* screen = UIManager::FindScript<SkillGroup>();
    if (!_skillNode || !screen) return false;
    screen->Open(_skillNode);
    return true;
}

// The event reports any skill, so id and sub id must both match, letter case aside. With _lv 3, a
// change to 2 is passed over, while 3 or 5 completes.
void LearnSkillToDo::OnLevelChanged(Logic::Skill::Skill& skill) {
    // Level 0 does not count as learned, even for a target below 1.
    if (skill.Level == 0) return;
    if (!Strings::EqualsIgnoreCase(_id, skill.Id()) || !Strings::EqualsIgnoreCase(_sub, skill.SubId)) return;
    // A jump past the level, two levels learned at once, reaches it as well.
    if (_lv < 1 || skill.Level >= _lv) CallComplete();
}

LevelUpToDo::LevelUpToDo(int level) : _targetLevel(level) {
    LocalText = L10N::T::_("레벨 <em>{0}</em> 되기", level);
}

void LevelUpToDo::OnAddItem() {
    auto& statistics = *StatisticsSystem::Instance();
    // Subscribes before reading the level, so there is no gap between the check and the first
    // event.
    statistics.LevelChanged.Add(this, &LevelUpToDo::OnLevelChanged);
    if (statistics.Level() >= _targetLevel) CallComplete();
}

void LevelUpToDo::OnRemoveItem() {
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->LevelChanged.RemoveAll(this);
}

// A change whose previous level is -1 is ignored, whatever the current one is. With a target of
// 10, (-1, 12) does nothing, while (9, 10) and (8, 11) complete.
void LevelUpToDo::OnLevelChanged(int previous, int current) {
    if (previous != -1 && current >= _targetLevel) CallComplete();
}

void CategoryLevelToDo::OnAddItem() {
    auto& skills = *SkillSystem::Instance();
    skills.CategoryLevelChanged.Add(this, &CategoryLevelToDo::Test);
    if (!_targetCategory) return;
    if (const auto* category = skills.GetSkillCategory(*_targetCategory)) Test(*category);
}

void CategoryLevelToDo::OnRemoveItem() {
    if (SkillSystem::HasInstance()) SkillSystem::Instance()->CategoryLevelChanged.RemoveAll(this);
}

// Serves both as the event's handler and as the first look from OnAddItem, so the same condition
// holds for both. An empty target lets any reported category through.
void CategoryLevelToDo::Test(const Logic::Skill::Category& category) {
    if ((!_targetCategory || *_targetCategory == category.Type) && category.Level >= _targetLevel) CallComplete();
}

// A ratio that is negative or not a number never completes. The gauge is read afresh on each call,
// so a changed maximum counts at once.
void GaugeToDo::Process() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || std::isnan(_baseRatio) || _baseRatio < 0) return;
    const Gauge& gauge = player->GetGauge(_targetGauge);
    const float max = gauge.Max();
    // Keeps the division below from running on a zero or negative maximum.
    if (max <= 0) return;
    const float fraction = gauge.Get() / max;
    // The limit itself counts in both directions. With a ratio of 0.5 and a maximum of 100,
    // filling completes from 50 upwards and emptying from 50 downwards.
    if (_fill ? _baseRatio <= fraction : _baseRatio >= fraction) CallComplete();
}

void StatusEffectToDo::OnAddItem() {
    auto& effects = *StatusEffectSystem::Instance();
    effects.StatusEffectAdded.Add(this, &StatusEffectToDo::OnAdded);
    // An effect that the player already has would raise no new event, so it is looked up here.
    if (effects.GetStatusEffect(_statusEffectId)) CallComplete();
}

void StatusEffectToDo::OnRemoveItem() {
    if (StatusEffectSystem::HasInstance()) StatusEffectSystem::Instance()->StatusEffectAdded.RemoveAll(this);
}

// The event names the entity that received the effect, so others must be filtered out. Both ids
// are compared exactly, letter case included.
void StatusEffectToDo::OnAdded(const std::string& entityId, const std::string& effectId) {
    if (entityId == GameManager::PlayerId && effectId == _statusEffectId) CallComplete();
}

void JoinClanToDo::OnAddItem() {
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerClanChanged.Add(this, &JoinClanToDo::OnClanChanged);
    // Runs the handler by hand for a player who is already in a tribe; a missing local player
    // arrives as null and is passed over there.
    OnClanChanged(PlayerBehavior::LocalPlayer());
}

void JoinClanToDo::OnRemoveItem() {
    if (PlayerManager::HasInstance()) PlayerManager::Instance()->PlayerClanChanged.RemoveAll(this);
}

// The event can concern other players, and also a change that leaves the player without a tribe;
// neither completes.
void JoinClanToDo::OnClanChanged(PlayerBehavior* player) {
    if (player && player->IsLocalPlayer() && player->HasClan()) CallComplete();
}

void MarketBuyToDo::OnAddItem() {
    // Whatever was bought counts, as the handler looks at no details of the purchase.
    MarketSystem::Instance()->SuccessItemBuy.Add(this, [this] { CallComplete(); });
}

void MarketBuyToDo::OnRemoveItem() {
    if (MarketSystem::HasInstance()) MarketSystem::Instance()->SuccessItemBuy.RemoveAll(this);
}

void PlayEmoticonToDo::OnAddItem() {
    SocialSystem::Instance()->EmoticonPlayed.Add(this, &PlayEmoticonToDo::OnPlayed);
}

void PlayEmoticonToDo::OnRemoveItem() {
    if (SocialSystem::HasInstance()) SocialSystem::Instance()->EmoticonPlayed.RemoveAll(this);
}

// The key is compared without regard to letter case; an empty _id accepts whichever emoticon is
// played.
void PlayEmoticonToDo::OnPlayed(const std::string& key) {
    if (_id.empty() || Strings::EqualsIgnoreCase(key, _id)) CallComplete();
}

// Covers both orders of events: the request finds a licence that is already held, and the
// subscription catches an estate declared later.
void SetEstateToDo::OnAddItem() {
    using enum Shared::Estate::OwnerType;
    // An answer that comes after the card has left still completes it.
    EstateSystem::GetEstateLicenses({this, [this](const Messages::EstateLicenses& licences) {
                                         // Only the licence that matches the asked owner type
                                         // counts; for a type outside these three, held stays
                                         // false and only EstateDeclared can complete the to-do.
                                         const bool held = (_ownerType == Player && licences.UrbanEstate) ||
                                                           (_ownerType == PersonalPlayer && licences.PersonalEstate) ||
                                                           (_ownerType == ClanEstate && licences.ClanEstate);
                                         if (held) CallComplete();
                                     }});
    // Only the estate that the card asks for counts: declaring a tribe's estate is not setting up one's own.
    EstateSystem::Instance()->EstateDeclared.Add(this, [this](const Messages::EstateLicense& license) {
        if (license.Type == _ownerType) CallComplete();
    });
}

void SetEstateToDo::OnRemoveItem() {
    EstateSystem::Instance()->EstateDeclared.RemoveAll(this);
}

bool EventRewardToDo::Test() const {
    const EventSystem& events = *EventSystem::Instance();
    // Without calendars the state of the reward cannot be judged, so the answer is no and the next
    // CalendarUpdated tests again.
    if (!events.Calendars()) return false;
    const auto state = events.GetRewardState(_category, _index);
    // None completes as well as Completed, so a reward that is not on offer does not keep the
    // to-do open.
    return state == Events::RewardState::None || state == Events::RewardState::Completed;
}

void EventRewardToDo::OnAddItem() {
    // The subscription is made only if this first test fails; OnRemoveItem may still be called,
    // with nothing of this object left to remove.
    if (Test()) {
        CallComplete();
        return;
    }
    EventSystem::Instance()->CalendarUpdated.Add(this, [this] {
        // A calendar can be updated again after the reward was taken, when Test still holds;
        // IsCompleted prevents a second completion.
        if (!IsCompleted && Test()) CallComplete();
    });
}

void EventRewardToDo::OnRemoveItem() {
    if (EventSystem::HasInstance()) EventSystem::Instance()->CalendarUpdated.RemoveAll(this);
}

} // namespace Tarvish::Logic::PlayGuide
