// The discovery panel beside the archipelago chart: a title with the sea area's climate and level, and the cards of
// its demands, its plants and its animals for the archipelago in view.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/map/Travel.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class AnimalInfo;
class ArchipelagoInfo;
class BiocomInfo;
class DiscoveryInfo;
class MissionInfo;
class QWidgetScrollView;
class UILabel;

namespace Yaml {
struct RegionTemplate;
}

class ArchipelagoDiscoveryInfos : public Component {
    COMPONENT(ArchipelagoDiscoveryInfos, Component)

public:
    void SetSubject(const std::string& apparentClimate, int level);
    /// No list at all when the route holds no islands.
    void Set(const std::optional<std::vector<const Yaml::RegionTemplate*>>& templates,
             const Messages::ArchipelagoRoute& route, bool isUnstableFactorVisible);

    BiocomInfo& Biocoms() const { return *_biocomInfo; }
    AnimalInfo& Animals() const { return *_animalInfo; }
    ArchipelagoInfo& Demands() const { return *_archipelagoInfo; }
    MissionInfo& Missions() const { return *_missionInfo; }

protected:
    void OnAwake() override;

private:
    void Reposition();
    void ShowMissions(const std::string& archipelagoId);

    Link<UILabel> _titleLabel;
    Link<QWidgetScrollView> _scrollView;
    Link<ArchipelagoInfo> _archipelagoInfo;
    Link<BiocomInfo> _biocomInfo;
    Link<AnimalInfo> _animalInfo;
    Link<MissionInfo> _missionInfo;
    std::array<DiscoveryInfo*, 4> _infos{};
};

} // namespace Tarvish
