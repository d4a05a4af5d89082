// The world map's small widgets: the scale ruler and the card of the island the player is on.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class Node;
class UILabel;
class UISprite;
class UIWidget;

/// A rounded distance and a bar of that length at the map's zoom.
class WorldMapScaleInfo : public Component {
    COMPONENT(WorldMapScaleInfo, Component)

public:
    static constexpr int DisplayDistanceRepeatCount = 8;

    /// `metresPerUnit` at zoom 1.
    void Refresh(float zoom, float metresPerUnit);
    /// The distance shown, in metres, for a ruler that spans so many metres; 0 for none.
    static int RoundedDistance(float metres);

private:
    Link<UILabel> _textDistance;
    Link<UIWidget> _widgetSelf;
    Link<UIWidget> _widgetRuler;
};

/// The island's name, level and role, biome, emblem and remaining lifetime. The card folds to its name, and stays
/// as the player left it.
class WorldMapEnvWidget : public Component {
    COMPONENT(WorldMapEnvWidget, Component)

public:
    void UpdateRegion();
    bool IsExtendView() const { return _isExtendView; }
    void SetExtendView(bool extend);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void RefreshLifeTime();
    void OnAwake() override;
    void ApplyFold();

    Ref<Node> _emblemParent;
    Link<UILabel> _levelLabel;
    Link<UILabel> _nameLabel;
    Link<UILabel> _biomeLabel;
    Ref<Node> _islandRemainedWidget;
    Ref<UILabel> _islandLifeTimeLabel;
    /// Shown on an island of an archipelago above the first unstable factor; a tap explains it.
    Ref<Node> _unstableFactor;
    Ref<UILabel> _unstableFactorLabel;
    /// Its tap folds or unfolds the card; its arrow points the way the card will go.
    Link<Node> _openerWidget;
    Link<UISprite> _openerSprite;
    /// What only the unfolded card shows.
    Link<Node> _extendWidget;
    Link<UIWidget> _background;
    /// In a developer's build a tap on it lists what the client knows of the island.
    Ref<Node> _regionWidget;
    /// The card's height when folded to its top line.
    int _foldedHeight = 48;
    int _unfoldedHeight = 0;
    Vector3 _emblemScale{1};
    bool _isExtendView = true;
    double _timeLabelUpdateAt = 0;
};

} // namespace Tarvish
