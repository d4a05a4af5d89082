/*
 * Turns the tribe's alliance slots into rows and lets each row act on its slot. Refresh runs when
 * the page is enabled and whenever the allies change: it counts the usable slots, has Build make
 * the sorted entries and hands them to the scroll view, which calls ClanAllyWidget::Set for a row.
 * The row keeps a copy of its entry, and the timer, the tribe lookup and the click handler all
 * read that copy. Tribe details arrive later, so they are checked against the entry that the row
 * holds by then.
 */
#include "ui/screens/clan/ClanAllyPage.h"

#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/clan/ClanEmblem.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanAllyPage, _allyCountLabel, _allySlotList);
DEFINE_COMPONENT(ClanAllyWidget, _emblem, _nameLabel, _levelLabel, _memberLabel, _timerLabel, _actionButton);

using L10N::T::_;
using Shared::Clan::AllySlotState;

// The same slot state means two things depending on IsAlly: for a tribe that is not yet an ally
// the proposal is to join, for an ally it is to break. An unknown state gives nothing, and Build
// then leaves the slot out.
std::optional<ClanAllyPage::AllyState> ClanAllyPage::StateOf(const Messages::AllySlot& slot) {
    switch (slot.State) {
    case AllySlotState::Solid: return slot.IsAlly ? AllyState::Ally : AllyState::Empty;
    case AllySlotState::Suggested: return slot.IsAlly ? AllyState::BreakSuggested : AllyState::Suggested;
    case AllySlotState::BeenSuggested: return slot.IsAlly ? AllyState::BeenBreakSuggested : AllyState::BeenSuggested;
    case AllySlotState::Locked: return AllyState::Lock;
    default: return std::nullopt;
    }
}

// Occupied and locked slots come first in their given order, then the empty ones, then the sealed
// ones, which have no slot data and take their level from the constants.
std::vector<ClanAllyPage::Entry> ClanAllyPage::Build(int level, const std::vector<Messages::AllySlot>& slots,
                                                     bool hasPermission) {
    std::vector<Entry> entries;
    for (const Messages::AllySlot& slot : slots) {
        const auto state = StateOf(slot);
        if (state && *state != AllyState::Empty) entries.push_back({*state, slot, 0, hasPermission});
    }
    for (const Messages::AllySlot& slot : slots)
        if (StateOf(slot) == AllyState::Empty) entries.push_back({AllyState::Empty, slot, 0, hasPermission});
    if (const Yaml::Constants* constants = Yaml::Constants::Instance()) {
        const auto& opensAt = constants->Ally.SlotOpensAt;
        // Everything from the first higher level onwards is taken as sealed, which relies on the
        // levels being in ascending order. With levels 5, 10 and 15, a tribe of level 7 gets
        // sealed rows for 10 and 15; at level 10 only 15 remains.
        const auto opened = std::ranges::find_if(opensAt, [level](int at) { return at > level; });
        for (auto at = opened; at != opensAt.end(); ++at) entries.push_back({AllyState::Sealed, {}, *at, false});
    }
    return entries;
}

void ClanAllyPage::OnAwake() {
    _view = _allySlotList->Initialize<Entry, ClanAllyWidget>(
        [](ClanAllyWidget& row, const Entry& entry) { row.Set(entry); });
}

void ClanAllyPage::OnEnable() {
    ClanMenuPage::OnEnable();
    ClanSystem::Instance()->AlliesUpdated.Add(this, &ClanAllyPage::Refresh);
    // Picks up changes that came while the page was disabled and not subscribed.
    Refresh();
}

void ClanAllyPage::OnDisable() {
    // Checks first, so that disabling the page does not ask for a system that no longer exists.
    if (ClanSystem::HasInstance()) ClanSystem::Instance()->AlliesUpdated.Remove(this, &ClanAllyPage::Refresh);
    ClanMenuPage::OnDisable();
}

void ClanAllyPage::Refresh() {
    const ClanSystem& system = *ClanSystem::Instance();
    const auto& clan = system.PlayerClan();
    if (!clan) return;
    // Until the allies are known the list counts as empty, and the page still shows its sealed
    // rows.
    const std::vector<Messages::AllySlot> slots = system.Allies().value_or(std::vector<Messages::AllySlot>{});
    int usable = 0;
    if (const Yaml::Constants* constants = Yaml::Constants::Instance()) {
        const auto& ally = constants->Ally;
        const auto opened = std::ranges::count_if(ally.SlotOpensAt, [&](int at) { return at <= clan->Level; });
        // With 1 default slot, 2 opened by level and a maximum of 2, the usable count is 2. The
        // test is `at <= level`, the complement of the one in Build, so a level counts as either
        // opened or sealed.
        usable = std::min(ally.MaxSlotCount, ally.DefaultSlotCount + static_cast<int>(opened));
    }
    const auto allies = std::ranges::count_if(slots, &Messages::AllySlot::IsAlly);
    _allyCountLabel->SetText(L10N::T::Format("{0}    <em>{1}</em> [FFFFFF7F]/[-] {2}", _("동맹 현황"), allies, usable));
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Role 0 counts only if the local player's own tribe is the one shown.
    const bool owner = local && local->Clan.ClanId == clan->Id && local->Clan.RoleId == 0;
    _entries = Build(clan->Level, slots, owner);
    if (_view) _view->SetList(_entries);
}

void ClanAllyWidget::OnAwake() {
    _actionButton->Clicked.Add(this, &ClanAllyWidget::OnClicked);
}

// May be called again with another entry, so it resets the labels, button and emblem that an
// earlier state may have left behind.
void ClanAllyWidget::Set(const ClanAllyPage::Entry& entry) {
    using State = ClanAllyPage::AllyState;
    _entry = entry;
    const std::string clanId = entry.Slot.ClanId.value_or("");
    const bool hasClan = !clanId.empty() && entry.State != State::Empty && entry.State != State::Sealed;
    _emblem->GetNode()->SetActive(hasClan);
    _levelLabel->SetText("");
    _memberLabel->SetText("");
    // States without a caption, Lock and Sealed, hide the button. Captions are only marked for
    // translation in the switch and are translated when set.
    const char* caption = nullptr;
    switch (entry.State) {
    case State::Ally: caption = L10N::T::N_("동맹 파기 제안"); break;
    case State::Suggested: caption = L10N::T::N_("취소"); break;
    case State::BeenSuggested:
    case State::BeenBreakSuggested: caption = L10N::T::N_("확인"); break;
    case State::BreakSuggested: caption = L10N::T::N_("확정"); break;
    case State::Empty: caption = L10N::T::N_("동맹 맺기"); break;
    default: break;
    }
    _actionButton->GetNode()->SetActive(caption != nullptr);
    if (caption) _actionButton->SetText(_(caption));
    // Without permission the button stays visible but disabled.
    _actionButton->SetDisabled(!entry.HasPermission);
    if (entry.State == State::Sealed)
        _nameLabel->SetText(_("부족 {0:lv:}", entry.SealedLevel));
    else if (entry.State == State::Empty)
        _nameLabel->SetText(_("빈 동맹 자리"));
    else if (entry.State == State::Lock)
        // A slot locked by a forced break names no tribe: it says what it is, beside the time it stays locked.
        _nameLabel->SetText(L10N::T::Format("[695D51][icon=icon_lock][-] {0}", _("잠긴 동맹 자리")));
    ShowTimer();
    if (!hasClan) return;
    // Clears the name until the reply comes, so that the previous tribe's name does not stand
    // beside the new emblem.
    _nameLabel->SetText("");
    _emblem->Show(clanId);
    ClanSystem::GetClanInfo(
        clanId,
        {this,
         [this, clanId](const ClanSystem::ClanPtr& clan) {
             // The row may hold another slot by the time the reply comes; comparing with the
             // current entry drops the outdated answer.
             if (!clan || clan == ClanSystem::InvalidClan() || _entry.Slot.ClanId != clanId) return;
             _nameLabel->SetText(EscapeMarkup(clan->Name));
             _levelLabel->SetText(L10N::T::Format("[695D51][icon=icon_align_lv:1.2][-] {0}", clan->Level));
             _memberLabel->SetText(L10N::T::Format("[695D51][icon=icon_person_big][-] {0} [FFFFFF7F]/[-] {1}",
                                                   clan->MemberCount(), clan->Capacity));
         }},
        false, true);
}

namespace {

// Slot times are server times, so the timers compare them with the predicted server clock and not
// with the device's.
double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// A locked slot's time left, to the minute; empty once it has passed.
void LockLeft(double end, std::string& text, float& period) {
    const double left = end - ServerNow();
    text = left > 0 ? L10N::T::Format("[icon=icon_skill_time] {0}", TimedeltaFormatter::Format(left, 1, "min"))
                    : std::string();
    // Updates fall on the minute boundaries: with 150 seconds left the period is 30, which leads
    // to exactly 120. There the remainder is 0, the value used for a lock that has passed, so the
    // next line makes it 60.
    period = left > 0 ? static_cast<float>(std::fmod(left, 60.0)) : 0;
    if (left > 0 && period <= 0) period = 60;
}

/// A proposal's time left as a clock, each second; empty once it has passed.
void StateLeft(double end, std::string& text, float& period) {
    const double left = end - ServerNow();
    text = left > 0 ? L10N::T::Format("[695D51][icon=icon_skill_time][-] {0}", TimedeltaFormatter::ColonFormat(left))
                    : std::string();
    period = left > 0 ? 1 : 0;
}

/// An alliance's age as a clock, each second.
void AllyAge(double since, std::string& text, float& period) {
    text =
        L10N::T::Format("[695D51][icon=icon_skill_time][-] {0}", TimedeltaFormatter::ColonFormat(ServerNow() - since));
    period = 1;
}

} // namespace

// The order of the checks decides which time is shown. A lock shows only its own expiry; otherwise
// a running proposal comes before the alliance's age, so an ally with a break proposal shows the
// countdown. Once that has expired, the next call falls through to the age.
void ClanAllyWidget::ShowTimer() {
    const double now = ServerNow();
    const Messages::AllySlot& slot = _entry.Slot;
    using Update = SyncString::UpdateDelegate;
    if (_entry.State == ClanAllyPage::AllyState::Lock) {
        if (!slot.StateExpiresAt || *slot.StateExpiresAt <= now) return _timerLabel->SetText("");
        // The time is captured by value, so the timer does not depend on the entry, which a later
        // Set replaces.
        const double end = *slot.StateExpiresAt;
        return _timerLabel->SetText(
            SyncString(Update{this, [end](std::string& text, float& period) { LockLeft(end, text, period); }}));
    }
    if (slot.StateExpiresAt && *slot.StateExpiresAt > now) {
        const double end = *slot.StateExpiresAt;
        return _timerLabel->SetText(
            SyncString(Update{this, [end](std::string& text, float& period) { StateLeft(end, text, period); }}));
    }
    if (slot.AllySince) {
        const double since = *slot.AllySince;
        return _timerLabel->SetText(
            SyncString(Update{this, [since](std::string& text, float& period) { AllyAge(since, text, period); }}));
    }
    // Clears the timer of an earlier entry when this one has no time to show.
    _timerLabel->SetText("");
}

// Acts on the entry held at the moment of the click. Lock and Sealed do nothing, and an empty slot
// needs a ClanGroup among the parents to open the search.
void ClanAllyWidget::OnClicked() {
    using State = ClanAllyPage::AllyState;
    switch (_entry.State) {
    case State::Ally: return ClanGroup::SuggestBreak(_entry.Slot);
    case State::Suggested: return ClanGroup::SuggestAllyCancel(_entry.Slot);
    case State::BeenSuggested: return ClanGroup::BeenSuggestedAlly(_entry.Slot);
    case State::BreakSuggested: return ClanGroup::BreakAlly(_entry.Slot);
    case State::BeenBreakSuggested: return ClanGroup::BeenBreakSuggestedAlly(_entry.Slot);
    case State::Empty:
        if (ClanGroup* screen = GetNode()->GetInParents<ClanGroup>()) screen->SearchClansForAlliance();
        return;
    default: return;
    }
}

} // namespace Tarvish::UI
