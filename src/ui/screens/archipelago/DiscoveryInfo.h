// Foldable cards that list what a sea area holds: its demands against the player's powers, the wild plants and the
// animals found there, and the pioneering progress of its islands.
#pragma once

#include "core/shared/Region.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
namespace Messages {
struct ArchipelagoRegionInfo;
}
class UILabel;
class UISprite;
class UIWidget;

class DiscoveryInfo : public Component {
    COMPONENT(DiscoveryInfo, Component)

public:
    Event<> LayoutUpdated;

    virtual void ShowUnknown() {}
    void SetCountLabel(const std::string& content);
    void Refresh();
    bool IsFolded() const { return _isFolded; }
    /// The header, which also folds and unfolds the body.
    Node& Header() const;
    /// The card's rows as they stand, in order.
    int RowCount() const { return _nodes.Count(); }
    Node* Row(int index) const { return _nodes[index]; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Relayout();

    RectLayout _layout;
    Link<UILabel> _countLabel;
    Link<UIWidget> _nodesWidget;
    ListObjectPool<> _nodes;
    bool _isFolded = false;
    std::string _countString;
};

/// What an unstable factor asks of the player's collecting power and resistance.
class ArchipelagoInfo : public DiscoveryInfo {
    COMPONENT(ArchipelagoInfo, DiscoveryInfo)

public:
    void ShowUnknown() override;
    void Set(Shared::Region::Biome biome, int unstableFactor);
    /// False when the demand, the ability or the player's statistics are missing.
    bool _Set(Shared::Region::Biome biome, int unstableFactor);

private:
    Link<UILabel> _collectingPower;
    Link<UILabel> _resistance;
};

/// The wild plants, found or not.
class BiocomInfo : public DiscoveryInfo {
    COMPONENT(BiocomInfo, DiscoveryInfo)

public:
    using Names = OrderedMap<std::string, bool>;
    static const Names& UnknownBiocoms();

    void ShowUnknown() override { Set(UnknownBiocoms()); }
    void Set(const Names& names);
};

/// The animals, found or not; a tap names a found one.
class AnimalInfo : public DiscoveryInfo {
    COMPONENT(AnimalInfo, DiscoveryInfo)

public:
    using Types = OrderedMap<uint16_t, bool>;
    static const Types& UnknownAnimals();

    void Init();
    void ShowUnknown() override { Set(UnknownAnimals()); }
    void Set(const Types& types);
    void OnClickAnimal(Node* row);

private:
    Ref<TweenerPlayer> _selector;
    std::vector<std::pair<std::string, bool>> _animalNames;
    bool _isInit = false;
};

/// The pioneering missions of an archipelago's islands: a line each with its progress, an island's name hidden until
/// the one before it is done, and the average in the header.
class MissionInfo : public DiscoveryInfo {
    COMPONENT(MissionInfo, DiscoveryInfo)

public:
    void Set(const std::vector<Messages::ArchipelagoRegionInfo>* includedRegions);
    void ShowUnknown() override { GetNode()->SetActive(false); }
};

/// One island's row of the archipelago mission card.
class DiscoverMissionNode : public Component {
    COMPONENT(DiscoverMissionNode, Component)

public:
    void Set(const std::string& regionName, int percentage, bool isLocked);

private:
    Link<UILabel> _nameLabel;
    Link<UISprite> _progressRatio;
    Link<UILabel> _progressLabel;
    Link<Node> _lockedIcon;
};

} // namespace Tarvish
