/*
 * Runs the repair of one target, either an item or a structure, from opening to the request. Each
 * Open overload checks the target, stores it with its type, refreshes the three child widgets and
 * only then opens the screen. Kits and the gem option exclude each other, and each change leads to
 * RefreshApply, which sets the button and the result preview. Applying goes through an unmount
 * request before the repair is sent. The same code also adds an immediate repair entry to a
 * structure's interaction menu.
 */
#include "ui/screens/repair/RepairGroup.h"

#include "actors/structures/Artifact.h"
#include "actors/vehicles/VehicleBase.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Time.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/RepairSystem.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/repair/RepairKitsWidget.h"
#include "ui/screens/repair/RepairResultWidget.h"
#include "ui/screens/repair/WarpGemRepairWidget.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(RepairGroup, _titleWidget, _repairKitsWidget, _warpGemRepairWidget, _repairResultWidget, _applyButton);

namespace {

using L10N::T::_;
using Interaction = Shared::System::Interaction;

constexpr float DurabilityRefreshSeconds = 60;

// A structure's ring offers the immediate repair and opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("RepairGroup", [](const Owner& owner) {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    interaction.PostTouched.Add(&owner, &RepairGroup::OnPostTouched);
    interaction.AddInteractionHandler(Interaction::RepairArtifact,
                                      {&owner, [](InteractionObject* target) {
                                           if (auto* screen = UIManager::FindScript<RepairGroup>())
                                               screen->OpenOnTarget(target);
                                       }});
});

} // namespace

void RepairGroup::OnStart() {
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("수리"));
    _repairKitsWidget->Init();
    _warpGemRepairWidget->Init();
    _repairResultWidget->Init();
    _repairKitsWidget->RepairValueChanged.Add(this, &RepairGroup::OnKitsChanged);
    _repairKitsWidget->JumpToRecipeUIButtonClicked.Add(this, &RepairGroup::JumpToRecipe);
    _repairKitsWidget->JumpToMarketUIButtonClicked.Add(this, &RepairGroup::JumpToMarket);
    _warpGemRepairWidget->RadioButtonStateChanged.Add(this, &RepairGroup::OnWarpGemChanged);
    _applyButton->Clicked.Add(this, &RepairGroup::OnApply);
    OnOpenSucceed.Add(this, &RepairGroup::OnOpened);
    OnCloseSucceed.Add(this, &RepairGroup::OnClosed);
    // The screen starts closed and waits for an Open with a target.
    Close();
}

void RepairGroup::OnOpened() {
    // Relies on the kit tag that the widget's Refresh stored, which is why both Open overloads
    // call Refresh before UIBase::Open.
    _repairKitsWidget->RefreshRepairKitItemList();
    // Kits may be gained or used up while the screen is open, so the list follows the inventory
    // until OnClosed removes the listener.
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this,
                                                            [this] { _repairKitsWidget->RefreshRepairKitItemList(); });
}

void RepairGroup::OnClosed() {
    InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
}

void RepairGroup::OpenOnTarget(const InteractionObject* target) {
    // A missing target, or one without an Artifact, becomes null, which Open turns away.
    Open(target ? target->GetTargetComponent<Artifact>() : nullptr);
}

// The pointer leads into the stored target, so it must not be kept beyond a change of target. It
// is null before the first successful Open and for an item that has no durability.
const Gauge* RepairGroup::Durability() const {
    if (_type == TargetType::Item && _targetItem && _targetItem->Durability) return &*_targetItem->Durability;
    if (_type == TargetType::Artifact && _targetArtifact) return &_targetArtifact->ArtifactState.Durability;
    return nullptr;
}

void RepairGroup::Open(const ItemData& item) {
    if (!item.IsRepairable()) return;
    const float limit = Yaml::Constants::Instance()->Repair.Item.LimitDurability;
    // The comparison is strict: with a limit of 10, a maximum of 10 can still be repaired and 9.9
    // cannot. An item without durability skips this test.
    if (item.Durability && limit > item.Durability->Max()) {
        UIManager::GetMessageBox()->Show(
            _("해당 아이템은 <em>전체 내구도가 {0} 미만</em>으로 떨어져,\n더 이상 수리할 수 없습니다.", limit));
        return;
    }
    _type = TargetType::Item;
    // A copy, so the screen does not depend on how long the caller's item lives. Clearing the
    // other target keeps just one of them set.
    _targetItem = std::make_shared<ItemData>(item);
    _targetArtifact = nullptr;
    _repairKitsWidget->Refresh(item.RepairRequirement->TagId, item.RepairRequirement->RepairPerformance);
    _warpGemRepairWidget->Refresh(item.RepairRequirement->RepairPerformance);
    _repairResultWidget->Refresh(item);
    RefreshDurability();
    UIBase::Open();
    // The kits widget's Refresh zeroes its sum without raising RepairValueChanged, so the button
    // is brought into line here.
    RefreshApply();
}

void RepairGroup::Open(Artifact* artifact) {
    if (!artifact) return;
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact->BlueprintId);
    const Gauge& durability = artifact->ArtifactState.Durability;
    // Tested before the limit, so a structure that has no repair at all is turned away without a
    // message.
    if (!blueprint || blueprint->RepairRequirement == 0 || durability.Determination().empty()) return;
    const float limit = Yaml::Constants::Instance()->Repair.Artifact.LimitDurability;
    // A structure's maximum is asked for at a moment in time, here the predicted server time,
    // unlike the item's above.
    if (limit > durability.Max(Connections::Frontend().GetPredictedServerTime())) {
        UIManager::GetMessageBox()->Show(
            _("해당 건축물은 <em>전체 내구도가 {0} 미만</em>으로 떨어져,\n더 이상 수리할 수 없습니다.", limit));
        return;
    }
    _type = TargetType::Artifact;
    _targetArtifact = artifact;
    _targetItem = nullptr;
    _repairKitsWidget->Refresh(*artifact);
    _warpGemRepairWidget->Refresh(*artifact);
    _repairResultWidget->Refresh(*artifact);
    RefreshDurability();
    UIBase::Open();
    RefreshApply();
}

void RepairGroup::OnUpdate() {
    // A refresh at engine time 100 sets the next one for after 160. The value 0 turns the timer
    // off.
    if (_refreshDurabilityAt > 0 && static_cast<float>(Time::Now()) > _refreshDurabilityAt) RefreshDurability();
}

void RepairGroup::RefreshDurability() {
    const Gauge* durability = Durability();
    if (!durability) return;
    _repairResultWidget->RefreshDurability(*durability, _type == TargetType::Artifact);
    // Once durability is at 0 no further refresh is planned; the next Open starts it again if
    // there is something left.
    _refreshDurabilityAt = durability->Get() > 0 ? static_cast<float>(Time::Now()) + DurabilityRefreshSeconds : 0;
}

void RepairGroup::OnKitsChanged() {
    // The tests here and in OnWarpGemChanged keep the two from undoing each other. Clearing the
    // kits for the gem option raises this method again, but the selection is then empty and the
    // option stays checked.
    if (!_repairKitsWidget->SelectedItems().empty()) _warpGemRepairWidget->SetChecked(false);
    RefreshApply();
}

void RepairGroup::OnWarpGemChanged() {
    if (_warpGemRepairWidget->IsChecked()) _repairKitsWidget->ClearSelectedItems();
    RefreshApply();
}

bool RepairGroup::CanRepair() const {
    return !_repairKitsWidget->IsInsufficient() || _warpGemRepairWidget->IsChecked();
}

void RepairGroup::RefreshApply() {
    const bool possible = CanRepair();
    _applyButton->SetDisabled(!possible);
    _repairResultWidget->SetShowResult(possible);
}

void RepairGroup::OnApply() {
    if (!CanRepair()) return;
    // Only a structure repaired with kits asks first, since the kits are lost if an attack
    // interrupts it. Items and gem repairs go ahead at once.
    if (_type == TargetType::Artifact && !_warpGemRepairWidget->IsChecked()) {
        UIManager::GetMessageBox()->Show(
            _("수리하시겠습니까?"),
            _("[icon=icon_make_alert] 수리 중 공격을 받으면 건축물의 수리가 취소되고, 사용된 수리키트는 회수할 수 "
              "없습니다."),
            MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                       if (confirmed) Repair();
                                   }});
        return;
    }
    Repair();
}

void RepairGroup::Repair() {
    // The ids are collected now because the request is sent from a callback, by when the selection
    // may differ. With the gem option checked the list stays empty.
    std::vector<std::string> kits;
    if (!_warpGemRepairWidget->IsChecked())
        for (const ItemData* kit : _repairKitsWidget->SelectedItems()) kits.push_back(kit->Id);
    const auto send = [this, kits] {
        // The target is tested again here, at the time of sending, not at the click.
        if (_type == TargetType::Artifact && _targetArtifact) {
            const Artifact& artifact = *_targetArtifact;
            CloseAllUI();
            LoadingRingWidget* ring = UIManager::Popup()->LoadingRing();
            // The screen and its button are closed by now, so the ring is shown at the structure's
            // center tile instead.
            ring->AttachToClientPosition(Terrain::Util::TilePositionToClientPosition(artifact.CenterTile()));
            RepairSystem::RepairArtifact(artifact.EntityId, artifact.WorldTile, kits,
                                         {this, [](bool) {
                                              LoadingRingWidget* ring = UIManager::Popup()->LoadingRing();
                                              // The ring is shared. If something else has attached
                                              // it in another mode meanwhile, it is left alone.
                                              if (ring->AttachMode() == LoadingRingWidget::Mode::ClientPosition)
                                                  ring->Hide();
                                          }});
        } else if (_type == TargetType::Item && _targetItem) {
            // An item repair keeps the screen open while it waits. Success closes the UI; failure
            // calls RefreshApply, which enables the button again if the choice still allows a
            // repair.
            _applyButton->SetDisabled(true);
            _applyButton->ShowLoadingRing(true);
            RepairSystem::RepairItem(_targetItem->Id, kits, {this, [this](bool succeeded) {
                                                                 _applyButton->ShowLoadingRing(false);
                                                                 if (succeeded)
                                                                     CloseAllUI();
                                                                 else
                                                                     RefreshApply();
                                                             }});
        }
    };
    VehicleBase::RequestUnmountIfRiding(true, {this, send});
}

void RepairGroup::OnPostTouched(InteractionMenuList& menus, const InteractionObject& target) {
    // Menus without the normal repair entry are left as they are, so the immediate one appears
    // only beside it.
    if (menus.IndexOf(Interaction::RepairArtifact) < 0) return;
    InteractionMenuData entry(Interaction::RepairArtifactImmediately);
    std::string name = _("즉시 수리");
    // The amount shown is the structure's repair value, the same number that kits must reach: a
    // need of 120 reads as 120 gems.
    if (const Artifact* artifact = target.GetTargetComponent<Artifact>())
        name = L10N::T::Format(
            "{0} {1}", name,
            CurrencyText::CurrencyFormat(RepairKitsWidget::GetRepairValue(*artifact), Shared::Economy::Currency::Gem));
    entry.SetName(std::move(name));
    // An entry already present is replaced in its place, so the menu does not end up with two.
    if (const int index = menus.IndexOf(Interaction::RepairArtifactImmediately); index >= 0)
        menus.Set(index, entry);
    else
        menus.Add(entry);
}

void RepairGroup::JumpToRecipe(const std::string& recipeId) {
    CloseAllUI();
    RecipeSelectorGroup::OpenRecipeOrLearnableUI(RecipeSelectorGroup::RecipeType::Crafting, recipeId);
}

void RepairGroup::JumpToMarket(const std::string& tagId) {
    // Closed first, so that this does not close the market it is about to open.
    CloseAllUI();
    const OrTagFilter filter(tagId, 0);
    MarketGroup::OpenAndSearch(&filter, nullptr, 0);
}

} // namespace Tarvish
