/*
 * Turns estate messages from the server into a tile lookup around the player and keeps it current.
 * Cells and licences gather in _estates; UpdateEstateInfos drops the invalid estates, refills
 * _estateGrids, a window of weak pointers, and then works out which estate the player stands in.
 * OnUpdate watches two deadlines on the frame clock, one for rebuilding the window and one for
 * asking again for licences whose cycle has ended. An estate's cells have to arrive before its
 * licence, because SetLicense ignores an id it doesn't know.
 */
#include "logic/estates/EstateSystem.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "logic/estates/EstateClan.h"
#include "net/Connections.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/estate/EstateOwnerWidget.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <cstdlib>

namespace Tarvish {

DEFINE_COMPONENT(EstateSystem);

namespace {

// Estate cells along one side of a chunk; with 16-tile chunks, for example, 16 / 4 = 4.
constexpr int ChunkCells = Terrain::Util::NumTilesInChunkX / EstateSystem::EstateGridSize;

Point2 ChunkOfCell(Point2 cell) {
    return {cell.x / ChunkCells, cell.y / ChunkCells};
}

void RefreshMapChunk(Point2 chunk) {
    if (MapContext::HasInstance()) MapContext::Instance()->RefreshChunk(chunk.x, chunk.y);
}

EstateOwnerWidget* OwnerWidget() {
    PopupGroup* popups = UIManager::Popup();
    return popups ? popups->EstateOwnerWidget() : nullptr;
}

} // namespace

void EstateSystem::OnAwake() {
    // The message handlers go in before the GameManager check, so they are registered even when
    // there is no GameManager.
    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::EstateGrids>(this, &EstateSystem::ReceiveEstateGrids);
    frontend.On<Messages::EstateLicense>(this, &EstateSystem::SetLicense);
    frontend.On<Messages::PersonalIslandInfo>(
        this, [this](const Messages::PersonalIslandInfo& info) { _personalIslandInfo = info; });
    frontend.On<Messages::PioneerGradeInfo>(this, &EstateSystem::OnPioneerGradeInfo);
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, &EstateSystem::OnMainSceneLoaded);
    // Estates and their grades are an online server's.
    GameManager::Instance()->AddOnReady(this, [] {
        if (GameManager::ClusterMode == ClusterMode::Online)
            Connections::Frontend().Send(Messages::GetPioneerGradeInfo{});
    });
}

void EstateSystem::OnMainSceneLoaded() {
    // In the prologue steps between tiles aren't followed, though UpdateEstateInfos still sets the
    // current estate from the player's tile.
    if (GameManager::IsPrologueMode) return;
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer())
        player->TileChanged.Add(this, [this](Point2, Point2 tile) { RefreshCurrentEstate(tile); });
}

void EstateSystem::OnUpdate() {
    const float now = static_cast<float>(Time::Now());
    // A deadline of 0 means none is due, hence the test for > 0 before the comparison.
    if (_estateGridsUpdateAt > 0 && now > _estateGridsUpdateAt) UpdateEstateInfos();
    if (_estateGridsInvalidatedAt > 0 && now > _estateGridsInvalidatedAt) RefershInvalidateEstateInfo();
    // The paid period can run out without a message, so it is polled here and listeners are told
    // on the frame where the answer flips.
    const bool paid = PioneerGradeInfoExtension::IsPaid(PioneerGradeInfo());
    if (paid != _pioneerPointPaid) {
        _pioneerPointPaid = paid;
        PioneerGradeInfoUpdated.Raise(PioneerGradeInfo());
    }
}

const Messages::PioneerGradeInfo& EstateSystem::PioneerGradeInfo() const {
    // A static empty record lets this return a reference that stays valid before the first
    // message.
    static const Messages::PioneerGradeInfo none;
    return _pioneerGradeInfo ? *_pioneerGradeInfo : none;
}

Point2 EstateSystem::TileOffset() {
    if (!TerrainBase::HasInstance()) return {};
    // The window's lowest corner lies one chunk before the centre chunk on both axes, so the
    // player's chunk is in the middle.
    return (TerrainBase::Instance()->CenterChunkCoords() - Point2(1, 1)) * Terrain::Util::NumTilesInChunkX;
}

// Moves a server time onto the frame clock by carrying over the time left. With server time 1000,
// a deadline of 1030 and a frame clock at 50, the result is 80. No time gives 0, which OnUpdate
// reads as nothing due.
float EstateSystem::FrameDeadline(std::optional<double> serverTime, double now) {
    return serverTime ? static_cast<float>(Time::Now() + (*serverTime - now)) : 0;
}

std::optional<double> EstateSystem::GetEarlyTime(double now, std::initializer_list<std::optional<double>> times) {
    std::optional<double> earliest;
    for (const auto& time : times) {
        // Absent and past times are skipped: with now = 100, the times 90, none, 130 and 120 give
        // 120. Callers feed the previous result back in to find the minimum over many estates.
        if (time && *time > now && (!earliest || *time < *earliest)) earliest = time;
    }
    return earliest;
}

EstateSystem::EstatePtr EstateSystem::GetEstateInfo(const std::string& id) const {
    for (const auto& estate : _estates) {
        if (estate->Id == id) return estate;
    }
    return nullptr;
}

EstateSystem::EstatePtr EstateSystem::GetEstateInfo(Point2 tile) {
    EstatePtr info;
    TryGetEstateInfo(tile, info);
    return info;
}

bool EstateSystem::TryGetEstateInfo(Point2 tile, EstatePtr& info) {
    info = nullptr;
    if (!HasInstance()) return false;
    const EstateSystem& system = *Instance();
    const int dx = tile.x - system._tileOffset.x, dy = tile.y - system._tileOffset.y;
    constexpr int Last = EstateGridSize * EstateGridArrayLength - 1;
    // The sign is tested before dividing because integer division rounds towards zero: -3 / 4 is 0
    // and would land in the first cell. The last offset inside is 4 * 12 - 1 = 47, and an offset
    // of 13 falls in cell 3.
    if (dx < 0 || dy < 0 || dx > Last || dy > Last) return false;
    info = system._estateGrids[dx / EstateGridSize][dy / EstateGridSize].lock();
    return true;
}

std::optional<std::string> EstateSystem::GetEstateId(const EstateInfo* estate) {
    if (!estate) return std::nullopt;
    return estate->Id;
}

void EstateSystem::SetVisibleEstateLines(const std::string& estateId, bool visible) {
    for (const auto& estate : _estates) {
        if (estate->Id != estateId) continue;
        if (visible)
            estate->ShowEstateLines();
        else
            estate->HideEstateLines();
    }
    // Remembered so that later rebuilds and EnterEstate don't bring the lines back. One id is held
    // at a time, and showing any estate clears it.
    _estateIdForHideLines = visible ? std::string() : estateId;
}

void EstateSystem::ReceiveEstateGrids(const Messages::EstateGrids& grids) {
    const Point2 centre = TerrainBase::HasInstance() ? TerrainBase::Instance()->CenterChunkCoords() : Point2();
    _tileOffset = TileOffset();
    for (const Point2 chunk : grids.Chunks) {
        // UpdateEstateInfos later refreshes just the chunks where a valid estate has cells; this
        // call also reaches a named chunk that ends up with none.
        RefreshMapChunk(chunk);
        for (const auto& estate : _estates) {
            // Runs backwards so that a removal doesn't disturb the indexes still to be visited.
            for (int index = static_cast<int>(estate->Units.size()) - 1; index >= 0; --index) {
                const Point2 of = ChunkOfCell(estate->Units[index]);
                // A named chunk is replaced whole, so its old cells go before the new ones are
                // added. Cells more than one chunk from the centre go too: with the centre at (10,
                // 10), a cell in chunk (12, 10) is dropped.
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
    // Licences follow the cells, which may just have created their estates, and the rebuild comes
    // last because an estate without a matching licence is invalid and would be erased.
    for (const auto& license : grids.EstateLicenses) SetLicense(license);
    UpdateEstateInfos();
}

void EstateSystem::SetLicense(const Messages::EstateLicense& license) {
    const auto estate = GetEstateInfo(license.EstateId);
    if (!estate) return;
    estate->Set(license);
    // Makes the rebuild due at once, but leaves it to OnUpdate, so several licences arriving
    // together share one rebuild. ReceiveEstateGrids rebuilds directly and thereby overwrites this
    // deadline.
    _estateGridsUpdateAt = static_cast<float>(Time::Now());
}

// A start of 0 or less means no start limit, and a missing expiry or one of 0 or less means no
// end. Both bounds are strict: at now = 100, a licence that starts or expires at 100 is invalid.
bool EstateSystem::IsValid(const EstateInfo& estate, double now) {
    const auto& license = estate.License;
    return !estate.Id.empty() && license.EstateId == estate.Id && !estate.Units.empty() &&
           (license.ActivatedAt <= 0 || license.ActivatedAt < now) &&
           (!license.ExpiresAt || *license.ExpiresAt <= 0 || now < *license.ExpiresAt);
}

void EstateSystem::UpdateEstateInfos() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    _tileOffset = TileOffset();
    for (auto& column : _estateGrids) column.fill({});
    std::optional<double> next;
    for (int index = static_cast<int>(_estates.size()) - 1; index >= 0; --index) {
        // Copies the shared pointer, so the estate doesn't depend on its slot in _estates, which
        // may be erased below.
        const auto estate = _estates[index];
        if (!IsValid(*estate, now)) {
            estate->Dispose();
            _estates.erase(_estates.begin() + index);
            continue;
        }
        // The end of protection also triggers a rebuild, although it doesn't make the estate
        // invalid.
        next = GetEarlyTime(now, {next, estate->License.ExpiresAt, estate->License.ProtectedUntil});
        for (const Point2 cell : estate->Units) {
            // Units are in cells and the offset is in tiles, so the offset is divided first: with
            // an offset of 96 tiles, cell 27 goes to 27 - 24 = 3, the same slot TryGetEstateInfo
            // finds for tiles 108 to 111.
            const int x = cell.x - _tileOffset.x / EstateGridSize, y = cell.y - _tileOffset.y / EstateGridSize;
            if (x >= 0 && y >= 0 && x < EstateGridArrayLength && y < EstateGridArrayLength) _estateGrids[x][y] = estate;
        }
        for (auto cell = estate->Units.rbegin(); cell != estate->Units.rend(); ++cell)
            RefreshMapChunk(ChunkOfCell(*cell));
        estate->RefreshEstateArea(estate->Id != _estateIdForHideLines);
    }
    _estateGridsUpdateAt = FrameDeadline(next, now);
    CalcNextInvalidateAtEstateInfo();
    // Has to follow the refill, since RefreshCurrentEstate looks the tile up in the grid. If the
    // player's estate was dropped above, the lookup finds none and the player leaves it.
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) RefreshCurrentEstate(player->CurrentTile());
    EstateGridUpdated.Raise();
}

void EstateSystem::CalcNextInvalidateAtEstateInfo() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    std::optional<double> next;
    for (const auto& estate : _estates) next = GetEarlyTime(now, {next, estate->License.CycleEndsAt});
    // Marks the start of the span that RefershInvalidateEstateInfo checks for ended cycles.
    _estateGridsValidSince = now;
    _estateGridsInvalidatedAt = FrameDeadline(next, now);
}

void EstateSystem::RefershInvalidateEstateInfo() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    for (const auto& estate : _estates) {
        const auto& ends = estate->License.CycleEndsAt;
        // Picks the cycles that ended since the last calculation. With a span from 100 and now =
        // 151, an end at 150 is asked for; the span then restarts at 151, so the same end isn't
        // asked for again.
        if (ends && *ends > _estateGridsValidSince && *ends < now)
            Connections::Frontend().Send(Messages::GetEstateLicenseById{.EstateId = estate->Id});
    }
    CalcNextInvalidateAtEstateInfo();
}

void EstateSystem::RefreshCurrentEstate(Point2 tile) {
    const EstatePtr estate = GetEstateInfo(tile);
    // Ids are compared, so moving between tiles of one estate, or between free tiles, changes
    // nothing.
    if (GetEstateId(estate.get()) == GetEstateId(_currentEstate.get())) return;
    // Keeps the old estate alive while it is being left, even if _estates has already dropped it.
    const EstatePtr previous = _currentEstate;
    _currentEstate = estate;
    // Leaving comes before entering because both use the same banner; the other way round, Hide
    // would take down the new estate's banner.
    if (previous) LeaveEstate(previous);
    if (estate) EnterEstate(estate);
    CurrentEstateChanged.Raise(_currentEstate);
}

void EstateSystem::EnterEstate(const EstatePtr& estate) {
    if (estate->OwnerType() == OwnerType::System) return;
    if (estate->Id != _estateIdForHideLines) estate->ShowEstateLines();
    // Tested after the lines are shown, so the switch holds back the banner alone.
    if (DisableEstateOwnerPopup) return;
    if (EstateOwnerWidget* widget = OwnerWidget()) widget->Show(estate);
}

void EstateSystem::LeaveEstate(const EstatePtr& estate) {
    if (estate->OwnerType() == OwnerType::System) return;
    estate->HideEstateLines();
    // Hides without looking at DisableEstateOwnerPopup, so a banner shown before the switch was
    // set still goes away on leaving.
    if (EstateOwnerWidget* widget = OwnerWidget()) widget->Hide();
}

bool EstateSystem::IsClanSuperuser(const std::string& clanId) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (!local) return false;
    // The tribe's owner holds the founder's role whether or not the tribe's record has come.
    if (Logic::Estate::IsMyClanOwner()) return true;
    const auto& clan = ClanSystem::HasInstance() ? ClanSystem::Instance()->PlayerClan() : nullptr;
    Messages::MemberRole role;
    // The order matters: role is read only once TryGetRole has succeeded in filling it.
    return clan && clan->Id == clanId && clan->TryGetRole(local->Clan.RoleId, role) &&
           role.UserType == Shared::Clan::UserType::Root;
}

bool EstateSystem::IsAdmin(const EstateInfo* estate) {
    if (!estate) return false;
    switch (estate->OwnerType()) {
    case OwnerType::Player:
    case OwnerType::PersonalPlayer: return estate->License.OwnerId == GameManager::PlayerId;
    case OwnerType::ClanEstate:
    case OwnerType::ClanWarphole:
        // Membership is checked first because IsClanSuperuser answers true for a tribe owner
        // before it compares clanId.
        return Logic::Estate::IsMyClan(estate->License.OwnerId) && IsClanSuperuser(estate->License.OwnerId);
    default: return false;
    }
}

void EstateSystem::OnPioneerGradeInfo(const Messages::PioneerGradeInfo& info) {
    // The first record raises no level change, as there is no old grade. The event comes before
    // the new record is stored, so a listener calling PioneerGradeInfo() still gets the old one.
    if (_pioneerGradeInfo && _pioneerGradeInfo->Grade != info.Grade)
        PioneerGradeLevelChanged.Raise(_pioneerGradeInfo->Grade, info.Grade);
    _pioneerGradeInfo = info;
    // Set here so that OnUpdate doesn't see a change and raise the same update again.
    _pioneerPointPaid = PioneerGradeInfoExtension::IsPaid(info);
    PioneerGradeInfoUpdated.Raise(*_pioneerGradeInfo);
}

namespace PioneerGradeInfoExtension {

bool IsPaid(const Messages::PioneerGradeInfo& info) {
    return info.PaymentEndsAt && *info.PaymentEndsAt > Connections::Frontend().GetPredictedServerTime();
}

} // namespace PioneerGradeInfoExtension

} // namespace Tarvish
