/*
 * Serves two kinds of research. For a tribe, touching a laboratory takes the general research
 * entry out of its menu, fetches the ids the laboratory offers, adds an entry for each, and then
 * uses the tribe's research list to set timers and drop what a busy laboratory cannot offer.
 * Choosing an entry leads to the research popup. Ids and list come through two caches made in
 * OnAwake, so each step may run at once or some frames later, and the steps compare frame numbers
 * to decide who applies the menu. Personal research is plain request and reply, with nothing kept.
 */
#include "logic/research/ResearchSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanResearchPopup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "data/progress/Research.h"
#include "engine/base/Time.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/Packet.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ResearchSystem);

using namespace Messages;
using Interaction = InteractionData::Interaction;

namespace AvailablePersonalResearchExtension {

// An id without a grade is one the player can research now; a grade marks one that is still out of
// reach.
std::vector<std::pair<std::string, std::optional<int>>> ResearchableIds(const AvailablePersonalResearch& offer) {
    std::vector<std::pair<std::string, std::optional<int>>> ids;
    for (const auto& id : offer.AvailableResearchIds) ids.emplace_back(id, std::nullopt);
    for (const auto& [id, grade] : offer.UnavailableResearchIds) ids.emplace_back(id, grade);
    return ids;
}

Shared::Laboratory::ResearchCategory GetCategory(const AvailablePersonalResearch& offer) {
    for (const auto& [id, grade] : ResearchableIds(offer)) {
        // Ids that the table does not know are passed over, so one unknown id at the front does
        // not make the whole offer Invalid. Unavailable researches count too.
        if (const auto* research = Yaml::PersonalResearchs::Get(id)) return research->Category;
    }
    return Shared::Laboratory::ResearchCategory::Invalid;
}

} // namespace AvailablePersonalResearchExtension

// Both caches are made here, before OnStart registers the handlers that use them.
void ResearchSystem::OnAwake() {
    _availableClanResearchs = std::make_unique<AvailableIdsCache>(
        [this](const std::string& id, const AvailableIds& kept, AvailableIdsCache::Reply reply) {
            FetchAvailableClanResearch(id, kept, std::move(reply));
        });
    // Tells a failed fetch from an empty offer: no value is not an answer and is asked for again,
    // while an empty vector is an answer and is kept.
    _availableClanResearchs->IsAnswer = [](const AvailableIds& ids) { return ids.has_value(); };
    _clanResearchList = std::make_unique<AsyncCachedData<ClanResearchList>>(
        [this](const ClanResearchList&, AsyncCachedData<ClanResearchList>::Answer answer) {
            // A refusal, or no answer in time, is told to the callers as an empty list, and not kept.
            Connections::Frontend()
                .Send(GetClanResearch{})
                .On<ClanResearchList>(this, [answer](const ClanResearchList& list) { answer(list); })
                .Rest(this, [this, answer] {
                    // The order matters: the empty list is handed over first and the cache marked
                    // after it, so that the mark covers this very list and the next request
                    // fetches anew.
                    answer(ClanResearchList{});
                    _clanResearchList->MarkAsDirty();
                });
        },
        ClanResearchCacheSeconds);
}

void ResearchSystem::OnStart() {
    InteractionSystem::Instance()->PostTouched.Add(this, &ResearchSystem::OnPostTouched);
    // A laboratory's research entry describes the research and starts it from the tribe's research popup.
    InteractionSystem::Instance()->AddInteractionHandler(
        Interaction::ClanResearch, {this, [this](InteractionObject* target) {
                                        const Artifact* lab =
                                            target ? ArtifactManager::Instance()->Find(target->EntityId()) : nullptr;
                                        // The menu's id is the research id that OnClanResearchIds
                                        // put into the entry, which is how the popup learns what
                                        // was chosen.
                                        if (lab) OfferClanResearch(lab->EntityId, InteractionSystem::CurrentMenu.Id);
                                    }});
}

void ResearchSystem::OfferClanResearch(const std::string& labId, const std::string& researchId) {
    // A laboratory does one research at a time: while one runs there, it says so instead of offering another.
    GetClanResearchList({this,
                         [labId, researchId](const ClanResearchList& list) {
                             const double now = Connections::Frontend().GetPredictedServerTime();
                             const bool busy = std::ranges::any_of(list.ResearchList, [&](const ClanResearch& running) {
                                 // Compared with the present time on each use, so a kept list
                                 // still gives the right answer once a research in it has run out.
                                 // The cooldown is not tested here; the menu disables that entry
                                 // instead.
                                 return running.LabEntityId == labId && now < running.Until;
                             });
                             if (busy)
                                 return UIManager::SystemMsg(L10N::T::_("이미 연구가 진행 중입니다."), BusyLabSeconds);
                             // Looked up again by id, because the list may have come later and the
                             // laboratory may be gone by then.
                             const Artifact* lab = ArtifactManager::Instance()->Find(labId);
                             PopupGroup* popups = UIManager::Popup();
                             if (!lab || !popups) return;
                             if (auto* popup = popups->Tooltip<UI::ClanResearchPopup>())
                                 popup->Show(lab->EntityId, lab->WorldTile, researchId);
                         }},
                        false);
}

// ---- Requests ----

void ResearchSystem::GetClanResearchList(Callback<void(const ClanResearchList&)> callback, bool ignoreCache) {
    const auto* player = PlayerBehavior::LocalPlayer();
    // Answered without touching the cache, so a player who joins a tribe later does not meet an
    // empty list kept from before.
    if (!player || !player->HasClan()) return callback(ClanResearchList{});
    _clanResearchList->Request(std::move(callback), ignoreCache);
}

void ResearchSystem::StartClanResearch(const std::string& labEntityId, Point2 tile, const std::string& researchId) {
    // A list from before the start would lack the new research, so the next request must not be
    // served from it.
    _clanResearchList->MarkAsDirty();
    // The research comes as the tribe's notice: a refusal or a time-out still tells the player, who can ask again.
    Connections::Frontend()
        .Send(Messages::StartClanResearch{.EntityId = labEntityId, .Tile = tile, .Id = researchId})
        .Awaited(this);
}

// The callback gets a pointer to the reply itself, which nothing here keeps alive: copy whatever
// is needed after the call.
void ResearchSystem::GetAvailablePersonalResearch(const PropKey& key,
                                                  Callback<void(const AvailablePersonalResearch*)> callback) {
    Connections::Frontend()
        .Send(Messages::GetAvailablePersonalResearch{.EntityId = key.EntityId, .Tile = key.Tile})
        .On<AvailablePersonalResearch>(Instance().Get(),
                                       [callback](const AvailablePersonalResearch& offer) { callback(&offer); })
        .Rest(Instance().Get(), [callback] { callback(nullptr); });
}

// Every reply ends in the one handler, so a refusal reaches the callback as false.
void ResearchSystem::StartPersonalResearch(const PropKey& key, const std::string& researchId,
                                           Callback<void(bool)> callback) {
    Connections::Frontend()
        .Send(Messages::StartPersonalResearch{.EntityId = key.EntityId, .Tile = key.Tile, .ResearchId = researchId})
        .All(Instance().Get(),
             [callback](const Network::Packet& reply) { callback(Network::Packet::IsSuccess(reply)); });
}

// Nothing is asked of the server: the answer is worked out from the status effects the player has
// now. Without a matching effect the result is empty.
std::optional<std::string> ResearchSystem::GetCurrentPersonalResearch(Shared::Laboratory::ResearchCategory category) {
    auto& effects = StatusEffectSystem::Instance()->GetStatusEffects();
    for (const auto& [id, research] : Yaml::PersonalResearchs::All()) {
        if (research.Category != category) continue;
        if (effects.GetStatusEffect(research.Effect.StatusEffectId, research.Effect.Level)) return id;
    }
    return std::nullopt;
}

// ---- A laboratory's menu ----

bool ResearchSystem::IsStillTarget(const std::string& entityId) const {
    const auto* target = InteractionSystem::Instance()->Target();
    return target && target->EntityId() == entityId;
}

void ResearchSystem::OnPostTouched(InteractionMenuList& menu, const InteractionObject& target) {
    const int index = menu.IndexOf(Interaction::ClanResearch);
    if (index < 0) return;
    // The general entry only marks the place where researches belong. It goes at once, so if no
    // ids come the menu simply shows no research.
    menu.RemoveAt(index);
    const auto* artifact = target.Target() ? target.Target()->Get<Artifact>() : nullptr;
    if (!artifact) return;
    // Remembered so that OnClanResearchIds can tell whether the ids came at once or in a later
    // frame.
    const int touchFrame = Time::FrameCount();
    const std::string labId = artifact->EntityId;
    // The menu is held by reference until the ids and then the list have come, so it must outlive
    // both replies.
    AvailableClanResearchOf(
        labId, {this, [this, &menu, touchFrame](const std::string& id, const std::vector<std::string>* ids) {
                    if (ids) OnClanResearchIds(menu, id, touchFrame, *ids);
                }});
}

void ResearchSystem::AvailableClanResearchOf(
    const std::string& labEntityId, Callback<void(const std::string&, const std::vector<std::string>*)> answer) {
    _availableClanResearchs->Request(labEntityId, {this, [labEntityId, answer](const AvailableIds& ids) {
                                                       answer(labEntityId, ids ? &*ids : nullptr);
                                                   }});
}

void ResearchSystem::FetchAvailableClanResearch(const std::string& labEntityId, const AvailableIds&,
                                                AvailableIdsCache::Reply reply) {
    const Artifact* lab = ArtifactManager::Instance()->Find(labEntityId);
    // A laboratory that can no longer be found has no tile to send, so the request is skipped and
    // the waiting callers get no list.
    if (!lab) return reply(labEntityId, std::nullopt);
    // A refusal, or no answer in time, reaches the touches that wait as no list, and the next touch asks again.
    Connections::Frontend()
        .Send(GetAvailableClanResearch{.EntityId = labEntityId, .Tile = lab->WorldTile})
        .On<AvailableClanResearch>(this,
                                   [labEntityId, reply](const AvailableClanResearch& answer) {
                                       reply(labEntityId, answer.AvailableResearchIds);
                                   })
        .Rest(this, [labEntityId, reply] { reply(labEntityId, std::nullopt); });
}

void ResearchSystem::OnClanResearchIds(InteractionMenuList& menu, const std::string& labEntityId, int touchFrame,
                                       const std::vector<std::string>& ids) {
    // Without ids the menu is left alone, and the tribe's list is not asked for either.
    if (!IsStillTarget(labEntityId) || ids.empty()) return;
    for (const auto& id : ids) {
        const auto* research = Yaml::ClanResearchs::Get(id);
        // An id missing from the table has no name, icon or duration to show, so it gets no entry.
        if (!research) continue;
        InteractionMenuData entry(Interaction::ClanResearch);
        entry.Id = id;
        entry.SetName(research->Name);
        if (!research->Icon.empty()) entry.SetIcon(ItemIcon{.Main = research->Icon});
        entry.Duration = static_cast<float>(research->Duration);
        menu.Add(entry);
    }
    const int idsFrame = Time::FrameCount();
    // Asked for only after the entries are in the menu: a kept list answers inside this call, and
    // OnClanResearchList finds the entries by their ids.
    GetClanResearchList({this, [this, &menu, labEntityId, idsFrame](const ClanResearchList& list) {
                             OnClanResearchList(menu, labEntityId, idsFrame, list);
                         }});
    // Ids kept from an earlier touch came in the touch's own frame, which applies the menu as it is: a refill of the
    // same laboratory's ring is not laid out afresh.
    if (idsFrame == touchFrame) return;
    // Say the touch was in frame 100 and the ids came in 112: the menu is applied here. A kept
    // list has already set its timers by now and left the applying to this line; a list that comes
    // in frame 120 applies the menu itself.
    menu.ResetAndDontClear();
    menu.Apply();
}

void ResearchSystem::OnClanResearchList(InteractionMenuList& menu, const std::string& labEntityId, int idsFrame,
                                        const ClanResearchList& list) {
    if (!IsStillTarget(labEntityId)) return;
    const double now = Connections::Frontend().GetPredictedServerTime();
    // A cooldown makes a laboratory as busy as a running research does.
    const auto busy = std::ranges::find_if(list.ResearchList, [&](const ClanResearch& research) {
        return research.LabEntityId == labEntityId && (now < research.Until || now < research.CooltimeUntil);
    });
    if (busy != list.ResearchList.end()) {
        // A busy laboratory offers only what it runs or cools down from.
        for (int i = menu.Count() - 1; i >= 0; --i) {
            // Counting down keeps the indexes still to be visited valid after a removal. Entries
            // of other actions stay.
            const auto entry = menu[i];
            if (entry.Action == Interaction::ClanResearch && entry.Id != busy->ResearchId) menu.RemoveAt(i);
        }
    }
    for (const auto& research : list.ResearchList) {
        // The list covers the whole tribe, so many of its researches have no entry in this menu
        // and are skipped.
        const int index = menu.IndexOf(Interaction::ClanResearch, research.ResearchId);
        const auto* row = index < 0 ? nullptr : Yaml::ClanResearchs::Get(research.ResearchId);
        if (!row) continue;
        // This is a copy: the changes below reach the menu only through the Set at the end of the
        // loop.
        auto entry = menu[index];
        // The ring draws the timers on the frame clock: the server's times are moved onto it.
        const auto onClock = [&](double serverTime) {
            // The difference is taken in double and only then narrowed, since a float cannot hold
            // a full server time to the second. With now at 1000 and the frame clock at 50, server
            // time 1060 becomes 110.
            return static_cast<float>(serverTime - now) + Logic::Timer::Timer::Now();
        };
        using Logic::Timer::InterruptCondition;
        if (now < research.Until) {
            // The list gives only the end, so the start is the end less the table's duration. With
            // a duration of 600, an end at 1060 and now at 1000, the research began at 460 and the
            // timer stands at 540 of 600.
            entry.Timer = std::make_shared<Logic::Timer::Timer>(onClock(research.Until - row->Duration),
                                                                onClock(research.Until), InterruptCondition::None);
            // A running research stays enabled; choosing it leads to OfferClanResearch, which then
            // tells that the laboratory is busy.
            entry.Disabled = false;
        } else if (now < research.CooltimeUntil) {
            entry.Timer = std::make_shared<Logic::Timer::Timer>(
                onClock(research.Until), onClock(research.CooltimeUntil), InterruptCondition::None);
            // The timer now spans the cooldown, from the end of the research to CooltimeUntil, and
            // the entry is disabled until then.
            entry.Disabled = true;
        } else {
            // Both times have passed, so the entry stays as OnClanResearchIds made it.
            continue;
        }
        menu.Set(index, entry);
    }
    // A list kept from an earlier touch came in the ids' own frame, and whatever applies them applies it too.
    if (Time::FrameCount() == idsFrame) return;
    // Entries are removed above only for a busy laboratory, so only then is the ring reset;
    // otherwise just the timers changed and applying is enough.
    if (busy != list.ResearchList.end()) menu.ResetAndDontClear();
    menu.Apply();
}

} // namespace Tarvish
