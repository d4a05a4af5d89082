// The world map's column of buttons that leave the place, each a slot of alternatives of which the first valid one
// shows.
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace {

using L10N::T::_;
using Button = WorldMapGroup::ButtonType;
using Role = Shared::Region::Role;
using Mode = WorldMapGroup::WorldOpenMode;
constexpr int ButtonGap = 20;

bool IsStillValid(const Messages::Region& region) {
    const auto* island = Yaml::RegionTemplateDict::Get(region.TemplateId);
    if (!island) return false;
    return island->ExpiresIn <= 0 ||
           region.CreatedAt + island->ExpiresIn >= Connections::Frontend().GetPredictedServerTime();
}

void CloseAllThen(void (MapSystem::*warp)()) {
    UIBase::CloseAllUI();
    (MapSystem::Instance().Get()->*warp)();
}

} // namespace

void WorldMapGroup::BuildButtonTable() {
    _tableBuilt = true;
    _buttonInfos.clear();
    if (GameManager::ClusterMode != ClusterMode::Online) {
        _buttonInfos.push_back({{Button::Teleport, "act_warphole", [this] { ToggleTeleportMode(); },
                                 [this] { return _worldOpenMode == Mode::None; }}});
    } else {
        const auto role = GameManager::Region->Role();
        const ButtonInfo home{Button::ReturnToHome, "icon_house", [] { CloseAllThen(&MapSystem::ReturnToHome); },
                              [] {
                                  const Role now = GameManager::Region->Role();
                                  return now == Role::Rural || now == Role::Risky || now == Role::Outpost ||
                                         now == Role::Urban || now == Role::Personal;
                              }};
        const ButtonInfo back{Button::WarpBack, "icon_map_warphole", [this] { WarpBack(); },
                              [] {
                                  const auto& last = MapSystem::Instance()->Points.LastReturnPoint;
                                  return last && IsStillValid(last->Region);
                              }};
        const ButtonInfo port{
            Button::WarpToPort, "icon_map_port", [] { CloseAllThen(&MapSystem::WarpToPort); },
            [] { return MapSystem::Instance()->GetPOICount(Shared::System::PointOfInterest::Port) > 0; }};
        const ButtonInfo camp{Button::ReturnToCamp, "icon_map_base", [] { CloseAllThen(&MapSystem::ReturnToCamp); },
                              [] {
                                  const auto& camp = MapSystem::Instance()->Points.CampPoint;
                                  return camp && IsStillValid(camp->Region);
                              }};
        using OwnerType = Shared::Estate::OwnerType;
        const ButtonInfo personal{Button::ReturnToPersonalEstate, "icon_map_privateisland",
                                  [] {
                                      UIBase::CloseAllUI();
                                      EstateSystem::ReturnToEstate(OwnerType::PersonalPlayer);
                                  },
                                  [this] { return _estateLicenses.PersonalEstate.has_value(); }};
        const ButtonInfo urban{Button::ReturnToUrbanEstate, "icon_map_civilizedisland",
                               [] {
                                   UIBase::CloseAllUI();
                                   EstateSystem::ReturnToEstate(OwnerType::Player);
                               },
                               [this] { return _estateLicenses.UrbanEstate.has_value(); }};
        const ButtonInfo clan{Button::ReturnToClanEstate, "icon_map_clan_building",
                              [] {
                                  const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
                                  UIBase::CloseAllUI();
                                  if (player) EstateSystem::VisitEstate(OwnerType::ClanEstate, player->ClanId(), {});
                              },
                              [this] { return _estateLicenses.ClanEstate.has_value(); }};
        std::vector<ButtonInfo> second;
        if (role == Role::Rural || role == Role::Urban || role == Role::Personal)
            second = {back, port, personal, urban, clan};
        if (role == Role::Risky || role == Role::Safehouse) second = {camp, personal, urban, clan};
        if (role == Role::Outpost) second = {port, personal, urban, clan};
        _buttonInfos.push_back({home});
        _buttonInfos.push_back(second);
        // TODO(clan): sharing the position with the tribe; TODO(shop): buying the island's map.
    }
    _buttonIndexes.assign(_buttonInfos.size(), 0);
    _actionButtons.clear();
    for (std::size_t slot = 0; slot < _buttonInfos.size(); ++slot) {
        Node* node =
            slot == 0 ? _actionButtonBase->GetNode() : _actionButtonBase->GetNode()->Clone(_buttonContainer->GetNode());
        auto* button = node->Get<SelectableButton>();
        button->Clicked.Add(this, [this, slot] { OnButtonClicked(slot); });
        _actionButtons.push_back(button);
    }
}

void WorldMapGroup::UpdateButtons() {
    int height = 0;
    const Vector3 base = _actionButtonBase->GetNode()->LocalPosition();
    for (std::size_t slot = 0; slot < _buttonInfos.size() && slot < _actionButtons.size(); ++slot) {
        SelectableButton* button = _actionButtons[slot].Get();
        if (!button) continue;
        const auto& alternatives = _buttonInfos[slot];
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < alternatives.size(); ++i)
            if (!alternatives[i].ValidFunc || alternatives[i].ValidFunc()) {
                first = i;
                break;
            }
        button->GetNode()->SetActive(first.has_value());
        if (!first) continue;
        _buttonIndexes[slot] = *first;
        const ButtonInfo& shown = alternatives[*first];
        button->SetStyle(PresetButton::Style::Border);
        button->SetText(L10N::T::Format("[icon={0}] {1}", shown.Icon, ButtonName(shown.Type)));
        button->SetSelected(shown.Type == Button::Teleport && _isTeleportMode);
        // Upwards from the first button's place.
        button->GetNode()->SetLocalPosition(base + Vector3(0, static_cast<float>(height), 0));
        height += button->GetNode()->Get<UIWidget>()->Height() + ButtonGap;
    }
    // The explored points stand over the column.
    if (_exploredPoints) {
        const float half = static_cast<float>(_actionButtonBase->GetNode()->Get<UIWidget>()->Height()) / 2;
        _exploredPoints->SetLocalPosition(base + Vector3(110, static_cast<float>(height) - half, 0));
    }
}

void WorldMapGroup::OnButtonClicked(std::size_t slot) {
    if (slot >= _buttonInfos.size() || _buttonIndexes[slot] >= _buttonInfos[slot].size()) return;
    const ButtonInfo& info = _buttonInfos[slot][_buttonIndexes[slot]];
    if (CanAction(info.Type)) info.Function();
}

bool WorldMapGroup::CanAction(ButtonType type) {
    if (type == Button::SharePosToClan) return true;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // TODO(riding): riding a pet still allows a warp (Driver::IsWarpAllowed).
    if (!player || !player->IsRiding()) return true;
    UIManager::SystemMsg(_("탑승 중에는 사용할 수 없습니다"), 3);
    return false;
}

void WorldMapGroup::ToggleTeleportMode() {
    _isTeleportMode = !_isTeleportMode;
    for (std::size_t slot = 0; slot < _buttonInfos.size(); ++slot) {
        if (_buttonInfos[slot].empty() || _buttonInfos[slot][0].Type != Button::Teleport) continue;
        if (SelectableButton* button = _actionButtons[slot].Get()) button->SetSelected(_isTeleportMode);
        break;
    }
    if (_isTeleportMode) UIManager::SystemMsg(_("<em>화면을 터치</em>하면 해당 위치로 이동합니다."), 3);
}

void WorldMapGroup::WarpBack() {
    MapSystem::RequestWarpBackCost(
        {this, [this](int64_t cost) {
             const auto& last = MapSystem::Instance()->Points.LastReturnPoint;
             if (!last) return;
             const Messages::Region region = last->Region;
             const auto* island = Yaml::RegionTemplateDict::Get(region.TemplateId);
             UIManager::GetMessageBox()->ShowPayConfirm(
                 cost, Shared::Economy::Currency::TStone,
                 _("{0} {1:lv:}\n탐험하던 섬으로 이동합니다.", region.Name, island ? island->Level : 0),
                 {this, [region](bool confirmed) {
                      if (!confirmed) return;
                      UIBase::CloseAllUI();
                      MapSystem::Instance()->WarpBack(region);
                  }});
         }});
}

Node* WorldMapGroup::GetButtonTransform(ButtonType type) const {
    for (std::size_t slot = 0; slot < _buttonInfos.size() && slot < _actionButtons.size(); ++slot) {
        const auto& alternatives = _buttonInfos[slot];
        if (alternatives.empty() || !_actionButtons[slot]) continue;
        if (alternatives[_buttonIndexes[slot]].Type == type && _actionButtons[slot]->GetNode()->IsActiveSelf())
            return _actionButtons[slot]->GetNode();
    }
    return nullptr;
}

} // namespace Tarvish
