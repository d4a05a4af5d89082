/*
 * Reads six motion tables from JSON when the shared instance is first asked for, and keeps them
 * unchanged from then on. GetInteractionMotion picks a table by the kind of interaction and leaves
 * the search by blueprint and attach type to it.
 */
#include "actors/player/motions/MotionMap.h"

#include "core/json/Json.h"
#include "engine/base/Strings.h"

namespace Tarvish::MotionInfo {
namespace {

template <class Table>
Table Read(std::string_view activity) {
    // "ride" reads MotionInfos/ride_motion_map; a read without a result gives a default table, not
    // an error.
    return Json::ReadFromFile<Table>(Concat("MotionInfos/", activity, "_motion_map")).value_or(Table());
}

} // namespace

MotionMap::MotionMap()
    : _gatheringMotions(Read<Gathering>("gathering")), _craftMotions(Read<Craft>("craft")),
      _buildMotions(Read<Build>("build")), _rideMotions(Read<Ride>("ride")),
      _restMotions(Read<InteractionMotions>("rest")), _useMotions(Read<InteractionMotions>("use")) {}

const MotionMap& MotionMap::Instance() {
    static const MotionMap instance;
    return instance;
}

std::string MotionMap::GetInteractionMotion(Shared::System::Interaction interaction, const std::string& blueprintId,
                                            const std::string& attachType) const {
    using enum Shared::System::Interaction;
    // Washing shares the resting table; interactions not listed give an empty name.
    switch (interaction) {
    case Rest:
    case Wash: return _restMotions.Get(blueprintId, attachType);
    case GetStatusEffect: return _useMotions.Get(blueprintId, attachType);
    default: return {};
    }
}

} // namespace Tarvish::MotionInfo
