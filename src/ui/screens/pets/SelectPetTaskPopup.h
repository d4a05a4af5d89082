// The tasks that a pet in a grow cage may start, of one kind, as the server lists them for that cage: each with its
// time, the energy it takes, what it yields, and a button that starts it unless the pet is too young.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class ItemIconTex;
class QScrollView;
class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;

namespace Yaml {
struct PetTask;
}

/// One item that a task yields; a bonus is one it may yield.
class SelectPetTaskRewardItemWidget : public Component, public virtual PointerHandler {
    COMPONENT(SelectPetTaskRewardItemWidget, Component)

public:
    void Set(const std::string& prototypeId, int level, bool isBonus);
    void OnClick() override;

private:
    Link<ItemIconTex> _iconTexture;
    Link<Node> _bonusSprite;
    std::pair<std::string, int> _item;
};

class SelectPetTaskItemWidget : public Component {
    COMPONENT(SelectPetTaskItemWidget, Component)

public:
    Event<const std::string&> Clicked;

    void Set(const Messages::Pet& pet, const std::string& taskId);

    const std::string& TaskId() const { return _petTaskId; }
    SelectableButton& SelectButton() const { return *_selectButton; }
    UILabel& Cost() const { return *_costLabel; }
    int RewardCount() const { return _rewardItemWidgets.Count(); }

private:
    void Init();
    void SetRewards(const Yaml::PetTask& task, int level);

    Link<UISprite> _iconSprite;
    Link<UILabel> _nameLabel;
    Link<UILabel> _costLabel;
    Link<UILabel> _rewardInfoLabel;
    Link<UILabel> _rewardLabel;
    Link<SelectableButton> _selectButton;
    Link<UIWidget> _rewardsWidget;
    Link<UIWidget> _rewardPlusWidget;
    Link<SelectPetTaskRewardItemWidget> _rewardItemBase;

    Ref<RectLayoutComponent> _layout;
    std::string _petTaskId;
    std::vector<UIWidget*> _rewardWidgets;
    ListObjectPool<SelectPetTaskRewardItemWidget> _rewardItemWidgets;
    bool _isInit = false;
};

class SelectPetTaskPopup : public TooltipBase {
    COMPONENT(SelectPetTaskPopup, TooltipBase)

public:
    using Filter = std::function<bool(const Yaml::PetTask&)>;
    /// True when the task is taken and the popup may close.
    using OnSelect = Callback<bool(const std::string& taskId)>;

    SelectPetTaskPopup& SetTitle(std::string text);
    SelectPetTaskPopup& SetPet(Messages::Pet pet);
    SelectPetTaskPopup& SetCage(Artifact* cage);
    SelectPetTaskPopup& SetFilter(Filter filter);
    SelectPetTaskPopup& SetOnSelected(OnSelect onSelect);

    std::vector<SelectPetTaskItemWidget*> Rows() const;
    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void Reset();
    void FillPet(const Messages::Pet& pet);
    void OnSelectTaskItem(const std::string& taskId);
    /// The list asked for went unanswered: a note in its place, and a button that asks again.
    void ShowUnanswered(bool unanswered);

    Link<UILabel> _titleLabel;
    Link<UILabel> _petNameLabel;
    Link<UILabel> _petInfoLabel;
    Link<UISprite> _petPortraitSprite;
    Link<QScrollView> _taskList;
    Link<Node> _unanswered;
    Link<SelectableButton> _retryButton;

    std::string _titleText;
    std::optional<Messages::Pet> _pet;
    Ref<Artifact> _cage;
    std::optional<std::vector<std::string>> _tasks;
    Filter _filter;
    OnSelect _onSelect;
    bool _reset = true;
    unsigned _request = 0;
};

} // namespace Tarvish
