/*
 * Turns the state of the game into a node for the guide's hand to point at. SelectPhase reads live
 * state, such as the current interaction target, the open map or the visible selector, and answers
 * with a phase name. UpdateTargetTransform then looks up the node that belongs to CurrentPhase and
 * hands it to SetTargetTransform. Parameters are keyed by those same phase names, and
 * OnInitialized parses them into members where a locator needs them. Screens are looked up anew at
 * each call, so a screen that is absent is an ordinary case and is tested for.
 */
#include "ui/screens/playguide/locators/WorldLocators.h"

#include "actors/ObjectIdentifier.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/combat/CombatSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/playguide/EnumNames.h"
#include "logic/playguide/Util.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/BottomMenuWidget.h"
#include "ui/screens/hud/CommunicationButtonBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/map/MinimapGroupBase.h"
#include "ui/screens/map/WorldMapGroup.h"

#include <algorithm>

namespace Tarvish::UI::PlayGuide::ClickTarget {
namespace {

using Logic::PlayGuide::ParseIgnoreCase;
using Interaction = InteractionData::Interaction;

constexpr double SearchInterval = 1;
constexpr float PointingUp = 90;
constexpr float PointingDown = 180;

/// Shared by every interaction locator: only the active one searches, once a second.
std::vector<Node*> SearchBuffer;

// Null when the phase has no parameter. Otherwise the pointer leads into the map itself, so it is
// good only as long as the map keeps that entry.
const Logic::PlayGuide::Parameter* Find(const Parameters& parameters, std::string_view phase) {
    const auto found = parameters.find(std::string(phase));
    return found == parameters.end() ? nullptr : &found->second;
}

// A missing parameter and a name that is no Interaction both come out as None, so the caller
// cannot tell them apart.
Interaction ReadCode(const Parameters& parameters, std::string_view phase) {
    const auto* parameter = Find(parameters, phase);
    return parameter ? ParseIgnoreCase<Interaction>(parameter->Id).value_or(Interaction::None) : Interaction::None;
}

} // namespace

void LocatorInteraction::OnInitialized() {
    // Id names one object and Param lists types. When the parameter is absent both members stay
    // empty, and an empty member places no condition on the object.
    if (const auto* object = Find(GetParameters(), "interaction")) {
        _entityId = object->Id;
        _entityTypes = Logic::PlayGuide::Util::ParseEntityTypes(object->Param);
    }
    _code = ReadCode(GetParameters(), "interaction_button");
    // Empty pieces are dropped: "a||b" leaves two arguments. An empty list means that the ring
    // entry's Id is not looked at.
    if (const auto* button = Find(GetParameters(), "interaction_button"))
        for (std::string& argument : Strings::SplitAndTrim(button->Param, '|'))
            if (!argument.empty()) _arguments.push_back(std::move(argument));
}

// Conditions add up: an object must pass each one that was given, and one that was not given is
// skipped. With no id, no types and no filter every object passes.
bool LocatorInteraction::Matches(const Node& object) const {
    if (!_entityId.empty() && ObjectIdentifier::GetEntityId(&object) != _entityId) return false;
    if (!_entityTypes.empty() &&
        std::ranges::find(_entityTypes, ObjectIdentifier::GetEntityType(&object)) == _entityTypes.end())
        return false;
    return !_filter || _filter(object);
}

std::string LocatorInteraction::SelectPhase() {
    const InteractionObject* target =
        InteractionSystem::HasInstance() ? InteractionSystem::Instance()->Target() : nullptr;
    // An interaction object whose own node is gone counts as no target, which sends the hand back
    // to searching.
    if (!target || !target->Target()) return "interaction";
    // Unlike in Matches, either the id or one of the types is enough here. An empty id is ruled
    // out first, or it would equal the id of a target that has none.
    const bool idMatches = !_entityId.empty() && target->EntityId() == _entityId;
    const bool typeMatches = std::ranges::find(_entityTypes, target->EntityType()) != _entityTypes.end();
    // Without an object named, any target will do, but only when there is an entry of its ring to point at.
    const bool anything = _entityId.empty() && _entityTypes.empty() && _code != Interaction::None;
    return idMatches || typeMatches || anything ? "interaction_button" : "interaction";
}

// Does its work at most once in SearchInterval, and the hand keeps its node between searches. The
// time of the next search is set before the outcome is known, so a search without a match waits as
// long as one that succeeds.
void LocatorInteraction::SearchNearest() {
    if (Time::Now() < _nextSearchTime) return;
    _nextSearchTime = Time::Now() + SearchInterval;
    // The buffer still holds what the last search left, perhaps another locator's, and those nodes
    // may be gone by now. It has to be emptied before it is filled and read.
    SearchBuffer.clear();
    if (_movable)
        InteractionSystem::SearchMovableObjects(SearchBuffer);
    else
        InteractionSystem::SearchPropObjects(SearchBuffer);
    Node* nearest = nullptr;
    float nearestDistance = 0;
    for (Node* object : SearchBuffer) {
        if (!object || !Matches(*object)) continue;
        const float distance = InteractionObject::GetDistance(object);
        // The first match is taken whatever its distance, and of two at the same distance the
        // earlier one stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = object;
        nearestDistance = distance;
    }
    // With nothing near that matches, the hand stays on what it found last.
    if (nearest) SetTargetTransform(nearest);
}

void LocatorInteraction::UpdateTargetTransform() {
    // Combat comes before the phase: the hand is taken away in both phases, and no search runs.
    if (CombatSystem::IsInCombat()) {
        SetTargetTransform(nullptr);
        return;
    }
    if (CurrentPhase == "interaction") {
        SearchNearest();
        return;
    }
    auto* ring = UIManager::FindScript<InteractionGroup>();
    // Without a ring, or without a fitting entry in it, the target stays as it was.
    if (!ring || !ring->InteractionMenu()) return;
    for (const auto& menu : ring->InteractionMenu()->Menus) {
        if (!menu || !menu->GetNode()->IsActive() || menu->Data.Action != _code) continue;
        // The arguments narrow the action down: with "a" and "b" given, an entry whose Id is "b"
        // is taken and one with "c" is passed over. The first fitting entry in menu order wins.
        if (!_arguments.empty() && std::ranges::find(_arguments, menu->Data.Id) == _arguments.end()) continue;
        SetTargetTransform(menu->GetNode());
        return;
    }
}

void LocatorContextAction::OnInitialized() {
    // This locator does not choose between phases, so its one parameter is read under "current".
    _code = ReadCode(GetParameters(), "current");
}

void LocatorContextAction::UpdateTargetTransform() {
    auto* actions = UIManager::FindScript<ContextActionGroupBase>();
    // Matches none of the positions tested below, so without a bar the hand is not turned.
    int index = -1;
    SetTargetTransform(actions ? actions->GetActionTransform(_code, index) : nullptr);
    // The bar's first buttons and its ninth lie low on the screen: the hand comes from above them.
    CurrentParameter.Rotate = index == 0 || index == 1 || index == 2 || index == 8 ? PointingDown : 0;
}

void LocatorWorldMap::OnInitialized() {
    using Button = WorldMapGroup::ButtonType;
    const auto* select = Find(GetParameters(), "select_button");
    // A missing parameter and an unknown name both fall back to WarpBack. The value is held as a
    // plain int and cast back in UpdateTargetTransform.
    _button =
        static_cast<int>(select ? ParseIgnoreCase<Button>(select->Id).value_or(Button::WarpBack) : Button::WarpBack);
}

std::string LocatorWorldMap::SelectPhase() {
    const auto* map = UIManager::FindScript<WorldMapGroup>();
    return map && map->IsOpened() ? "select_button" : "minimap";
}

void LocatorWorldMap::UpdateTargetTransform() {
    if (CurrentPhase == "minimap") {
        const auto* minimap = UIManager::FindScript<MinimapGroupBase>();
        SetTargetTransform(minimap ? minimap->GetTouchTransform() : nullptr);
        return;
    }
    const auto* map = UIManager::FindScript<WorldMapGroup>();
    SetTargetTransform(map ? map->GetButtonTransform(static_cast<WorldMapGroup::ButtonType>(_button)) : nullptr);
}

namespace {

/// The row of the bottom-left menu, on either interface.
const BottomMenuWidgetBase* BottomMenu() {
    // Null when the corner is not there, which both callers test for.
    const auto* corner = UIManager::FindScript<BottomLeftMenuGroupBase>();
    return corner ? &corner->BottomMenuWidget() : nullptr;
}

} // namespace

std::string LocatorEmoticon::SelectPhase() {
    const BottomMenuWidgetBase* row = BottomMenu();
    return row && row->IsEmotionSelectorVisible() ? "click_emoticon" : "open_selector";
}

void LocatorEmoticon::UpdateTargetTransform() {
    const BottomMenuWidgetBase* row = BottomMenu();
    if (CurrentPhase == "open_selector") {
        const auto* button = row ? row->CommunicationButton() : nullptr;
        SetTargetTransform(button ? button->GetNode() : nullptr);
        CurrentParameter.Rotate = PointingUp;
    } else {
        EmotionSelector* selector = row ? row->Selector() : nullptr;
        // The emoticon to look for is named by the phase's own parameter. This branch leaves
        // Rotate alone, while the one above sets it.
        const EmoticonWidget* cell = selector ? selector->FindNode(CurrentParameter.Id) : nullptr;
        SetTargetTransform(cell ? cell->GetNode() : nullptr);
    }
    // The button and the emoticons sit in the crowded corner, among the HUD's words and keys.
    ClearOfWords = !PlacesHandItself();
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget
