/*
 * Keeps map balloons for co-op missions and announces their start and end, driven by server
 * messages. OnAwake subscribes to the current list on one connection and to starts and ends on
 * another. The start and end handlers do two separate things: they ask MapSystem for the region
 * and show a notice from its callback, whichever region it is, and they change a balloon at once
 * if the player is in that region. GenerateKey ties a balloon's removal to its adding.
 */
#include "logic/coop/RegionCoOpSystem.h"
#include "ui/screens/map/balloons/BalloonContainer.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Regions.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::Logic {

DEFINE_COMPONENT(RegionCoOpSystem);

using L10N::T::_;

namespace {

constexpr float StartNoticeSeconds = 1.8f;
constexpr float EndNoticeSeconds = 3;
constexpr const char* StartIcon = "act_warpback";

} // namespace

void RegionCoOpSystem::OnAwake() {
    Connections::Frontend().On<Messages::CurrentRegionCoOpTodos>(this, &RegionCoOpSystem::OnCurrentRegionCoOpTodos);
    auto& chat = Connections::Zevorazoro();
    chat.On<Messages::RegionCoOpTodoSpawned>(this, &RegionCoOpSystem::OnRegionCoOpTodoSpawned);
    chat.On<Messages::RegionCoOpTodoCompleted>(this, &RegionCoOpSystem::OnRegionCoOpTodoCompleted);
    // Progress is shown by the archipelago pages as they are filled; the notice itself changes nothing here.
    chat.On<Messages::NotifyRegionCoOpTodoProceed>(this, [] {});
}

void RegionCoOpSystem::AddAnnounceBalloon(const std::string& coOpId, Point2 tile) {
    // The lookup uses the template of the region the player is in, so callers must pass missions
    // of that region only. An id missing from its table gets no balloon.
    const auto* mission = Yaml::RegionCoOpDict::GetRegionCoOp(GameManager::Region->TemplateId, coOpId);
    if (!mission) return;
    constexpr int NoticeIconSize = 49;
    if (BalloonContainer::HasInstance())
        BalloonContainer::Instance()->AddAnnounceBalloon(
            AnnounceType::GeneralPoint, static_cast<float>(tile.x), static_cast<float>(tile.y), GenerateKey(coOpId),
            mission->NoticeIcon, mission->Subject.ToString(), NoticeIconSize);
}

void RegionCoOpSystem::RemoveAnnounceBalloon(const std::string& coOpId) {
    if (BalloonContainer::HasInstance())
        BalloonContainer::Instance()->RemoveAnnounceBalloons(AnnounceType::GeneralPoint, GenerateKey(coOpId));
}

void RegionCoOpSystem::OnCurrentRegionCoOpTodos(const Messages::CurrentRegionCoOpTodos& record) {
    // The balloon's tile comes from the notice, so a mission without one stays off the map.
    for (const auto& todo : record.Todos)
        if (todo.Notice) AddAnnounceBalloon(todo.CoOpId, todo.Notice->second);
}

void RegionCoOpSystem::OnRegionCoOpTodoSpawned(const Messages::RegionCoOpTodoSpawned& record) {
    MapSystem::Instance()->GetRegion(record.RegionId,
                                     {this, [](const Messages::Region& region) {
                                          // The region's name is escaped so that markup characters
                                          // in it show as plain text. With no alarm group on
                                          // screen the notice is dropped.
                                          if (auto* alarms = UIManager::Alarm())
                                              alarms->ShowNotify(_("{0}에서 강력한 신호가 감지되었습니다. 개척자들의 "
                                                                   "힘을 모아주세요.",
                                                                   EscapeMarkup(region.Name)),
                                                                 StartIcon, true, StartNoticeSeconds);
                                      }});
    if (record.CoOp.Notice && record.RegionId == GameManager::Region->Id)
        AddAnnounceBalloon(record.CoOp.CoOpId, record.CoOp.Notice->second);
}

void RegionCoOpSystem::OnRegionCoOpTodoCompleted(const Messages::RegionCoOpTodoCompleted& record) {
    // The mission id is copied into the callback, which may run after the message is gone.
    MapSystem::Instance()->GetRegion(
        record.RegionId, {this, [coOpId = record.CoOpId](const Messages::Region& region) {
                              // The mission may have ended in another region than the player's, so
                              // it is looked up by the template of the region that was fetched.
                              const auto* mission = Yaml::RegionCoOpDict::GetRegionCoOp(region.TemplateId, coOpId);
                              if (!mission) return;
                              UIManager::SystemMsg(_("{0}의 <em>{1}</em> 공동 임무가 종료되었습니다.",
                                                     EscapeMarkup(region.Name), mission->Subject.ToString()),
                                                   EndNoticeSeconds);
                          }});
    // Removal needs only the key, so it works even for a mission the table does not know.
    if (record.RegionId == GameManager::Region->Id) RemoveAnnounceBalloon(record.CoOpId);
}

} // namespace Tarvish::Logic
