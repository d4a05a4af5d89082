/*
 * Shows a pet as either a row of milestone nodes or a list of its special actions, and turns
 * clicks into events that carry the pet. Set is the entry point: it keeps a copy of the pet, picks
 * the view and refills the pools, and the click handlers later answer from that copy. For the row,
 * BeginLoad hides the fixed nodes and empties _nodes, the loop in Set appends widgets in display
 * order, and EndLoad spreads them across the viewer.
 */
#include "ui/screens/pets/PetMilestoneInfoWidget.h"

#include "core/text/L10N.h"
#include "data/pets/PetSkills.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetMilestoneNodeWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneInfoWidget, _milestoneWidget, _focusedNode, _normalBase, _learnActiveFocusedNode,
                 _learnActiveNormalNode, _lineBase, _activeSkills, _helpButton, _reRollButton, _tooltip);

namespace {

constexpr float SkillMargin = 5;
/// A line between two nodes keeps this far from each.
constexpr float LineInset = 5;
constexpr int SkillTooltipWidth = 400;

void OnClick(Node* node, Component* owner, std::function<void()> action) {
    if (node) PointerEvents::Get(node)->Clicked.Add(owner, [action](Node*) { action(); });
}

} // namespace

// Runs its body once. Set calls it on each refresh, and a second pass would add the click handlers
// again, so that one click would raise its event twice.
void PetMilestoneInfoWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _normalPool.BaseObject = _normalBase.Get();
    _normalPool.UseBase = true;
    _normalPool.Init();
    _linePool.BaseObject = _lineBase.Get();
    _linePool.UseBase = true;
    _linePool.Init();
    // The focused node's parent serves as the area whose width UpdateLayout divides among the row.
    _viwerWidget = _focusedNode->GetNode()->Parent()->Get<UIWidget>();
    _activeSkills.Init({this, [this](Node* entry) {
                            PointerEvents::Get(entry)->Clicked.Add(this, &PetMilestoneInfoWidget::OnClickActiveSkill);
                        }});
    OnClick(_focusedNode->GetNode(), this, [this] { OnClickGetMilestone(); });
    OnClick(_learnActiveFocusedNode->GetNode(), this, [this] { OnClickLearnActiveAction(); });
    OnClick(_reRollButton.Get(), this, [this] { OnClickLearnActiveAction(); });
    OnClick(_helpButton.Get(), this, [this] { MilestoneHelpClicked.Raise(_pet); });
}

bool PetMilestoneInfoWidget::ShowsSkills() const {
    return _activeSkills.Count() > 0;
}

void PetMilestoneInfoWidget::Set(const Messages::Pet& pet) {
    Init();
    _pet = pet;
    const auto& milestones = pet.Statistics.MilestonesInformation;
    if (milestones.empty()) {
        _milestoneWidget->SetActive(false);
        _activeSkills.Clear();
        _reRollButton->SetActive(false);
        return;
    }
    if (PetUtil::HasPetActiveSkill(pet)) return SetSkills();
    _milestoneWidget->SetActive(true);
    _activeSkills.Clear();
    _reRollButton->SetActive(false);
    BeginLoad();
    _focusedMilestone.reset();
    const bool ready = PetUtil::PetReadyToDrawActiveSkill(pet);
    const int current = PetUtil::GetCurrentPetMilestoneIndex(pet);
    const int last = static_cast<int>(milestones.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        // The last milestone is drawn as a plain node when the pet is ready to draw a special
        // action, because the closing node then takes the focus. With three milestones, current 2
        // and ready true, all three are plain and _focusedMilestone stays empty.
        if (index == current && !(index == last && ready)) {
            SetFocused(milestones[index], index);
            continue;
        }
        PetMilestoneNodeWidget* node = _normalPool.GetNext();
        node->Set(milestones[index]);
        _nodes.push_back(node);
    }
    _nodes.push_back(ready ? _learnActiveFocusedNode.Get() : _learnActiveNormalNode.Get());
    EndLoad();
}

// Entries are made only for skills with a data row, so an entry's position can differ from its
// index in AvailableActiveSkill. OnClickActiveSkill has to skip the same skills.
void PetMilestoneInfoWidget::SetSkills() {
    _milestoneWidget->SetActive(false);
    _activeSkills.BeginLoad();
    for (const auto& available : _pet.Statistics.AvailableActiveSkill) {
        const auto* skill = Yaml::PetActiveSkills::Get(available.SkillId, available.Rank);
        if (!skill) continue;
        Node* entry = _activeSkills.GetNext();
        if (Node* icon = entry->Find("Icon")) icon->Get<UISprite>()->SetSprite(skill->Icon);
        if (Node* text = entry->Find("Text")) text->Get<UILabel>()->SetText(skill->Name.ToString());
    }
    _activeSkills.EndLoad();
    _reRollButton->SetActive(true);
    UIUtility::WidgetsReposition(_activeSkills, Vector2{1, 0}, Vector2{0, 0}, SkillMargin, 0.5f, true);
}

// Progress counts experience from the previous milestone's level, or from level 1 for the first,
// up to this one. From level 10 to 13, with 100 needed per level and a pet at level 11 with 30,
// maxExp is 300 and exp is 100 + 30 + 0 = 130. Without an experience table both stay 0, which the
// node shows as no progress.
void PetMilestoneInfoWidget::SetFocused(const Messages::MilestoneInfo& milestone, int index) {
    _focusedMilestone = milestone;
    const auto& milestones = _pet.Statistics.MilestonesInformation;
    const int from = index < 1 ? 1 : milestones[index - 1].Level;
    const auto* table = Yaml::PetExp::Get(_pet.EntityType);
    int exp = 0, maxExp = 0;
    for (int level = from; table && level < milestone.Level; ++level) {
        const int required = table->GetRequiredExp(level);
        maxExp += required;
        exp += level < _pet.Statistics.Level ? required : level == _pet.Statistics.Level ? _pet.Statistics.Exp : 0;
    }
    _focusedNode->SetProgress(milestone, exp, maxExp, _pet.Statistics.Level);
    _nodes.push_back(_focusedNode.Get());
    // The tooltip appears once the pet has grown past the milestone, not when it has just reached
    // it.
    _tooltip->GetNode()->SetActive(milestone.Level < _pet.Statistics.Level);
    UIUtility::UpdateAnchors(_tooltip->GetNode());
}

// The fixed nodes start hidden because UpdateLayout switches on just those that ended up in
// _nodes.
void PetMilestoneInfoWidget::BeginLoad() {
    _nodes.clear();
    _focusedNode->GetNode()->SetActive(false);
    _learnActiveFocusedNode->GetNode()->SetActive(false);
    _learnActiveNormalNode->GetNode()->SetActive(false);
    _tooltip->GetNode()->SetActive(false);
    _normalPool.BeginLoad();
}

void PetMilestoneInfoWidget::EndLoad() {
    _normalPool.EndLoad();
    UpdateLayout();
}

void PetMilestoneInfoWidget::UpdateLayout() {
    if (_nodes.empty() || !_viwerWidget) return;
    for (UIWidget* widget : _nodes) widget->GetNode()->SetActive(true);
    // A lone node is centred here, since the gap below divides by the node count minus one.
    if (_nodes.size() == 1) {
        _linePool.Clear();
        UIUtility::SetPosition(*_nodes.front(), UIUtility::GetLocalPosition(*_viwerWidget, {0.5f, 0.5f}), {0.5f, 0.5f});
        return;
    }
    float total = 0;
    for (const UIWidget* widget : _nodes) total += static_cast<float>(widget->Width());
    const float gap = (static_cast<float>(_viwerWidget->Width()) - total) / static_cast<float>(_nodes.size() - 1);
    const Vector2 start = UIUtility::GetLocalPosition(*_viwerWidget, {0, 0.5f});
    float x = start.x;
    _linePool.BeginLoad();
    for (std::size_t index = 0; index < _nodes.size(); ++index) {
        if (index > 0) {
            // A gap of 10 or less leaves no width for a line. The gap turns negative when the
            // nodes together are wider than the viewer; they then overlap, without lines.
            if (gap > 2 * LineInset) {
                UISprite* line = _linePool.GetNext();
                line->SetWidth(static_cast<int>(gap - 2 * LineInset));
                UIUtility::SetPosition(*line, {x + LineInset, start.y}, {0, 0.5f});
            }
            x += gap;
        }
        UIUtility::SetPosition(*_nodes[index], {x, start.y}, {0, 0.5f});
        x += static_cast<float>(_nodes[index]->Width());
    }
    _linePool.EndLoad();
}

// A click is ignored until the pet has reached the milestone's level, and when no milestone has
// the focus.
void PetMilestoneInfoWidget::OnClickGetMilestone() {
    if (_focusedMilestone && _pet.Statistics.Level >= _focusedMilestone->Level)
        MilestonePicked.Raise(_pet, _focusedMilestone->MilestoneTableId);
}

void PetMilestoneInfoWidget::OnClickLearnActiveAction() {
    ActiveSkillPicked.Raise(_pet);
}

void PetMilestoneInfoWidget::OnClickActiveSkill(Node* entry) {
    int wanted = -1, index = 0;
    for (Node* shown : _activeSkills) {
        if (shown == entry) wanted = index;
        ++index;
    }
    if (wanted < 0) return;
    int counted = 0;
    for (const auto& available : _pet.Statistics.AvailableActiveSkill) {
        const auto* skill = Yaml::PetActiveSkills::Get(available.SkillId, available.Rank);
        // A skill without data ends the test before the counter moves, so the count matches the
        // entries on screen. With data for the first and third skill only, entry 1 is the third
        // skill.
        if (!skill || counted++ != wanted) continue;
        ShowSkillTooltip(*skill, *entry->Get<UIWidget>());
        return;
    }
}

// Reuses a tooltip found on the current popup before taking one from PopupGroup, and shows nothing
// when neither gives one. Automatic placement is switched off because the position is set here,
// against the clicked widget.
void PetMilestoneInfoWidget::ShowSkillTooltip(const Yaml::PetActiveSkill& skill, const UIWidget& clicked) {
    auto* tooltip = UIManager::Popup() ? UIManager::Popup()->FindTooltip<WidgetTooltipControl>() : nullptr;
    if (!tooltip) tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->AutoPosition = false;
    tooltip->Set(L10N::T::Format("<em>{0}</em>", skill.Name.ToString()), skill.Description(), SkillTooltipWidth);
    tooltip->Show();
    tooltip->SetPosition(clicked, {0.5f, 1}, {0.5f, 0}, Vector2{0, 20});
}

} // namespace Tarvish
