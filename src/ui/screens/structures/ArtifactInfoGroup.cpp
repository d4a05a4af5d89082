/*
 * Drives a panel of four pages about one structure, with the current phase deciding which page
 * shows. Choosing a target online leads to Show, which fills the panel; later changes either mark
 * it dirty, to be refreshed on an update while it is open, or refill the main page where it
 * stands. SetPhase leads from page to page: it starts the cross-fade, lays the panel out and, when
 * the rights pages are left, has edited rights sent. The frame takes its new height at once, while
 * the background follows during the fade.
 */
#include "ui/screens/structures/ArtifactInfoGroup.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/parts/Sprinklable.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/building/GridArea.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/structures/ArtifactInfoManageRights.h"
#include "ui/screens/structures/ArtifactInventoryAccessWidget.h"
#include "ui/screens/structures/ArtifactStatsInfo.h"
#include "ui/toolkit/layout/PortraitLayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInfoGroup, _container, _artifactInfoMainWidget, _manageRights, _inventoryAccess, _statsInfo,
                 _panelBackground, _panelBackgroundOffset);

namespace {

using L10N::T::_;
using StatsType = ArtifactInfoMainWidget::StatsType;

constexpr int TooltipMaxWidth = 400;
/// What a frame held at its top keeps clear of the screen's edges.
constexpr float ScreenMargin = 10;

// Online, a structure chosen as the target shows its panel, made for it the first time; another target closes it.
void OnTargetSelected(const InteractionObject* target) {
    // On a PvP island a change of target neither opens the panel nor closes one that is already
    // open.
    if (GameManager::Region && GameManager::Region->IsPvpIsland()) return;
    if (Artifact* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr) {
        if (auto* screen = UIManager::FindScript<ArtifactInfoGroup>()) screen->Show(*artifact);
    } else if (auto* screen = UIManager::FindMade<ArtifactInfoGroup>(); screen && screen->IsOpened()) {
        screen->Close();
    }
}

// The constant exists for its initialiser, which registers the hook. The listener belongs to the
// owner that the hook is given, not to the panel, so it can answer a target before the panel is
// made.
const bool hooked = ScreenHooks::Add("ArtifactInfoGroup", [](const Owner& owner) {
    if (GameManager::ClusterMode == ClusterMode::Online)
        InteractionSystem::Instance()->InteractionTargetSelected.Add(&owner, OnTargetSelected);
});

} // namespace

// Ties the pages to the phases: closing the limit editor leads back to the rights page, closing
// either of the other two to the main page.
void ArtifactInfoGroup::OnStart() {
    _manageRights->Closed.Add(this, [this] { SetPhase(Phase::Main, false); });
    _inventoryAccess->Closed.Add(this, [this] { SetPhase(Phase::ManageRights, false); });
    _statsInfo->Closed.Add(this, [this] { SetPhase(Phase::Main, false); });
    _manageRights->InventoryAccessEdited.Add(this,
                                             [this](const std::string& text, int count, Callback<void(int)> callback) {
                                                 // The editor is filled before the phase changes,
                                                 // because SetPhase lays the panel out from the
                                                 // height of the page it turns to.
                                                 _inventoryAccess->Init();
                                                 _inventoryAccess->Set(text, count, std::move(callback));
                                                 SetPhase(Phase::InventoryAccess, false);
                                             });
    OnOpenSucceed.Add(this, &ArtifactInfoGroup::OpenSucceed);
    OnCloseSucceed.Add(this, &ArtifactInfoGroup::CloseSucceed);
    if (GameManager::ClusterMode == ClusterMode::Online)
        InteractionSystem::Instance()->PostTouched.Add(this, &ArtifactInfoGroup::OnPostTouched);
    _artifactInfoMainWidget->ManageButtonClicked.Add(this, [this] { SetPhase(Phase::ManageRights, false); });
    _artifactInfoMainWidget->LayoutUpdated.Add(this, [this](bool keep) { RefreshLayout(keep); });
    _artifactInfoMainWidget->Refilled.Add(this, [this] {
        if (IsOpened()) RefreshLayoutInPlace();
    });
    _artifactInfoMainWidget->ArtifactStatsInfoClicked.Add(
        this, [this](StatsType type) { ArtifactInfoMainWidget_ArtifactStatsInfoClicked(static_cast<int>(type)); });
    InventorySystem::Instance()->TrackingInventoryUpdated.Add(this, &ArtifactInfoGroup::OnTrackingInventoryUpdated);
    SetChildrenActive(false);
}

void ArtifactInfoGroup::OnTrackingInventoryUpdated() {
    if (!_artifact) return;
    const Inventory& tracked = InventorySystem::Instance()->TrackingInventory();
    if (tracked.Type == Inventory::InventoryType::Warehouse || tracked.OwnerId == _artifact->EntityId) SetDirty();
}

// The phase goes back to Main before the new structure is stored, so that rights edited on the
// last one are still sent for that one. Refresh is called directly and need not wait for the next
// update.
void ArtifactInfoGroup::Show(Artifact& artifact) {
    SetPhase(Phase::Main, true);
    _artifact = &artifact;
    _artifactInfoMainWidget->SetArtifact(&artifact);
    _artifactInfoMainWidget->Access = artifact.ArtifactState.Access;
    Open();
    Refresh();
}

// Takes over the interaction entries of the shown structure. A target without an Artifact gives a
// null node, which fails the comparison with the shown one.
void ArtifactInfoGroup::OnPostTouched(InteractionMenuList& menus, const InteractionObject& target) {
    if (!_artifact) return;
    const Node* node =
        target.GetTargetComponent<Artifact>() ? target.GetTargetComponent<Artifact>()->GetNode() : nullptr;
    if (node != _artifact->GetNode()) return;
    auto& shown = _artifactInfoMainWidget->Interactions;
    bool changed = false;
    for (const InteractionMenuData& menu : menus) {
        const auto was = shown.find(menu.Action);
        changed = changed || was == shown.end() || was->second.Disabled != menu.Disabled ||
                  was->second.AccessDenied != menu.AccessDenied;
        shown[menu.Action] = menu;
    }
    // The same structure's entries filled again, as its state changed, leave the panel's top where it stands under
    // the player's pointer: its rows are filled again, as a change of state fills them, and only when the entries
    // they read changed, and the frame follows them.
    if (menus.ResetFrame != Time::FrameCount()) {
        if (changed && IsOpened()) {
            _artifactInfoMainWidget->Refresh();
            RefreshLayoutInPlace();
        }
        return;
    }
    SetDirty();
}

// A refresh comes first, as it may change heights that the phase change and the folding head read
// afterwards.
void ArtifactInfoGroup::OnUpdate() {
    if (!IsOpened()) return;
    if (_isDirty) Refresh();
    if (_phaseChange.On) PhaseChangeImpl();
    if (_phase == Phase::Main) _artifactInfoMainWidget->UpdateScrollOffset();
}

void ArtifactInfoGroup::Refresh() {
    // Cleared first, so that a SetDirty raised while the pages are filled is kept for the next
    // update.
    _isDirty = false;
    // The pages that do not show yet are filled now, in the widths of the screen's present shape.
    PortraitLayout::Settle(*GetNode());
    _artifactInfoMainWidget->Refresh();
    SetManageRights();
    RefreshLayout(false);
    ShowGridArea();
}

void ArtifactInfoGroup::SetManageRights() {
    if (!_artifact || !_artifactInfoMainWidget->Access) return;
    // While the owner edits the rights, a refresh must not put the shown record back over the edits.
    if (_phase == Phase::ManageRights || _phase == Phase::InventoryAccess) return;
    const auto estate = _artifact->GetEstateInfo();
    if (!estate || !EstateSystem::IsAdmin(estate.get())) return;
    _manageRights->Set(*_artifactInfoMainWidget->Access, estate);
}

// Marks the tiles that a sprinkler waters and hides the grid for other structures. The offsets
// follow the structure's rotation; without a blueprint or effect tiles they are empty. The colour
// function ignores its tile, so the whole area has one colour.
void ArtifactInfoGroup::ShowGridArea() {
    if (!_artifact || !GridAreaViewer::HasInstance()) return;
    GridAreaViewer& viewer = *GridAreaViewer::Instance();
    if (!_artifact->ArtifactState.Sprinkler) {
        viewer.Hide();
        return;
    }
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(_artifact->BlueprintId);
    auto area = std::make_shared<SimpleTileEdgeArea>();
    area->Tile = _artifact->WorldTile;
    if (blueprint) area->Offsets = blueprint->GetEffectTiles(_artifact->Rotation).value_or(std::vector<Point2>{});
    area->TileColorFunc = [](Point2, Color& color) {
        color = Sprinklable::WateringTileColor;
        return true;
    };
    viewer.Show({area}, GridAreaViewer::LayerType::Upper, false);
}

UIWidget& ArtifactInfoGroup::PageOf(Phase phase) const {
    switch (phase) {
    case Phase::Main: return _artifactInfoMainWidget->Widget();
    case Phase::ManageRights: return _manageRights->Widget();
    case Phase::InventoryAccess: return _inventoryAccess->Widget();
    case Phase::StatsInfo: return _statsInfo->Widget();
    }
    throw std::out_of_range("No such page of the structure information");
}

// Turning to the phase already set does nothing, so an instant call does not cut short a fade that
// is running towards that page.
void ArtifactInfoGroup::SetPhase(Phase phase, bool instant) {
    if (phase == _phase) return;
    const Phase old = std::exchange(_phase, phase);
    if (instant) {
        _phaseChange.On = false;
    } else {
        // A change that interrupts another starts afresh: the earlier Prev is dropped, and
        // RefreshLayout switches its page off unless it is part of the new change.
        _phaseChange.Reset();
        _phaseChange.On = true;
        _phaseChange.Since = static_cast<float>(Time::Now());
        _phaseChange.Until = _phaseChange.Since + PhaseChangeSeconds;
    }
    _phaseChange.Prev = &PageOf(old);
    _phaseChange.Next = &PageOf(phase);
    RefreshLayout(false);
    OnPhaseClosed(old, phase);
}

// Going between the rights page and the limit editor is still one round of editing, so the rights
// are compared and sent only when both are left. InvokeChanged comes first, so that what the
// editor reports back can be part of the comparison.
void ArtifactInfoGroup::OnPhaseClosed(Phase old, Phase next) {
    if (old == Phase::InventoryAccess) {
        _inventoryAccess->InvokeChanged();
        if (next != Phase::ManageRights) CheckRightsChanged();
    } else if (old == Phase::ManageRights && next != Phase::InventoryAccess) {
        CheckRightsChanged();
    }
}

// The container's height is set before PhaseChangeImpl, which reads it as the height to reach, and
// the anchors are updated before the main page places its rows.
void ArtifactInfoGroup::RefreshLayout(bool keepScrollOffset) {
    for (const Phase phase : {Phase::Main, Phase::ManageRights, Phase::InventoryAccess, Phase::StatsInfo}) {
        UIWidget& page = PageOf(phase);
        page.SetAlpha(phase == _phase ? 1.0f : 0.0f);
        // The page being left stays active during a change so that it can fade out;
        // PhaseChangeImpl then overrides the alphas set here.
        page.GetNode()->SetActive(phase == _phase || (_phaseChange.On && &page == _phaseChange.Prev.Get()));
    }
    const int height =
        _phase == Phase::Main ? _artifactInfoMainWidget->UpdateHeight(keepScrollOffset) : PageOf(_phase).Height();
    _container->SetHeight(height);
    PhaseChangeImpl();
    UIUtility::UpdateAnchors(GetNode());
    _artifactInfoMainWidget->UpdateLayout(keepScrollOffset);
}

void ArtifactInfoGroup::RefreshLayoutInPlace() {
    if (_phase != Phase::Main) return;
    // A list that the player has moved keeps its frame and its place in the rows: laid out again, the rows would
    // slide under the pointer as the list takes its new length.
    if (_artifactInfoMainWidget->IsScrolled()) return;
    // The frame stands centred on its left edge, so that a change of height would move all of it: its top is put
    // back where it stood, and it is kept on the screen when it grows.
    const float top = UIUtility::GetPosition(*_container, {0, 1}).y;
    RefreshLayout(true);
    const Vector2 position = UIUtility::GetPosition(*_container, {0, 1});
    float wanted = top;
    if (const UIRect* screen = GetNode()->Get<UIRect>()) {
        const Box2 bounds = screen->LocalBox();
        // The y axis points up. With bounds from -360 to 360 and a frame 600 high, the top must
        // lie between 250 and 350, so a top of 200 goes up to 250. For a frame too tall to fit,
        // the second limit wins and the bottom edge keeps its margin.
        wanted = std::min(wanted, bounds.Max.y - ScreenMargin);
        wanted = std::max(wanted, bounds.Min.y + ScreenMargin + static_cast<float>(_container->Height()));
    }
    UIUtility::SetPosition(*_container, {position.x, wanted}, {0, 1});
}

// Plays a change in three equal parts: the old page fades out, the background goes to the new
// height, the new page fades in. Of 0.3 seconds each part takes 0.1: at 0.15 seconds progress is
// 1.5, so stage is 1 and f is 0.5, and a background going from 400 to 600 stands at 500.
void ArtifactInfoGroup::PhaseChangeImpl() {
    const float frame = static_cast<float>(_container->Height());
    float height = frame;
    UIWidget* prev = _phaseChange.Prev.Get();
    UIWidget* next = _phaseChange.Next.Get();
    const float span = _phaseChange.Until - _phaseChange.Since;
    const float progress = span > 0 ? (static_cast<float>(Time::Now()) - _phaseChange.Since) / span * 3 : 3;
    const int stage = static_cast<int>(std::floor(progress));
    const float f = progress - static_cast<float>(stage);
    if (_phaseChange.On && stage >= 0 && stage < 3) {
        const float prevHeight = prev ? static_cast<float>(prev->Height()) : frame;
        if (prev) prev->SetAlpha(stage == 0 ? 1 - f : 0);
        if (next) next->SetAlpha(stage == 2 ? f : 0);
        height = stage == 0 ? prevHeight : stage == 1 ? prevHeight + (frame - prevHeight) * f : frame;
    } else {
        // Both the end of a change and a layout without one arrive here. Once On is false,
        // OnUpdate stops calling this method.
        if (prev && prev != next) {
            prev->SetAlpha(0);
            prev->GetNode()->SetActive(false);
        }
        if (next) next->SetAlpha(1);
        _phaseChange.On = false;
    }
    _panelBackground->SetHeight(static_cast<int>(height) + _panelBackgroundOffset);
}

void ArtifactInfoGroup::CheckRightsChanged() {
    if (!_artifact) return;
    Messages::ArtifactAccess access;
    if (!_manageRights->TryGetChangedAccess(access)) return;
    // The answer may come when another structure is shown, so the id is copied and compared: the
    // new record is taken over only if the request succeeded and the panel still shows the same
    // structure.
    const std::string entityId = _artifact->EntityId;
    EstateSystem::SetArtifactAccess(*_artifact, access,
                                    {this, [this, entityId, access](bool succeeded) {
                                         if (!succeeded || !_artifact || _artifact->EntityId != entityId) return;
                                         _artifactInfoMainWidget->Access = access;
                                         SetDirty();
                                     }});
}

// Answers a click on the comfort or antibacterial row; another type throws. The breakdown page is
// filled in both cases but opens only for a structure that can be entered, while the others get a
// tooltip that explains the stat.
void ArtifactInfoGroup::ArtifactInfoMainWidget_ArtifactStatsInfoClicked(int type) {
    if (!_artifact) return;
    const bool comfort = type == static_cast<int>(StatsType::Comfort);
    if (!comfort && type != static_cast<int>(StatsType::Antibacterial))
        throw std::out_of_range("No such stat of a structure");
    const std::string title = comfort ? _("안락함") : _("항균력");
    const std::string tooltip =
        comfort ? _("조립식 건축물 실내에 해당 가구를 배치하면 휴식시 피로도 추가 감소 효과를 얻을 수 있습니다.")
                : _("조립식 건축물 실내에 해당 가구를 배치하면 휴식시 건강 추가 회복 효과를 얻을 수 있습니다.");
    const std::string head = comfort ? _("총 안락함") : _("총 항균력");
    if (comfort) {
        _statsInfo->Set(
            *_artifact, title, head, [](const Messages::ArtifactStats& stats) { return stats.Comfort.Factor; },
            [](const Messages::ArtifactStats& stats) { return stats.Comfort.Complexity; });
    } else {
        _statsInfo->Set(
            *_artifact, title, head, [](const Messages::ArtifactStats& stats) { return stats.Antibacterial.Factor; },
            [](const Messages::ArtifactStats& stats) { return stats.Antibacterial.Complexity; });
    }
    if (_artifact->IsEnterable()) {
        SetPhase(Phase::StatsInfo, false);
        return;
    }
    if (auto* popup = PopupGroup::Take<WidgetTooltipControl>()) {
        popup->Set(title, tooltip, TooltipMaxWidth, 0);
        popup->Show();
    }
}

void ArtifactInfoGroup::OpenSucceed() {
    SetPhase(Phase::Main, true);
}

// Closing does not change the phase, so OnPhaseClosed has not run for an open rights page: the
// limit and the rights are settled here, in the same order. The reset lets go of the two pages of
// the last change.
void ArtifactInfoGroup::CloseSucceed() {
    _inventoryAccess->InvokeChanged();
    CheckRightsChanged();
    _phaseChange.On = false;
    _phaseChange.Reset();
    if (_artifact && GridAreaViewer::HasInstance()) GridAreaViewer::Instance()->Hide();
}

} // namespace Tarvish
