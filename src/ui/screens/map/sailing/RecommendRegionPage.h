// The estate screen's page of stable islands suitable for settling: the server recommends a few, scattered over a
// small sea picture, each with its role above it; tapping one shows its route, from which the player sails there.
#pragma once

#include "net/messages/map/Travel.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class ExploreRegionNode;
class SelectableButton;
class UIWidget;
class UnstableRoutesWaveSprite;

class RecommendRegionPage : public Component {
    COMPONENT(RecommendRegionPage, Component)

public:
    /// Asks for a new set when `refreshRegions`.
    void Show(bool refreshRegions);
    /// The first shown island node of that role; null when none shows one.
    Node* GetRegionNodeTransform(Shared::Region::Role role) const;
    void NextRecommendStableRegions();
    const ListObjectPool<ExploreRegionNode>& Regions() const { return _regions; }
    bool IsWaiting() const { return _isWaitRecommendRoutes; }

private:
    void Init();
    void SetRoutes(const std::vector<Messages::Route>* routes);
    void OnClickRouteNode(ExploreRegionNode* node);
    void OnClickHelpLabel(Node* label);
    void OnTravelRegion(const Messages::Route& route);
    void RelayWaves();

    Link<Node> _emptyPage;
    Link<Node> _mainPage;
    Link<ExploreRegionNode> _baseRegion;
    std::vector<Ref<UIWidget>> _regionPositions;
    Link<Node> _baseHelpLabel;
    Link<SelectableButton> _nextRecommendButton;
    Link<UIWidget> _mapBackground;
    Link<UnstableRoutesWaveSprite> _leftWaveSprite;
    Link<UnstableRoutesWaveSprite> _rightWaveSprite;
    ListObjectPool<ExploreRegionNode> _regions;
    ListObjectPool<> _helpLabels;
    bool _isWaitRecommendRoutes = false;
    bool _isSuitableRegionRole = false;
    bool _isInit = false;
};

} // namespace Tarvish
