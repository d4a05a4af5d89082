// The tab bar of a pet's growth help: a tip tab, a tab for each milestone labelled with its level, and one for the
// special action, spread over the bar and joined by lines, with a marker under the chosen one.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class SelectableWidget;
class TweenerPlayer;
class UISprite;
class UIWidget;

class PetMilestoneHelpTabWidget : public Component, public IUIInitializable {
    COMPONENT(PetMilestoneHelpTabWidget, Component)

public:
    Event<> TipClicked;
    Event<> ActiveSkillClicked;
    Event<const Messages::MilestoneInfo&> MilestoneClicked;

    void Init() override;
    void Set(const Messages::Pet& pet);
    void SelectTip();
    void SelectActiveSkill();
    void SelectMilestone(int index);
    static void SetButtonText(SelectableWidget& button, const std::string& text);
    void UpdateLayout();

    const std::vector<UIWidget*>& Tabs() const { return _layoutWidgets; }
    SelectableWidget& TipButton() const { return *_tipButton; }
    SelectableWidget& ActiveSkillButton() const { return *_activeSkillButton; }
    SelectableWidget* MilestoneButton(int index) const;

private:
    void OnAwake() override { Init(); }
    void Select(SelectableWidget* chosen);
    void OnClickMilestone(Node* button);

    Link<SelectableWidget> _tipButton;
    Link<SelectableWidget> _milestoneButtonBase;
    Link<SelectableWidget> _activeSkillButton;
    Link<TweenerPlayer> _selectedEffect;
    Link<UISprite> _lineBase;

    ListObjectPool<SelectableWidget> _milestonButtons;
    ListObjectPool<UISprite> _linePool;
    std::vector<UIWidget*> _layoutWidgets;
    Messages::Pet _pet;
    bool _initialized = false;
};

} // namespace Tarvish
