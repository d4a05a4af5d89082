/*
 * Follows the raft from its appearance to the player's departure, driven by the server messages
 * and interactions subscribed to in OnAwake. Each session report, alone or inside the raft's
 * appearance, goes through ApplySessions, which replaces the local session and then refreshes the
 * tooltip, the open slots and the to-do listeners. Joining and putting materials in only send
 * requests; the session's counts change when the server reports again. Leaving starts with a ready
 * message, runs through the guide's flow if there is one, and ends in CoDepart.
 */
#include "logic/tutorial/TutorialIslandSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionData.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/BlankLoadingCurtain.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/tutorial/TutorialBoatTooltip.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainBase.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TutorialIslandSystem);

using L10N::T::_;
using Interaction = InteractionData::Interaction;

namespace {

constexpr float PutNoticeSeconds = 3;
constexpr float OthersNoticeSeconds = 4;
constexpr float TooltipSeconds = 3600;

// Null when there is no target, no node behind it, or no Artifact on that node, so callers need a
// single test.
Artifact* StructureOf(InteractionObject* target) {
    return target && target->Target() ? target->Target()->Get<Artifact>() : nullptr;
}

} // namespace

// PreTouchTarget is not subscribed to here; RegisterPreTouchTarget does that once a raft or a
// session turns up.
void TutorialIslandSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::AppearTutorialBoat>(this, &TutorialIslandSystem::OnAppearTutorialBoat);
    frontend.On<Messages::TutorialBoatSessions>(this, &TutorialIslandSystem::OnTutorialBoatSessions);
    frontend.On<Messages::DepartTutorialReady>(this, &TutorialIslandSystem::OnDepartTutorialReady);
    frontend.On<Messages::TutorialBoatMaterialUpdated>(this, &TutorialIslandSystem::OnTutorialBoatMaterialUpdated);
    auto& interaction = *InteractionSystem::Instance();
    interaction.AddInteractionHandler(Interaction::BuildTutorialBoat,
                                      {this, &TutorialIslandSystem::OnBuildTutorialBoat});
    interaction.AddInteractionHandler(Interaction::DepartTutorial, {this, &TutorialIslandSystem::OnDepartTutorial});
}

// ---- The raft ----

void TutorialIslandSystem::OnAppearTutorialBoat(const Messages::AppearTutorialBoat& record) {
    if (ArtifactManager::HasInstance()) {
        ArtifactManager::Instance()->AddArtifact(Messages::AppearArtifact{.EntityId = record.EntityId,
                                                                          .EntityType = record.EntityType,
                                                                          .IsAlive = record.IsAlive,
                                                                          .Tile = record.Tile,
                                                                          .Size = record.Size,
                                                                          .Height = record.Height,
                                                                          .Floor = record.Floor,
                                                                          .Stories = record.Stories,
                                                                          .HasRoof = record.HasRoof,
                                                                          .Rotation = record.Rotation,
                                                                          .Display = record.Display,
                                                                          .Tags = record.Tags,
                                                                          .States = record.States,
                                                                          .FounderEntityId = record.FounderEntityId});
    }
    // Runs while _tutorialBoat still holds its previous value, so the steps below do for the new
    // raft what ApplySessions could not.
    ApplySessions(record.Status);
    _tutorialBoat = ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(record.EntityId) : nullptr;
    // ApplySessions registers only with a raft already known or a session found; the first raft of
    // a player who is in no session gets its touch handler here.
    RegisterPreTouchTarget();
    // The callback reads the raft and the session as they are when the terrain becomes ready,
    // which may be later than this message.
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->OnReady({this, [this] { RefreshTooltip(); }});
}

const Callback<>& TutorialIslandSystem::EmptyAction() {
    // Made once for the class, and so owned by the class.
    static const Owner owner;
    // The owner is declared first, so it is destroyed after the callback that points to it.
    static const Callback<> nothing{&owner, [] {}};
    return nothing;
}

// One line per slot in the blueprint's order, or no lines when the blueprint is not found. A slot
// that the session does not list counts as 0.
TutorialIslandSystem::TooltipLines TutorialIslandSystem::MakeTooltipLines(const Artifact& boat,
                                                                          const Messages::TutorialSession& session) {
    TooltipLines lines;
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(boat.BlueprintId);
    if (!blueprint) return lines;
    const std::string grey = UIManager::ColorBBCode(PresetColor::UILightGray);
    const std::string yellow = UIManager::ColorBBCode(PresetColor::UIYellow);
    const std::string white = UIManager::ColorBBCode(PresetColor::UIWhite);
    for (const auto& slot : blueprint->Slots) {
        const auto found = session.Materials.find(slot.Id);
        const int put = found == session.Materials.end() ? 0 : found->second;
        const std::string name = slot.Name.empty() ? slot.Id : _(slot.Name);
        // A slot at its exact count is grey throughout, as in 5 / 5. With 2 of 5, the name is
        // white, the 2 yellow, the slash grey and the 5 white.
        if (put == slot.Count)
            lines.emplace_back(L10N::T::Format("{1}{0}[-]", name, grey),
                               L10N::T::Format("{2}{0} / {1}[-]", put, slot.Count, grey));
        else
            lines.emplace_back(L10N::T::Format("{1}{0}[-]", name, white),
                               L10N::T::Format("{2}{3}{0}[-] / {4}{1}[-]", put, slot.Count, grey, yellow, white));
    }
    return lines;
}

// Does nothing until the raft, a session of the local player and the popup layer are all there, so
// it may be called at any stage of the set-up.
void TutorialIslandSystem::RefreshTooltip() {
    Artifact* boat = _tutorialBoat.Get();
    if (!boat || !_hasSession || !UIManager::Popup()) return;
    auto* tooltip = UIManager::Popup()->Tooltip<UI::Popup::TutorialBoatTooltip>();
    tooltip->Set(boat, _("탈출용 뗏목"), MakeTooltipLines(*boat, TutorialSession));
    tooltip->Show(TooltipSeconds);
}

// Applies the current session at once, because the event is raised only at the next report and the
// item would show no progress until then.
void TutorialIslandSystem::TutorialBoatToDo::OnAddItem() {
    auto& system = *TutorialIslandSystem::Instance();
    system.TutorialSessionUpdated.Add(this, &TutorialBoatToDo::Apply);
    Apply(system.TutorialSession);
}

// The subscription must go with the item, or the event would call one that no longer exists. The
// system itself may already be gone at shutdown, hence the test.
void TutorialIslandSystem::TutorialBoatToDo::OnRemoveItem() {
    if (TutorialIslandSystem::HasInstance()) TutorialIslandSystem::Instance()->TutorialSessionUpdated.RemoveAll(this);
}

void TutorialIslandSystem::TutorialBoatToDo::Apply(const Messages::TutorialSession& session) {
    // Cleared before the count is reported, so that an earlier completion does not linger when the
    // count falls, for example to 0 after the player has left the session.
    IsCompleted = false;
    const auto found = session.Materials.find(_slotId);
    CallProgressChange(found == session.Materials.end() ? 0 : found->second);
}

void TutorialIslandSystem::OnTutorialBoatSessions(const Messages::TutorialBoatSessions& record) {
    ApplySessions(record);
}

// Treats the record as the whole state: a player listed in none of its sessions loses the one held
// before. The event is raised last, so listeners find the session, the flag and the slots already
// up to date.
void TutorialIslandSystem::ApplySessions(const Messages::TutorialBoatSessions& record) {
    const bool had = _hasSession;
    const auto mine = std::ranges::find_if(record.Sessions, [](const Messages::TutorialSession& session) {
        return std::ranges::find(session.Players, GameManager::PlayerId) != session.Players.end();
    });
    _hasSession = mine != record.Sessions.end();
    TutorialSession = _hasSession ? *mine : Messages::TutorialSession{};
    if (_tutorialBoat || _hasSession) RegisterPreTouchTarget();
    // A member gets the raft's own ring, and one who left is offered to join again.
    auto& interaction = *InteractionSystem::Instance();
    RefreshTooltip();
    // Only a change of membership sends the touch again; new counts within the same session do
    // not.
    if (had != _hasSession && interaction.Target()) interaction.SendTouchMsg();
    // The slots may be unopened or belong to an earlier raft, and only those of the present raft
    // take the new counts. The first test also keeps two nulls from passing as equal.
    if (_boatSlots.Artifact && _boatSlots.Artifact.Get() == _tutorialBoat.Get()) {
        RefreshBoatCounts();
        _boatSlots.OnSlotMaterialUpdate();
    }
    TutorialSessionUpdated.Raise(TutorialSession);
}

void TutorialIslandSystem::RegisterPreTouchTarget() {
    // The exchange returns the old flag: false on the first call, which goes on to subscribe, and
    // true on later ones, which return. Repeated session reports thus add no second handler.
    if (std::exchange(_registeredPreTouchTarget, true)) return;
    InteractionSystem::Instance()->PreTouchTarget.Add(this, &TutorialIslandSystem::OnPreTouchTarget);
}

// Turns a touch on the raft by a player without a session into a request to join. Membership
// changes later, in ApplySessions, when a report lists the player. Other touches leave the handled
// flag as it was.
void TutorialIslandSystem::OnPreTouchTarget(const InteractionObject& target, bool& handled) {
    Artifact* boat = _tutorialBoat.Get();
    if (!boat || _hasSession || target.Target() != boat->GetNode()) return;
    SendParticipateTutorialBoat(boat->EntityId, boat->WorldTile);
    handled = true;
}

void TutorialIslandSystem::RefreshBoatCounts() {
    // The raft's materials are known only as the session's counts.
    _boatSlots.SetPrevAssignedItemsDummyCount(TutorialSession.Materials);
    // Comes after the counts, because they decide which slot is still incomplete.
    _boatSlots.SelectFirstIncompletedSlot();
}

void TutorialIslandSystem::PutBoatMaterials() {
    const auto materials = _boatSlots.FirstMaterials();
    // A slot may be present with an empty list, so the lists are checked and not just the map.
    const bool any = std::ranges::any_of(materials, [](const auto& entry) { return !entry.second.empty(); });
    if (!any) return;
    SendPutTutorialBoatMaterials(materials);
    // The chosen materials fly into the raft, as they do into any building site.
    if (auto* icons = UIManager::FindScript<IconMoveEffectGroup>()) {
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        // The icons head for the raft, else for the local player, else for the origin.
        const Vector3 world = _boatSlots.Artifact ? _boatSlots.Artifact->InteractionPosition()
                              : player            ? player->GetNode()->Position()
                                                  : Vector3(0);
        // Must come before the loop below, which empties the choices in the container handed over
        // here.
        icons->RegisterSlotContainer(_boatSlots, MainCamera::WorldToTesselPos(world));
    }
    for (int index = 0; index < _boatSlots.GetSlotCountExceptTool(); ++index)
        _boatSlots.GetSlotInfoExceptTool(index)->SetSelectedItems({});
}

// ---- Requests ----

void TutorialIslandSystem::SendParticipateTutorialBoat(const std::string& entityId, Point2 tile) {
    Connections::Frontend().Send(Messages::ParticipateTutorialBoat{.EntityId = entityId, .Tile = tile});
}

// The notice appears on sending, without waiting for the server's answer.
void TutorialIslandSystem::SendPutTutorialBoatMaterials(
    const OrderedMap<std::string, std::vector<std::string>>& materials) {
    Artifact* boat = _tutorialBoat.Get();
    if (!boat) return;
    Connections::Frontend().Send(Messages::PutMaterialsIntoTutorialBoat{
        .EntityId = boat->EntityId, .Tile = boat->WorldTile, .Materials = materials});
    UIManager::SystemMsg(_("뗏목 재료를 일부 넣었습니다."), PutNoticeSeconds);
}

Network::ReplyMessageHandlerRegistrar TutorialIslandSystem::SendDepartTutorial(const Artifact& structure) {
    return Connections::Frontend().Send(
        Messages::DepartTutorial{.EntityId = structure.EntityId, .Tile = structure.WorldTile});
}

// The last request of a departure: it names the region and entry point from the ready message,
// whereas SendDepartTutorial names the structure the player leaves from.
Network::ReplyMessageHandlerRegistrar TutorialIslandSystem::SendDepartTutorialFor(const std::string& regionId,
                                                                                  int entryPointOffset) {
    return Connections::Frontend().Send(
        Messages::DepartTutorialFor{.TargetRegionId = regionId, .EntryPointOffset = entryPointOffset});
}

// Fills the slots with raft, blueprint, bag and session counts before raising the event, so that a
// screen opening on it finds them ready. Without an artifact or its blueprint nothing opens.
void TutorialIslandSystem::OnBuildTutorialBoat(InteractionObject* target) {
    Artifact* boat = StructureOf(target);
    const Building::Blueprint* blueprint = boat ? RecipeSystem::GetBlueprint(boat->BlueprintId) : nullptr;
    if (!blueprint) return;
    _boatSlots.Set(boat, blueprint, &InventorySystem::Instance()->PlayerItemList());
    RefreshBoatCounts();
    BoatSlotsOpened.Raise();
}

void TutorialIslandSystem::OnDepartTutorial(InteractionObject* target) {
    // Its outcome comes as DepartTutorialReady: a refusal or a time-out still tells the player.
    if (const Artifact* structure = StructureOf(target)) SendDepartTutorial(*structure).Awaited(this);
}

// ---- What the others put in ----

void TutorialIslandSystem::OnTutorialBoatMaterialUpdated(const Messages::TutorialBoatMaterialUpdated& record) {
    // Drops reports about sessions other than the one held here.
    if (record.SessionId != TutorialSession.SessionId) return;
    std::vector<std::string> entries;
    for (const auto& [name, count] : record.Materials) entries.push_back(_("{0} x{1}", _(name), count));
    if (entries.empty()) return;
    // Other players' names carry no markup of their own.
    const std::string who = record.PlayerName ? EscapeMarkup(*record.PlayerName) : _("[89D2FF]리더 같은 이[-]");
    UIManager::SystemMsg(_("{0}님이 {1}를 뗏목 재료로 넣었습니다", who, Strings::Join(entries, ", ")),
                         OthersNoticeSeconds);
}

// ---- Leaving ----

void TutorialIslandSystem::OnDepartTutorialReady(const Messages::DepartTutorialReady& record) {
    auto& guide = *Logic::PlayGuide::PlayGuideSystem::Instance();
    if (!guide.FindFlowStack(DepartFlow)) {
        // Without the flow the player would never leave: depart at once.
        Log::Error(Concat("The play guide has no flow ", DepartFlow, "; departing without it"));
        StartRoutine(CoDepart(record));
        return;
    }
    // The callback is handed over before the flow begins, so it is in place however soon it is
    // needed. It copies the record, which need not outlive this handler.
    guide.ReloadFlow(DepartFlow, {this, [this, record] { StartRoutine(CoDepart(record)); }});
    guide.BeginFlow(DepartFlow, true);
}

// Takes the record by value, since the coroutine runs on over several frames and must own what it
// sends at the end. The curtain comes first and the request second, so the island is covered while
// the server answers.
Routine TutorialIslandSystem::CoDepart(Messages::DepartTutorialReady record) {
    const Ref<BlankLoadingCurtain> curtain = UIManager::ShowLoadingCurtain<BlankLoadingCurtain>();
    // Another curtain that takes its place as it comes up covers the departure as well.
    while (curtain && curtain->IsUp() && curtain->Widget()->GetAlpha() < 1) co_await NextFrame();
    // The curtain stays up until the server moves the player; a departure that it refuses or leaves unanswered (which
    // the connection tells the player), or grants without moving the player, lifts it again over the tutorial island.
    const Callback<> stay{this, [curtain] {
                              if (curtain) curtain->Close();
                          }};
    SendDepartTutorialFor(record.TargetRegionId, record.EntryPointOffset)
        .All(this, [this, stay](const Network::Packet& reply) {
            // A failed reply lifts the curtain at once. Success only grants the departure, so
            // AwaitLeaving still has to see whether the player really leaves.
            if (!Network::Packet::IsSuccess(reply)) return stay();
            StartRoutine(AwaitLeaving(stay));
        });
}

Routine TutorialIslandSystem::AwaitLeaving(Callback<> stay) {
    co_await RealSeconds(Network::Connection::ReplySeconds);
    // Checked once, after the full wait: a player who is on the way out keeps the curtain, and
    // otherwise the notice appears and the callback lifts it.
    if (GameManager::Emigrated != GameManager::EmigratedType::None) co_return;
    UIManager::SystemMsg(_("서버가 제때 응답하지 않았습니다."));
    stay();
}

} // namespace Tarvish
