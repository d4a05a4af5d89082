// One page of the archipelago chart: the islands of an archipelago (or of an outpost area) scattered across a panel,
// the player's own island marked, the islands behind unfinished pioneering locked. The scatter and the pictures of an
// archipelago depend on its id alone, so it always looks the same.
#pragma once

#include "net/messages/map/Travel.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class ChartRandom;
class UIScrollView;
class UISprite;
class UnstableRegionNode;

namespace Yaml {
struct RegionTemplate;
}

class Archipelago : public Component, public IScreenResizeReceiver {
    COMPONENT(Archipelago, Component)

public:
    static constexpr float Buffer = 0.1f;
    static constexpr float Padding = 0.22f;
    static constexpr float PivotBottom = 0.24f;
    static constexpr float PivotTop = 0.62f;

    void OnChangeScreenSize() override { RefreshWidget(); }
    void RefreshWidget();
    void Init();
    void SetRegion(const Yaml::RegionTemplate& outpost, const std::vector<Messages::Route>& routes);
    void SetArchipelago(const Messages::ArchipelagoRoute& route);
    Node* GetIslandTransform() const;
    const Messages::ArchipelagoRoute& ArchipelagoRoute() const { return _archipelagoRoute; }
    bool HasAnyMission() const { return _hasAnyMission; }
    const ListObjectPool<UnstableRegionNode>& Nodes() const { return _nodes; }

private:
    void SetSubIslands();
    void UpdateLayout();
    Vector3 GetRandomPosition(ChartRandom& random, float left, float right) const;
    void OnNodeClick(UnstableRegionNode* node);
    void OnUnknownArchipelagoClick();
    void OnUnknownNodeClick();

    Link<UIScrollView> _scrollView;
    Link<UnstableRegionNode> _baseNode;
    std::vector<Ref<UISprite>> _subIslands;
    Link<Node> _currentCursor;
    ListObjectPool<UnstableRegionNode> _nodes;
    const Yaml::RegionTemplate* _template = nullptr;
    std::string _currentCoOpId;
    Messages::ArchipelagoRoute _archipelagoRoute;
    bool _hasAnyMission = false;
    bool _isInit = false;
};

} // namespace Tarvish
