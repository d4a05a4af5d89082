/*
 * Turns taps and the pointer into the interaction system's target, and shows that target with an
 * outline, the camera and the ring. A tap passes through OnTouchPickingObject to the system, whose
 * InteractionTargetSelected event comes back to OnSelectInteractionTarget; that one alone shows or
 * hides the ring. Moving, a timed action or an online change of combat mode clears the target by
 * the same way. OnStart also registers the handlers that carry out the entries, some of which fill
 * the ring anew with a list made here.
 */
#include "ui/screens/interaction/InteractionGroup.h"

#include "logic/party/PartySystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/BuildPostprocessHelpTooltip.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/social/PlayerInfoPopup.h"

#include "actors/ImmovableBase.h"
#include "actors/ObjectIdentifier.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/enums/Enums.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/input/TouchEvent.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/interaction/ReactingPropInteractions.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/world/Terrain.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/detector/DetectWarpHoleUI.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(InteractionGroup, _interactionMenu, _ignoreInteractionOnMove);

namespace {

using Interaction = InteractionData::Interaction;

constexpr float CameraSeconds = 0.3f;
constexpr float WarpFindSeconds = 5;
constexpr Color AllyOutline = Colors::White;
constexpr Color EnemyOutline{1, 0, 0, 1};

InteractionSystem& System() {
    return *InteractionSystem::Instance();
}

/// The structure on the local player's tile, if any.
Artifact* ArtifactUnderPlayer() {
    // Null without a local player, without terrain or on a bare tile; the handlers that use it
    // then do nothing.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !TerrainBase::HasInstance()) return nullptr;
    const TileObject* tile = TerrainBase::Instance()->GetTileObject(player->CurrentTile());
    return tile ? tile->GetArtifact() : nullptr;
}

/// The entity id of the player that the target is: empty for anything else, which the player entries leave alone.
std::string PlayerId(const InteractionObject* target) {
    const auto* player = target ? target->GetTargetComponent<PlayerBehavior>() : nullptr;
    return player ? player->EntityId : std::string();
}

// Sends only the request and removes nothing itself.
void RemoveNatural(InteractionObject* target) {
    const auto* natural = target ? target->GetTargetComponent<NaturalObject>() : nullptr;
    if (!natural) return;
    // The thing goes with the island's news of its tile; a refusal or no news in time tells the player, and the thing
    // stays.
    const Point2 tile = natural->WorldTile;
    Connections::Frontend()
        .Send(Messages::DisappearEntityOnTile{.EntityId = natural->EntityId, .Tile = tile})
        .AwaitedAs<Messages::DisappearEntityOnTile>(
            &System(), [tile](const Messages::DisappearEntityOnTile& gone) { return gone.Tile == tile; });
}

/// Whether the animal has wandered into the picked building, whose walls and roof hide it while the player is outside.
bool HiddenInside(const Node* picked, const ClientAnimalActor& animal) {
    // Anything picked that is not a structure hides no animal.
    const Artifact* building = picked ? picked->Get<Artifact>() : nullptr;
    if (!building || !building->Stories.Value() || building->IsLocalPlayerInside()) return false;
    // Floored, not truncated, so that positions just outside stay outside. For a building at (10,
    // 20) of size 3 by 2, an animal at (12.4, 21.9) is on its tile (2, 1) and hidden; one at 9.8
    // across gives -1 and is not.
    const Vector2 at = Terrain::Util::ClientPositionToTilePosition(animal.GetNode()->Position());
    const Point2 tile = Point2(int(std::floor(at.x)), int(std::floor(at.y))) - building->WorldTile;
    return tile.x >= 0 && tile.y >= 0 && tile.x < building->Size.x && tile.y < building->Size.y;
}

} // namespace

// Binds each action's code to what it does. The handlers get the target as it is when the entry is
// chosen; it may be null, and those that need one check it. All are static or capture nothing, so
// none depends on this screen still being there.
void InteractionGroup::AddInteractionHandler() {
    InteractionSystem& system = System();
    const auto add = [&](Interaction code, void (*handler)(InteractionObject*)) {
        system.AddInteractionHandler(code, {&system, handler});
    };
    add(Interaction::GetProfile, [](InteractionObject* target) {
        if (const std::string id = PlayerId(target); !id.empty()) PlayerInfoPopup::RequestShow(id);
    });
    add(Interaction::Whisper, [](InteractionObject* target) {
        const std::string id = PlayerId(target);
        if (id.empty()) return;
        // The PC's chat is looked for first, the phone's only when there is none; with neither,
        // nothing happens.
        if (auto* chat = UIManager::FindScript<ChattingGroup_PC>()) {
            chat->Open(id);
        } else if (auto* chat = UIManager::FindScript<ChattingGroup>()) {
            // The phone shows a room that the chat server makes only while its window is open, so a first
            // whisper to someone would make the room and show nothing: the window opens first.
            if (!chat->IsOpened()) chat->Open();
            chat->Open(id);
        }
    });
    add(Interaction::InviteIntoParty, [](InteractionObject* target) {
        // Whoever is in the party already, or has been asked, is not asked again.
        PartySystem& party = *PartySystem::Instance();
        if (const std::string id = PlayerId(target); !id.empty() && party.CanInvite(id)) party.InviteIntoParty(id);
    });
    add(Interaction::HelpPostprocess, [](InteractionObject* target) {
        if (auto* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr)
            BuildPostprocessHelpTooltip::Open(*artifact);
    });
    add(Interaction::SearchWarphole, [](InteractionObject*) { SearchWarpholes(); });
    add(Interaction::WashBody, [](InteractionObject*) { System().WashBody(); });
    add(Interaction::DrinkWater, [](InteractionObject*) { System().DrinkWater(); });
    add(Interaction::SelectDrawContainer, [](InteractionObject*) { SelectDrawContainer(); });
    // The ids of these two entries are containers' ids, put there by SelectDrawContainer, and
    // DrawInto reads them back.
    add(Interaction::DrawWater, [](InteractionObject*) { DrawInto(false); });
    add(Interaction::DrawLava, [](InteractionObject*) { DrawInto(true); });
    add(Interaction::InteractionArtifact, [](InteractionObject*) {
        // The player stands on the structure, so it is found by the tile and not by a tap; making
        // it the target opens its own ring.
        if (Artifact* artifact = ArtifactUnderPlayer())
            System().SetInteractionTarget(InteractionObject(artifact->GetNode()));
    });
    add(Interaction::LookAroundArtifact, [](InteractionObject*) {
        // The player can be used unchecked here, as no structure is found without one.
        if (Artifact* artifact = ArtifactUnderPlayer())
            System().ArtifactLookAround(PlayerBehavior::LocalPlayer()->CurrentTile(), artifact->EntityId);
    });
    add(Interaction::CaptureScreenShot, [](InteractionObject*) { MenuHelper::Open(MenuType::Screenshot); });
    add(Interaction::Dash, [](InteractionObject*) {
        if (PlayerController::HasInstance()) PlayerController::Instance()->TryJump();
    });
    add(Interaction::RemoveNatural, RemoveNatural);
    add(Interaction::Revive, &InteractionGroup::Revive);
    add(Interaction::ReviveAtWarphole, &InteractionGroup::ReviveAtWarphole);
    add(Interaction::ReviveImmediately, &InteractionGroup::ReviveImmediately);
    Logic::Interactions::ReactingPropInteractions::AddInteractionHandler();
}

void InteractionGroup::SearchWarpholes() {
    // The motion and the scanner wait for the server's reply, so a search that brings none leaves
    // the player undisturbed.
    System().SearchWarpholes({&System(), [](const Messages::SearchedPOIs& found) {
                                  if (!PlayerController::HasInstance()) return;
                                  PlayerController::Instance()->StopMove();
                                  // A rider only halts: the searching motion is for a player on
                                  // foot.
                                  if (!PlayerController::Player().IsRiding())
                                      PlayerController::MotionUpdater().Motion(
                                          "Warp_Find",
                                          {.Time = WarpFindSeconds, .PlaybackRate = 1, .ForceTransition = true});
                                  DetectWarpHoleUI::ShowScanner(found.Results);
                              }});
}

// The chosen entry's id is the liquid's name. It picks the fitting tags and the action, and the
// ring is then filled with one entry for each container that fits, in the order of the tags and,
// within a tag, of the inventory.
void InteractionGroup::SelectDrawContainer() {
    const std::string liquid = InteractionSystem::CurrentMenu.Id;
    const auto& infos = Yaml::Constants::Instance()->PutInContainerInfos;
    const auto info = infos.find(liquid);
    // A liquid that the constants do not list offers nothing, and the ring stays as it is.
    if (info == infos.end()) return;
    const Interaction action = liquid == "water"  ? Interaction::DrawWater
                               : liquid == "lava" ? Interaction::DrawLava
                                                  : Interaction::None;
    // Everything needed of the chosen entry has been read above, before the list is cleared.
    InteractionMenuList& list = System().MenuList();
    list.Clear();
    for (const std::string& tag : info->second.Tags) {
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            // One entry an item, at the place of its first fitting tag.
            if (item->IsDestroyed() || !item->HasTag(tag) || list.IndexOf(action, item->Id) >= 0) continue;
            InteractionMenuData entry(action);
            // DrawInto finds the container by this id, and the test for duplicates above uses it
            // too.
            entry.Id = item->Id;
            // The level under the name: on one line the two run wider than the hex's lower half.
            entry.SetName(L10N::T::Format("{0}\n{1}", item->Name, L10N::T::_("{0:lv:}", item->Level)));
            entry.SetIcon(item->Icon);
            list.Add(entry);
        }
    }
    // No target is given, for the entries are the player's own items.
    if (list.Count() > 0) return System().ShowClientMenuList(nullptr);
    // Nothing to carry it in: the player draws with bare hands.
    if (action == Interaction::DrawLava)
        System().DrawLava({});
    else
        System().DrawWater({});
}

void InteractionGroup::DrawInto(bool lava) {
    const ItemData* container = InventorySystem::Instance()->FindItem(InteractionSystem::CurrentMenu.Id);
    // The container may have left the inventory since the ring was filled.
    if (!container) return;
    // Copied, as the item may be gone by the time the lock question is answered; only the id goes
    // on to the system.
    const std::string id = container->Id;
    UIManager::GetMessageBox()->ShowLockConfirm(*container, {&System(), [id, lava] {
                                                                 if (lava)
                                                                     System().DrawLava(id);
                                                                 else
                                                                     System().DrawWater(id);
                                                             }});
}

void InteractionGroup::OnStart() {
    UIBase::OnStart();
    AddInteractionHandler();
    _interactionMenu->OnClickInteractionMenu.Add(
        this, [](const InteractionMenuData& entry) { OnClickInteractionMenu(entry, false); });
    _interactionMenu->OnLongPressInteractionMenu.Add(
        this, [](const InteractionMenuData& entry) { OnClickInteractionMenu(entry, true); });
    // A player may enter the game already dead, with no death to open the ring, so it is looked at
    // once the game is ready.
    GameManager::Instance()->AddOnReady(this, [] {
        if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player && !player->IsAlive())
            ShowPlayerDeadInteractionMenu();
    });
    System().InteractionTargetSelected.Add(this, &InteractionGroup::OnSelectInteractionTarget);
    // A single look: a controller that does not exist yet at this moment is not followed.
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Add(this, &InteractionGroup::OnStartMove);
    // While the ring shows, the keys are the ring's: F1 to F6 choose its entries.
    InputSystem::Instance()->Keyboard->ClaimLayer(InputLayer::InteractionUI,
                                                  {this, [] { return InteractionMenuListWidgetBase::IsShow; }});
    InputSystem::Instance()->On(InputCommand::HoverPicking, this, &InteractionGroup::OnHoverPickingObject);
    InputSystem::Instance()->On(InputCommand::TouchPicking, this, &InteractionGroup::OnTouchPickingObject);
    TimerSystem::Instance()->StartSubjectProgress.Add(this, [](const std::string& subject) {
        // A timed action of the ring's own entry ends the ring, unless it is one that keeps it open.
        const auto code = TryEnum<Interaction>(subject);
        // A subject that is no interaction's name gives no code and leaves the ring open.
        if (code && !InteractionMenuData::IsKeepInteractionMenuAction(*code))
            System().SetInteractionTarget(std::nullopt);
    });
    // The mode is read once, here. Offline, a change of combat mode does not clear the target.
    if (GameManager::ClusterMode == ClusterMode::Online)
        CombatSystem::Instance()->ChangedCombatMode.Add(this, [] { System().SetInteractionTarget(std::nullopt); });
}

// A long press differs from a click only in selecting all.
void InteractionGroup::OnClickInteractionMenu(const InteractionMenuData& entry, bool selectAll) {
    System().SelectTargetInteractionMenu(entry, selectAll);
}

void InteractionGroup::OnStartMove() {
    // Walking off closes the ring; the event that follows clears the outline and the camera.
    System().SetInteractionTarget(std::nullopt);
}

void InteractionGroup::OnHoverPickingObject(const InputCommandMessage& message) {
    bool passed = false;
    Node* picked =
        InteractionUtil::PickingObject(nullptr, message.PickingRay, message.PickingTouchEvent->CurrentPos, passed);
    if (message.PickingTouchEvent->IsTesselTouched) picked = nullptr;
    // The hover of the selected object is left alone while it stays selected; MarkingCancel ends
    // it together with the outline.
    if (_selectedPickingObject && _selectedPickingObject->Target() == _hoveredPickingObject.Get()) return;
    // The old object loses its hover before the new one gets it, so that two are not lit at once.
    if (_hoveredPickingObject && _hoveredPickingObject.Get() != picked) {
        if (auto* immovable = _hoveredPickingObject->Get<ImmovableBase>()) immovable->Hover(false);
    }
    if (!picked) return;
    if (auto* immovable = picked->Get<ImmovableBase>()) immovable->Hover(true);
    _hoveredPickingObject = picked; // The PC pointer's picture follows the same command, in GameCursorManager.
}

// Decides what a tap means: a new target, the end of the present one or nothing at all. A plain
// return leaves the target as it is, whereas reaching the last line with none clears it.
void InteractionGroup::OnTouchPickingObject(const InputCommandMessage& message) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!IsVisible() || !player || CombatSystem::IsInCombat()) return;
    // A player who carries water may still pour it while walking.
    if (_ignoreInteractionOnMove && player->IsMoving.Value() &&
        !(PlayerController::HasInstance() && PlayerController::MotionUpdater().IsWaterCarried()))
        return;
    InputSystem::Instance()->Touch->NotifyObjectPicked();
    std::optional<InteractionObject> target;
    if (player->IsAlive()) {
        const TouchEvent& touch = *message.PickingTouchEvent;
        const Vector2 moved = touch.CurrentPos - touch.BeginPos;
        const float threshold = PlayerController::HasInstance() ? PlayerController::Instance()->DragThreshold() : 32;
        // Compared as squares, which spares a root. With a threshold of 32 the limit is 1024: a
        // finger that moved (20, 20) gives 800 and still taps, one that moved (30, 20) gives 1300
        // and was dragging.
        if (glm::dot(moved, moved) > threshold * threshold) return;
        bool passedSelected = false;
        Node* selected = _selectedPickingObject ? _selectedPickingObject->Target() : nullptr;
        // The selected object is handed in so that the picking can tell whether the tap went
        // through it.
        Node* picked = InteractionUtil::PickingObject(selected, message.PickingRay, touch.CurrentPos, passedSelected);
        // What is drawn in front is what the player tapped: an animal before a tree is not the tree.
        if (WildAnimalInFront(touch.CurrentPos, picked)) return System().SetInteractionTarget(std::nullopt);
        if (picked) {
            if (Platform::Instance().UsePCUI() && player->IsMoving.Value() && !System().IsIgnoreInteraction())
                PlayerController::Instance()->StopMove();
            target = InteractionObject(picked);
        } else if (!passedSelected && !_selectedPickingObject) {
            // Nothing was hit and nothing is selected, so there is nothing to change. With
            // something selected the target stays empty, and the tap on bare ground closes the
            // ring.
            return;
        }
    } else if (!System().Target()) {
        // A dead player who closed the ring gets it back with any tap. While there is a target,
        // the tap clears it instead.
        ShowPlayerDeadInteractionMenu();
        return;
    }
    System().SetInteractionTarget(target);
}

// True when a wild animal near the tap stands before the picked object, or when nothing was picked
// at all; the player has then been told, and the caller drops the target.
bool InteractionGroup::WildAnimalInFront(Vector2 tapped, const Node* picked) {
    // The island's own animals roam only on this screen, and nothing is done with them but on an online server,
    // whose animals are its own. Offline a tap on one walks there, and the player is told why nothing more happens.
    if (GameManager::ClusterMode == ClusterMode::Online) return false;
    // The reach is scaled to the screen's pixels, in which the tap is measured.
    const float reach = WildAnimalReach * UIRoot::PixelDensity();
    // Depths along the camera's view, in the z of a screen position.
    const float pickedDepth =
        picked ? MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(picked)).z : 0;
    for (const ClientAnimalActor* actor : Scene::FindAll<ClientAnimalActor>()) {
        const Vector3 body = MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(actor->GetNode()));
        // A smaller depth is nearer: with the picked object at 10, an animal at 12 is behind it
        // and passed over, while one at 8 counts, as does one at 10. Without a picked object the
        // depth is not asked.
        if (glm::distance(Vector2(body), tapped) > reach || (picked && pickedDepth < body.z)) continue;
        // By depth alone an animal inside a building can come out nearer than the building's own
        // point, though its walls cover it.
        if (HiddenInside(picked, *actor)) continue;
        UIManager::SystemMsg(L10N::T::_("야생 동물은 온라인 서버에서만 길들이거나 사냥할 수 있습니다."));
        return true;
    }
    return false;
}

void InteractionGroup::OnSelectInteractionTarget(const InteractionObject* target) {
    // Read before MarkingTarget, which clears the old selection.
    const bool wasOutlined = _selectedPickingObject.has_value();
    MarkingTarget(target);
    if (target) {
        // In a fight the target is outlined only: the camera stays on the player and no ring covers the battle.
        if (CombatSystem::IsInCombat()) return;
        // The target's node may already be gone; the ring shows all the same, and the camera stays
        // where it is.
        if (Node* node = target->Target(); node && CameraController::HasInstance())
            CameraController::Instance()->Target(node, CameraSeconds);
        _interactionMenu->Show();
        InteractionMenuShowed.Raise();
        return;
    }
    _interactionMenu->Hide();
    // The camera is given back only if something was selected. The target is cleared at each start
    // of a move, and without this test each would start a camera movement.
    if (wasOutlined && PlayerBehavior::LocalPlayer() && CameraController::HasInstance())
        CameraController::Instance()->Target(nullptr, CameraSeconds);
}

void InteractionGroup::MarkingTarget(const InteractionObject* target) {
    // The old outline goes first, so that at most one object is marked.
    MarkingCancel();
    if (!target) return;
    // Remembered even if its node is gone or inactive and gets no outline, because the tap and
    // hover handlers and the camera's return go by it.
    _selectedPickingObject = *target;
    Node* node = target->Target();
    if (!node || !node->IsActive()) return;
    if (auto* immovable = node->Get<ImmovableBase>()) {
        immovable->Select(true);
    } else if (auto* character = node->Get<CharacterBehavior>()) {
        // Characters are outlined by side, white for allies and red for the rest; a node that is
        // neither immovable nor a character gets no outline.
        character->Select(true, ObjectIdentifier::IsAlly(node) ? AllyOutline : EnemyOutline, 1);
    }
}

void InteractionGroup::MarkingCancel() {
    if (_selectedPickingObject) {
        Node* node = _selectedPickingObject->Target();
        // A target may be destroyed or switched off while selected, and there is then no outline
        // to take back.
        if (node && node->IsActive()) {
            if (auto* immovable = node->Get<ImmovableBase>()) {
                immovable->Select(false);
                immovable->Hover(false);
            } else if (auto* character = node->Get<CharacterBehavior>()) {
                character->Select(false, {0, 0, 0, 0}, 0);
            }
        }
    }
    // Forgotten in either case, or a vanished object would go on counting as selected.
    _selectedPickingObject.reset();
}

} // namespace Tarvish
