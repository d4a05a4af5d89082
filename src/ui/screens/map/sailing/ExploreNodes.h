// The nodes of the world chart and of the recommended islands: a sea area of unstable islands, a stable island, and
// the player's personal island or the place to declare one.
#pragma once

#include "net/messages/map/Travel.h"
#include "ui/screens/map/sailing/ExploreNode.h"
#include "ui/screens/map/sailing/RoutesViewer.h"

#include <functional>
#include <optional>
#include <string>

namespace Tarvish {

class Region;
class TweenerPlayer;

namespace Messages {
struct Region;
}

/// The pioneer-mission mark of a sea area.
class ExploreAreaMissionMarker : public Component {
    COMPONENT(ExploreAreaMissionMarker, Component)

public:
    NESTED_ENUM(MissionState, Invalid = -1, Completed, NotInProgress, InProgress);

    void ResetState() { _missionState = MissionState::Invalid; }
    /// Only a greater state replaces the present one.
    void TrySetState(MissionState state);
    void Show();
    MissionState State() const { return _missionState; }

private:
    Ref<Node> _missionCompletedMarker;
    Ref<TweenerPlayer> _missionMarker;
    MissionState _missionState = MissionState::Invalid;
};

/// All unstable islands of one region template, risky or outpost.
class ExploreAreaNode : public ExploreNode<ExploreAreaNode> {
    COMPONENT(ExploreAreaNode, ExploreNode<ExploreAreaNode>)

public:
    const Yaml::RegionTemplate* Template = nullptr;

    void Set();
    void SetMarkers() override;
    RoutesViewer::AreaType SetMarkersAndGetAreaType();
    void SetIconsAndBackground(RoutesViewer::AreaType type);
    RoutesViewer::AreaType LastType() const { return _lastType; }

private:
    Link<UISprite> _background;
    Link<UISprite> _decorationBg;
    Ref<Node> _unstableMarker;
    Ref<ExploreAreaMissionMarker> _missionMarker;
    RoutesViewer::AreaType _lastType = RoutesViewer::AreaType::RiskyUnknown;
};

/// A stable island: a town island of the world chart, or a recommended island.
class ExploreRegionNode : public ExploreNode<ExploreRegionNode> {
    COMPONENT(ExploreRegionNode, ExploreNode<ExploreRegionNode>)

public:
    using BigFilter = std::function<bool(const Region&)>;

    Messages::Route Route;

    void Init();
    void Set(const Messages::Route& route, const BigFilter& filter);
    void SetCurrent();
    void SetUnknown();
    void SetMarkers() override;

private:
    void _Set(const Region& island, const BigFilter& filter);

    Link<UISprite> _regionSprite;
    Vector3 _baseNamePosition;
    bool _isInit = false;
};

/// The player's personal island, or the place to declare one.
class ExplorePersonalNode : public ExploreNode<ExplorePersonalNode> {
    COMPONENT(ExplorePersonalNode, ExploreNode<ExplorePersonalNode>)

public:
    /// A fraction of its area, from the area's bottom-left corner.
    Vector2 Position;
    /// The personal island shown; empty for none.
    std::string ActivatedRegionId;

    void SetEmpty();
    void Set(const Messages::Region& island);
    void SetMarkers() override;

protected:
    void OnAwake() override;

private:
    void OnClick();
};

} // namespace Tarvish
