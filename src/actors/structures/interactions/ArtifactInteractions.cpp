/*
 * Binds interaction codes to handlers and finds the point at which a player uses a structure. Init
 * calls MakeTimers, then registers the general handlers and after them the farming ones. A handler
 * receives a scene node, which Register resolves to a structure when the code is chosen; simple
 * orders then go out with the structure's id and tile, and warps pass through the map system. For
 * uses with a motion, SetInteractionMotion picks an attachment point, moves the player there,
 * plays the motion and hands back a function that undoes it.
 */
#include "actors/structures/interactions/ArtifactInteractions.h"

#include "actors/ObjectIdentifier.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/player/motions/MotionMap.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/StructureOrders.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/building/BuildSystem.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Warp.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "ui/framework/screens/UIManager.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Logic::Interactions {
namespace {

using Interaction = ArtifactInteractions::Interaction;

/// Code 10224 is the reacting props' use; their points are named for the use, not for the code.
constexpr Interaction UseProp{10224};
// Compared with a squared distance, so it means ten units.
constexpr float NearbySquared = 100;
// Gives "Attachment_Player_"; the use's name follows, and a number may end the point's name.
const std::string TypedPrefix = std::string(ArtifactInteractions::PlayerAttachmentName) + "_";

// Only the clip name is lowered, so the words must be passed in lower case. They match anywhere in
// the name.
bool ClipHasAny(const std::string& clip, std::initializer_list<std::string_view> words) {
    const std::string lower = Strings::ToLower(clip);
    return std::ranges::any_of(words, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

// Adds descendants depth first, but not the node itself. An inactive child is skipped with its
// whole subtree, so points under hidden parts are never offered.
void CollectActive(Node& node, std::vector<Node*>& into) {
    for (Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        into.push_back(child);
        CollectActive(*child, into);
    }
}

/// Sends a request that only names the structure. What it does comes back as the structure's notices of `Notices`, its
/// new state or look by default; one that the server refuses, or that no notice follows in time, tells the player, who
/// may choose it again.
template <class Request, class... Notices>
ArtifactInteractions::InteractionHandler Send() {
    return ArtifactInteractions::Register([](Artifact& artifact) {
        StructureOrders::Send<Notices...>(Request{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile},
                                          artifact.EntityId);
    });
}

/// Warps through the structure by the map system's way of every warp, which asks about unstable items first.
template <class Request>
ArtifactInteractions::InteractionHandler WarpThrough(MapSystem::WarpTo to) {
    return ArtifactInteractions::Register([to](Artifact& artifact) {
        if (!MapSystem::HasInstance()) return;
        // The id and tile are copied into the sender, which therefore does not need the structure
        // to exist when it runs.
        MapSystem::Instance()->TryWarp(
            [id = artifact.EntityId, tile = artifact.WorldTile] {
                return Connections::Frontend().Send(Request{.EntityId = id, .Tile = tile});
            },
            to, {});
    });
}

} // namespace

ArtifactInteractions::ArtifactInteractions() = default;
ArtifactInteractions::~ArtifactInteractions() = default;

void ArtifactInteractions::Init(const AddHandler& add) {
    MakeTimers();
    AddInteractionHandler(add);
    AddFarmingHandlers(add);
}

// The handler keeps the action but no structure; it looks the structure up at each call. A null
// target, or a node without a structure, does nothing.
ArtifactInteractions::InteractionHandler ArtifactInteractions::Register(std::function<void(Artifact&)> action) {
    return [action = std::move(action)](Node* target) {
        if (Artifact* artifact = target ? target->Get<Artifact>() : nullptr) action(*artifact);
    };
}

void ArtifactInteractions::AddInteractionHandler(const AddHandler& add) {
    using I = Interaction;
    add(I::DestructArtifact, Register(&DestructArtifact));
    // Names two notices of its own, which take the place of the default ones.
    add(I::CompleteArtifact, Send<Messages::CompleteArtifact, Messages::ArtifactCompleted, Messages::ArtifactState>());
    add(I::BuildArtifact, Register([](Artifact& artifact) {
            if (BuildSystem::HasInstance()) BuildSystem::Instance()->InteractionBuildArtifact(artifact);
        }));
    add(I::ScribbleText, Register(&ScribbleText));
    add(I::NameArtifact, Register(&NameArtifact));
    add(I::RenameArtifact, Register(&RenameArtifact));
    add(I::ScribbleDrawing, Register(&ScribbleDrawing));
    add(I::Fire, Send<Messages::FireBurnable>());
    add(I::Extinguish, Send<Messages::ExtinguishBurnable>());
    add(I::Rest, Register(&Rest));
    add(I::Wash, Register(&Wash));
    // ArtifactExtendFloor is overloaded, so its bare address would be ambiguous here; the lambda
    // picks the version.
    add(I::ExtendFloor, Register([](Artifact& artifact) { ArtifactExtendFloor(artifact); }));
    add(I::RepairArtifactImmediately, Register(&RepairArtifactImmediately));
    add(I::SkipPostprocess, Register(&SkipPostprocess));
    add(I::Capsulate, Register(&Capsulate));
    add(I::Invest, Register(&Invest));
    add(I::Accelerate, Register(&Accelerate));
    add(I::ParticipateAcceleration, Register(&ParticipateAcceleration));
    add(I::ReceiveAccelerationRewards, Register(&ReceiveAccelerationRewards));
    add(I::ExtendFloorWithRoof, Register([](Artifact& artifact) { ArtifactExtendFloor(artifact, true); }));
    add(I::ExtendFloorWithoutRoof, Register([](Artifact& artifact) { ArtifactExtendFloor(artifact, false); }));
    // The target is ignored, so these two work without one.
    add(I::ToUpstair, [](Node*) { ChangeFloor(1); });
    add(I::ToDownstair, [](Node*) { ChangeFloor(-1); });
    add(I::ChargeEffect, Register(&ChargeEffect));
    add(I::TakeEffect, Send<Messages::TakeEffect>());
    // Any target may be the return point, not only a structure: its id, and the tile that it stands on.
    add(I::SetAsHome, [](Node* target) {
        if (!target) return;
        const auto* fixed = target->Get<ImmovableBase>();
        // Something immovable carries its own tile; for any other target the tile is worked out
        // from its scene position.
        const Point2 tile =
            fixed ? fixed->WorldTile : Point2(Terrain::Util::ClientPositionToTilePosition(target->Position()));
        SetAsHome(ObjectIdentifier::GetEntityId(target), tile);
    });
    add(I::ActivatePersonalRegionWarphole, Send<Messages::ActivePersonalRegionWarphole>());
    add(I::WarpToPersonalRegion, WarpThrough<Messages::WarpToPersonalRegion>(MapSystem::WarpTo::PersonalEstate));
    add(I::WarpToUrbanRegion, WarpThrough<Messages::WarpToUrbanRegion>(MapSystem::WarpTo::UrbanEstate));
    add(I::SendReport, Register(&SendReport));
    add(I::CloseGate, Send<Messages::CloseGate>());
    add(I::OpenGate, Send<Messages::OpenGate>());
    add(I::TurnOnMusic, Register([](Artifact& artifact) {
            StructureOrders::Send(Messages::TurnOnMusic{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile},
                                  artifact.EntityId);
            // Played right after the order is sent, without waiting for the server's answer.
            SoundManager::PlayEvent("ui_jukebox_turnon");
        }));
    add(I::TurnOffMusic, Register([](Artifact& artifact) {
            StructureOrders::Send(Messages::TurnOffMusic{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile},
                                  artifact.EntityId);
            SoundManager::PlayEvent("ui_jukebox_turnoff");
        }));
    add(I::ChangeMannequinHead, Register([](Artifact& artifact) { ChangeMannequin(artifact, "head"); }));
    add(I::ChangeMannequinBody, Register([](Artifact& artifact) { ChangeMannequin(artifact, "body"); }));
    add(I::TakeOffMannequinHead, Register([](Artifact& artifact) { TakeOffMannequin(artifact, "head"); }));
    add(I::TakeOffMannequinBody, Register([](Artifact& artifact) { TakeOffMannequin(artifact, "body"); }));
    add(I::RemodelArtifact, Register(&RemodelArtifact));
    add(I::OpenTechSupport, Register(&OpenTechSupport));
    add(I::ChangeDecoration, Register([](Artifact& artifact) {
            // This request is filled with the id alone, whereas the Send helper above also sets a
            // tile.
            StructureOrders::Send(Messages::Display{.EntityId = artifact.EntityId}, artifact.EntityId);
        }));
}

// ---- Where the player goes ----

std::optional<std::function<void()>> ArtifactInteractions::SetInteractionMotion(Artifact& artifact,
                                                                                Interaction interaction,
                                                                                bool overrideIdleMotion,
                                                                                bool attachedMotionOnly) {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return std::nullopt;
    // Must be read before the snap, which moves the player; otherwise the returned function would
    // lead back to the attachment point.
    const Vector3 from = player->GetNode()->Position();

    Node* attachment = FindAvailableAttachment(interaction, *artifact.GetNode());
    if (attachment) {
        SnapToAttachment(*attachment);
    } else if (attachedMotionOnly) {
        // With no point found, a use that demands one stops here with a message and no motion.
        // Other uses go on and play where the player stands.
        UIManager::SystemMsg(L10N::T::_("인원이 초과되어 사용할 수 없습니다."), 3);
        return std::nullopt;
    }

    // The number in the point's name helps choose the motion, so two points of one structure can
    // differ. Without a point the type is empty text. An empty motion plays nothing, but the way
    // back is still returned.
    const std::string motion = MotionInfo::MotionMap::Instance().GetInteractionMotion(
        interaction, artifact.BlueprintId, GetAttachmentType(attachment).value_or(""));
    if (!motion.empty()) PlayerController::MotionUpdater().Motion(motion, {.OverrideIdleMotion = overrideIdleMotion});

    // Taken now and captured by value, so the returned function does not touch the structure. A
    // structure without a floor counts as floor 0.
    const auto floor = static_cast<std::uint8_t>(artifact.Floor().value_or(0));
    return [from, floor] {
        // The returned function may run much later, so the player and the controller are checked
        // again.
        if (!PlayerBehavior::LocalPlayer() || !PlayerController::HasInstance()) return;
        PlayerController::Instance()->Teleport(from, floor, Shared::Teleport::TeleportType::Unknown, true);
        PlayerController::MotionUpdater().RefreshMotion({}, false, true);
    };
}

Node* ArtifactInteractions::FindAvailableAttachment(Interaction interaction, Node& object) {
    // The structure's own node is a candidate too; CollectActive adds only what lies beneath it.
    std::vector<Node*> nodes{&object};
    CollectActive(object, nodes);
    // Shuffling spreads players over the free points instead of filling them in scene order. It
    // also makes the choice among several plain points random.
    std::ranges::shuffle(nodes, Random::Generator());

    // For Rest this is "Attachment_Player_Rest", which also matches "Attachment_Player_Rest_2".
    const std::string prefix =
        TypedPrefix + (interaction == UseProp ? std::string("Use") : std::string(EnumName(interaction)));
    const bool seats = interaction == Interaction::Rest || interaction == UseProp;
    const bool basins = interaction == Interaction::Wash;
    Node* fallback = nullptr;
    for (Node* node : nodes) {
        // Only resting, prop use and washing look for typed points; every other code can get just
        // a plain one.
        if ((seats || basins) && node->Name.starts_with(prefix)) {
            const ClipTest busy =
                seats
                    ? ClipTest([](const std::string& clip) { return ClipHasAny(clip, {"sit", "sleep", "furniture"}); })
                    : ClipTest([](const std::string& clip) { return ClipHasAny(clip, {"wash"}); });
            // The first free typed point ends the search. A busy one is passed over and cannot
            // become the fallback, as its name is longer than the plain name.
            if (!HasPlayerDoingAction(busy, node->Position())) return node;
        }
        // Plain points are not tested for other players, so several may share one. The search goes
        // on, because a typed point may still follow.
        if (node->Name == PlayerAttachmentName) fallback = node;
    }
    return fallback;
}

// Does nothing without a local player or a controller.
void ArtifactInteractions::SnapToAttachment(const Node& attachment) {
    if (PlayerBehavior::LocalPlayer() && PlayerController::HasInstance())
        PlayerController::Instance()->SnapToTarget(attachment);
}

std::optional<std::string> ArtifactInteractions::GetAttachmentType(const Node* attachment) {
    if (!attachment) return std::nullopt;
    const auto pieces = Words(attachment->Name, "_");
    if (pieces.empty()) return std::string();
    // The last piece counts only if it is a number: "Attachment_Player_Rest_2" gives "2", while
    // "Attachment_Player" gives empty text.
    const std::string last(pieces.back());
    return Strings::TryInt(last) ? last : std::string();
}

// Without a player manager nobody counts as busy, so every point looks free.
bool ArtifactInteractions::HasPlayerDoingAction(const ClipTest& test, Vector3 position) {
    if (!PlayerManager::HasInstance()) return false;
    return PlayerManager::Instance()->GetPlayer([&](const PlayerBehavior& player) {
        const Node* mesh = player.MeshObjectTransform();
        // The mesh's position is preferred to the player node's, which serves when there is no
        // mesh.
        const Vector3 offset = (mesh ? mesh->Position() : player.GetNode()->Position()) - position;
        const std::string& clip = player.CurrentAnimClipName();
        // Comparing squares avoids a root, and the limit itself counts as near: an offset of (6,
        // 8, 0) gives 36 + 64 = 100 and passes. A player with no current clip is never busy.
        return glm::dot(offset, offset) <= NearbySquared && !clip.empty() && test(clip);
    }) != nullptr;
}

} // namespace Tarvish::Logic::Interactions
