/*
 * Drives four cards under a title with climate and level. Set first puts each card in its unknown
 * state, fills the demands at once if they may be seen, and then asks MapSystem what has been
 * found in the given regions. The answer comes to a callback that merges the findings, fills the
 * plant and animal cards and, if the route names an archipelago, tries the mission card.
 * Reposition restacks the scroll view after these steps and whenever a card reports a changed
 * layout.
 */
#include "ui/screens/archipelago/ArchipelagoDiscoveryInfos.h"

#include "core/text/L10N.h"
#include "data/islands/Archipelagos.h"
#include "data/islands/RegionTemplates.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/map/MapSystem.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Exploration.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/archipelago/DiscoveryInfo.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ArchipelagoDiscoveryInfos, _titleLabel, _scrollView, _archipelagoInfo, _biocomInfo, _animalInfo,
                 _missionInfo);

using L10N::T::_;

void ArchipelagoDiscoveryInfos::OnAwake() {
    // Set goes through these pointers, which are null until this line has run.
    _infos = {_archipelagoInfo.Get(), _biocomInfo.Get(), _animalInfo.Get(), _missionInfo.Get()};
    for (DiscoveryInfo* info : _infos) info->LayoutUpdated.Add(this, &ArchipelagoDiscoveryInfos::Reposition);
}

void ArchipelagoDiscoveryInfos::Reposition() {
    _scrollView->Reposition(false, true);
}

/// The islands' pioneering progress, for an archipelago whose template has missions.
void ArchipelagoDiscoveryInfos::ShowMissions(const std::string& archipelagoId) {
    if (!ExploreSystem::HasInstance()) return;
    const Messages::Archipelago& archipelago = ExploreSystem::Instance()->GetArchipelago(archipelagoId);
    // Without a mission template the card keeps the unknown state that Set gave it.
    if (Yaml::ArchipelagoMissionDict::Get(archipelago.TemplateId)) _missionInfo->Set(&archipelago.IncludedRegions);
}

void ArchipelagoDiscoveryInfos::SetSubject(const std::string& apparentClimate, int level) {
    _titleLabel->SetText(_("불안정 {0} 해역\n[size=24]{1:lv:}[/size]", apparentClimate, level));
}

void ArchipelagoDiscoveryInfos::Set(const std::optional<std::vector<const Yaml::RegionTemplate*>>& templates,
                                    const Messages::ArchipelagoRoute& route, bool isUnstableFactorVisible) {
    for (DiscoveryInfo* info : _infos) info->ShowUnknown();
    if (isUnstableFactorVisible) _archipelagoInfo->Set(route.Biome, route.UnstableFactor);
    // No regions means no request: the plant and animal cards stay unknown.
    if (!templates || templates->empty()) return Reposition();

    std::vector<std::string> ids;
    for (const auto* area : *templates) ids.push_back(area->Id);
    // Turned on before the request, since the callback turns it off and an immediate answer would
    // otherwise leave it on.
    BusyIconHolders::Set(*this, true);
    MapSystem::Instance()->GetDiscoveryInfos(
        ids, {this, [this, archipelagoId = route.ArchipelagoId](const std::vector<Messages::DiscoveryInfo>& answers) {
                  BusyIconHolders::Set(*this, false);
                  BiocomInfo::Names names;
                  AnimalInfo::Types types;
                  for (const auto& answer : answers) {
                      for (const auto& [name, found] : answer.BiocomNames) {
                          // A find in one region is enough: false then true gives true, and a
                          // later false does not overwrite it.
                          if (!names.contains(name) || !names[name]) names[name] = found;
                      }
                      for (const auto& [type, found] : answer.AnimalTypes) {
                          if (!types.contains(type) || !types[type]) types[type] = found;
                      }
                  }
                  _biocomInfo->Set(names);
                  _animalInfo->Set(types);
                  if (archipelagoId) ShowMissions(*archipelagoId);
                  Reposition();
              }});
}

} // namespace Tarvish
