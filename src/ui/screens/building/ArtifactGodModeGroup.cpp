/*
 * Runs an editing session for a building's wall add-ons, joining the list of unplaced items to the
 * editor that places them. Open picks the building, TryOpen checks it and sets up marker, editor,
 * roof and camera, and TryClose sends or drops the edits and undoes that setup. Handlers tied in
 * OnStart carry add-ons between list and editor. The methods share _artifact, so whatever reads it
 * on closing must run before SetArtifact(nullptr).
 */
#include "ui/screens/building/ArtifactGodModeGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "logic/building/BuildSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemData.h"
#include "render/camera/CameraController.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/screens/building/ArtifactAddonController.h"
#include "ui/screens/building/ArtifactAddonSelector.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ArtifactGodModeGroup, _closeButton, _artifactAddonController, _artifactAddonSelector,
                 _selectedAddonNameLabel);

namespace {

constexpr float ZoomSeconds = 0.3f;

// The structure's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("ArtifactGodModeGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(
        Shared::System::Interaction::AddOnManage,
        {&owner, [](InteractionObject* target) {
             // The screen is looked up at each use; without a target or a screen the request does
             // nothing.
             auto* screen = target ? UIManager::FindScript<ArtifactGodModeGroup>() : nullptr;
             if (screen) screen->Open(target->GetTargetComponent<Artifact>());
         }});
});

} // namespace

ModularArtifact* ArtifactGodModeGroup::Building() const {
    return _artifact ? _artifact->GetArtifactComponent<ModularArtifact>() : nullptr;
}

void ArtifactGodModeGroup::OnStart() {
    UIBase::OnStart();
    if (auto* close = _closeButton->Get<Selectable>()) close->Clicked.Add(this, [] { UIBase::CloseAllUI(); });

    auto& editor = *_artifactAddonController;
    auto& selector = *_artifactAddonSelector;
    editor.AddonPlaced.Add(this, [this](const Messages::Item& item) { _artifactAddonSelector->PlacedAddon(item.Id); });
    // Only the position is asked for here, as the end point of the animation; the selector takes
    // the item back on AddonRemoved.
    editor.OnAddonRemove.Add(this, [this](const Messages::Item& item) {
        _artifactAddonController->UnselectAnimation(_artifactAddonSelector->GetItemPosition(item.Id));
    });
    editor.AddonRemoved.Add(this, [this](const Messages::Item& item) { _artifactAddonSelector->RemovedAddon(item); });
    // An add-on without an item, or with a nameless one, counts as nothing selected, so the box
    // hides instead of standing empty.
    editor.AddonSelected.Add(this, [this](const ModularAddon* addon) {
        const std::string* name = addon && addon->Item ? &addon->Item->Name : nullptr;
        SetSelectedAddonName(name && !name->empty() ? name : nullptr);
    });
    selector.AddonSelected.Add(this, [this](const ModularAddon& addon) {
        if (addon.Item) SetSelectedAddonName(&addon.Item->Name);
        _artifactAddonController->SelectAddon(addon);
    });
    selector.AddonItemTouched.Add(this, [this](const ItemData* item, bool pressed) {
        SetSelectedAddonName(pressed && item ? &item->Name : nullptr);
    });

    // Opening shows every child again; the name box waits for an add-on in hand.
    OnOpenSucceed.Add(this, [this] { SetSelectedAddonName(nullptr); });
    SetChildrenActive(false);
}

// The old building loses its outline before _artifact is overwritten, since no other field here
// remembers it. Null just ends the selection.
void ArtifactGodModeGroup::SetArtifact(Artifact* artifact) {
    if (_artifact.Get() == artifact) return;
    // The building being edited outlines its doors and windows.
    if (auto* previous = _artifact ? _artifact->GetArtifactComponent<EnterableArtifact>() : nullptr)
        previous->SetGodModeTarget(false);
    _artifact = artifact;
    if (auto* next = artifact ? artifact->GetArtifactComponent<EnterableArtifact>() : nullptr)
        next->SetGodModeTarget(true);
}

void ArtifactGodModeGroup::Open(Artifact* artifact) {
    if (!artifact) return;
    // A structure that is not modular becomes null, which also takes the outline off an earlier
    // building; TryOpen then refuses because Building() is null.
    SetArtifact(artifact->GetArtifactComponent<ModularArtifact>() ? artifact : nullptr);
    UIBase::Open();
}

// Null hides the box, which is the label's parent node, and leaves the old text in the label.
void ArtifactGodModeGroup::SetSelectedAddonName(const std::string* name) {
    Node* box = _selectedAddonNameLabel->GetNode()->Parent();
    if (name) _selectedAddonNameLabel->SetText(*name);
    if (box) box->SetActive(name != nullptr);
}

bool ArtifactGodModeGroup::TryOpen() {
    ModularArtifact* building = Building();
    if (!building) return false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // The area is the footprint widened by two tiles on each side: a 4 by 3 building at (10, 10)
    // gives start (8, 8) and size (8, 7), so x runs from 8 to 15 and y from 8 to 14. Without a
    // local player the tile becomes (7, 7), just outside, and the check fails.
    const Point2 start = _artifact->WorldTile - Point2(NearAreaTileSize, NearAreaTileSize);
    const Point2 size = _artifact->Size + Point2(2 * NearAreaTileSize, 2 * NearAreaTileSize);
    const Point2 tile = player ? player->CurrentTile() : start - Point2(1, 1);
    const bool near = tile.x >= start.x && tile.y >= start.y && tile.x < start.x + size.x && tile.y < start.y + size.y;
    if (!building->HasWall() || !near) {
        // Open has already outlined the building, so a refusal must clear it again.
        SetArtifact(nullptr);
        return false;
    }
    auto area = std::make_shared<RectGridArea>();
    area->Tile = start;
    area->Size = size;
    // Where the player may stay is a yellow rectangle, its edge as well as its fill: at this zoom it is wider than the
    // screen, and black edges would read as stray lines across the ground.
    area->BgColor = area->BorderColor = PresetColor::UIYellow;
    GridAreaViewer::Instance()->Show({area}, GridAreaViewer::LayerType::Bottom, false);
    _artifactAddonController->SetArtifact(building);
    Artifact::ArtifactDisplayChanged.Add(this, &ArtifactGodModeGroup::OnDisplayChanged);
    HideRoof(true);
    _artifactAddonSelector->ResetAddonList();
    SetSelectedAddonName(nullptr);
    SetZoomOutMode(true);
    // This subscription outlasts closing, so the flag keeps a reopening from adding it twice and
    // OnTileChanged checks IsOpened first.
    if (PlayerBehavior* local = PlayerBehavior::LocalPlayer(); local && !_watchingTiles) {
        local->TileChanged.Add(this, &ArtifactGodModeGroup::OnTileChanged);
        _watchingTiles = true;
    }
    return UIBase::TryOpen();
}

bool ArtifactGodModeGroup::TryClose() {
    // Unhooked first, or a display change raised while closing would draw the edited walls and
    // hide the roof again.
    Artifact::ArtifactDisplayChanged.Remove(this, &ArtifactGodModeGroup::OnDisplayChanged);
    ArtifactAddonController& editor = *_artifactAddonController;
    if (ModularArtifact* building = Building()) {
        if (editor.IsModified) {
            BuildSystem::PlaceAddons(*building, editor.ModifyAddons(), &editor.OriginalAddons());
        } else {
            // Nothing was changed, so the walls are redrawn from the building's own add-ons and
            // nothing is sent.
            building->UpdateWalls(building->GetAddons());
        }
    }
    // Must come before SetArtifact(nullptr), as HideRoof finds the roof through _artifact.
    HideRoof(false);
    editor.UnselectAddon();
    editor.SetArtifact(nullptr);
    SetArtifact(nullptr);
    if (GridAreaViewer::HasInstance()) GridAreaViewer::Instance()->Hide();
    SetZoomOutMode(false);
    return UIBase::TryClose();
}

void ArtifactGodModeGroup::OnTileChanged(Point2, Point2 current) {
    if (!IsOpened() || !_artifact) return;
    const Point2 low = _artifact->WorldTile - Point2(NearAreaTileSize, NearAreaTileSize);
    const Point2 high = _artifact->WorldTile + _artifact->Size + Point2(NearAreaTileSize, NearAreaTileSize);
    if (current.x < low.x || current.y < low.y || current.x > high.x || current.y > high.y) UIBase::CloseAllUI();
}

// The event covers other structures too, so those are passed over. For this one the unsaved
// add-ons are drawn again and the roof hidden again, so a display change does not lose sight of
// the edit.
void ArtifactGodModeGroup::OnDisplayChanged(Artifact* artifact) {
    if (!artifact || artifact != _artifact.Get()) return;
    if (ModularArtifact* building = Building()) building->UpdateWalls(_artifactAddonController->ModifyAddons());
    HideRoof(true);
}

void ArtifactGodModeGroup::HideRoof(bool hide) {
    if (_artifact && _artifact->Models) {
        if (ModelComponent* roof = _artifact->Models->GetCategory(ModularArtifact::Roof, false)) roof->SetActive(!hide);
    }
}

void ArtifactGodModeGroup::SetZoomOutMode(bool enable) {
    // Repeated calls must stop here: a second enable would store the close zoom as _prevZoom, and
    // closing could not restore the player's own.
    if (_isZoomOut == enable || !CameraController::HasInstance()) return;
    _isZoomOut = enable;
    CameraController& camera = *CameraController::Instance();
    if (enable) {
        _prevZoom = camera.CurrentZoom();
        // Equal ends of the range pin the zoom at 0.7. A player who came in at 1 gets the default
        // range back on closing, then 1 again.
        camera.ZoomRange(GodmodeZoom, GodmodeZoom, ZoomSeconds).Zoom(GodmodeZoom, ZoomSeconds);
        // The house, not the player beside it: on a narrow screen a player at the edge of the area would see its far
        // walls cut off.
        if (_artifact) camera.Target(_artifact->Center(), ZoomSeconds);
    } else {
        camera.ZoomRange(CameraController::DefaultMinZoom, CameraController::DefaultMaxZoom, ZoomSeconds)
            .Zoom(_prevZoom, ZoomSeconds)
            .Target(nullptr, ZoomSeconds);
    }
    camera.LockZoomControl(enable);
}

} // namespace Tarvish
