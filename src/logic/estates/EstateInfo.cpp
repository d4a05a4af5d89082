/*
 * Holds one estate's units and licence and draws its border from them. Changes to the units only
 * set a dirty flag; RefreshEstateArea later rebuilds the fences, and the lines if they are shown,
 * then clears it. Both use PlaceBorder, which loads the pieces that BorderPieces computes. The
 * line colour depends on the licence and on the time stamped by ShowEstateLines. The licence
 * helpers at the end keep no state.
 */
#include "logic/estates/EstateInfo.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateClan.h"
#include "net/Connections.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Logic::Estate {

namespace {

/// World units on a side of a unit: four tiles of 200.
constexpr float UnitWidth = EstateInfo::EstateSize * Terrain::Util::SingleTileSize;
/// The lines lie just over the ground, so that they never fight it.
constexpr float LineHeight = 0.1f;
constexpr const char* FenceModel = "estate_fence";
constexpr const char* LineModel = "estate_line";

constexpr Color Byte(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

constexpr Color Mine = Byte(0, 139, 196);
constexpr Color MyClan = Byte(53, 189, 0);
constexpr Color Others = Byte(255, 131, 0);
constexpr Color AtWar = Byte(255, 0, 0);

// Null while there is no ArtifactManager; PlaceBorder then takes the origin as zero.
Node* HolderParent() {
    return ArtifactManager::HasInstance() ? ArtifactManager::Instance()->GetNode() : nullptr;
}

} // namespace

EstateInfo::EstateInfo(std::string id)
    : Id(std::move(id)), _estateFences(std::make_unique<ModelComponent>(HolderParent(), 0)),
      _estateLines(std::make_unique<ModelComponent>(HolderParent(), 0)) {}

// Defaulted here because the header only declares ModelComponent, and unique_ptr needs the full
// type to destroy it.
EstateInfo::~EstateInfo() = default;
EstateInfo::EstateInfo(EstateInfo&&) noexcept = default;
EstateInfo& EstateInfo::operator=(EstateInfo&&) noexcept = default;

void EstateInfo::AddUnit(Point2 unit) {
    if (HasUnit(unit)) return;
    Units.push_back(unit);
    _isDirtyUnits = true;
}

// The index must be within Units; it is not checked. Later units move down by one, so indexes held
// by a caller shift.
void EstateInfo::RemoveAt(int index) {
    Units.erase(Units.begin() + index);
    _isDirtyUnits = true;
}

bool EstateInfo::HasUnit(Point2 unit) const {
    return std::ranges::find(Units, unit) != Units.end();
}

std::vector<EstateInfo::BorderPiece> EstateInfo::BorderPieces() const {
    std::vector<BorderPiece> pieces;
    for (const Point2 unit : Units) {
        // The middle of the unit in tiles: unit (3, -1) gives (12 + 2, -4 + 2) = (14, -2).
        const Vector2 centre = (unit * EstateSize).ToVector2() + Vector2(EstateSize / 2.0f);
        for (int i = 0; i < 4; ++i) {
            // An edge between two held units gets no piece, so a lone unit has four and two side
            // by side have six.
            if (HasUnit(unit + DirectionVector[i])) continue;
            // The corner between edge i - 1 and edge i, from which the piece runs along edge i.
            const Vector2 corner = (DirectionVector[i] + DirectionVector[(i + 3) % 4]).ToVector2() * 0.5f * UnitWidth;
            // The centre is converted from tiles, while the corner is already in world units: for
            // edge 0 it is (1, -1) * 0.5 * 800 = (400, -400).
            Vector3 position = Terrain::Util::TilePositionToClientPosition(centre);
            position += Vector3(corner.x, 0, corner.y);
            // Unit and edge make the key unique within the estate, such as "3_-1:0".
            pieces.push_back({.Key = std::to_string(unit.x) + "_" + std::to_string(unit.y) + ":" + std::to_string(i),
                              .Position = position,
                              .Yaw = i * -90.0f});
        }
    }
    return pieces;
}

void EstateInfo::PlaceBorder(ModelComponent& holder, const std::string& modelKey, float height) {
    const Node* parent = HolderParent();
    // The pieces are in world positions but are placed under the parent node, so its position is
    // taken off.
    const Vector3 origin = parent ? parent->Position() : Vector3(0);
    holder.BeginLoad();
    for (const BorderPiece& piece : BorderPieces()) {
        holder.Load(piece.Key, modelKey)
            .SetPosition(piece.Position - origin + Vector3(0, height, 0))
            .SetAngle({0, piece.Yaw, 0});
    }
    holder.EndLoad();
}

void EstateInfo::RefreshEstateArea(bool visibleEstateLines) {
    if (_isDirtyUnits && OwnerType() != Shared::Estate::OwnerType::System) PlaceBorder(*_estateFences, FenceModel, 0);
    if (visibleEstateLines && _isShowEstateLines) ShowEstateLines();
    // Cleared last, because ShowEstateLines reads the flag to decide whether to rebuild. Lines
    // hidden at this point lose nothing: showing them again rebuilds them anyway.
    _isDirtyUnits = false;
}

void EstateInfo::ShowEstateLines() {
    // Stamped before the colour is asked for, since GetEstateLineColor compares the end of
    // protection with it.
    _estateLinesUpdateAt = Connections::Frontend().GetPredictedServerTime();
    // Lines already up with unchanged units are only recoloured.
    if (_isDirtyUnits || !_isShowEstateLines) PlaceBorder(*_estateLines, LineModel, LineHeight);
    // The holder's tint is the one colour that every line piece of the estate shares.
    _estateLines->SetColor(GetEstateLineColor());
    _isShowEstateLines = true;
}

void EstateInfo::HideEstateLines() {
    _isShowEstateLines = false;
    _estateLines->Clear();
}

bool EstateInfo::IsLocalPlayers() const {
    using enum Shared::Estate::OwnerType;
    switch (OwnerType()) {
    case Player:
    // The owner id is a player id for these kinds and a tribe id for the next two.
    case PersonalPlayer: return License.OwnerId == GameManager::PlayerId;
    case ClanEstate:
    case ClanWarphole: return IsMyClan(License.OwnerId);
    default: return false;
    }
}

Color EstateInfo::GetEstateLineColor() const {
    using enum Shared::Estate::OwnerType;
    switch (OwnerType()) {
    case Player:
    case PersonalPlayer: return IsLocalPlayers() ? Mine : Others;
    case ClanEstate: return IsLocalPlayers() ? MyClan : Others;
    case ClanWarphole:
        // A warphole with no protection time is white whoever owns it. If protection ended at 500
        // and the lines were last shown at 510, they are AtWar, for the owning tribe too.
        if (!License.ProtectedUntil) return Colors::White;
        if (*License.ProtectedUntil < _estateLinesUpdateAt) return AtWar;
        return IsLocalPlayers() ? MyClan : Others;
    default: return Colors::White;
    }
}

void EstateInfo::Dispose() {
    _estateFences->Clear();
    _estateLines->Clear();
    _isShowEstateLines = false;
}

} // namespace Tarvish::Logic::Estate

namespace Tarvish::EstateLicenseExtension {

// Compares with the present time, unlike the line colour, which keeps the time of the last
// ShowEstateLines. A licence without an end time is not protected.
bool IsProtected(const Messages::EstateLicense& license) {
    return license.ProtectedUntil && *license.ProtectedUntil >= Connections::Frontend().GetPredictedServerTime();
}

} // namespace Tarvish::EstateLicenseExtension

namespace Tarvish::EstateLicensesExtension {

// A warphole licence without a location counts as none, which lets the function below read
// Location unchecked.
bool HasClanCargoWarpHole(const Messages::EstateLicenses& licenses) {
    return licenses.ClanCargoWarphole && licenses.ClanCargoWarphole->Location;
}

bool TryGetClanCargoWarpholeRegion(const Messages::EstateLicenses& licenses, Messages::Region& region) {
    if (!HasClanCargoWarpHole(licenses)) {
        region = {};
        return false;
    }
    region = licenses.ClanCargoWarphole->Location->Region;
    return true;
}

} // namespace Tarvish::EstateLicensesExtension
