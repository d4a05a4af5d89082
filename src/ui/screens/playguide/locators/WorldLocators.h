// The walk-throughs that point into the world and at the HUD: an object near the player and its ring's entry, an
// action of the context bar, the minimap and the world map's buttons, and the emoticon selector.
#pragma once

#include "logic/interaction/InteractionData.h"
#include "ui/screens/playguide/locators/Locator.h"

#include <vector>

namespace Tarvish::UI::PlayGuide::ClickTarget {

/// "interaction" to the nearest object that matches, then "interaction_button" to the ring's entry once it is the
/// interaction system's target.
class LocatorInteraction : public Locator {
public:
    using Filter = bool (*)(const Node& object);

    explicit LocatorInteraction(bool movable, Filter filter = nullptr) : _movable(movable), _filter(filter) {}

protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    bool Matches(const Node& object) const;
    void SearchNearest();

    bool _movable = false;
    Filter _filter = nullptr;
    std::string _entityId;
    std::vector<int> _entityTypes;
    InteractionData::Interaction _code = InteractionData::Interaction::None;
    std::vector<std::string> _arguments;
    double _nextSearchTime = 0;
};

/// The context bar's button of an action.
class LocatorContextAction : public Locator {
protected:
    void OnInitialized() override;
    void UpdateTargetTransform() override;

private:
    InteractionData::Interaction _code = InteractionData::Interaction::None;
};

/// "minimap" while the world map is closed, then "select_button" to one of its buttons.
class LocatorWorldMap : public Locator {
protected:
    void OnInitialized() override;
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;

private:
    int _button = 0;
};

/// "open_selector" to the communication button, then "click_emoticon" to the emoticon in the selector.
class LocatorEmoticon : public Locator {
protected:
    std::string SelectPhase() override;
    void UpdateTargetTransform() override;
};

} // namespace Tarvish::UI::PlayGuide::ClickTarget
