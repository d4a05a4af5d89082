/*
 * Builds the tab bar from a pet's milestones, spaces the tabs evenly and reports clicks as events.
 * Set fills the row of tabs in the order they stand on the bar, tip first, then the milestones,
 * then the special action, and UpdateLayout places them and the lines between. A click changes no
 * selection here: the listener decides and calls one of the Select methods, which mark the tab and
 * move the marker. The marker takes its place from the tab, so the layout has to come first.
 */
#include "ui/screens/pets/PetMilestoneHelpTabWidget.h"

#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneHelpTabWidget, _tipButton, _milestoneButtonBase, _activeSkillButton, _selectedEffect,
                 _lineBase);

namespace {

/// The bar keeps this far from its ends.
constexpr float EndMargin = 30;
/// A line reaches this far into each of its two tabs.
constexpr float LineOverlap = 22.5f;

} // namespace

void PetMilestoneHelpTabWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    SetButtonText(*_tipButton, "TIP");
    _milestonButtons.BaseObject = _milestoneButtonBase.Get();
    _milestonButtons.UseBase = true;
    _milestonButtons.Init(
        {this, [this](SelectableWidget* button) {
             PointerEvents::Get(button->GetNode())->Clicked.Add(this, &PetMilestoneHelpTabWidget::OnClickMilestone);
         }});
    _linePool.BaseObject = _lineBase.Get();
    _linePool.UseBase = true;
    _linePool.Init();
    _tipButton->Clicked.Add(this, [this] { TipClicked.Raise(); });
    _activeSkillButton->Clicked.Add(this, [this] { ActiveSkillClicked.Raise(); });
}

void PetMilestoneHelpTabWidget::SetButtonText(SelectableWidget& button, const std::string& text) {
    if (Node* label = button.GetNode()->Find("Label")) label->Get<UILabel>()->SetText(text);
}

// Gives null for an index outside the shown buttons; SelectMilestone passes that on, and Select
// then leaves every tab unselected.
SelectableWidget* PetMilestoneHelpTabWidget::MilestoneButton(int index) const {
    return index >= 0 && index < _milestonButtons.Count() ? _milestonButtons[index] : nullptr;
}

void PetMilestoneHelpTabWidget::Set(const Messages::Pet& pet) {
    Init();
    _pet = pet;
    _layoutWidgets = {UIUtility::GetWidget(_tipButton.Get())};
    _milestonButtons.BeginLoad();
    for (const auto& milestone : pet.Statistics.MilestonesInformation) {
        SelectableWidget* button = _milestonButtons.GetNext();
        SetButtonText(*button, LocalizeUtil::FormatLevel(milestone.Level));
        _layoutWidgets.push_back(UIUtility::GetWidget(button));
    }
    _milestonButtons.EndLoad();
    _layoutWidgets.push_back(UIUtility::GetWidget(_activeSkillButton.Get()));
    UpdateLayout();
}

void PetMilestoneHelpTabWidget::UpdateLayout() {
    if (_layoutWidgets.empty()) return _linePool.Clear();
    for (UIWidget* tab : _layoutWidgets) tab->GetNode()->SetActive(true);
    const UIWidget* area = UIUtility::NeededOn<UIWidget>(GetNode(), "to lay the help's tabs out in");
    if (!area) return;
    if (_layoutWidgets.size() == 1) {
        _linePool.Clear();
        UIUtility::SetPosition(*_layoutWidgets.front(), UIUtility::GetLocalPosition(*area, {0.5f, 0.5f}), {0.5f, 0.5f});
        return;
    }
    float total = 0;
    for (const UIWidget* tab : _layoutWidgets) total += static_cast<float>(tab->Width());
    // Shares out the width left between the tabs. For a bar of 600 and three tabs of 100, that is
    // (600 - 60 - 300) / 2 = 120. The division needs at least two tabs, which is why a single one
    // is handled above. Tabs too wide for the bar give a negative gap and overlap.
    const float gap =
        (static_cast<float>(area->Width()) - 2 * EndMargin - total) / static_cast<float>(_layoutWidgets.size() - 1);
    const Vector2 start = UIUtility::GetLocalPosition(*area, {0, 0.5f});
    float x = start.x + EndMargin;
    _linePool.BeginLoad();
    for (std::size_t index = 0; index < _layoutWidgets.size(); ++index) {
        if (index > 0) {
            // With a gap of -45 or less the line's width would be zero or negative, so none is
            // taken from the pool.
            if (gap > -2 * LineOverlap) {
                UISprite* line = _linePool.GetNext();
                line->SetWidth(static_cast<int>(gap + 2 * LineOverlap));
                // Here x is still the right edge of the previous tab. With that edge at -170 and a
                // gap of 120, the line starts at -192.5 and is 165 wide, ending at -27.5, which is
                // 22.5 inside the next tab at -50.
                UIUtility::SetPosition(*line, {x - LineOverlap, start.y}, {0, 0.5f});
            }
            x += gap;
        }
        UIUtility::SetPosition(*_layoutWidgets[index], {x, start.y}, {0, 0.5f});
        x += static_cast<float>(_layoutWidgets[index]->Width());
    }
    _linePool.EndLoad();
}

void PetMilestoneHelpTabWidget::Select(SelectableWidget* chosen) {
    _tipButton->SetSelected(chosen == _tipButton.Get());
    _activeSkillButton->SetSelected(chosen == _activeSkillButton.Get());
    for (SelectableWidget* button : _milestonButtons) button->SetSelected(chosen == button);
    if (!chosen) return;
    Node* marker = _selectedEffect->GetNode();
    const Vector3 at = chosen->GetNode()->LocalPosition();
    // Takes x and y from the tab but keeps the marker's own z, so its depth does not change. These
    // are local positions, so they match only while marker and tabs sit in the same parent frame.
    marker->SetLocalPosition({at.x, at.y, marker->LocalPosition().z});
    _selectedEffect->Play();
}

void PetMilestoneHelpTabWidget::SelectTip() {
    Select(_tipButton.Get());
}

void PetMilestoneHelpTabWidget::SelectActiveSkill() {
    Select(_activeSkillButton.Get());
}

void PetMilestoneHelpTabWidget::SelectMilestone(int index) {
    Select(MilestoneButton(index));
}

// Finds the milestone by counting buttons up to the clicked node, as both follow the same order.
// If no button matches, index ends at the button count and the check below raises nothing. The
// listener gets a reference into _pet, which the next Set overwrites.
void PetMilestoneHelpTabWidget::OnClickMilestone(Node* button) {
    int index = 0;
    for (SelectableWidget* shown : _milestonButtons) {
        if (shown->GetNode() == button) break;
        ++index;
    }
    const auto& milestones = _pet.Statistics.MilestonesInformation;
    if (index < std::ssize(milestones) && index < _milestonButtons.Count()) MilestoneClicked.Raise(milestones[index]);
}

} // namespace Tarvish
