/*
 * Fills a scroll list with a row for each representative power and, from the top player level on,
 * one for body resistance. Refersh first runs Init, which builds the rows once, then writes the
 * values by index. The rows stand in the order of _types, so the row just past the last type is
 * the resistance one. AddResistance runs at the end of Init and again whenever the statistics
 * change.
 */
#include "ui/screens/character/CharacterAbilityWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "engine/scene/Node.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(CharacterAbilityWidget, _scrollView);

namespace {

using Shared::Ability::RepresentType;

// The constant is there for its initialiser, which registers the icons before Init asks for them.
const bool hasIcons = IconMap::Register({{RepresentType::CombatPower, "icon_represent_combat"},
                                         {RepresentType::CraftingPower, "icon_represent_crafting"},
                                         {RepresentType::CollectingPower, "icon_represent_collecting"}});

} // namespace

void CharacterAbilityWidget::Init() {
    // The flag is set on the first call and later calls return here; a second pass would add the
    // types and click handlers again.
    if (std::exchange(_isInit, true)) return;
    for (const RepresentType type :
         {RepresentType::CombatPower, RepresentType::CraftingPower, RepresentType::CollectingPower})
        _types.push_back(type);
    auto& nodes = _scrollView->Nodes;
    nodes.Init();
    nodes.Set(static_cast<int>(_types.size()));
    for (int index = 0; index < nodes.Count(); ++index) {
        Node& node = *nodes[index];
        UIExtension::SetLabelText(
            node, "Key",
            L10N::T::Format("[icon={0}:1.25]  {1}", IconMap::Get(_types[index]), L10N::T::GetName(_types[index])));
        PointerEvents::Get(&node)->Clicked.Add(this, &CharacterAbilityWidget::OnClickRepresentType);
    }
    AddResistance();
    // A player who reaches the top level after the rows were built gets the resistance row through
    // this.
    StatisticsSystem::Instance()->StatisticsUpdated.Add(this, &CharacterAbilityWidget::AddResistance);
}

bool CharacterAbilityWidget::IsResistanceAdded() const {
    // With three types, three rows mean no resistance row and four mean there is one.
    return _scrollView->Nodes.Count() > static_cast<int>(_types.size());
}

Node* CharacterAbilityWidget::ResistanceRow() const {
    return IsResistanceAdded() ? _scrollView->Nodes[static_cast<int>(_types.size())] : nullptr;
}

void CharacterAbilityWidget::AddResistance() {
    // Init has already set its flag when it calls this, so the first test lets that call through.
    // The second keeps repeated statistics updates from adding more rows.
    if (!_isInit || IsResistanceAdded()) return;
    const auto* constants = Yaml::Constants::Instance();
    if (!constants || StatisticsSystem::Instance()->Level() < constants->MaxLevels.Player) return;
    Node& node = *_scrollView->Nodes.Add();
    UIExtension::SetLabelText(node, "Key",
                              L10N::T::Format("[icon=icon_skin_hardness:1.25]  {0}", L10N::T::_("신체 저항 레벨")));
    // Clears this widget's earlier handlers from the row, so that the one added next is its only
    // one there.
    PointerEvents::Get(&node)->Clicked.RemoveAll(this);
    PointerEvents::Get(&node)->Clicked.Add(this, [](Node*) { CharacterInfoGroup::ShowResistanceInfoPopup(); });
    _scrollView->ResetPosition();
}

void CharacterAbilityWidget::Refersh() {
    Init();
    const StatisticsSystem& statistics = *StatisticsSystem::Instance();
    const auto& powers = statistics.Statistics().RepresentPowers;
    for (int index = 0; index < static_cast<int>(_types.size()); ++index) {
        // Without statistics, or with a power missing from them, the row shows 0.
        const auto found = statistics.HasStatistics() ? powers.find(_types[index]) : powers.end();
        const float value = found != powers.end() ? found->second : 0;
        UIExtension::SetLabelText(*_scrollView->Nodes[index], "Value",
                                  std::to_string(static_cast<int>(std::trunc(value))));
    }
    if (IsResistanceAdded())
        UIExtension::SetLabelText(*_scrollView->Nodes[static_cast<int>(_types.size())], "Value",
                                  std::to_string(statistics.GetAverageResistanceLevel()));
    // The first refresh after creation or after a disable passes true and false, later ones the
    // reverse, so an update while the list is open is not treated as a fresh opening.
    _scrollView->Reposition(_isReset, !_isReset);
    _isReset = false;
}

void CharacterAbilityWidget::OnDisable() {
    UIWidget::OnDisable();
    _isReset = true;
}

void CharacterAbilityWidget::OnClickRepresentType(Node* node) {
    // The tapped row is found by its node, and its index gives the type. The resistance row lies
    // past this range and has its own handler.
    for (int index = 0; index < static_cast<int>(_types.size()); ++index) {
        if (_scrollView->Nodes[index] == node) return CharacterInfoGroup::ShowRepresentTypePopup(_types[index]);
    }
}

} // namespace Tarvish
