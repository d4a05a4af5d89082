// The records that say how a character looks.
#pragma once

#include "core/shared/Display.h"
#include "engine/math/Vector.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// Nested in the PlayerChange records and PlayerUseCampfire to say which player and where; it has
// no number of its own.
struct PlayerInfo {
    std::string PlayerId;
    Vector2 Position{};
    NESTED_RECORD(PlayerId, Position)
};

/// A span whose bounds may be missing.
struct TimeRange {
    std::optional<double> Since;
    std::optional<double> Until;
    NESTED_RECORD(Since, Until)
};

// PlayerDisplay holds this struct by value, so a character without a projectile is told by empty
// fields and not by a missing struct. Check each field before use.
struct WeaponDisplayInfo {
    std::optional<std::string> Projectile;
    std::optional<float> ProjectileSpeed;
    std::optional<float> DetonateDelay;
    std::optional<std::string> WeaponFramework;
    NESTED_RECORD(Projectile, ProjectileSpeed, DetonateDelay, WeaponFramework)
};

// ---- Requests ----

/// Sends the appearance chosen in the appearance editor.
struct ChangePlayerDisplay {
    std::string ItemId;
    std::string Gender;
    std::string Hair;
    // The colours are plain values here, while PlayerDisplay wraps them in optionals. Filling this
    // request from a PlayerDisplay therefore needs a value for each one that is missing.
    std::vector<std::string> BodyColor;
    std::vector<std::string> HeadColor;
    std::string SkinColor;
    std::string HairColor;
    std::string LipColor;
    std::string EyeColor;
    int Portrait = 0;
    int PortraitBg = 0;
    std::string PortraitBgColor;
    std::optional<std::string> Beard;
    int VoiceType = 0;
    float BodySize = 0;
    RECORD(34589, ItemId, Gender, Hair, BodyColor, HeadColor, SkinColor, HairColor, LipColor, EyeColor, Portrait,
           PortraitBg, PortraitBgColor, Beard, VoiceType, BodySize)
};

/// Shown when the buffered server time reaches the frame's time.
struct ParticleEffect {
    std::string EntityId;
    std::string Path;
    std::string Bone;
    bool Follow = false;
    RECORD(503, EntityId, Path, Bone, Follow)
};

// ---- Answers and notices ----

/// A character's whole look. Each list of colours has one entry for each dye channel.
struct PlayerDisplay {
    std::string EntityId;
    std::string DefaultBody;
    std::string DefaultInner;
    std::string DefaultHead;
    std::string DefaultHair;
    std::string Hair;
    std::string Body;
    // Optional, unlike Hair and Body, so code that reads it has to handle its absence; DefaultHead
    // is a plain string.
    std::optional<std::string> Head;
    std::optional<std::string> Equip;
    std::optional<std::string> Beard;
    // A missing list and a list with no entries are different states, so test the optional first
    // and the size before indexing.
    std::optional<std::vector<std::string>> BodyColor;
    std::optional<std::vector<std::string>> HeadColor;
    std::optional<std::vector<std::string>> EquipColor;
    std::optional<std::string> SkinColor;
    std::optional<std::string> HairColor;
    std::optional<std::string> EyeColor;
    std::optional<std::string> LipColor;
    int Portrait = 0;
    int PortraitBg = 0;
    std::optional<std::string> PortraitBgColor;
    std::optional<std::string> PortraitIcon;
    int VoiceType = 0;
    float BodySize = 0;
    bool Invisible = false;
    WeaponDisplayInfo WeaponInfo;
    // The braces value-initialise the field, so that a record built without boarding data does not
    // hold an indeterminate value.
    Shared::Display::BoardingOn BoardingOn{};
    // Not optional itself: a missing time shows as empty Since and Until. With Since at 100 and
    // Until empty, the span has a start but no end.
    TimeRange BoardingTime;
    std::string VehicleEntityId;
    std::optional<std::string> Accessory;
    RECORD(2431, EntityId, DefaultBody, DefaultInner, DefaultHead, DefaultHair, Hair, Body, Head, Equip, Beard,
           BodyColor, HeadColor, EquipColor, SkinColor, HairColor, EyeColor, LipColor, Portrait, PortraitBg,
           PortraitBgColor, PortraitIcon, VoiceType, BodySize, Invisible, WeaponInfo, BoardingOn, BoardingTime,
           VehicleEntityId, Accessory)
    SENT_BY_LOCAL_SERVER
};

struct VisualEffects {
    std::string EntityId;
    // A list of pairs and not a map, so the order is kept and the same first string may occur
    // twice.
    std::vector<std::pair<std::string, std::string>> Effects;
    std::optional<std::string> SkinEffect;
    RECORD(123049871, EntityId, Effects, SkinEffect)
};

// ---- Part of the protocol, but not used by this client ----

struct PlayerChangeCostume {
    double SentAt = 0;
    Messages::PlayerInfo PlayerInfo;
    std::string Name;
    RECORD(1014, SentAt, PlayerInfo, Name)
};

struct PlayerChangeEquip {
    double SentAt = 0;
    Messages::PlayerInfo PlayerInfo;
    std::string Name;
    RECORD(1013, SentAt, PlayerInfo, Name)
};

// Has no SentAt, unlike the costume, equipment and campfire records. Male is a bool, while
// ChangePlayerDisplay gives Gender as a string.
struct PlayerChangeGender {
    Messages::PlayerInfo PlayerInfo;
    bool Male = false;
    RECORD(1018, PlayerInfo, Male)
};

struct PlayerUseCampfire {
    double SentAt = 0;
    Messages::PlayerInfo PlayerInfo;
    RECORD(1009, SentAt, PlayerInfo)
};

// The records above do not derive from it; those with a SentAt declare their own.
struct RelayBase {
    double SentAt = 0;
    NESTED_RECORD(SentAt)
};

} // namespace Tarvish::Messages
