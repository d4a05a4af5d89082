/*
 * Lets the player pick an item, a part of it and a dye or bleaching agent at a workbench, previews
 * the colour and requests the craft. An interaction handler finds the screen and calls Open with
 * the mode, which chooses the wording and the item filters. Changes of target, part or agent end
 * in RefreshDyeResult, which colours the preview itself and asks CraftSystem for an estimate that
 * comes by callback. Applying hands copies of the items to a confirmation box, closes the screen
 * and goes on in the static DyeItem.
 */
#include "ui/screens/dye/DyeGroup.h"

#include "actors/structures/Artifact.h"
#include "actors/vehicles/VehicleBase.h"
#include "core/text/L10N.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/crafting/Crafting.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/dye/DyePartsWidget.h"
#include "ui/screens/dye/DyeResultWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(DyeGroup, _titleWidget, _dyesListTitle, _dyeTargetTitle, _targetItemList, _dyeItemList,
                 _dyePartsWidget, _dyeResultWidget, _applyButton, _bleachGuideMsgObj);

namespace {

using L10N::T::_;
using Interaction = Shared::System::Interaction;

// The labels of one mode, kept as untranslated source words: N_ only marks them for translation,
// and Open passes them through _ each time it runs.
struct Words {
    const char* Title;
    const char* Dyes;
    const char* Parts;
    const char* Apply;
};

constexpr Words DyeingWords{L10N::T::N_("염색"), L10N::T::N_("염색약"), L10N::T::N_("염색 부위"),
                            L10N::T::N_("염색하기")};
constexpr Words BleachingWords{L10N::T::N_("탈색"), L10N::T::N_("탈색제"), L10N::T::N_("탈색 부위"),
                               L10N::T::N_("탈색하기")};

// The cast yields null both for a missing recipe and for one that is not a RecipeModify, so either
// gives a rate of 0.
float ColorRate(const Crafting::Recipe* recipe) {
    const auto* modify = dynamic_cast<const Crafting::RecipeModify*>(recipe);
    return modify ? modify->AddColorRate : 0;
}

// A missing target, or one without an Artifact, reaches Open as null, and the screen then stays
// shut.
void OpenOn(InteractionObject* target, DyeGroup::Mode mode) {
    if (auto* screen = UIManager::FindScript<DyeGroup>())
        screen->Open(target ? target->GetTargetComponent<Artifact>() : nullptr, mode);
}

// The workbench's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("DyeGroup", [](const Owner& owner) {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    interaction.AddInteractionHandler(
        Interaction::Dye, {&owner, [](InteractionObject* target) { OpenOn(target, DyeGroup::Mode::Dyeing); }});
    interaction.AddInteractionHandler(
        Interaction::Bleach, {&owner, [](InteractionObject* target) { OpenOn(target, DyeGroup::Mode::Bleaching); }});
});

} // namespace

// A new target goes through OnUpdateTargetItem because the parts and the model change with it; a
// new dye or part needs only the result refreshed.
void DyeGroup::OnStart() {
    _targetItemList->OnUpdateSelectItem.Add(this, &DyeGroup::OnUpdateTargetItem);
    _dyeItemList->OnUpdateSelectItem.Add(this, &DyeGroup::RefreshDyeResult);
    _dyePartsWidget->SelectPartChanged.Add(this, &DyeGroup::RefreshDyeResult);
    _applyButton->Clicked.Add(this, &DyeGroup::OnDyeApply);
    OnOpenSucceed.Add(this, &DyeGroup::OnOpened);
    OnCloseSucceed.Add(this, &DyeGroup::OnClosed);
    SetChildrenActive(false);
}

void DyeGroup::Open(Artifact* workbench, Mode mode) {
    if (!workbench) return;
    _workbench = workbench;
    // Set before UIBase::Open, since OnUpdateInventory filters both lists by it once the screen
    // has opened.
    _currentMode = mode;
    const Words& words = mode == Mode::Dyeing ? DyeingWords : BleachingWords;
    if (auto* title = _titleWidget->Object()) title->SetTitle(_(words.Title));
    _dyesListTitle->SetText(_(words.Dyes));
    _dyeTargetTitle->SetText(_(words.Parts));
    _bleachGuideMsgObj->SetActive(mode == Mode::Bleaching);
    _applyButton->SetText(_(words.Apply));
    UIBase::Open();
}

bool DyeGroup::TryClose() {
    // With no workbench, RefreshDyeResult still colours the preview but asks for no estimate.
    _workbench = nullptr;
    return UIBase::TryClose();
}

void DyeGroup::OnOpened() {
    _targetItemList->DeselectAllItems(false);
    _dyeItemList->DeselectAllItems(false);
    // The lists are filled for the current mode before the result is worked out from their
    // selection.
    OnUpdateInventory();
    OnUpdateTargetItem();
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &DyeGroup::OnUpdateInventory);
}

void DyeGroup::OnClosed() {
    // Pairs with the Add in OnOpened, so that inventory changes are followed only between opening
    // and closing.
    InventorySystem::Instance()->PlayerInventoryUpdated.Remove(this, &DyeGroup::OnUpdateInventory);
}

void DyeGroup::OnUpdateInventory() {
    if (!IsOpened()) return;
    const auto* items = &InventorySystem::Instance()->PlayerItemList();
    if (_currentMode == Mode::Dyeing) {
        _targetItemList->SetItemList(items,
                                     [](const ItemData& item) { return item.IsDyeable() && !item.IsEquipments; });
        _dyeItemList->SetItemList(items, [](const ItemData& item) { return item.HasTag("dye_medicine"); });
    } else {
        // Bleaching also wants modifications left: a dyeable item with a ModifiableCount of 0 is
        // listed for dyeing but not here.
        _targetItemList->SetItemList(items, [](const ItemData& item) {
            return item.ModifiableCount > 0 && item.IsDyeable() && !item.IsEquipments;
        });
        _dyeItemList->SetItemList(items, [](const ItemData& item) { return item.HasTag("decolorizer"); });
    }
}

void DyeGroup::OnUpdateTargetItem() {
    const auto selected = _targetItemList->SelectedList();
    if (_targetItemList->LastSelectedItem() && !selected.empty()) {
        // The widgets get a copy, so the parts widget does not depend on the list's own item
        // staying alive.
        auto item = std::make_shared<ItemData>(*selected.back());
        _dyePartsWidget->Set(item);
        _dyeResultWidget->SetModel(*item);
    }
    RefreshDyeResult();
}

// Works from the last entry of each selection. Without a target nothing can be previewed, so it
// stops early; with a target but no dye it shows the item's present colours and keeps the button
// disabled.
void DyeGroup::RefreshDyeResult() {
    const auto targets = _targetItemList->SelectedList();
    if (targets.empty()) {
        _applyButton->SetDisabled(true);
        _dyePartsWidget->Reset();
        _dyeResultWidget->SetUnknownModel();
        return;
    }
    const ItemData& target = *targets.back();
    const auto dyes = _dyeItemList->SelectedList();
    _applyButton->SetDisabled(dyes.empty());
    ItemColor color = target.Colors();
    if (!dyes.empty()) {
        const ItemData& dye = *dyes.back();
        const auto channel = static_cast<Shared::Item::ColorChannel>(_dyePartsWidget->SelectedPart);
        // The agent's own tag decides here, not the screen's mode. Bleaching needs just the part
        // and a rate, while dyeing also takes the dye's colour at index 0.
        if (dye.HasTag("decolorizer")) {
            color.Bleaching(_dyePartsWidget->SelectedPart, ColorRate(RecipeSystem::GetBleachingRecipe(channel)));
        } else {
            color.Dyeing(_dyePartsWidget->SelectedPart, dye.Colors().GetColor(0),
                         ColorRate(RecipeSystem::GetDyeingRecipe(channel)));
        }
        // Answers may come back out of order: only that of the latest question is shown.
        const std::uint32_t sequence = ++_estimateSequence;
        if (_workbench)
            CraftSystem::DyeingEstimate(
                *_workbench, target, dye, channel,
                {this, [this, sequence](const std::optional<Messages::CraftEstimation>& estimate) {
                     if (sequence != _estimateSequence) return;
                     // Without one the figures of the dye or part chosen before would stand for this choice.
                     if (estimate)
                         _dyeResultWidget->SetEstimate(estimate);
                     else
                         _dyeResultWidget->ResetEstimate();
                 }});
    } else {
        // Moving the number on makes an answer still under way fail its check, so it cannot fill
        // the figures just reset: with question 4 pending the number becomes 5, and answer 4 is
        // dropped.
        ++_estimateSequence;
        _dyeResultWidget->ResetEstimate();
    }
    _dyeResultWidget->SetColor(color);
}

// The clicked icons serve only as a check; the items themselves come from the selections, as in
// the preview.
void DyeGroup::OnDyeApply() {
    const ItemIconWidget* itemIcon = _targetItemList->LastClickedItem();
    const ItemIconWidget* dyeIcon = _dyeItemList->LastClickedItem();
    const auto targets = _targetItemList->SelectedList();
    const auto dyes = _dyeItemList->SelectedList();
    if (!itemIcon || !dyeIcon || targets.empty() || dyes.empty()) return;
    // Copied because the answer to the box may come after the lists have changed or the screen has
    // closed.
    const auto item = std::make_shared<ItemData>(*targets.back());
    const auto dye = std::make_shared<ItemData>(*dyes.back());
    const auto channel = static_cast<Shared::Item::ColorChannel>(_dyePartsWidget->SelectedPart);
    Ref<Artifact> workbench = _workbench;
    // These raw pointers stay valid while the callback lives, as it captures the shared copies
    // they point to.
    const std::vector<const ItemData*> pair{item.get(), dye.get()};
    // Bound to Forever rather than to this screen, which is closed right below while the question
    // may still be open.
    UIManager::GetMessageBox()->ShowLockConfirm(
        pair, Callback<void(const std::vector<std::string>&)>{Forever(), [workbench, item, dye, channel](const auto&) {
                                                                  DyeItem(workbench.Get(), *item, *dye, channel);
                                                              }});
    ForceClose();
}

// Serves both modes, since dyeing and bleaching go out through the same CraftSystem::Dyeing call
// and differ only in the agent passed.
void DyeGroup::DyeItem(Artifact* workbench, const ItemData& item, const ItemData& dye,
                       Shared::Item::ColorChannel channel) {
    if (!workbench) return;
    Ref<Artifact> bench(workbench);
    // The references are good only during this call, while the unmount callback may run later, so
    // it holds its own copies.
    auto itemCopy = std::make_shared<ItemData>(item);
    auto dyeCopy = std::make_shared<ItemData>(dye);
    VehicleBase::RequestUnmountIfRiding(true, {Forever(), [bench, itemCopy, dyeCopy, channel] {
                                                   // The workbench is tested again because it may have
                                                   // gone while the player was getting off; the request
                                                   // is then dropped.
                                                   if (bench)
                                                       CraftSystem::Instance()->Dyeing(*bench, *itemCopy, *dyeCopy,
                                                                                       channel);
                                               }});
}

} // namespace Tarvish
