#include "logic/estates/EstateSystem.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(EstateSystem);

namespace {

constexpr int ChunkCells = Terrain::Util::NumTilesInChunkX / EstateSystem::EstateGridSize;

Point2 ChunkOfCell(Point2 cell) {
    return {cell.x / ChunkCells, cell.y / ChunkCells};
}

void Earliest(std::optional<double>& next, std::optional<double> time, double now) {
    if (time && *time > now && (!next || *time < *next)) next = time;
}

} // namespace

void EstateSystem::OnAwake() {
    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::EstateGrids>(this, &EstateSystem::ReceiveEstateGrids);
    frontend.On<Messages::EstateLicense>(this, &EstateSystem::SetLicense);
}

void EstateSystem::OnUpdate() {
    if (_estateGridsUpdateAt > 0 && static_cast<float>(Time::Now()) > _estateGridsUpdateAt) UpdateEstateInfos();
}

Point2 EstateSystem::TileOffset() {
    if (!TerrainBase::HasInstance()) return {};
    return (TerrainBase::Instance()->CenterChunkCoords() - Point2(1, 1)) * Terrain::Util::NumTilesInChunkX;
}

std::shared_ptr<EstateSystem::EstateInfo> EstateSystem::GetEstateInfo(const std::string& id) const {
    for (const auto& estate : _estates) {
        if (estate->Id == id) return estate;
    }
    return nullptr;
}

std::shared_ptr<EstateSystem::EstateInfo> EstateSystem::GetEstateInfo(Point2 tile) {
    std::shared_ptr<EstateInfo> info;
    TryGetEstateInfo(tile, info);
    return info;
}

bool EstateSystem::TryGetEstateInfo(Point2 tile, std::shared_ptr<EstateInfo>& info) {
    info = nullptr;
    if (!HasInstance()) return false;
    const EstateSystem& system = *Instance();
    const int dx = tile.x - system._tileOffset.x, dy = tile.y - system._tileOffset.y;
    constexpr int Last = EstateGridSize * EstateGridArrayLength - 1;
    if (dx < 0 || dy < 0 || dx > Last || dy > Last) return false;
    info = system._estateGrids[dx / EstateGridSize][dy / EstateGridSize].lock();
    return true;
}

bool EstateSystem::IsClanSuperuser(const std::string& clanId) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (!ClanSystem::HasInstance() || !local || !ClanSystem::IsMyClan(clanId)) return false;
    const auto& clan = ClanSystem::Instance()->PlayerClan();
    const Messages::MemberRole* role = clan && clan->Id == clanId ? clan->FindRole(local->Clan.RoleId) : nullptr;
    return role && role->UserType == Shared::Clan::UserType::Root;
}

bool EstateSystem::IsAdmin(const EstateInfo* estate) {
    if (!estate) return false;
    switch (estate->OwnerType()) {
    case Shared::Estate::OwnerType::Player:
    case Shared::Estate::OwnerType::PersonalPlayer: return estate->License.OwnerId == GameManager::PlayerId;
    case Shared::Estate::OwnerType::ClanEstate:
    case Shared::Estate::OwnerType::ClanWarphole: return IsClanSuperuser(estate->License.OwnerId);
    default: return false;
    }
}

void EstateSystem::SetArtifactAccess(const Artifact& artifact, const Messages::ArtifactAccess& access,
                                     Callback<void(bool succeeded)> onResult) {
    const auto reply = Connections::Frontend().Send(
        Messages::SetArtifactAccess{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile, .Access = access});
    if (!onResult) return;
    reply.All(Instance().Get(), [onResult](const Network::Packet& packet) {
        if (onResult) onResult(Network::Packet::IsSuccess(packet));
    });
}

void EstateSystem::GetEstateLicenses(Callback<void(const Messages::EstateLicenses&)> onResult) {
    Connections::Frontend()
        .Send(Messages::GetEstateLicenses{})
        .On<Messages::EstateLicenses>(Instance().Get(), [onResult](const Messages::EstateLicenses& licenses) {
            EstateSystem& system = *Instance();
            for (const auto* license : {&licenses.UrbanEstate, &licenses.PersonalEstate, &licenses.ClanEstate}) {
                if (!*license) continue;
                if (const auto estate = system.GetEstateInfo((*license)->EstateId)) estate->Set(**license);
            }
            if (onResult) onResult(licenses);
        });
}

void EstateSystem::SetEstateLicense(const std::string& estateId, const Messages::AccessRights& rights,
                                    Callback<> onSuccess) {
    Connections::Frontend()
        .Send(Messages::SetEstateLicense{.EstateId = estateId, .AccessRights = rights})
        .On<Messages::OK>(Instance().Get(), [onSuccess] {
            if (onSuccess) onSuccess();
        });
}

void EstateSystem::ReceiveEstateGrids(const Messages::EstateGrids& grids) {
    const Point2 centre = TerrainBase::HasInstance() ? TerrainBase::Instance()->CenterChunkCoords() : Point2();
    _tileOffset = TileOffset();
    for (const Point2 chunk : grids.Chunks) {
        // TODO(world map): have the map redraw the chunk (MapContext::RefreshChunk).
        for (const auto& estate : _estates) {
            for (int index = static_cast<int>(estate->Cells.size()) - 1; index >= 0; --index) {
                const Point2 of = ChunkOfCell(estate->Cells[index]);
                if (of == chunk || std::abs(of.x - centre.x) > 1 || std::abs(of.y - centre.y) > 1)
                    estate->RemoveAt(index);
            }
        }
    }
    for (const auto& [cell, id] : grids.Cells) {
        auto estate = GetEstateInfo(id);
        if (!estate) estate = _estates.emplace_back(std::make_shared<EstateInfo>(id));
        estate->AddUnit(Point2(cell));
    }
    for (const auto& license : grids.EstateLicenses) SetLicense(license);
    UpdateEstateInfos();
}

void EstateSystem::SetLicense(const Messages::EstateLicense& license) {
    const auto estate = GetEstateInfo(license.EstateId);
    if (!estate) return;
    estate->Set(license);
    _estateGridsUpdateAt = static_cast<float>(Time::Now());
}

bool EstateSystem::IsValid(const EstateInfo& estate, double now) {
    const auto& license = estate.License;
    return !estate.Id.empty() && license.EstateId == estate.Id && !estate.Cells.empty() &&
           (license.ActivatedAt <= 0 || license.ActivatedAt < now) &&
           (!license.ExpiresAt || *license.ExpiresAt <= 0 || now < *license.ExpiresAt);
}

void EstateSystem::UpdateEstateInfos() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    _tileOffset = TileOffset();
    for (auto& column : _estateGrids) column.fill({});
    std::optional<double> next;
    for (int index = static_cast<int>(_estates.size()) - 1; index >= 0; --index) {
        const auto& estate = _estates[index];
        if (!IsValid(*estate, now)) {
            // TODO(estates): dispose of the estate's fences and boundary lines.
            _estates.erase(_estates.begin() + index);
            continue;
        }
        Earliest(next, estate->License.ExpiresAt, now);
        Earliest(next, estate->License.ProtectedUntil, now);
        for (const Point2 cell : estate->Cells) {
            const int x = cell.x - _tileOffset.x / EstateGridSize, y = cell.y - _tileOffset.y / EstateGridSize;
            if (x >= 0 && y >= 0 && x < EstateGridArrayLength && y < EstateGridArrayLength) _estateGrids[x][y] = estate;
        }
        // TODO(estates): redraw the estate's fences and boundary lines, and refresh the estate the player stands in.
    }
    _estateGridsUpdateAt = next ? static_cast<float>(Time::Now() + (*next - now)) : 0;
    EstateGridUpdated.Raise();
}

} // namespace Tarvish
