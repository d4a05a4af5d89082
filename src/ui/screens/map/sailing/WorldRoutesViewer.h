// The first page of the sailing screen: one long strip of sea, dragged sideways, that holds from left to right the
// beginner stable area (the tutorial, safehouse and personal islands), the beginner unstable sea areas, the town
// islands of the port's routes and the expert unstable sea areas, on a paper chart with the unreachable sea in shadow.
// Every jitter comes from one generator seeded by the current island, so the chart repeats from the same island.
#pragma once

#include "core/shared/Region.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/map/Travel.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/screens/map/sailing/ChartRandom.h"
#include "ui/toolkit/ListObjectPool.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Tarvish {

class ExploreAreaNode;
class ExplorePersonalNode;
class ExploreRegionNode;
class QWidgetScrollView;
class RecentlyVisit;
class SunsetClouds;
class TweenerPlayer;
class SharedRoutesInfo;
class UILabel;
class UISprite;
class UIWidget;
class WorldRoutesBackground;
class WorldRoutesViewer;
class WorldRoutesViewerShadow;

namespace Yaml {
struct RegionTemplate;
}

/// Calls back with an island node and the island it shows.
using RegionNodeVisitor = std::function<void(Node* node, const std::string& regionId)>;

class WorldRoutesBeginnerStableArea : public Component {
    COMPONENT(WorldRoutesBeginnerStableArea, Component)

public:
    struct Node {
        /// A fraction of the area from its bottom-left corner.
        Vector2 Position;
        Ref<Tarvish::Node> NodeObject;
        Ref<UILabel> RegionNameLabel;
        FIELDS(Position, NodeObject, RegionNameLabel)
    };

    void Init();
    void Set() { Init(); }
    void SetPersonal(const std::optional<Messages::PersonalRegion>& personal);
    void UpdateLayout(ChartRandom& random);
    void ProcessRegionNode(const RegionNodeVisitor& visit) const;
    Tarvish::Node* FindRegionNode(Shared::Region::Role role) const;
    ExplorePersonalNode& Personal() const { return *_personal; }

private:
    void UpdateRegionNodePosition(Tarvish::Node& node, Vector2 position, ChartRandom& random);

    Node _tutorial;
    Node _safehouse;
    Link<ExplorePersonalNode> _personal;
    Ref<WorldRoutesViewer> _parent;
    bool _isInit = false;
};

class WorldRoutesExpertStableArea : public Component {
    COMPONENT(WorldRoutesExpertStableArea, Component)

public:
    static constexpr float BottomMargin = 100;
    static constexpr float TopMargin = 50;
    static constexpr float Area = 150;
    static constexpr float Interval = 120;

    void Init();
    void Set();
    void UpdateLayout(ChartRandom& random);
    void ProcessRegionNode(const RegionNodeVisitor& visit) const;
    Tarvish::Node* FindRegionNode(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;
    static bool IsColdBiome(Shared::Region::Biome biome);
    const ListObjectPool<ExploreRegionNode>& Regions() const { return _regions; }

private:
    /// Gathers each node's place from the area's corner, and returns where the row ends.
    float LocateNodes(ChartRandom& random, const std::vector<ExploreRegionNode*>& nodes, bool cold,
                      std::vector<std::pair<Tarvish::Node*, Vector3>>& places);
    static Vector3 GetRandomPosition(ChartRandom& random, float left, float top);
    void OnNodeClick(ExploreRegionNode* node);

    ListObjectPool<ExploreRegionNode> _regions;
    Ref<WorldRoutesViewer> _parent;
    bool _isInit = false;
};

class WorldRoutesUnstableArea : public Component {
    COMPONENT(WorldRoutesUnstableArea, Component)

public:
    void Init(int minLevel, int maxLevel);
    void Set(bool riskyOnly);
    void UpdateLayout(ChartRandom& random);
    static int GetBiomeGridIndex(Shared::Region::Biome biome);
    float GetShadowOffset() const { return _shadowOffset; }
    ExploreAreaNode* FindRoutesArea(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;
    int NodeCount() const;

private:
    void OnClickNode(ExploreAreaNode* node);

    float _xMargin = 120;
    std::vector<std::vector<Ref<ExploreAreaNode>>> _exploreAreaNodes;
    int _minLevel = -1;
    int _maxLevel = -1;
    Ref<WorldRoutesViewer> _parent;
    float _shadowOffset = 0;
    bool _isInit = false;
};

class WorldRoutesViewer : public AnimationWidget {
    COMPONENT(WorldRoutesViewer, AnimationWidget)

public:
    /// The biome rows of the unstable areas, bottom row first.
    static const std::array<std::vector<Shared::Region::Biome>, 6>& BiomeGrid();
    static constexpr float RandomPositionOffset = 10;
    /// The left band of the shadow.
    static constexpr float LeftShadow = 400;

    void Set(bool resetScroll);
    void SetArchipelagoOnly(bool resetScroll);
    void Show(float duration, float delay);
    void Hide(float duration);
    void SelectExploreArea(const Yaml::RegionTemplate* area);
    Tarvish::Node* GetIslandTransform(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;
    Tarvish::Node* GetUnstableRoutesTransform(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;
    void SetCurrentCursor(Tarvish::Node& node);
    static Vector2 GetRandomPositionOffset(ChartRandom& random);

    ExploreRegionNode& RegionNodeBase() const { return *_regionNodebase; }
    ExploreAreaNode& AreaNodeBase() const { return *_areaNodeBase; }
    QWidgetScrollView& ScrollView() const { return *_scrollView; }
    WorldRoutesExpertStableArea& ExpertStable() const { return *_expertStableArea; }
    WorldRoutesUnstableArea& BeginnerUnstable() const { return *_beginnerUnstableArea; }
    WorldRoutesUnstableArea& ExpertUnstable() const { return *_expertUnstableArea; }
    WorldRoutesBeginnerStableArea& BeginnerStable() const { return *_beginnerStableArea; }
    WorldRoutesViewerShadow& Shadow() const { return *_shadowSprite; }
    RecentlyVisit& Recent() const { return *_recentlyVisit; }
    Tarvish::Node& CurrentCursor() const { return *_currentCursor; }
    bool IsValidCurrentCursor() const { return _isValidCurrentCursor; }
    /// The icons of home and estates on the island nodes.
    const ListObjectPool<UISprite>& PointSprites() const { return _pointSprites; }

protected:
    void OnEnable() override;

private:
    void Init();
    void UpdateLayout();
    void UpdateSunsetEffects();
    void UpdateBackground();
    void MoveScrollTo(Vector3 worldPosition);
    void ApplyShadow();
    void RefreshRegionPoint();
    void DrawRegionPoint(Tarvish::Node& node, const std::string& spriteName, int slot);
    void AddRegionPoints(Tarvish::Node& node, const std::string& regionId, int& slot);
    void RequestEstates();
    float ViewerHeight() const;

    Link<ExploreRegionNode> _regionNodebase;
    Link<ExploreAreaNode> _areaNodeBase;
    Link<QWidgetScrollView> _scrollView;
    Link<WorldRoutesBeginnerStableArea> _beginnerStableArea;
    Link<WorldRoutesUnstableArea> _beginnerUnstableArea;
    Link<WorldRoutesExpertStableArea> _expertStableArea;
    Link<WorldRoutesUnstableArea> _expertUnstableArea;
    Ref<SharedRoutesInfo> _sharedRoutesInfo;
    Link<RecentlyVisit> _recentlyVisit;
    Link<Tarvish::Node> _currentCursor;
    Link<WorldRoutesBackground> _background;
    Link<UISprite> _pointSpriteBase;
    Link<WorldRoutesViewerShadow> _shadowSprite;
    Ref<TweenerPlayer> _selectingEffect;
    Ref<UIWidget> _sunsetEffects;
    Ref<SunsetClouds> _sunsetClouds;
    std::uint32_t _randomSeed = 0;
    bool _isValidCurrentCursor = false;
    ListObjectPool<UISprite> _pointSprites;
    Messages::EstateLicenses _estateLicenses;
    Messages::PersonalRegionInfo _personalRegionInfo;
    bool _resetViewerScroll = false;
    bool _isInit = false;
};

} // namespace Tarvish
