// The card over the tutorial island's raft, with one slot filled and one short of what it needs.
#include "Samples.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/tutorial/TutorialIslandSystem.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "ui/screens/tutorial/TutorialBoatTooltip.h"

namespace Tarvish::Gallery {

namespace {

void ShowRaftCard(Node& popup) {
    Yaml::Util::Loader::Load();
    ArtifactManager::Instance(); // The raft needs the manager of structures, which the gallery makes on demand.
    auto& tutorial = *TutorialIslandSystem::Instance();
    const Messages::TutorialSession session{
        .SessionId = "gallery-raft", .Players = {GameManager::PlayerId}, .Materials = {{"wood", 6}}};
    // Another castaway began it, so the raft carries no site marker of the player's own: the card is the same.
    Messages::AppearTutorialBoat raft{.EntityId = "gallery-raft",
                                      .EntityType = 6064,
                                      .IsAlive = true,
                                      .Tile = {6, 6},
                                      .Size = {2, 2},
                                      .FounderEntityId = "gallery-builder"};
    raft.States.EntityId = raft.EntityId;
    raft.States.BuildingState = Shared::Building::BuildingState::Occupied;
    tutorial.OnAppearTutorialBoat(raft);
    tutorial.OnTutorialBoatSessions({.Sessions = {session}});
    Artifact* boat = tutorial.Boat();
    if (!boat) return;
    // The gallery has no world to look at. The card would hang where a world camera made on request sees the raft,
    // which is nowhere in particular and mostly far off the screen, and that camera would paint the picture black;
    // without one the card stands in the screen's middle.
    if (MainCamera::HasInstance()) MainCamera::Instance()->GetNode()->DestroyNow();
    auto& card = *popup.Get<UI::Popup::TutorialBoatTooltip>();
    card.Set(boat, L10N::T::_("탈출용 뗏목"), TutorialIslandSystem::MakeTooltipLines(*boat, session));
    card.Show(Vector2(0, 0), 3600);
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
}

const bool registered = AddSample("Popup/TutorialBoatTooltip", ShowRaftCard);

} // namespace

} // namespace Tarvish::Gallery
