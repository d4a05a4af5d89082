/*
 * Lets the player start one of the tasks that the server offers a pet in its cage. FillData runs
 * in two passes: the first finds no _tasks and asks PetManager for them, and the reply stores the
 * list and marks the popup as changed, which brings on the second pass that fills the rows. A row
 * raises Clicked with its task id, and the opener's callback decides whether the popup closes.
 * Reset, run on waking and on hiding, drops the settings and raises _request, by which a late
 * reply is told from a current one.
 */
#include "ui/screens/pets/SelectPetTaskPopup.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "actors/structures/Artifact.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/time/Times.h"
#include "data/items/Prototypes.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "net/messages/pets/PetCages.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SelectPetTaskRewardItemWidget, _iconTexture, _bonusSprite);
DEFINE_COMPONENT(SelectPetTaskItemWidget, _iconSprite, _nameLabel, _costLabel, _rewardInfoLabel, _rewardLabel,
                 _selectButton, _rewardsWidget, _rewardPlusWidget, _rewardItemBase);
DEFINE_COMPONENT(SelectPetTaskPopup, _titleLabel, _petNameLabel, _petInfoLabel, _petPortraitSprite, _taskList,
                 _unanswered, _retryButton);

using L10N::T::_;

namespace {

constexpr const char* EnergyIcon = "[51A3C3][icon=pet_energy][-]";
constexpr float RewardGap = 10;
constexpr float TooltipSeconds = 10;

} // namespace

void SelectPetTaskRewardItemWidget::Set(const std::string& prototypeId, int level, bool isBonus) {
    // Kept for OnClick, which looks the prototype up again by id and level.
    _item = {prototypeId, level};
    _iconTexture->SetIcon(prototypeId, level);
    _bonusSprite->SetActive(isBonus);
}

void SelectPetTaskRewardItemWidget::OnClick() {
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(_item.first, _item.second);
    auto* popups = UIManager::Popup();
    // A tooltip that FindTooltip returns is used again; else one is taken from PopupGroup. With no
    // prototype for the item, tooltip stays null and the click does nothing.
    auto* tooltip = prototype && popups ? popups->FindTooltip<WidgetTooltipControl>() : nullptr;
    if (!tooltip && prototype) tooltip = PopupGroup::Take<WidgetTooltipControl>();
    const auto* widget = GetNode()->Get<UIWidget>();
    if (!tooltip || !widget) return;
    tooltip->AutoPosition = false;
    tooltip->Set("", _("{0} {1:lv:}", prototype->Name.ToString(), _item.second));
    tooltip->Show(TooltipSeconds);
    tooltip->SetPosition(*widget, {0.5f, 1}, {0.5f, 0}, Vector2{0, 20});
}

void SelectPetTaskItemWidget::Init() {
    // The exchange returns false on the first call alone, so a row that is filled many times keeps
    // a single click handler and a click raises Clicked once.
    if (std::exchange(_isInit, true)) return;
    _selectButton->Clicked.Add(this, [this] { Clicked.Raise(_petTaskId); });
    _rewardLabel->SetText(_("생산 가능"));
    _rewardItemWidgets.BaseObject = _rewardItemBase.Get();
    _rewardItemWidgets.UseBase = true;
    _rewardItemWidgets.Init();
    _layout = GetNode()->Get<RectLayoutComponent>();
}

void SelectPetTaskItemWidget::Set(const Messages::Pet& pet, const std::string& taskId) {
    Init();
    _petTaskId = taskId;
    const auto* task = Yaml::PetTasks::Get(taskId);
    if (!task) return;
    _iconSprite->SetSprite(task->Icon);
    _nameLabel->SetText(task->Name.ToString());
    _costLabel->SetText(L10N::T::Format("{0}  {1} {2:0}", TimedeltaFormatter::Format(task->Duration, 2, "sec"),
                                        EnergyIcon, task->HungryRequired));
    std::string info;
    if (task->Exp > 0) info = L10N::T::Format("[icon=icon_exp_pet] {0}", task->Exp);
    // Worked out from this pet's own AnimalProductQuantity, so two pets may show different numbers
    // for the same task; at zero the icon is left out.
    const int quantity =
        task->GetProductQuantity(PetUtil::GetDerived(pet, Shared::Ability::Derived::AnimalProductQuantity));
    if (quantity > 0) {
        if (!info.empty()) info += "  ";
        info += L10N::T::Format("[icon=bg_itemview_durability_white] {0}", quantity);
    }
    _rewardInfoLabel->SetText(info);
    SetRewards(*task, pet.Statistics.Level);
    // With an UnlockLevel of 10, a pet of level 9 sees the level it needs on a disabled button,
    // and one of level 10 can start.
    const bool locked = pet.Statistics.Level < task->UnlockLevel;
    _selectButton->SetText(locked ? _("{0:lv:} 이상", task->UnlockLevel) : _("시작"));
    _selectButton->SetDisabled(locked);
    // Comes last, once the texts and rewards are set; _layout is null where the node has no such
    // component.
    if (_layout) _layout->UpdateLayout();
}

void SelectPetTaskItemWidget::SetRewards(const Yaml::PetTask& task, int level) {
    const bool any = !task.ProducedPrototype.empty() || !task.RandomPrototype.empty();
    _rewardsWidget->GetNode()->SetActive(any);
    _rewardWidgets.clear();
    // Run even with no rewards, so that icons from the row's previous task do not stay in the
    // pool's count.
    _rewardItemWidgets.BeginLoad();
    if (any) {
        for (const auto& [prototype, counts] : task.ProducedPrototype) {
            SelectPetTaskRewardItemWidget* icon = _rewardItemWidgets.GetNext();
            icon->Set(prototype, level, false);
            _rewardWidgets.push_back(UIUtility::GetWidget(icon));
        }
        _rewardPlusWidget->GetNode()->SetActive(!task.RandomPrototype.empty());
        if (!task.RandomPrototype.empty()) _rewardWidgets.push_back(_rewardPlusWidget.Get());
        for (const auto& [prototype, counts] : task.RandomPrototype) {
            SelectPetTaskRewardItemWidget* icon = _rewardItemWidgets.GetNext();
            icon->Set(prototype, level, true);
            _rewardWidgets.push_back(UIUtility::GetWidget(icon));
        }
    }
    _rewardItemWidgets.EndLoad();
    if (!any) return;
    // Placed leftwards from the right side, so the last comes first and the order reads left to right.
    std::vector<UIWidget*> reversed(_rewardWidgets.rbegin(), _rewardWidgets.rend());
    // Two sure items A and B and a bonus C are gathered as A, B, plus, C and passed on as C, plus,
    // B, A.
    UIUtility::WidgetsReposition(UIUtility::WidgetList(reversed), *_rewardsWidget, {-1, 0}, RewardGap, 0, true);
}

void SelectPetTaskPopup::OnAwake() {
    TooltipBase::OnAwake();
    _taskList->Nodes.Init({this, [this](Node* row) {
                               row->Get<SelectPetTaskItemWidget>()->Clicked.Add(this,
                                                                                &SelectPetTaskPopup::OnSelectTaskItem);
                           }});
    // The list is asked for afresh as the popup fills again.
    _retryButton->Clicked.Add(this, [this] {
        // While _tasks is unset, the refill takes the asking path in FillData.
        ShowUnanswered(false);
        MarkAsChanged();
    });
    Reset();
}

// The note and the list trade places, so one of them is active at a time.
void SelectPetTaskPopup::ShowUnanswered(bool unanswered) {
    _unanswered->SetActive(unanswered);
    _taskList->GetNode()->SetActive(!unanswered);
}

void SelectPetTaskPopup::OnHide() {
    TooltipBase::OnHide();
    Reset();
}

void SelectPetTaskPopup::Reset() {
    _titleText.clear();
    _pet.reset();
    _cage = nullptr;
    _tasks.reset();
    _filter = {};
    _onSelect = {};
    _reset = true;
    // A request sent under 4 finds 5 after a hide, so its reply cannot put one pet's tasks into a
    // popup now open for another.
    ++_request;
    ShowUnanswered(false);
}

SelectPetTaskPopup& SelectPetTaskPopup::SetTitle(std::string text) {
    _titleText = std::move(text);
    return *this;
}

SelectPetTaskPopup& SelectPetTaskPopup::SetPet(Messages::Pet pet) {
    _pet = std::move(pet);
    return *this;
}

SelectPetTaskPopup& SelectPetTaskPopup::SetCage(Artifact* cage) {
    _cage = cage;
    return *this;
}

SelectPetTaskPopup& SelectPetTaskPopup::SetFilter(Filter filter) {
    _filter = std::move(filter);
    return *this;
}

SelectPetTaskPopup& SelectPetTaskPopup::SetOnSelected(OnSelect onSelect) {
    _onSelect = std::move(onSelect);
    return *this;
}

std::vector<SelectPetTaskItemWidget*> SelectPetTaskPopup::Rows() const {
    std::vector<SelectPetTaskItemWidget*> rows;
    for (Node* row : _taskList->Nodes) rows.push_back(row->Get<SelectPetTaskItemWidget>());
    return rows;
}

void SelectPetTaskPopup::FillData() {
    _titleLabel->SetText(_titleText);
    if (_pet) FillPet(*_pet);
    auto& rows = _taskList->Nodes;
    if (!_tasks && _pet && _cage) {
        // Rows of an earlier pet must not stay clickable while the answer is awaited.
        rows.Clear();
        // A reply to a popup that was hidden, or opened again since, is dropped.
        const unsigned request = _request;
        PetManager::GetAvailableTask(_cage->EntityId, _cage->WorldTile, _pet->EntityId,
                                     {this,
                                      [this, request](const std::optional<Messages::AvailableTask>& reply) {
                                          if (!reply || request != _request) return;
                                          // An empty list counts as an answer too: _tasks is then
                                          // set, and the next fill shows no rows instead of asking
                                          // again.
                                          _tasks = reply->Tasks;
                                          MarkAsChanged();
                                      }},
                                     {this, [this, request] {
                                          if (request == _request) ShowUnanswered(true);
                                      }});
        return;
    }
    if (!_tasks || !_pet) return;
    rows.BeginLoad();
    for (const std::string& id : *_tasks) {
        const auto* task = Yaml::PetTasks::Get(id);
        // Tested before GetNext, so that a skipped task leaves no blank row. Without a filter,
        // each task known to the data is shown.
        if (!task || (_filter && !_filter(*task))) continue;
        rows.GetNext()->Get<SelectPetTaskItemWidget>()->Set(*_pet, id);
    }
    rows.EndLoad();
}

void SelectPetTaskPopup::FillPet(const Messages::Pet& pet) {
    _petNameLabel->SetText(PetExtension::GetPetName(pet, true));
    _petPortraitSprite->SetSprite(Yaml::AnimalYaml::GetPortrait(PetExtension::GetAnimalType(pet)));
    const std::string level = LocalizeUtil::FormatLevel(pet.Statistics.Level);
    const int exp = pet.Statistics.Exp, required = pet.Statistics.RequiredExp;
    const Gauge hungry = pet.Stat.Hungry;
    // The delegate works on copies, not on the pet passed in, as it runs again later while the
    // gauge moves.
    _petInfoLabel->SetText(SyncString(SyncString::UpdateDelegate{
        this, [level, exp, required, hungry](std::string& text, float& period) {
            const double now = Times::ServerNow();
            const float current = hungry.IsNone() ? 0 : hungry.Get(now);
            const float max = hungry.IsNone() ? 0 : hungry.Max(now);
            text = L10N::T::Format("{0} <weak>({1}/{2})</weak>  <bar/>  {3} {4:0}/{5:0}", level, exp, required,
                                   EnergyIcon, current, max);
            // The wait until the gauge next moves by 1. A change 2.5 seconds away gives a period
            // of 2.5, one 0.02 away is held at 0.1 to avoid a rush of updates, and with no change
            // to come the period is 0.
            const auto next = hungry.IsNone() ? std::nullopt : Gauge::GetNextChangedAt(hungry.Determination(), now, 1);
            period = next ? static_cast<float>(std::max(0.1, *next - now)) : 0;
        }}));
}

void SelectPetTaskPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    _taskList->Reposition(std::exchange(_reset, false), false);
}

void SelectPetTaskPopup::OnSelectTaskItem(const std::string& taskId) {
    // Asked before hiding, since Hide clears _onSelect through Reset and the answer decides
    // whether to hide at all. False keeps the popup open; with no callback a click simply closes
    // it.
    if (!_onSelect || _onSelect(taskId)) Hide();
}

} // namespace Tarvish
