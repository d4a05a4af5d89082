// The records of battles, attacks and hits.
#pragma once

#include "core/maths/Point2.h"
#include "core/maths/WorldPosition.h"
#include "core/shared/Battle.h"
#include "engine/math/Vector.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Movement.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// An entry of the list in Actions. It has no record number, so it travels inside another record.
struct ActionStatus {
    std::string Id;
    int Stamina = 0;
    float Cooltime = 0;
    NESTED_RECORD(Id, Stamina, Cooltime)
};

/// One hit.
struct Damage {
    Shared::Battle::DamageResult Result{};
    int Value = 0;
    Shared::Battle::BodyPart Part{};
    Shared::Battle::DamageDirection Direction{};
    Shared::Battle::AttackType AttackType{};
    Shared::Battle::DamageEffects Effects{};
    NESTED_RECORD(Result, Value, Part, Direction, AttackType, Effects)
};

// ---- Requests ----

struct GetActions {
    RECORD(314)
};

/// Asks to leave combat mode.
struct ExitBattle {
    RECORD(3496)
};

/// Fires the catapult that the player rides.
struct FireProjectileFromVehicle {
    std::string EntityId;
    Point2 Tile;
    WorldPosition TargetPosition;
    RECORD(203493, EntityId, Tile, TargetPosition)
};

/// Selects the battle target, or clears it.
struct SelectBattleTarget {
    std::string EntityId;
    // Empty means that no tile was given, which a plain Point2 could not tell from a real tile.
    std::optional<Point2> Tile;
    RECORD(3441, EntityId, Tile)
};

// Entity and tile are separately optional, so the record can hold either, both or neither. The
// type does not enforce a choice.
struct UseBattleAction {
    std::string ActionId;
    double StartAt = 0;
    std::optional<std::string> TargetEntityId;
    std::optional<Point2> TargetTile;
    RECORD(3440, ActionId, StartAt, TargetEntityId, TargetTile)
};

/// Uses the taming tool on the animal.
struct UseTamingAction {
    std::string EntityId;
    std::string ToolItemId;
    RECORD(1900, EntityId, ToolItemId)
};

// ---- Answers and notices ----

struct Actions {
    std::vector<ActionStatus> BattleActions;
    RECORD(315, BattleActions)
};

// The last five fields are optional one by one, and nothing here ties them to DamageType. Test
// each before reading it, as an empty one holds no value.
struct AttackAlerted {
    std::string EntityId;
    // A double, since clock values can grow large: near 1,000,000,000 a float moves in steps of
    // 64, which would merge separate events.
    double EventAt = 0;
    double AttackTime = 0;
    Shared::Battle::DamageType DamageType{};
    std::optional<float> Radius;
    // Half sizes, so a 4 by 6 rectangle is held as 2 and 3.
    std::optional<Vector2> RectSizeHalves;
    std::optional<WorldPosition> Center;
    std::optional<float> Yaw;
    std::optional<Vector2> Angles;
    RECORD(3928, EntityId, EventAt, AttackTime, DamageType, Radius, RectSizeHalves, Center, Yaw, Angles)
};

struct BattleBegun {
    std::string EntityId;
    double EventAt = 0;
    std::string EnemyId;
    bool StartDamaged = false;
    RECORD(3278, EntityId, EventAt, EnemyId, StartDamaged)
};

// Names no enemy, unlike BattleBegun, so a reader cannot tell from it which pairing ended.
struct BattleEnded {
    std::string EntityId;
    double EventAt = 0;
    RECORD(3587, EntityId, EventAt)
};

struct BattleLog {
    std::string Log;
    RECORD(2043, Log)
};

/// A hit, applied when the server's clock reaches EventAt.
struct Damaged {
    std::string VictimId;
    std::string AttackerId;
    // Written with its namespace because the member takes the name of its type within this struct.
    Messages::Damage Damage;
    double EventAt = 0;
    RECORD(12, VictimId, AttackerId, Damage, EventAt)
};

/// Moves and hits that are handled as if each had arrived alone.
struct BattleScenario {
    std::vector<Move> Moves;
    // Each hit keeps its own victim, attacker and EventAt, so one scenario can span several
    // moments.
    std::vector<Damaged> Damages;
    RECORD(798135, Moves, Damages)
};

/// Details may hold "look_at", "status" and "notice_attack" (milliseconds).
struct CombatInteraction {
    std::string EntityId;
    std::string TargetId;
    // Keys may be missing, so look them up without assuming an entry. A notice_attack of 1500
    // stands for 1.5 seconds.
    OrderedMap<std::string, int64_t> Details;
    RECORD(23, EntityId, TargetId, Details)
};

// TargetId is not optional, in contrast to TargetEntityId in UseBattleAction, so the type has no
// separate state for having no target.
struct TargetChanged {
    std::string EntityId;
    double EventAt = 0;
    std::string TargetId;
    RECORD(3787, EntityId, EventAt, TargetId)
};

struct TensionChanged {
    std::string EntityId;
    double EventAt = 0;
    LocalizedText TensionChangedText;
    OrderedMap<std::string, std::string> RenderEffects;
    RECORD(3794, EntityId, EventAt, TensionChangedText, RenderEffects)
};

// FireProjectileFromVehicle gives a target without times, while this record has separate times for
// its stages. DmgAt is sent beside ProjectileSpeed, and nothing here derives one from the other or
// checks that they agree.
struct VehicleProjectileFired {
    std::string EntityId;
    WorldPosition TargetPosition;
    float ProjectileSpeed = 0;
    double PrepareAnimAt = 0;
    double FireAnimAt = 0;
    double ShootAt = 0;
    double WarnSince = 0;
    double WarnUntil = 0;
    double DmgAt = 0;
    float DmgRadius = 0;
    double CoolingUntil = 0;
    RECORD(243178, EntityId, TargetPosition, ProjectileSpeed, PrepareAnimAt, FireAnimAt, ShootAt, WarnSince, WarnUntil,
           DmgAt, DmgRadius, CoolingUntil)
};

// ---- Part of the protocol, but not used by this client ----

struct BattleNotification {
    std::string EntityId;
    double EventAt = 0;
    NESTED_RECORD(EntityId, EventAt)
};

struct EnterBattle {
    std::string EntityId;
    std::optional<Point2> Tile;
    RECORD(3495, EntityId, Tile)
};

struct CancelFiredProjectile {
    std::string EntityId;
    RECORD(312098, EntityId)
};

// Has the same fields as MergeBattleEnded, so the record number alone tells them apart on the
// wire.
struct MergeBattleBegun {
    std::string EntityId;
    double EventAt = 0;
    RECORD(123798, EntityId, EventAt)
};

struct MergeBattleEnded {
    std::string EntityId;
    double EventAt = 0;
    RECORD(980123, EntityId, EventAt)
};

struct PlayerAimTarget {
    double SentAt = 0;
    Messages::PlayerInfo PlayerInfo;
    std::string Target;
    RECORD(1010, SentAt, PlayerInfo, Target)
};

struct PlayerBattle {
    double SentAt = 0;
    Messages::PlayerInfo PlayerInfo;
    bool IsAimMode = false;
    RECORD(1002, SentAt, PlayerInfo, IsAimMode)
};

// Matches PlayerAimTarget field for field; only the number, 1015 against 1010, separates them.
struct PlayerCharge {
    double SentAt = 0;
    Messages::PlayerInfo PlayerInfo;
    std::string Target;
    RECORD(1015, SentAt, PlayerInfo, Target)
};

struct ToggleAutoBattleAction {
    bool Active = false;
    RECORD(3491, Active)
};

} // namespace Tarvish::Messages
