/*
 * Sorts the bundles of one category into groups, shows a row for each and reports the selected one
 * through an event. Set builds the groups, binds them to the rows and selects one; later clicks go
 * through the same OnSelectSkillGroup. The list owns the groups, while the rows hold plain
 * pointers to them, so groups and rows have to be replaced together. While the widget is enabled,
 * changes in the SkillSystem refresh the rows but neither regroup nor re-sort them.
 */
#include "ui/screens/skills/SkillListWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/base/Time.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/skills/SkillLearningTag.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SkillListNode, _nameLabel, _makerObject, _skillLearningTag);
DEFINE_COMPONENT(SkillListWidget, _titleLabel, _skillList);

using Logic::Skill::Bundle;
using Logic::Skill::Group;

// ---- A row ----

void SkillListNode::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ButtonMedium);
}

void SkillListNode::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    // Acts only on the refresh in which the row becomes selected. The group is marked read first,
    // so that UpdateData sees the new state and stops the marker's pulse.
    if (Changes().Selected && IsSelected() && Group) {
        Group->SetRead();
        UpdateData();
    }
}

void SkillListNode::UpdateData() {
    if (!Group) return;
    // A group that stands for one bundle is named after its base skill's current level, or by the
    // bundle's id if it has no base or no current level. Other groups show their own name.
    const Logic::Skill::Node* current = Group->Skill && Group->Skill->Base ? Group->Skill->Base->Get() : nullptr;
    _nameLabel->SetText(Group->Skill ? (current ? current->Name : Group->Skill->Id) : Group->Name.value_or(""));
    _skillLearningTag->Refresh(*Group);
    const bool learnable = Group->GetLearnableCount() > 0;
    _makerObject->GetNode()->SetActive(learnable);
    if (!learnable) return;
    const float duration = _makerObject->Duration;
    if (Group->HasNew() && !IsSelected() && duration > 0) {
        // The phase comes from the clock, so rows with the same duration pulse in step whenever
        // they were refreshed. With a duration of 0.5 at time 10.7, t is 0.7, past the half-way
        // turn: the factor is (1.0 - 0.7) / 0.5 = 0.6 and the tween plays backwards.
        const float t = std::fmod(static_cast<float>(Time::Now()), duration * 2);
        const bool back = t > duration;
        _makerObject->SetFactor((back ? duration * 2 - t : t) / duration);
        _makerObject->Play(!back);
    } else {
        _makerObject->ResetToBeginning();
        _makerObject->SetEnabled(false);
    }
}

// ---- The list ----

bool SkillListWidget::SkillBundleComparison(const Group& a, const Group& b) {
    if (a.GetLearnableCount() != b.GetLearnableCount()) return a.GetLearnableCount() > b.GetLearnableCount();
    if (a.HighestLevel() != b.HighestLevel()) return a.HighestLevel() > b.HighestLevel();
    if (a.NearestNextAvailableCategoryLevel() != b.NearestNextAvailableCategoryLevel())
        return a.NearestNextAvailableCategoryLevel() < b.NearestNextAvailableCategoryLevel();
    return a.RenderPrioirty() < b.RenderPrioirty();
}

std::vector<std::unique_ptr<Group>> SkillListWidget::MakeGroups(Shared::Skill::Category category) {
    std::vector<std::unique_ptr<Group>> groups;
    for (const auto& bundle : SkillSystem::Instance()->Skills()) {
        if (bundle->Category != category) continue;
        const auto name = bundle->Group();
        // A bundle without a group text gets a row of its own; the others are collected under
        // their shared name.
        if (!name || name->empty()) {
            groups.push_back(std::make_unique<Group>(*bundle));
            continue;
        }
        auto found = std::ranges::find_if(groups, [&name](const auto& group) { return group->Name == name; });
        // insert returns an iterator to the new group, which holds even if the vector had to move
        // its contents to grow.
        if (found == groups.end()) found = groups.insert(groups.end(), std::make_unique<Group>(*name));
        (*found)->Skills.push_back(bundle.get());
    }
    for (auto& group : groups) group->Sort();
    // Stable, so groups that compare equal keep the order in which the SkillSystem lists their
    // bundles.
    std::ranges::stable_sort(groups, [](const auto& a, const auto& b) { return SkillBundleComparison(*a, *b); });
    return groups;
}

void SkillListWidget::Set(Shared::Skill::Category category, const std::optional<std::string>& groupName) {
    if (category == Shared::Skill::Category::Invalid) return;
    _titleLabel->Set(L10N::T::Format("[icon={0}:1.5]", Logic::Skill::Util::CategoryIcon(category)),
                     LocalizeUtil::FormatLevel(SkillSystem::Instance()->GetCategoryLevel(category)));
    // Destroys the former groups while the rows still point to them, so no row's group may be read
    // before the loop below has bound the new one.
    _skillGroups = MakeGroups(category);
    auto& nodes = _skillList->Nodes;
    nodes.Init();
    nodes.Set(static_cast<int>(_skillGroups.size()));
    for (int i = 0; i < nodes.Count(); ++i) {
        auto* node = NodeAt(i);
        // Removed before it is added, so a row that is used again doesn't report one click twice.
        node->Clicked.Remove(this, &SkillListWidget::OnClickNode);
        node->Clicked.Add(this, &SkillListWidget::OnClickNode);
        node->SetSelected(false);
        node->Set(_skillGroups[i].get());
        node->UpdateData();
    }
    _skillList->ResetPosition();
    if (_skillGroups.empty()) return;
    int index = IndexOf(groupName);
    if (index < 0) index = 0;
    OnSelectSkillGroup(_skillGroups[index].get());
}

SkillListNode* SkillListWidget::NodeAt(int index) const {
    return _skillList->Nodes[index]->Get<SkillListNode>();
}

int SkillListWidget::IndexOf(const std::optional<std::string>& groupName) const {
    for (size_t i = 0; i < _skillGroups.size(); ++i) {
        // An empty optional is compared like any other value: it finds the first group that has no
        // name either.
        if (_skillGroups[i]->Name == groupName) return static_cast<int>(i);
    }
    return -1;
}

SkillListNode* SkillListWidget::GetSkillListNode(const std::optional<std::string>& groupName) const {
    const int index = IndexOf(groupName);
    return index < 0 || index >= _skillList->Nodes.Count() ? nullptr : NodeAt(index);
}

// Marks the row first and then raises one of two events, depending on whether the group stands for
// a single bundle. Null clears the selection and raises nothing.
void SkillListWidget::OnSelectSkillGroup(Group* group) {
    for (int i = 0; i < _skillList->Nodes.Count(); ++i) {
        auto* node = NodeAt(i);
        node->SetSelected(group && node->Group == group);
    }
    if (!group) return;
    if (group->Skill)
        SkillSelected.Raise(group->Skill);
    else
        SkillGroupSelected.Raise(group);
}

void SkillListWidget::OnClickNode() {
    // The event carries no sender, so the clicked row is taken from Selectable::Current. A click
    // on the selected row is dropped, which keeps the page from being built again.
    auto* clicked = Selectable::Current ? Selectable::Current->GetNode()->Get<SkillListNode>() : nullptr;
    if (!clicked || clicked->IsSelected()) return;
    OnSelectSkillGroup(clicked->Group);
}

void SkillListWidget::UpdateNodes() {
    for (int i = 0; i < _skillList->Nodes.Count(); ++i) NodeAt(i)->UpdateData();
}

void SkillListWidget::OnEnable() {
    SkillSystem::Instance()->SkillListUpdated.Add(this, &SkillListWidget::UpdateNodes);
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    _titleLabel->GetNode()->SetActive(!portrait);
    auto& scroll = _skillList->ScrollView();
    // In portrait the rows scroll sideways and the title is hidden.
    scroll.MovementType = portrait ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
    _skillList->ResetPosition();
}

void SkillListWidget::OnDisable() {
    // The system may already be gone when the widget is disabled during shutdown.
    if (SkillSystem::HasInstance())
        SkillSystem::Instance()->SkillListUpdated.Remove(this, &SkillListWidget::UpdateNodes);
}

} // namespace Tarvish
