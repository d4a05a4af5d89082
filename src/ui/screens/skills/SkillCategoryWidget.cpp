/*
 * Lists the skill categories that fit the current region and lets the player select one.
 * SkillCategoryWidget keeps an ordered list of types and binds it to the grid's nodes by index,
 * while each SkillCategoryNode draws the state it looks up in SkillSystem. An update of the skill
 * list sorts the types and binds the nodes again, so a node may change its category.
 * SelectedCategory therefore holds the selection by type, and UpdateData marks the matching node
 * anew.
 */
#include "ui/screens/skills/SkillCategoryWidget.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/islands/RegionTemplates.h"
#include "data/progress/Skills.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/skills/SkillLearningTag.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SkillCategoryNode, _nameLebel, _iconSprite, _levelLabel, _maxLvObject, _skillLearningTag,
                 _maxExpObject, _gaugeUpper, _selector, _researchAlarm, _newMaker, _border, _eventArrow);
DEFINE_COMPONENT(SkillCategoryWidget, _categories);

using Logic::Skill::Util::CategoryIcon;
using Logic::Skill::Util::CategoryLocalizeName;

namespace {

std::string ColorCode(Color color) {
    // Adding 0.5 before the cast rounds to the nearest value: 1, 0.5 and 0 become 255, 128 and 0,
    // written FF8000.
    const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return L10N::T::Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

// ---- A node ----

void SkillCategoryNode::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ButtonMedium);
}

void SkillCategoryNode::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    _selector->SetActive(IsSelected());
}

void SkillCategoryNode::Set(Shared::Skill::Category category) {
    Category = SkillSystem::Instance()->GetSkillCategory(category);
    UpdateData();
}

void SkillCategoryNode::UpdateData() {
    if (!Category) return;
    auto skills = SkillSystem::Instance();
    const auto type = Category->Type;
    _nameLebel->SetText(CategoryLocalizeName(type));
    _iconSprite->SetSpriteName(CategoryIcon(type));
    const std::string level = LocalizeUtil::FormatLevel(Category->Level);
    // During research the current level is followed by an arrow and the next level in yellow, so
    // level 4 points to 5.
    _levelLabel->SetText(Category->IsResearching()
                             ? L10N::T::Format("{0}[preset=animation_arrow][c][{2}]{1}[-][/c]", level,
                                               Category->Level + 1, ColorCode(PresetColor::UIYellow))
                             : level);
    _border->SetActive(Category->IsResearching());

    const auto [current, needed] = skills->GetCategoryExp(type);
    const int playerLevel = StatisticsSystem::Instance()->Level();
    // A category not yet begun has its experience ahead of it: its gauge stands empty rather than marked full.
    const bool begun = Category->Level > 0;
    // A negative need counts as full and, once begun, also shows _maxLvObject below. Otherwise the
    // experience must be complete and the category must have reached the player's level: 500 of
    // 400 at level 12 is full for a level 12 player, while for level 13 the gauge shows, filled to
    // 1.
    const bool full = begun && (needed < 0 || (current >= needed && Category->Level >= playerLevel));
    _maxExpObject->SetActive(full);
    _gaugeUpper->GetNode()->Parent()->SetActive(!full);
    if (!full) _gaugeUpper->SetFillAmount(begun ? std::clamp(static_cast<float>(current) / needed, 0.f, 1.f) : 0.f);
    _researchAlarm->SetActive(Category->IsReadyToResearch());
    _maxLvObject->SetActive(needed < 0 && Category->Level > 0);
    _skillLearningTag->Refresh(*Category);

    bool learnable = false, news = false;
    for (const auto& bundle : skills->Skills()) {
        if (bundle->Category != type) continue;
        learnable |= bundle->GetLearnableCount() > 0;
        news |= bundle->HasNew();
    }
    Node& marker = *_newMaker->GetNode();
    // News alone does not show the marker; something must be learnable. News only decides whether
    // it moves.
    marker.SetActive(learnable);
    if (learnable) {
        const float duration = _newMaker->Duration;
        if (news && duration > 0) {
            // The phase comes from the clock, so a refresh does not restart the movement and
            // markers with equal durations move in step. With a duration of 0.5 at time 10.7, t is
            // 0.7: the marker is on its way back, at factor (1 - 0.7) / 0.5 = 0.6.
            const float t = std::fmod(static_cast<float>(Time::Now()), duration * 2);
            const bool back = t > duration;
            _newMaker->SetFactor((back ? duration * 2 - t : t) / duration);
            _newMaker->Play(!back);
        } else {
            // The tween may have been left running backwards, so the direction is set forward
            // before the reset. Disabling it then leaves the marker still.
            _newMaker->PlayForward();
            _newMaker->ResetToBeginning();
            _newMaker->SetEnabled(false);
        }
    }
    // A category at level 0 is drawn at half brightness but fully opaque.
    const float shade = Category->Level == 0 ? 0.5f : 1.f;
    SetTint({shade, shade, shade, 1});
    _eventArrow->SetActive(SkillSystem::FindSkillExpModifier(type).first != nullptr);
}

// ---- The list ----

void SkillCategoryWidget::OnAwake() {
    Init();
}

std::vector<Shared::Skill::Category> SkillCategoryWidget::ListedCategories() {
    std::vector<Category> listed;
    const auto* region = GameManager::Region.get();
    const auto* regionTemplate = region ? Yaml::RegionTemplateDict::Get(region->TemplateId) : nullptr;
    if (!regionTemplate) return listed;
    for (const auto& state : SkillSystem::Instance()->SkillCategories()) {
        const auto* record = Yaml::SkillCategoryYaml::Get(state->Type);
        // A category without a record is listed. One with a season needs the region's season, and
        // one without is listed unless the region hides unmatched ones. If the region's season is
        // empty too, the two match and that flag has no effect.
        if (!record || record->Season == regionTemplate->Season ||
            (record->Season.empty() && !regionTemplate->UnmatchedSkillAndRecipeHided))
            listed.push_back(state->Type);
    }
    return listed;
}

void SkillCategoryWidget::Init() {
    if (_isInit) return;
    // Until the island is known there is nothing to list; the next look tries again.
    _categoryList = ListedCategories();
    if (_categoryList.empty()) return;
    _isInit = true;
    auto& nodes = _categories->Nodes;
    nodes.Init();
    nodes.Set(static_cast<int>(_categoryList.size()));
    for (const auto& node : nodes) {
        auto* selectable = node->Get<Selectable>();
        // Removing first keeps a single handler on a node. With two, the second would find the
        // node just selected and clear it again.
        selectable->Clicked.Remove(this, &SkillCategoryWidget::OnClickSkillCategory);
        selectable->Clicked.Add(this, &SkillCategoryWidget::OnClickSkillCategory);
    }
    UpdateData();
    // Reached once, behind the _isInit guard, so the resize handler is not added again by later
    // calls.
    UIManager::AddOnScreenResized(this, [this] { _categories->ResetPosition(); });
}

SkillCategoryNode* SkillCategoryWidget::NodeAt(int index) const {
    return _categories->Nodes[index]->Get<SkillCategoryNode>();
}

void SkillCategoryWidget::OnEnable() {
    SkillSystem::Instance()->SkillListUpdated.Add(this, &SkillCategoryWidget::OnSkillListUpdate);
}

void SkillCategoryWidget::OnDisable() {
    // The system may already be gone when the widget is disabled, so it is asked for only if it
    // exists.
    if (SkillSystem::HasInstance())
        SkillSystem::Instance()->SkillListUpdated.Remove(this, &SkillCategoryWidget::OnSkillListUpdate);
}

// Higher level first, then more points spent, then the order of the enum. The last step leaves no
// ties between different categories, so the order is the same at every sort.
bool SkillCategoryWidget::CategoryComparison(Category a, Category b) {
    auto skills = SkillSystem::Instance();
    const int levelA = skills->GetCategoryLevel(a), levelB = skills->GetCategoryLevel(b);
    if (levelA != levelB) return levelA > levelB;
    const int spentA = skills->GetCategoryUsedSp(a), spentB = skills->GetCategoryUsedSp(b);
    if (spentA != spentB) return spentA > spentB;
    return a < b;
}

void SkillCategoryWidget::OnSkillListUpdate() {
    // Retries the setup if the region was unknown before; once set up, it returns at once.
    Init();
    std::ranges::stable_sort(_categoryList, &SkillCategoryWidget::CategoryComparison);
    UpdateData();
}

void SkillCategoryWidget::UpdateData() {
    // Bounded by both counts, so neither a missing node nor a missing type is read.
    for (int i = 0; i < _categories->Nodes.Count() && i < static_cast<int>(_categoryList.size()); ++i) {
        auto* node = NodeAt(i);
        node->Set(_categoryList[i]);
        node->SetSelected(_categoryList[i] == SelectedCategory);
    }
}

// A category that no node shows clears the selection and raises Invalid. The event comes last, so
// listeners already find the nodes and SelectedCategory updated.
void SkillCategoryWidget::SelectCategory(Category category) {
    Init();
    SkillCategoryNode* found = GetCategoryNode(category);
    for (const auto& node : _categories->Nodes) {
        auto* entry = node->Get<SkillCategoryNode>();
        entry->SetSelected(entry == found);
    }
    SelectedCategory = found ? category : Category::Invalid;
    CategorySelected.Raise(SelectedCategory);
}

void SkillCategoryWidget::OnClickSkillCategory() {
    // All nodes share this handler, so the one clicked is taken from Selectable::Current. Outside
    // a click there may be none, and nothing changes.
    auto* clicked = Selectable::Current ? Selectable::Current->GetNode()->Get<SkillCategoryNode>() : nullptr;
    if (!clicked) return;
    // Clicking the selected node again clears the selection and raises Invalid.
    const bool clearing = clicked->IsSelected();
    for (const auto& node : _categories->Nodes) {
        auto* entry = node->Get<SkillCategoryNode>();
        entry->SetSelected(!clearing && entry == clicked);
    }
    SelectedCategory = !clearing && clicked->Category ? clicked->Category->Type : Category::Invalid;
    CategorySelected.Raise(SelectedCategory);
}

// Searches by what the nodes show now. The result should not be kept across a list update, which
// may bind the node to another category.
SkillCategoryNode* SkillCategoryWidget::GetCategoryNode(Category category) const {
    for (const auto& node : _categories->Nodes) {
        auto* entry = node->Get<SkillCategoryNode>();
        if (entry->Category && entry->Category->Type == category) return entry;
    }
    return nullptr;
}

// Clears the marks through the full update, which also sorts the list again. Unlike
// SelectCategory, it does not raise CategorySelected.
void SkillCategoryWidget::Unselect() {
    SelectedCategory = Category::Invalid;
    OnSkillListUpdate();
}

} // namespace Tarvish
