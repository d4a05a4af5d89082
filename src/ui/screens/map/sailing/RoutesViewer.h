// The chart area of the sailing screen: the world chart and the archipelago chart of one chosen sea area, with a
// cross-fade between them. It publishes the looks of islands by biome and of sea areas by type, which every island
// and sea-area node of the game reads.
#pragma once

#include "core/collections/EnumKeyList.h"
#include "core/shared/Region.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/skin/SpriteData.h"

namespace Tarvish {

class UnstableRoutesViewer;
class WorldRoutesViewer;

namespace Yaml {
struct RegionTemplate;
}

class RoutesViewer : public Component, public IUIInitializable {
    COMPONENT(RoutesViewer, Component)

public:
    NESTED_ENUM(AreaType, Risky, RiskyUnlink, RiskyLock, Outpost, OutpostUnlink, OutpostLock, RiskyUnknown);
    /// As `ExploreGroup::RouteType`.
    NESTED_ENUM(RouteKind, Normal, Shared, Neighbor);

    struct RegionLayout {
        SpriteData Sprite;
        Tarvish::Color Color{0, 0, 0, 0};
        FIELDS(Sprite, Color)
    };

    struct AreaLayout {
        SpriteData Sprite;
        Tarvish::Color SpriteColor{0, 0, 0, 0};
        Tarvish::Color SpriteBgColor{0, 0, 0, 0};
        Vector2 SpriteSize;
        SpriteData Background;
        Vector2 BackgroundSize;
        Vector2 BackgroundOffset;
        float BackgroundRotateSpeed = 0;
        Tarvish::Color Color{0, 0, 0, 0};
        FIELDS(Sprite, SpriteColor, SpriteBgColor, SpriteSize, Background, BackgroundSize, BackgroundOffset,
               BackgroundRotateSpeed, Color)
    };

    using RegionBiomeLayouts = EnumKeyList<Shared::Region::Biome, RegionLayout>;
    using AreaTypeLayouts = EnumKeyList<AreaType, AreaLayout>;

    /// Filled when the chart is made, for the chart's own parts.
    static inline RegionBiomeLayouts BiomeLayouts;
    static inline AreaTypeLayouts TypeLayouts;
    /// The look of an island of that biome, for a screen outside the chart: the chart's template holds the looks, so
    /// the chart is made now if it is yet to be. Empty in a scene without the chart.
    static const RegionLayout& BiomeLayout(Shared::Region::Biome biome);

    void Init() override;
    void InitializeStaticData();
    void ViewerReset();
    void OnLoad(RouteKind routeType);
    void SelectUnstableRoutes(const Yaml::RegionTemplate* regionTemplate);
    /// True when there is nothing to go back from, so that the screen may close.
    bool Back();
    bool HasBack() const { return _selectedTemplate != nullptr; }
    void RefreshPage();
    /// What the tutorial pointer points at; null when nothing shows that island.
    Node* GetIslandTransoform(Shared::Region::Role role, Shared::Region::Biome biome, int level) const;

    WorldRoutesViewer& World() const { return *_worldViewer; }
    UnstableRoutesViewer& Unstable() const { return *_unstableViewer; }
    const Yaml::RegionTemplate* SelectedTemplate() const { return _selectedTemplate; }

protected:
    void OnDisable() override;

private:
    void ShowUnstableRoutes();
    void ShowWorldRoutes();

    RegionBiomeLayouts _regionBiomeLayouts;
    AreaTypeLayouts _areaTypeLayouts;
    Link<WorldRoutesViewer> _worldViewer;
    Link<UnstableRoutesViewer> _unstableViewer;
    const Yaml::RegionTemplate* _selectedTemplate = nullptr;
    bool _isResetLayout = true;
    bool _canGoBack = true;
};

} // namespace Tarvish
