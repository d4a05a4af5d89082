// Everything drawn on the map as a marker, in one registry inside the map view: made from one template a marker
// class, placed each frame, hidden by distance, zoom and kind, and removed once what it marks is gone. The minimap
// and the world map share it; only their rules of placing and hiding differ.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "logic/map/IndicatorType.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Tarvish::Logic::Social {
class ChatStruct;
}
namespace Tarvish::Logic::PlayGuide {
class ToDoCollection;
}

namespace Tarvish {

class AnimalBehavior;
class AreaEffectIndicator;
class Artifact;
class FadeOutLabel;
class IndicatorLabel;
class PlayerBehavior;
class PlayerInfo;
class UILabel;

class MapIndicators : public Singleton<MapIndicators> {
    COMPONENT(MapIndicators, Singleton)

public:
    using IndicatorType = Logic::Map::IndicatorType;

    /// Within this many tiles of the player the minimap shows a marker.
    static constexpr float MinimapTiles = 48;
    /// Within this many tiles a marker that checks reveal shows.
    static constexpr float RevealTiles = 9;
    /// A tap finds the nearest marker within this many interface units.
    static constexpr float TapUnits = 80;

    Event<MapIndicator*> IndicatorClicked;

    /// The marker of (id, type) as a T, made if missing; null without a registry or a template of T.
    template <class T>
    static T* GetOrAdd(const std::string& id, IndicatorType type) {
        return HasInstance() ? dynamic_cast<T*>(Instance()->GetOrAddIndicator(T::Type, id, type)) : nullptr;
    }
    static void Remove(const std::string& id, IndicatorType type);
    /// Marks a pet where its body goes, the player's own larger than others'; it goes with the body.
    static void MarkPet(AnimalBehavior& pet, bool own);
    /// A balloon of that kind at the tile with the player's portrait; nothing while the map view is not there.
    static void AddAnnounceBalloon(AnnounceType kind, Vector2 tile, const PlayerInfo& player);
    /// A balloon with a sprite and a title, keyed by the id.
    static void AddAnnounceBalloon(AnnounceType kind, Vector2 tile, const std::string& id, const std::string& sprite,
                                   const std::string& title, int spriteSize = 0);
    static void RemoveAnnounceBalloon(AnnounceType kind, const std::string& id);
    static void Remove(IndicatorType type);

    const std::vector<Ref<MapIndicator>>& Indicators() const { return _indicators; }
    bool ContainsIndicator(const std::string& id, IndicatorType type) const { return GetIndicator(id, type); }
    MapIndicator* GetIndicator(const std::string& id, IndicatorType type) const;
    bool HasOneOrMoreWarpHoles() const;
    /// Hides or shows every marker of a type, now and those added later.
    void Hide(IndicatorType type, bool hide);
    void HideTypesClear();
    /// One circle a marker: a second call changes it. Radius in map units, valid radius in tiles (0 for anywhere).
    void AddAreaEffectIndicator(MapIndicator& indicator, const Color& color, float radius, float validRadius,
                                bool fixedScale);
    void RemoveAreaEffectIndicator(const MapIndicator& indicator);
    const std::vector<Ref<AreaEffectIndicator>>& AreaEffectIndicators() const { return _areaEffects; }
    void AddIndicatorLabel(MapIndicator& indicator, const std::string& icon, const std::string& text);
    void ClearIndicatorLabels();
    void HideToolTipLabel();
    /// A tap on the map: the nearest shown marker within reach is clicked. False when there is none, or nobody
    /// listens. The markers take no pointer of their own, so that the minimap under them stays one button.
    bool TryClickAt(Vector2 screenPosition);
    void Clear();

private:
    struct Pool {
        Ref<Node> Template;
        std::vector<Ref<Node>> Free;
    };

    void OnAwake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    MapIndicator* GetOrAddIndicator(const ComponentType& type, const std::string& id, IndicatorType kind);
    void RemoveAt(std::size_t index);
    void UpdateIndicators();
    void UpdateAreaEffects(Vector2 playerTile);
    void ReleaseAreaEffect(std::size_t index);
    void ShowTooltip(MapIndicator& indicator);
    void OnScaleChanged();
    void OnAttached();
    void OnPointsUpdated();
    void OnWarpRushMembersUpdated();
    void OnPlayerAppeared(PlayerBehavior* player);
    void OnPlayerDisappeared(PlayerBehavior* player);
    void OnArtifactChanged(Artifact* artifact);
    void OnArtifactRemoved(Artifact* artifact);
    void OnWarpAcceleratorsUpdated();
    void OnAnimalAppeared(AnimalBehavior* animal);
    void OnPetAppeared(AnimalBehavior* pet);
    void OnPartyMembersUpdated();
    /// A player who names a place in chat is shown there, with a portrait.
    void AnnouncePosition(Logic::Social::ChatStruct& chat);
    void OnAnimalDisappeared(AnimalBehavior* animal);
    void OnGatheringPermission(const std::string& animalId, bool granted);
    void RefreshAll(MapIndicator::Refresh refresh);
    /// A faction mission's card pins its step's target on the map while it is listed.
    void OnToDoAdded(const std::shared_ptr<Logic::PlayGuide::ToDoCollection>& collection, bool immediately);
    void OnToDoRemoved(const std::shared_ptr<Logic::PlayGuide::ToDoCollection>& collection, bool immediately);

    Link<AreaEffectIndicator> _areaEffectIndicator;
    Link<IndicatorLabel> _indicatorLabel;
    Ref<FadeOutLabel> _fadeOutTooltipLabel;
    Vector2 _indicatorLabelOffset{};
    bool _isDirectionalLocalPlayerIndicator = true;

    std::map<const ComponentType*, Pool> _pools;
    std::vector<Ref<MapIndicator>> _indicators;
    std::vector<Ref<AreaEffectIndicator>> _areaEffects;
    std::vector<Ref<AreaEffectIndicator>> _freeAreaEffects;
    std::vector<Ref<IndicatorLabel>> _labels;
    std::vector<Ref<IndicatorLabel>> _freeLabels;
    std::array<bool, Logic::Map::IndicatorTypeCount> _hideTypes{};
};

} // namespace Tarvish
