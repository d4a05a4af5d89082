// What the player should know of a sea route before sailing, written into the information tooltip: the island's
// level, role, name and main biome, how long it still exists, how many of its points of interest the player has
// found, a notice, and a sail button with the price; or, for a destination not known yet, a search button.
// One is added to the tooltip's node for each showing, and goes when the tooltip has hidden.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "net/messages/map/Travel.h"

#include <string>

namespace Tarvish {

class InfoTooltip;
class Node;

namespace Messages {
struct ExploredPOIs;
struct POICount;
} // namespace Messages

class RouteInfoTooltip : public Component {
    COMPONENT(RouteInfoTooltip, Component)

public:
    using OnClick = Callback<void(const Messages::Route&)>;

    static RouteInfoTooltip* Show(InfoTooltip& tooltip, const Messages::Route& route, OnClick onClick,
                                  const std::string& notice);
    static RouteInfoTooltip* ShowUnknown(InfoTooltip& tooltip, OnClick onClick);

    void Set(const Messages::Route& route, OnClick onClick);
    void SetUnknown(OnClick onClick);
    InfoTooltip* Tooltip();
    /// The sail button; null without one.
    Node* ButtonTransform();
    /// -1 for an unknown destination.
    int GetRouteRole() const;
    const Messages::Route& Route() const { return _route; }
    bool IsUnknown() const { return _isUnknown; }

    bool IsVisible = false;

protected:
    void OnUpdate() override;

private:
    void OnPOICount(const Messages::POICount& count);
    void OnExploredPOICount(const Messages::ExploredPOIs& explored);
    void Refresh();
    bool UpdateTimerLabel();
    void OnClickButton();
    void OnFinish();

    Ref<InfoTooltip> _tooltip;
    Messages::Route _route;
    std::string _regionId;
    bool _isUnknown = false;
    std::string _notice;
    double _destroyAt = 0;
    double _timeLabelUpdateAt = 0;
    int _timeLabelIndex = 0;
    OnClick _onClick;
    int _allExplorables = 0;
    int _exploredCount = 0;
};

} // namespace Tarvish
