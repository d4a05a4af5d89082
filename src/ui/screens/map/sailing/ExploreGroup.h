// The sailing screen: the sea-route chart of what can be reached from the port the player stands at, the tooltip of
// the chosen island, and, after a confirmation that names the price, the request to travel there. It also finds the
// islands and archipelagos that the chart shows as unknown, and owns the port's other sailing interactions. It is made
// when first opened; a hook beside it answers the port's ring and greets an island that a search found.
#pragma once

#include "logic/explore/Port.h"
#include "net/messages/map/Travel.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>

namespace Tarvish {

class InfoTooltip;
class InteractionObject;
class Region;
class RoutesViewer;
class UITitle;

namespace Messages {
struct Archipelago;
}
namespace Yaml {
struct RegionTemplate;
}

class ExploreGroup : public UIBase {
    COMPONENT(ExploreGroup, UIBase)

public:
    NESTED_ENUM(RouteType, Normal, Shared, Neighbor);

    /// After a confirmed travel; the play guide's sailing to-do listens.
    Event<const Messages::Route&> TravelRequested;

    using UIBase::Open;
    void Open(const std::string& entityId, Point2 tile, RouteType routeType);
    bool TryOpen() override;
    bool TryClose() override;

    void SelectUnstableArea(const Yaml::RegionTemplate& area);
    void ShowRouteInfoTooltip(const Messages::Route& route, const std::string& notice);
    void ShowUnknownRouteInfoTooltip(Shared::Region::Role role, const std::string& templateId);
    void ShowUnknownUrbanInfoTooltip();
    void ShowUnknownArchipelagoInfoTooltip(const Messages::ArchipelagoRoute& route);

    void TravelRegion(const Messages::Route& route);
    void RecommendRegion(Shared::Region::Role role, const std::string& templateId);
    void RecommendUrban();
    void RecommendArchipelago(const Messages::ArchipelagoRoute& route);

    // For the tutorial pointer's sailing locator.
    Node* GetIslandTransoform(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;
    bool IsTargetToolTipVisible(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;
    Node* GetTooltipButtonTransoform() const;

    RoutesViewer& Viewer() const { return *_routeViewer; }
    const std::optional<Port>& CurrentPort() const { return _port; }
    RouteType ShownRouteType() const { return _routeType; }

    static void SailingBack(InteractionObject* target);
    static void Withdraw(InteractionObject* target);
    static void SailToRandomPersonalRegion(InteractionObject* target);
    static void SailToPersonalRegion(InteractionObject* target);
    /// Opens on the routes from the port that the ring was opened on.
    void OpenForTarget(InteractionObject* target, RouteType routeType);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRoutesUpdated();
    void OnFoundRegion(std::shared_ptr<const Region> region);
    void OnFoundArchipelago(const Messages::Archipelago& archipelago);
    void OnLeaderChanged();
    InfoTooltip* TakeTooltip();

    Link<UITitle> _titleWidget;
    Link<RoutesViewer> _routeViewer;
    std::optional<Port> _port;
    Ref<InfoTooltip> _lastTooltip;
    std::optional<Messages::Route> _lastRoute;
    RouteType _routeType = RouteType::Normal;
};

} // namespace Tarvish
