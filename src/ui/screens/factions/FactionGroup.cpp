/*
 * Switches the faction screen between its summary, talks and support request pages, and tells the
 * player of talks unlocked by new points. The Show methods each set the mode and hide the other
 * two pages, and TryClose reads that mode to decide whether to step back or close. Data lives in
 * FactionSystem: the screen asks for it on opening and redraws when FactionsUpdated is raised. The
 * notices run from a hook instead, so they need no open screen; a tap on one leads back in through
 * OpenTalksPage.
 */
#include "ui/screens/factions/FactionGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "data/social/Factions.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "net/Connections.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/factions/FactionSummaryPage.h"
#include "ui/screens/factions/FactionSupportRequestPage.h"
#include "ui/screens/factions/FactionTalksPage.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionGroup, _summaryPage, _factionTalksPage, _supportRequestPage, _portraits);

using L10N::T::_;
using Shared::Faction::FactionType;

namespace {

constexpr float TalkNoticeSeconds = 1.8f;
constexpr int TalkTitleLength = 20;
/// Lists asked for while the screen stays open, besides the one asked for as it opens.
constexpr int MaxSupportRequestRefetches = 2;

FactionSystem& Factions() {
    return *FactionSystem::Instance();
}

const bool badge = ScreenHooks::AddBadge(
    "FactionGroup", []() -> Notification* { return FactionSystem::HasInstance() ? &Factions().Badge : nullptr; });

// Registered at static initialisation and tied to the owner that the hook is given, so points and
// accepted rewards are announced while the screen is closed too.
const bool hooked = ScreenHooks::Add("FactionGroup", [](const Owner& owner) {
    Factions().FactionPointChanged.Add(&owner, [&owner](const Logic::Faction::Faction& faction, int gained) {
        FactionGroup::TellOfUnlockedTalks(owner, faction, gained);
    });
    Factions().SupportRewardsAccepted.Add(&owner, [](const Messages::AcceptedSupportRewards& rewards) {
        if (auto* popup = ReceiveRewardsPopup::Queue()) popup->ShowAcceptedSupportRewards(rewards);
    });
});

} // namespace

// An empty string means that no portrait is listed for the faction.
std::string FactionPortraits::Get(FactionType type) const {
    const auto found = std::ranges::find(Entries, type, &Portrait::Type);
    return found == Entries.end() ? std::string() : found->Sprite;
}

// Position in FactionOrder, or -1 for a faction that is not in it.
int FactionGroup::OrderOf(FactionType type) {
    const auto found = std::ranges::find(FactionOrder, type);
    return found == std::end(FactionOrder) ? -1 : static_cast<int>(found - std::begin(FactionOrder));
}

// A talk without a target is returned unchanged. Otherwise the addressee is put in front as an
// emphasised @name; the name stays empty when there is no local player or the messenger is not in
// the table.
std::string FactionGroup::FactionTalksToString(const Yaml::Talk& talk) {
    if (!talk.Target) return talk.Message;
    std::string name;
    if (*talk.Target == Shared::Faction::Messenger::Player) {
        if (const PlayerBehavior* me = PlayerBehavior::LocalPlayer()) name = me->PlayerName;
    } else if (const auto* messenger = Yaml::MessengersYaml::Get(*talk.Target)) {
        name = messenger->Name;
    }
    return L10N::T::Format("<em>@{0}</em> {1}", name, std::string(talk.Message));
}

// Length and cut both go through the Utf8 helpers, so a Korean title is not split inside a
// character. A title of 20 characters stays whole; one of 21 becomes its first 20 and three dots.
std::string FactionGroup::ShortTitle(const std::string& title) {
    if (Utf8::Length(title) <= TalkTitleLength) return title;
    return Concat(Utf8::Substring(title, 0, TalkTitleLength), "...");
}

void FactionGroup::OnAwake() {
    UIBase::OnAwake();
    auto& factions = Factions();
    factions.FactionsUpdated.Add(this, &FactionGroup::OnFactionsUpdated);
    _summaryPage->TalksClicked.Add(this, [this](FactionType type) { ShowTalksPage(type, nullptr); });
    _summaryPage->SupportRequestClicked.Add(this, &FactionGroup::ShowSupportRequestPage);
    OnOpenSucceed.Add(this, &FactionGroup::OnOpened);
}

// Every opening starts on the summary, whatever page was left before. The page is set even when
// the base class reports that it could not open.
bool FactionGroup::Open() {
    const bool opened = UIBase::Open();
    ShowSummaryPage();
    return opened;
}

// The order matters: Open puts the summary up, so the wanted page has to be shown after it.
// OpenTalksPage works the same way.
void FactionGroup::OpenSupportRequestPage(FactionType type) {
    Open();
    ShowSupportRequestPage(type);
}

void FactionGroup::OpenTalksPage(FactionType type, const Yaml::Talks* talks) {
    Open();
    ShowTalksPage(type, talks);
}

// The summary is the root page, so HasBack is off there and on for the other two.
void FactionGroup::SetMode(Mode mode) {
    _currentMode = mode;
    HasBack = mode != Mode::Summary;
}

void FactionGroup::ShowSummaryPage() {
    SetMode(Mode::Summary);
    _summaryPage->Show();
    _factionTalksPage->Hide();
    _supportRequestPage->Hide();
}

void FactionGroup::ShowTalksPage(FactionType type, const Yaml::Talks* talks) {
    SetMode(Mode::History);
    _summaryPage->Hide();
    _supportRequestPage->Hide();
    _factionTalksPage->Show(type, talks);
}

void FactionGroup::ShowSupportRequestPage(FactionType type) {
    SetMode(Mode::SupportRequest);
    _summaryPage->Hide();
    _factionTalksPage->Hide();
    _supportRequestPage->Show(type);
}

// Returns false whenever the screen stays open. From a support request the first call goes to the
// summary and the next one reaches the base class, which decides about closing.
bool FactionGroup::TryClose() {
    switch (_currentMode) {
    case Mode::SupportRequest: ShowSummaryPage(); return false;
    case Mode::History:
        // The talks page handles going back itself first; the summary returns once its Back gives
        // true. Until then the mode remains History.
        if (_factionTalksPage->Back()) {
            ShowSummaryPage();
            // The cards take the talks read meanwhile: their marks go out.
            _summaryPage->Refresh();
        }
        return false;
    default: return UIBase::TryClose();
    }
}

// Refresh draws what the system already holds, and OnFactionsUpdated draws again when newer data
// is announced.
void FactionGroup::OnOpened() {
    Factions().RequestFactions();
    CheckSupportRequests();
    // Cleared after the opening request, so that one does not use up the refetches counted in
    // OnUpdate.
    _sentSupportRequestCount = 0;
    Refresh();
}

void FactionGroup::CheckSupportRequests() {
    // Counts a request when the system reports true, so a call that it turns down costs nothing.
    if (Factions().CheckSupportRequests()) ++_sentSupportRequestCount;
}

void FactionGroup::OnUpdate() {
    if (!IsOpened()) return;
    // Another list is asked for once the last one has succeeded, and the count keeps an open
    // screen from asking without end.
    if (Factions().GetSupportRequestsSucceeded() && _sentSupportRequestCount <= MaxSupportRequestRefetches)
        CheckSupportRequests();
}

void FactionGroup::Refresh() {
    _summaryPage->Refresh();
    _factionTalksPage->Refresh();
    _supportRequestPage->Refresh();
}

// A closed screen skips the redraw, as OnOpened refreshes the pages anyway.
void FactionGroup::OnFactionsUpdated() {
    if (IsOpened()) Refresh();
}

// Finds the talks whose threshold lies above the old points and at or below the new ones. Going
// from 90 to 110 unlocks those at 100 and 110 but not one at 90, which was already open. A loss of
// points unlocks nothing, and entries with an empty list are passed over. The pointers lead into
// the talk table, not to copies.
std::vector<const Yaml::Talks*> FactionGroup::NewlyUnlockedTalks(FactionType type, int before, int now) {
    std::vector<const Yaml::Talks*> unlocked;
    if (const auto* talks = Yaml::TalksYaml::Get(type))
        for (const Yaml::Talks& talk : *talks)
            if (!talk.List.empty() && before < talk.FriendshipPoint && now >= talk.FriendshipPoint)
                unlocked.push_back(&talk);
    return unlocked;
}

void FactionGroup::TellOfUnlockedTalks(const Owner& owner, const Logic::Faction::Faction& faction, int gained) {
    const FactionType type = faction.Type();
    // The faction already holds the new total, so the old one is found by subtraction: 110 points
    // with 20 gained gives 90 before.
    for (const Yaml::Talks* entry : NewlyUnlockedTalks(type, faction.Point - gained, faction.Point)) {
        const Yaml::Talks& talk = *entry;
        // Modal talks are queued in the dialogue screen and get no banner; the others get a short
        // notice that opens the talk when used.
        if (talk.NoticeType == Shared::Faction::TalkType::Modal) {
            if (auto* dialogue = UIManager::FindScript<DialogueGroupBase>()) dialogue->AddFactionTalks(talk);
            continue;
        }
        if (AlarmGroup* alarms = UIManager::Alarm())
            alarms->ShowNotify(ShortTitle(talk.Title), "alarm_memo", true, TalkNoticeSeconds,
                               Callback<>{&owner, [type, entry] {
                                              if (auto* screen = UIManager::FindScript<FactionGroup>())
                                                  screen->OpenTalksPage(type, entry);
                                          }});
    }
}

Node* FactionGroup::GetSupportAvailableButtonTransform() {
    return _summaryPage->GetSupportAvailableButtonTransform(false);
}

Node* FactionGroup::GetRequestAvailableButtonTransform() {
    return _supportRequestPage->GetRequestAvailableButtonTransform();
}

} // namespace Tarvish::UI
