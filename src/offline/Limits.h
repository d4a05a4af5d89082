// How much a player can make the local server hold. Anyone on the local network may join, and what they send is kept,
// saved and passed on, so each of these is far above honest play and still far below what would hurt the host.
#pragma once

#include <cstddef>

namespace Tarvish::Offline::Limits {

/// Sizes are those of MeasureRecord: about the bytes on the wire.
inline constexpr size_t KiB = 1024;
inline constexpr size_t Request = 16 * KiB;
/// A drawing, a score, a stored value or a long list of ids: as much as a client can send at all.
inline constexpr size_t LargeRequest = 256 * KiB;

inline constexpr size_t IdLength = 64;
inline constexpr size_t Visitors = 40;
/// JSON values in the character that a visitor posts; a full bag has half as many.
inline constexpr size_t CharacterValues = 64 * 1024;

inline constexpr size_t ItemSize = 16 * KiB;
inline constexpr size_t BagItems = 500;
inline constexpr size_t BagSize = 1024 * KiB;
inline constexpr size_t EquipmentSlots = 32;
inline constexpr size_t MusicSlots = 100;
inline constexpr size_t MusicSize = 768 * KiB;
inline constexpr size_t StorageKeys = 128;
inline constexpr size_t StorageSize = 512 * KiB;

inline constexpr size_t Structures = 5000;
inline constexpr int StructureSide = 32;
inline constexpr int Stories = 10;
/// In code points, as the board's text popup takes them.
inline constexpr size_t BoardTextLength = 140;
/// In code points, as the chat input takes them.
inline constexpr size_t ChatLineLength = 100;
/// One structure, its add-ons or its mannequin; then all of them together.
inline constexpr size_t StructureRecordSize = 320 * KiB;
inline constexpr size_t AllStructuresSize = 16 * 1024 * KiB;
/// What visitors change may fill of that room: a picture on every board of a visitor's share, or add-ons of the
/// largest items on its houses, would fill all of it. A creative island built up to its count takes a fifth of this.
inline constexpr size_t AllStructuresSizeForVisitors = AllStructuresSize / 2;
inline constexpr size_t GrazedPets = 200;

/// Of what the creative island shares, each visitor may take a little and all of them together half, so that the host
/// always has room for its own structures and pets whoever has come.
inline constexpr size_t StructuresOfAVisitor = Structures / 20;
inline constexpr size_t StructuresOfAllVisitors = Structures / 2;
inline constexpr size_t GrazedPetsOfAVisitor = 10;
inline constexpr size_t GrazedPetsOfAllVisitors = GrazedPets / 2;

/// How far a visitor's character goes. On a local island it walks, at 500 units a second and a fifth faster on a road
/// (slower in water, however a river carries it), and rides nothing, since only the online service lends mounts and
/// vehicles. A quarter more allows for the client's frames and clock. Its moves may come late and bunched, so two
/// seconds of walking may come at once; and a client puts its character straight onto the seat of what it uses, beside
/// a friend that it revives, or back from there, a few tiles without walking.
inline constexpr double FastestWalk = 500 * 1.2;
inline constexpr double StridePerSecond = FastestWalk * 1.25;
inline constexpr double MoveLeewaySeconds = 2;
inline constexpr double HopUnits = 600;
inline constexpr double StrideAtOnce = StridePerSecond * MoveLeewaySeconds + HopUnits;

/// What each visitor's client sends on to everybody else: walking sends a few moves a second and chat a line now and
/// then, so this lets sixteen visitors walk and talk at once while none can flood the others.
inline constexpr double MovesPerSecond = 20;
inline constexpr double MovesAtOnce = 40;
inline constexpr double ChatLinesPerSecond = 2;
inline constexpr double ChatLinesAtOnce = 8;
/// A finger drawing on the ground hands its points over twice a second.
inline constexpr double StrokesPerSecond = 4;
inline constexpr double StrokesAtOnce = 8;
/// Playing a piece sends its whole score to everybody: a player starts one now and then.
inline constexpr double PiecesPerSecond = 1;
inline constexpr double PiecesAtOnce = 3;
/// Each change that a visitor makes to the island, its structures or its own looks is told to everybody; a player
/// clicks through a ring or a panel a few times a second at most. A board's drawing is up to a large request, and a
/// player finishes one now and then.
inline constexpr double ChangesPerSecond = 10;
inline constexpr double ChangesAtOnce = 30;
inline constexpr double DrawingsPerSecond = 0.5;
inline constexpr double DrawingsAtOnce = 3;

/// What all visitors together can make the host keep, and the one bound on it. A character that a visitor brings is
/// kept until another device's pushes it out, every visitor's connection buffers what it receives and sends, and every
/// request to the gateway holds its body until it is answered.
inline constexpr size_t MiB = 1024 * KiB;
inline constexpr size_t ConnectionBuffer = 2 * MiB;
inline constexpr size_t VisitorConnections = Visitors;
/// Those in use and as many idle ones, which a device's next character replaces.
inline constexpr size_t VisitorSessions = 2 * Visitors;
inline constexpr size_t CharacterSize = BagSize + MusicSize + StorageSize + 2 * Request;
inline constexpr size_t WebBody = 4 * MiB;
inline constexpr size_t WebHead = 8 * KiB;
inline constexpr size_t VisitorWebRequests = 32;
inline constexpr size_t AllVisitorsKeep = VisitorSessions * CharacterSize + VisitorConnections * 2 * ConnectionBuffer +
                                          VisitorWebRequests * (WebBody + WebHead);
inline constexpr size_t AllVisitorsBound = 512 * MiB;
/// How long a connection that the host has ended may take to send its last and to hear the visitor hang up.
inline constexpr double SecondsToSeeOff = 2;
static_assert(AllVisitorsKeep <= AllVisitorsBound);

} // namespace Tarvish::Offline::Limits
