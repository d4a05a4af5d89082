/*
 * Lays out the offered researches as one page per laboratory tier and keeps what the player has
 * picked. ResearchTiersWidget::Set stores the offer, gathers its tiers and binds a pooled page to
 * each; a page in turn binds a pooled node to each research of its tier. A click travels back up,
 * from node to ResearchClicked to OnSelectResearch, which stores the choice, binds the pages again
 * so that they mark it, and raises ResearchSelected. Listeners then read SelectedResearch and
 * RequiredPioneerGrade from the widget.
 */
#include "ui/screens/research/ResearchTiersWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/player/StatusEffects.h"
#include "data/progress/Research.h"
#include "logic/research/ResearchSystem.h"
#include "logic/status/StatusEffect.h"
#include "logic/status/StatusEffectSystem.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <set>

namespace Tarvish {

DEFINE_COMPONENT(ResearchNodeWidget, _nameLabel, _infoLabel, _iconSprite, _activeEffect, _remainTimeObject,
                 _remainTimeLabel);
DEFINE_COMPONENT(ResearchTierWidget, _researchList);
DEFINE_COMPONENT(ResearchTiersWidget, _titleLabel, _prevTierButton, _nextTierButon, _researchsList);

using AvailablePersonalResearchExtension::ResearchableIds;

// ---- A research ----

void ResearchNodeWidget::Set(const std::string& id, std::optional<int> grade, const Yaml::PersonalResearch& record) {
    Key = id;
    PioneerGrade = grade;
    // Only the address is kept for later updates, so the record must outlive the node's use of it;
    // ResearchTierWidget passes one from the research table.
    _research = &record;
    _nameLabel->SetText(record.Name);
    std::string info = L10N::T::_("{0} 지속", TimedeltaFormatter::Format(record.Duration(), 2, "sec"));
    if (const auto* effect = Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(record.Effect.StatusEffectId,
                                                                                     record.Effect.Level)) {
        const std::string effects = Logic::StatusEffect::EffectsText(effect->GetEffects(record.Effect.Level));
        if (!effects.empty()) info += "\n" + effects;
    }
    _infoLabel->SetText(info);
    _iconSprite->SetSpriteName(record.Icon);
    UpdateResearchState();
}

bool ResearchNodeWidget::IsActiveEffect() const {
    return _activeEffect->IsActiveSelf();
}

// The research counts as running when its status effect is found at the level the record names.
// The active mark set here is also what IsActiveEffect reads.
void ResearchNodeWidget::UpdateResearchState() {
    if (!_research) return;
    const auto* effect =
        StatusEffectSystem::Instance()->GetStatusEffect(_research->Effect.StatusEffectId, _research->Effect.Level);
    _activeEffect->SetActive(effect != nullptr);
    _remainTimeObject->SetActive(effect != nullptr);
    if (effect) _remainTimeLabel->SetText(SyncString::RemainTime(effect->Until));
}

// ---- A tier's page ----

std::vector<ResearchNodeWidget*> ResearchTierWidget::Nodes() const {
    std::vector<ResearchNodeWidget*> nodes;
    for (int i = 0; i < _researchList->Nodes.Count(); ++i)
        nodes.push_back(_researchList->Nodes[i]->Get<ResearchNodeWidget>());
    return nodes;
}

void ResearchTierWidget::Set(const Messages::AvailablePersonalResearch& offer, Tier tier,
                             const std::optional<std::string>& selected) {
    auto& pool = _researchList->Nodes;
    if (!std::exchange(_initialized, true)) pool.Init();
    // Compared before _tier is overwritten: a page that was inactive or showed another tier counts
    // as reset, a rebind of the same visible tier does not.
    const bool reset = !GetNode()->IsActive() || _tier != tier;
    _tier = tier;
    pool.BeginLoad();
    for (const auto& [id, grade] : ResearchableIds(offer)) {
        const auto* record = Yaml::PersonalResearchs::Get(id);
        if (!record || record->Tier != tier) continue;
        auto* node = pool.GetNext()->Get<ResearchNodeWidget>();
        // The pool reuses nodes, which may still carry this handler from the last load; removing
        // it first keeps one click from being raised twice.
        node->Clicked.Remove(this, &ResearchTierWidget::OnClickNode);
        node->Clicked.Add(this, &ResearchTierWidget::OnClickNode);
        node->Set(id, grade, *record);
        node->SetSelected(selected == id);
    }
    pool.EndLoad();
    _researchList->Reposition(reset, !reset);
}

void ResearchTierWidget::OnClickNode() {
    // The event brings no argument, so the clicked node is found through Selectable::Current.
    auto* node = Selectable::Current ? Selectable::Current->GetNode()->Get<ResearchNodeWidget>() : nullptr;
    if (node) ResearchClicked.Raise(node->Key, node->PioneerGrade);
}

// ---- The pager ----

void ResearchTiersWidget::OnStart() {
    _prevTierButton->Clicked.Add(this, [this] { Step(-1); });
    _nextTierButon->Clicked.Add(this, [this] { Step(1); });
}

ResearchTierWidget* ResearchTiersWidget::PageOf(Tier tier) const {
    for (int i = 0; i < _researchsList->Nodes.Count(); ++i) {
        auto* page = _researchsList->Nodes[i]->Get<ResearchTierWidget>();
        if (page->GetTier() == tier) return page;
    }
    return nullptr;
}

// Returns false when the offer holds no research known to the table, before the pages are bound.
// Without reset the earlier choice stays, so a reload keeps the player's place.
bool ResearchTiersWidget::Set(const Messages::AvailablePersonalResearch& offer, bool reset) {
    _researchs = offer;
    if (reset) {
        SelectedTier.reset();
        SelectedResearch.reset();
        RequiredPioneerGrade.reset();
    }
    _availableTiers.clear();
    _category = Shared::Laboratory::ResearchCategory::Invalid;
    // The set drops repeats and sorts: researches of tiers 3, 1 and 3 give two pages, 1 and then
    // 3.
    std::set<Tier> tiers;
    for (const auto& [id, grade] : ResearchableIds(offer)) {
        const auto* record = Yaml::PersonalResearchs::Get(id);
        if (!record) continue;
        if (_category == Shared::Laboratory::ResearchCategory::Invalid) _category = record->Category;
        tiers.insert(record->Tier);
    }
    _availableTiers.assign(tiers.begin(), tiers.end());
    if (_availableTiers.empty()) return false;
    auto position = SelectedTier ? std::ranges::find(_availableTiers, *SelectedTier) : _availableTiers.end();
    // A first showing, or a kept tier that the new offer lacks, lands on the last page, the
    // highest tier offered.
    if (position == _availableTiers.end()) {
        position = _availableTiers.end() - 1;
        SelectedTier = *position;
    }
    BindPages();
    MoveToTierPage(static_cast<int>(position - _availableTiers.begin()), true);
    return true;
}

void ResearchTiersWidget::BindPages() {
    auto& pool = _researchsList->Nodes;
    pool.Init({this, [this](Node* node) {
                   node->Get<ResearchTierWidget>()->ResearchClicked.Add(
                       this, [this](const std::string& id, std::optional<int> grade) { OnSelectResearch(id, grade); });
               }});
    // One page per tier in the order of _availableTiers, so a tier's index there is also its
    // page's index for MoveToNode.
    pool.Set(static_cast<int>(_availableTiers.size()));
    // A page is as large as the view, so that one shows at a time.
    const Vector2 view = _researchsList->ViewSize();
    for (size_t i = 0; i < _availableTiers.size(); ++i) {
        if (auto* widget = pool[static_cast<int>(i)]->Get<UIWidget>())
            widget->SetDimensions(static_cast<int>(view.x), static_cast<int>(view.y));
        pool[static_cast<int>(i)]->Get<ResearchTierWidget>()->Set(_researchs, _availableTiers[i], SelectedResearch);
    }
    _researchsList->Reposition();
}

void ResearchTiersWidget::Refresh() {
    BindPages();
}

void ResearchTiersWidget::MoveToTierPage(int index, bool instant) {
    // Stops the pager at its ends: with 3 tiers, a step forward from index 2 asks for 3 and
    // nothing moves.
    if (index < 0 || index >= static_cast<int>(_availableTiers.size())) return;
    SelectedTier = _availableTiers[index];
    _researchsList->MoveToNode(index, instant);
    _prevTierButton->SetDisabled(index == 0);
    _nextTierButon->SetDisabled(index == static_cast<int>(_availableTiers.size()) - 1);
    _titleLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::GetName(_category), L10N::T::GetName(*SelectedTier)));
}

void ResearchTiersWidget::Step(int direction) {
    const auto position = SelectedTier ? std::ranges::find(_availableTiers, *SelectedTier) : _availableTiers.end();
    if (position == _availableTiers.end()) return;
    MoveToTierPage(static_cast<int>(position - _availableTiers.begin()) + direction, false);
    // The picked research belongs to the page being left, so a step clears it along with its
    // required grade.
    OnSelectResearch(std::nullopt, std::nullopt);
}

// The id is a copy, so it survives Refresh rebinding the nodes whose Key it came from. Both fields
// are set before Refresh, which marks the selected node, and before the event, whose listeners
// read them.
void ResearchTiersWidget::OnSelectResearch(std::optional<std::string> id, std::optional<int> grade) {
    SelectedResearch = std::move(id);
    RequiredPioneerGrade = grade;
    Refresh();
    ResearchSelected.Raise();
}

} // namespace Tarvish
