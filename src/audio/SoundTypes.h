// The sound vocabulary of the client. The sound banks use the same names.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <string>
#include <string_view>

namespace Tarvish {

class Node;

/// A field that names a sound event; empty for no sound.
struct SoundEventType {
    std::string Path;
    FIELDS(Path)

    static SoundEventType FromText(std::string_view name) { return {std::string(name)}; }
    operator std::string_view() const { return Path; }
    bool operator==(const SoundEventType&) const = default;
};

/// Where a sound comes from; by default, the listener.
struct SoundPosition {
    enum class Type { None, Position3D, ChaseObject };

    Type PositionType = Type::None;
    /// In the world, or the offset from the target.
    Vector3 Position;
    Ref<Node> Target;

    static SoundPosition Fix(Vector3 position) { return {Type::Position3D, position}; }
    static SoundPosition Chase(Ref<Node> target, Vector3 offset = {}) { return {Type::ChaseObject, offset, target}; }
};

/// A value for one emitter. One without a group is ignored.
struct SoundSwitch {
    static constexpr auto PlayerVoice = "PlayerVoice";
    static constexpr auto FootstepMaterial = "Material";
    static constexpr auto RegionRole = "region_role";
    static constexpr auto MapLevelForBgm = "map_level_for_bgm", MapLevelUnder30 = "under_30",
                          MapLevelMoreThan30 = "more_than_30";
    static constexpr auto PlayerLevel = "player_level", PlayerLevelAbove30 = "above_30",
                          PlayerLevelAbove10 = "above_10", PlayerLevelLessThanOrEqual9 = "less_than_or_equal_9";
    static constexpr auto Interior = "house", InteriorEnter = "inside", InteriorLeave = "outside";

    std::string Group;
    std::string State;
    FIELDS(Group, State)

    bool operator==(const SoundSwitch&) const = default;
};

/// A value for all sounds.
struct SoundStates {
    static constexpr auto BgmPrivateLand = "bgm_private_land", BgmVillage = "bgm_village", Train = "train",
                          Inside = "in_side", Outside = "out_side";
    static constexpr auto Battle = "battle", SoundOcclusionForUI = "full_screen", InstrumentsMode = "instruments_mode",
                          On = "on", Off = "off";
    static constexpr auto Interior = "house", InteriorEnter = "inside", InteriorLeave = "outside";

    std::string Group;
    std::string State;
};

/// A real-time parameter. Volumes run from 0 to 100.
struct SoundParameters {
    static constexpr auto VolumeSfx = "sfx", VolumeAmbience = "ambience", VolumeMidi = "instruments", VolumeBgm = "bgm";
    static constexpr auto AmbienceHour = "time_od_day", AmbienceRiverDistance = "amb_river_distance";
    static constexpr auto BoxOpenSpeed = "box_open_speed";

    std::string Name;
    float Value = 0;
};

} // namespace Tarvish
