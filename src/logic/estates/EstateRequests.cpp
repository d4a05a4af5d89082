// The estate system's requests: licences, declaring and changing estates, rights, visits and pioneer points.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/estates/EstateClan.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/map/Cargo.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish {

namespace {

/// The success action of a request answered by a licence, when it was given one.
auto LicenseTo(EstateSystem::OnLicense onSuccess) {
    // The callback is captured by value because the answer comes after the requesting call has
    // returned.
    return [onSuccess](const Messages::EstateLicense& license) {
        if (onSuccess) onSuccess(license);
    };
}

} // namespace

// Besides answering the caller, this refreshes what the system holds: the licences that
// VisitEstate later reads, and the licence of each estate it knows. Both are done before onResult,
// so the callback sees the new state.
void EstateSystem::GetEstateLicenses(Callback<void(const Messages::EstateLicenses&)> onResult, Callback<> failed) {
    Connections::Frontend()
        .Send(Messages::GetEstateLicenses{})
        .On<Messages::EstateLicenses>(
            Instance().Get(),
            [onResult](const Messages::EstateLicenses& licenses) {
                EstateSystem& system = *Instance();
                system._lastLicenses = licenses;
                for (const auto* license : {&licenses.UrbanEstate, &licenses.PersonalEstate, &licenses.ClanEstate}) {
                    // Each of the three is optional, and a player may hold none of them. The cargo
                    // warphole's licence is not among those copied to the estates.
                    if (!*license) continue;
                    // An estate that the system has no info for is passed over; its licence is
                    // still in _lastLicenses.
                    if (const auto estate = system.GetEstateInfo((*license)->EstateId)) estate->Set(**license);
                }
                if (onResult) onResult(licenses);
            })
        .Rest(Instance().Get(), [failed](const Network::Packet& reply) {
            // A reply of another type can still be a success, so the packet is tested before it is
            // reported as a failure.
            if (failed && !Network::Packet::IsSuccess(reply)) failed();
        });
}

// Works like GetEstateLicenses but stores nothing: the answer goes to onResult alone.
void EstateSystem::GetPersonalRegionInfo(Callback<void(const Messages::PersonalRegionInfo&)> onResult,
                                         Callback<> failed) {
    Connections::Frontend()
        .Send(Messages::GetPersonalRegionInfo{})
        .On<Messages::PersonalRegionInfo>(Instance().Get(),
                                          [onResult](const Messages::PersonalRegionInfo& info) {
                                              if (onResult) onResult(info);
                                          })
        .Rest(Instance().Get(), [failed](const Network::Packet& reply) {
            if (failed && !Network::Packet::IsSuccess(reply)) failed();
        });
}

// onSuccess runs on the server's OK only, so a caller hears nothing through it when the rights are
// refused.
void EstateSystem::SetEstateLicense(const std::string& estateId, const Messages::AccessRights& rights,
                                    Callback<> onSuccess) {
    Connections::Frontend()
        .Send(Messages::SetEstateLicense{.EstateId = estateId, .AccessRights = rights})
        .On<Messages::OK>(Instance().Get(), [onSuccess] {
            if (onSuccess) onSuccess();
        });
}

// The server answers with the estate's licence, which goes to the caller alone; neither
// _lastLicenses nor the estate's info is changed here. ShrinkEstate and ExtendEstate do the same.
void EstateSystem::ExpandEstate(const std::string& estateId, Point2 cell, OnLicense onSuccess) {
    Connections::Frontend()
        .Send(Messages::ExpandEstate{.EstateId = estateId, .Cell = cell})
        .On<Messages::EstateLicense>(Instance().Get(), LicenseTo(onSuccess));
}

void EstateSystem::ShrinkEstate(const std::string& estateId, Point2 cell, OnLicense onSuccess) {
    Connections::Frontend()
        .Send(Messages::ShrinkEstate{.EstateId = estateId, .Cell = cell})
        .On<Messages::EstateLicense>(Instance().Get(), LicenseTo(onSuccess));
}

// There is no callback, so a caller cannot tell from this call whether the estate was removed.
void EstateSystem::RemoveEstate(const std::string& estateId) {
    Connections::Frontend().Send(Messages::RemoveEstate{.EstateId = estateId}).Awaited(Instance().Get());
}

void EstateSystem::ExtendEstate(const std::string& estateId, int cost, OnLicense onSuccess) {
    // The message carries the cost as a 64-bit number, hence the widening, which loses nothing.
    Connections::Frontend()
        .Send(Messages::ExtendEstateActivation{.EstateId = estateId, .Cost = static_cast<std::int64_t>(cost)})
        .On<Messages::EstateLicense>(Instance().Get(), LicenseTo(onSuccess));
}

void EstateSystem::DeclareEstate(OwnerType ownerType, Point2 cell, OnLicense onSuccess) {
    Connections::Frontend()
        .Send(Messages::DeclareEstate{.OwnerType = ownerType, .Cell = cell})
        .On<Messages::EstateLicense>(this, [this, onSuccess](const Messages::EstateLicense& license) {
            // Listeners hear of the new estate before the caller's own callback runs, and also
            // when there is no callback.
            EstateDeclared.Raise(license);
            if (onSuccess) onSuccess(license);
        });
}

// The answer is the warphole's record, which is passed on without updating the copy in
// _lastLicenses.
void EstateSystem::CargoWarpholeTaxToClanFund(Callback<void(const Messages::ClanCargoWarphole&)> onSuccess) {
    Connections::Frontend()
        .Send(Messages::CargoWarpholeTaxToClanFund{})
        .On<Messages::ClanCargoWarphole>(Instance().Get(), [onSuccess](const Messages::ClanCargoWarphole& warphole) {
            if (onSuccess) onSuccess(warphole);
        });
}

void EstateSystem::SetCargoWarpholeTaxRate(float rate) {
    Connections::Frontend().Send(Messages::SetCargoWarpholeTaxRate{.Rate = rate}).Awaited(Instance().Get());
}

// With a callback, any reply is turned into a yes or no, so a refusal reaches the caller as false.
// The artifact is only read while the message is built, so it need not outlive the call.
void EstateSystem::SetArtifactAccess(const Artifact& artifact, const Messages::ArtifactAccess& access,
                                     Callback<void(bool succeeded)> onResult) {
    const auto reply = Connections::Frontend().Send(
        Messages::SetArtifactAccess{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile, .Access = access});
    // The cast lets a void function send the request on its way and leave in one statement.
    if (!onResult) return static_cast<void>(reply.Awaited(Instance().Get()));
    reply.All(Instance().Get(), [onResult](const Network::Packet& packet) {
        if (onResult) onResult(Network::Packet::IsSuccess(packet));
    });
}

// Reports in the same way as SetArtifactAccess: true or false with a callback, and nothing to the
// caller without one.
void EstateSystem::UseItemsForPioneerPoint(const Artifact& artifact, const std::vector<std::string>& itemIds,
                                           Callback<void(bool succeeded)> onResult) {
    const auto reply = Connections::Frontend().Send(Messages::UseItemsForPioneerPoint{
        .EntityId = artifact.EntityId, .Tile = artifact.WorldTile, .ItemIds = itemIds});
    if (!onResult) return static_cast<void>(reply.Awaited(Instance().Get()));
    reply.All(Instance().Get(), [onResult](const Network::Packet& packet) {
        if (onResult) onResult(Network::Packet::IsSuccess(packet));
    });
}

// False until a region is known and while that region is not past the safe house. After that only
// a driver that forbids warping stops the visit; having no local player or no driver does not.
bool EstateSystem::CanVisitEstate() {
    if (!GameManager::Region || !GameManager::Region->IsAfterSafeHouse()) return false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return !player || !player->Driver || player->Driver->IsWarpAllowed();
}

// Tells TryWarp what kind of warp this is. Owner kinds without a case of their own, such as
// System, fall back to the plain Warp.
MapSystem::WarpTo EstateSystem::OwnerTypeToWarpTo(OwnerType ownerType) {
    using enum MapSystem::WarpTo;
    switch (ownerType) {
    case OwnerType::Player: return UrbanEstate;
    case OwnerType::ClanEstate: return ClanEstate;
    case OwnerType::ClanWarphole: return ClanWarphole;
    case OwnerType::PersonalPlayer: return PersonalEstate;
    default: return Warp;
    }
}

void EstateSystem::VisitEstate(OwnerType ownerType, const std::string& ownerId, std::optional<Money> cost) {
    if (!CanVisitEstate()) {
        if (MessageBox* box = UIManager::GetMessageBox()) box->Show(L10N::T::_("개인섬부터 이용할 수 있습니다."));
        return;
    }
    // Stays empty except for the player's own tribe's warphole, whose region is known from the
    // last GetEstateLicenses answer. Before any such answer the warp goes ahead with an empty
    // region.
    Messages::Region region;
    const auto& licenses = Instance()->_lastLicenses;
    if (ownerType == OwnerType::ClanWarphole && Logic::Estate::IsMyClan(ownerId) && licenses)
        EstateLicensesExtension::TryGetClanCargoWarpholeRegion(*licenses, region);
    if (!MapSystem::HasInstance()) return;
    // The request is handed over as a function, so TryWarp decides when it is sent. It captures
    // copies, so it does not depend on the caller's arguments still existing then.
    MapSystem::Instance()->TryWarp(
        [ownerType, ownerId, cost] {
            // Looked up when the request is built, not when the visit is asked for. It is sent
            // only for a personal island, and comes from the cached info of the owner; for other
            // kinds it stays unset.
            std::optional<std::string> regionId;
            if (ownerType == OwnerType::PersonalPlayer && PlayerInfoManager::HasInstance())
                regionId = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(ownerId)->PersonalRegionId;
            return Connections::Frontend().Send(
                Messages::VisitEstate{.OwnerId = ownerId, .RegionId = regionId, .OwnerType = ownerType, .Cost = cost});
        },
        OwnerTypeToWarpTo(ownerType), region);
}

// Needs no owner id, cost or region: the owner kind alone tells the server which estate is meant.
void EstateSystem::ReturnToEstate(OwnerType ownerType) {
    if (!MapSystem::HasInstance()) return;
    MapSystem::Instance()->TryWarp(
        [ownerType] { return Connections::Frontend().Send(Messages::ReturnToEstate{.OwnerType = ownerType}); },
        OwnerTypeToWarpTo(ownerType), {});
}

} // namespace Tarvish
