// The archipelago chart: the archipelagos of one unstable sea area as pages swiped sideways, ordered by their unstable
// factor, with a bar of markers below that follows the drag, the conditions still to meet for a locked archipelago,
// and a panel of what can be discovered there. An outpost area has a single page.
#pragma once

#include "net/messages/map/Travel.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/screens/map/sailing/ExploreNode.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class ArchipelagoDiscoveryInfos;
class CenterFixedScrollBar;
class ChartRandom;
class QScrollView;
class RectLayoutComponent;
class TweenAlpha;
class TweenerPlayer;
class UILabel;
class UIMaskedSprite;
class UISprite;
class UnstableRoutesBackground;

namespace Yaml {
struct RegionTemplate;
}

/// One marker of the bar: an archipelago's unstable factor, or a lock.
class UnstableFactorNode : public Component {
    COMPONENT(UnstableFactorNode, Component)

public:
    // How a marker looks at one moment. The viewer holds one shape for the page in view and one
    // for the rest, and blends between them by distance in pages.
    struct Shape {
        int FontSize = 24;
        int BgIconSize = 48;
        Tarvish::Color BgIconColor = Colors::White;
        FIELDS(FontSize, BgIconSize, BgIconColor)

        static Shape Lerp(const Shape& a, const Shape& b, float t);
    };

    /// None or empty shows the lock.
    void Set(const std::optional<std::string>& factor);
    // Switches the highlight of the current page: the icon and the looping look of the tween go on
    // or off together, apart from size and colour, which SetShape handles.
    void SetEffect(bool on);
    void SetShape(const Shape& shape);
    void SetMission(bool on);
    bool IsLocked() const;

private:
    // In these classes a Ref member may be missing and is tested before use, while a Link member
    // is used without a test and must be connected.
    Ref<TweenerPlayer> _tweener;
    Link<UILabel> _label;
    Ref<Node> _unstableIcon;
    Link<UISprite> _background;
    Link<Node> _lockIcon;
    Ref<Node> _missionIcon;
};

/// An island of an archipelago page.
class UnstableRegionNode : public ExploreNode<UnstableRegionNode> {
    COMPONENT(UnstableRegionNode, ExploreNode<UnstableRegionNode>)

public:
    static constexpr std::string_view UnknownIslandIconName = "explore_map_unstable_island";
    // The order matters for the first entry, which is also the fixed picture of a silo.
    static constexpr std::array<std::string_view, 3> BigIslandIconNames{"explore_map_unstable_island_preset_big_01",
                                                                        "explore_map_unstable_island_preset_big_02",
                                                                        "explore_map_unstable_island_preset_big_03"};
    // The number of names is the range of the random pick, so adding or removing one can change
    // the pictures that an existing random sequence gives.
    static constexpr std::array<std::string_view, 5> SmallIslandIconNames{
        "explore_map_unstable_island_preset_01", "explore_map_unstable_island_preset_02",
        "explore_map_unstable_island_preset_03", "explore_map_unstable_island_preset_04",
        "explore_map_unstable_island_preset_05"};

    // Filled by Set and cleared by SetEmpty and SetUnknown; an empty region id means there are no
    // party members to look up.
    Messages::Route Route;
    /// A locked island is tapped for a notice only.
    bool IsLocked = false;

    void Set(const Messages::Route& route, bool hasMission, const std::string& coOpIcon, bool isFirst,
             ChartRandom* random, bool isStory, bool isSilo);
    void SetEmpty();
    void SetUnknown();
    void SetLocked(const std::string& coOpIcon, ChartRandom* random);
    // Leaves the name, the co-op block and the biome sprite's picture to the caller.
    void SetDefault(std::string_view islandSprite, Color islandColor);
    void SetCoOp(const std::string& spriteName);
    void SetMissionStateMarker(bool on);
    void SetMarkers() override;
    void ShowDummyCoOpIcon() { SetCoOp("target_skunkodus"); }

private:
    void RelayoutMarkers();

    Link<UISprite> _regionSprite;
    Ref<UIMaskedSprite> _coOpSprite;
    Ref<Node> _coOpInfo;
    Ref<RectLayoutComponent> _topMarkers;
    Ref<Node> _missionStateMarker;
    Ref<Node> _warpSiloSprite;
};

// Set must run first to build the pages; the per-frame update then works out the page in view and
// everything that depends on it.
class UnstableRoutesViewer : public AnimationWidget {
    COMPONENT(UnstableRoutesViewer, AnimationWidget)

public:
    void Set(const Yaml::RegionTemplate& area);
    void Show(float duration, float delay);
    void Hide(float duration);
    // Null when the scroll's goal is not an existing page.
    Node* GetIslandTransform() const;
    // An index without a marker is ignored, as happens for an outpost, which has a page but no
    // markers.
    void SetUnstableFactorNodeEffect(int index, bool on);
    void SetDiscoverInfo(const Messages::ArchipelagoRoute& route, bool factorVisible);
    void SetRestrictionWarning(const Messages::ArchipelagoRoute& route);

    QScrollView& Pages() const { return *_scroll; }
    // It is -1 from the end of Set until the next update that finds a page.
    int PageInView() const { return _prevIndex; }
    const std::vector<Ref<UnstableFactorNode>>& Factors() const { return _unstableFactors; }
    ArchipelagoDiscoveryInfos& Discoveries() const { return *_discoverInfo; }
    bool IsWarningUp() const { return _wasRestrictionArea; }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void FollowDrag();
    void MovePage(int step);

    Link<Node> _prev;
    Link<Node> _next;
    Link<UnstableRoutesBackground> _background;
    Link<ArchipelagoDiscoveryInfos> _discoverInfo;
    Link<Node> _restrictionWarning;
    Link<UILabel> _restrctionWarningLabel;
    Link<QScrollView> _scroll;
    Link<Node> _unstableFactorParent;
    Link<CenterFixedScrollBar> _unstableFactorScrollBar;
    Link<UILabel> _unstableLabel;
    // The two ends of the blend: Selected at distance 0 from the page in view, Deselected from one
    // full page away.
    UnstableFactorNode::Shape Selected;
    UnstableFactorNode::Shape Deselected;
    // Offset handled by the last FollowDrag, in pages; the lowest float stands for none yet.
    float _prevOffsetRatio = -std::numeric_limits<float>::max();
    int _prevIndex = -1;
    // Whether the last page shown was locked. Set does not reset it, so a warning already up
    // carries over to a locked page of the next area without fading in again.
    bool _wasRestrictionArea = false;
    // Same order and indices as the pages of an unstable area; empty for an outpost.
    std::vector<Ref<UnstableFactorNode>> _unstableFactors;
};

} // namespace Tarvish
