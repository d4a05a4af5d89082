#include "ui/screens/crafting/CraftGroup.h"
#include "actors/vehicles/VehicleBase.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/motions/MotionMap.h"
#include "actors/structures/Artifact.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/timers/PredictTimer.h"
#include "net/messages/crafting/Crafting.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/crafting/ExpectResultWidget.h"
#include "ui/screens/crafting/ItemWindowProgressGauge.h"
#include "ui/screens/crafting/MaterialSelectWidget.h"
#include "ui/screens/crafting/RecipeStepSelectWidget.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(CraftGroup, _titleWidget, _recipeStepSelectVerticalWidget, _materialSelectWidget,
                 _estimateResultWidget, _confirmButton, _craftWarning, _entrustedCraftSound, _craftSucceedSound);

namespace {

using CraftState = CraftSlotContainer::CraftState;

constexpr float MessageSeconds = 3;
constexpr std::string_view SuccessMotion = "Craft_Success";
constexpr std::string_view FailMotion = "Craft_Fail";

CraftSystem& Crafts() {
    return *CraftSystem::Instance();
}

} // namespace

void CraftGroup::OnAwake() {
    UIBase::OnAwake();
    _materialSelectWidget->ItemSelectionUpdated.Add(this, &CraftGroup::OnSelectionUpdated);
    _confirmButton->Clicked.Add(this, &CraftGroup::OnConfirmButtonClick);
    OnOpenSucceed.Add(this, [this] { _materialSelectWidget->ResetPosition(); });
    SubscribeToCraftSystem();
}

void CraftGroup::SubscribeToCraftSystem() {
    if (std::exchange(_subscribed, true)) return;
    auto& crafts = Crafts();
    crafts.EntrustedCraftStarted.Add(this, &CraftGroup::OnStartEntrustedCraft);
    crafts.CraftSucceed.Add(this, &CraftGroup::OnSuccessCraft);
    crafts.CraftFailed.Add(this, &CraftGroup::OnFailCraft);
    crafts.CraftingTimerStarted.Add(this, &CraftGroup::OnStartCraftTimer);
}

bool CraftGroup::TryOpen() {
    _craftWarning->SetText(L10N::T::_("<weak>제작 실패시 재료가 없어집니다.</weak>"));
    return UIBase::TryOpen();
}

bool CraftGroup::Open(Crafting::Recipe& recipe, Artifact* workbench, bool quickFill) {
    if (recipe.HasRequiredWorkbench() && !workbench) return false;
    auto& container = Crafts().SlotContainer();
    container.Set(&recipe, workbench, &InventorySystem::Instance()->PlayerItemList());
    if (quickFill) container.QuickFill();
    SetSlotContainer(&container);
    UIBase::Open();
    Refresh();
    RequestEstimateResult();
    return true;
}

void CraftGroup::SetSlotContainer(CraftSlotContainer* container) {
    if (_slotContainer) {
        _slotContainer->SlotChanged.RemoveAll(this);
        _slotContainer->QuantityChanged.RemoveAll(this);
    }
    _slotContainer = container;
    if (!container) {
        if (auto* title = _titleWidget->Object()) title->SetTitle("");
        return;
    }
    container->SlotChanged.Add(this, &CraftGroup::OnSlotChanged);
    container->QuantityChanged.Add(this, [this] {
        if (IsOpened()) Refresh();
    });
    _recipeStepSelectVerticalWidget->Set(container);
    _materialSelectWidget->Set(container);
    _estimateResultWidget->Set(container);
    if (auto* title = _titleWidget->Object()) title->SetTitle(L10N::T::_("제작"));
}

void CraftGroup::Refresh() {
    _recipeStepSelectVerticalWidget->Refresh();
    _materialSelectWidget->Refresh();
    _estimateResultWidget->Refresh();
    RefreshButton();
    RequestEstimateResult();
}

void CraftGroup::RequestEstimateResult() {
    const int serial = ++_estimationSerial;
    _estimateResultWidget->ClearEstimation();
    if (!_slotContainer || !_slotContainer->ReadyToRequestEstimation()) return;
    _slotContainer->GetEstimation({this, [this, serial](const std::optional<Messages::CraftEstimationInfo>& info) {
                                       OnEstimation(serial, info);
                                   }});
}

void CraftGroup::OnEstimation(int serial, const std::optional<Messages::CraftEstimationInfo>& info) {
    // An answer to an earlier choice of materials would replace the estimate of the present one.
    if (serial != _estimationSerial) return;
    _estimateResultWidget->SetCraftEstimation(info);
}

void CraftGroup::RefreshButton() {
    if (!_slotContainer) return;
    const CraftState state = _slotContainer->State;
    const bool fill = state == CraftState::CanQuickFill;
    const bool ready = state == CraftState::ReadyToCraft;
    _confirmButton->SetText(fill ? L10N::T::_("자동 채우기") : L10N::T::GetParticularString("button", "제작"));
    _confirmButton->SetClickSound(fill ? UISound::ClickType::AutoFill : UISound::ClickType::ButtonHighlight);
    _confirmButton->SetDisabled(!fill && !ready);
    _confirmButton->SetEffect(ready ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
}

void CraftGroup::OnConfirmButtonClick() {
    if (Crafts().IsCrafting() || !_slotContainer) return;
    switch (_slotContainer->State) {
    case CraftState::CanQuickFill:
        _slotContainer->QuickFill();
        Refresh();
        return;
    case CraftState::ToolNotReady:
        UIManager::SystemMsg(L10N::T::_("도구가 선택되지 않았습니다."), MessageSeconds);
        return;
    case CraftState::MaterialsNotReady:
        UIManager::SystemMsg(L10N::T::_("재료가 선택되지 않았습니다."), MessageSeconds);
        return;
    case CraftState::ReadyToCraft: break;
    }
    const auto safest = _slotContainer->GetSafestItem();
    if (!safest) return StartCraft();
    const std::string text =
        safest->SafeLevel == SafeLevel::Locked
            ? L10N::T::_("<em>잠금</em> 설정된 <em>{0}</em>{0:-이} 포함되어 있습니다. 정말로 제작하시겠습니까?",
                         safest->Name)
            : L10N::T::_("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-이} 포함되어 있습니다. 정말로 제작하시겠습니까?",
                         safest->Name);
    if (auto* box = UIManager::GetMessageBox())
        box->Show(text, MessageBox::OnOkCancel{this, [this](bool ok) {
                                                   if (ok) StartCraft();
                                               }});
}

void CraftGroup::StartCraft() {
    UIBase::CloseAllUI();
    VehicleBase::RequestUnmountIfRiding(true, {this, [] { Crafts().Craft(); }});
}

void CraftGroup::OnSelectionUpdated() {
    if (!_slotContainer) return;
    RequestEstimateResult();
    _recipeStepSelectVerticalWidget->Refresh();
    _estimateResultWidget->Refresh();
    RefreshButton();
}

void CraftGroup::OnSlotChanged(int /*previousIndex*/) {
    _recipeStepSelectVerticalWidget->Refresh();
    _materialSelectWidget->Refresh();
    _materialSelectWidget->ResetPosition();
}

Node* CraftGroup::GetSelectableItemTranform() const {
    return _materialSelectWidget->GetFirstSelectableEnabledItemOrNull();
}

Node* CraftGroup::GetNextRecipeSlotTransfrom() const {
    const RecipeSlotWidget* next = _recipeStepSelectVerticalWidget->GetNextRecipeSlotWidget();
    return next ? next->GetNode() : nullptr;
}

Node* CraftGroup::GetButtonTransform() const {
    return _confirmButton->GetNode();
}

void CraftGroup::OnStartCraftTimer(Logic::Timer::PredictTimer* timer) {
    const auto& last = Crafts().LastCraftData();
    if (!timer || !last.Recipe) return;
    if (auto* gauge = Logic::Timer::Timer::Play<ItemWindowProgressGauge>(timer->GetTimer())) {
        gauge->ClearItems();
        for (const auto& [slotId, items] : last.Materials) gauge->AddItems(items);
        if (last.Tool) gauge->AddItem(last.Tool);
        gauge->Set(last.Recipe->Name);
    }
    const std::vector<std::string> tags = last.CreateMaterialsTagIds();
    const auto motion = MotionInfo::MotionMap::Instance().GetCraftMotion(
        last.Recipe->Id, last.Workbench ? last.Workbench->BlueprintId : std::string(), &tags);
    timer->SetMotion(motion.Motion, motion.Equip);
    // The materials fly out of the bag towards the player, who stands in the middle of the screen.
    if (auto* icons = UIManager::FindScript<IconMoveEffectGroup>()) icons->RegisterSlotContainer(last.Materials, {});
}

void CraftGroup::OnStartEntrustedCraft() {
    UIManager::SystemMsg(L10N::T::_("제작을 시작했습니다."), MessageSeconds);
    if (Crafts().LastCraftData().Workbench && !_entrustedCraftSound.empty())
        SoundManager::PlayEvent(_entrustedCraftSound);
}

void CraftGroup::OnSuccessCraft(const std::string& /*recipeId*/, const Messages::Crafted& crafted) {
    if (crafted.Result == Shared::Item::Result::GreatSuccess)
        PlayerController::MotionUpdater().Motion(std::string(SuccessMotion));
    if (!_craftSucceedSound.empty()) SoundManager::PlayEvent(_craftSucceedSound);
    // Group the items by prototype, in the order each first appears.
    std::vector<std::pair<const Messages::Item*, int>> groups;
    for (const auto& item : crafted.Items) {
        auto found =
            std::ranges::find_if(groups, [&](const auto& group) { return group.first->Prototype == item.Prototype; });
        if (found == groups.end())
            groups.emplace_back(&item, 1);
        else
            ++found->second;
    }
    for (const auto& [item, count] : groups) {
        // Without a name of its own the item is called after its prototype.
        const ItemData made(*item);
        const std::string& name = made.Name.empty() ? made.PrototypeName : made.Name;
        const std::string text =
            count > 1 ? L10N::T::_("{1:lv:} <em>{0}</em> 제작 성공 <em>x{2}개</em>", name, item->Level, count)
                      : L10N::T::_("{1:lv:} <em>{0}</em> 제작 성공", name, item->Level);
        UIManager::Alarm()->RewardAlarm({.Main = text, .Sub = ItemUtil::ItemQualityString(*item), .Icon = made.Icon},
                                        RewardEffectType::Craft);
    }
}

void CraftGroup::OnFailCraft(const std::string& recipeId, const Messages::ActionInfo& /*info*/) {
    PlayerController::MotionUpdater().Motion(std::string(FailMotion));
    const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(recipeId);
    // TODO(skills): the action's detail under it: its success ratio, skill category and ability
    UIManager::Alarm()->RewardAlarm({.Main = L10N::T::_("<em>{0}</em> 제작 실패", recipe ? recipe->Name : recipeId),
                                     .Icon = {.Main = recipe ? recipe->Icon : std::string(ItemIcon::Unknown)}},
                                    RewardEffectType::CraftFail);
}

} // namespace Tarvish
