// What every part that game_bench plays shares: the parent starts this program again in a role and reads the figures
// that the child reports, and the child plays its part through a journey's player, timing its frames.
#pragma once

#include "app/LaunchOptions.h"
#include "engine/input/KeyCode.h"
#include "support/client/journey/Player.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>

namespace Tarvish::GameChild {

inline constexpr const char* RoleVariable = "TARVISH_GAME_BENCH_ROLE";
inline constexpr const char* FolderVariable = "TARVISH_GAME_BENCH_FOLDER";
inline constexpr const char* ReportVariable = "TARVISH_GAME_BENCH_REPORT";
inline constexpr const char* StartVariable = "TARVISH_GAME_BENCH_STARTED_NS";
/// A folder for the pictures of what a part sees, for whoever wants to look; none are taken without it.
inline constexpr const char* ShotsVariable = "TARVISH_GAME_BENCH_SHOTS";

inline constexpr int StartRuns = 5;
/// A figure of the frames is the median of so many measurements, taken one after another in the same run, so that
/// a moment in which the machine is busy with something else does not move it.
inline constexpr int Samples = 5;
inline constexpr double SecondsOnIsland = 20;
inline constexpr double MeasuredSeconds = 10;
/// Walking up and down the screen keeps the player in the forest.
inline constexpr double LegSeconds = 1;
/// A leg up and one down, to let a change settle: two walks to be compared then start from the same place and see the
/// same things.
inline constexpr double SettleSeconds = 2 * LegSeconds;
/// How much longer than the game's clock a walk may take by the wall clock, for hitches.
inline constexpr double StalledClockAllowance = 4;
inline constexpr float TileSize = 200;

int64_t Nanoseconds(clockid_t clock);
std::string Variable(const char* name);

// The parent's side.

/// Starts this program again in that role, its report going to `report`, and returns at once.
pid_t SpawnChild(const std::string& role, const std::filesystem::path& folder, const std::filesystem::path& report);
/// Runs this program again in that role, and returns the figures that it reports.
std::map<std::string, double> RunChild(const std::string& role, const std::filesystem::path& folder);

// The child's side.

void Report(std::string_view name, double value);
/// Drawn offscreen, or into a window of the display that DISPLAY names.
LaunchOptions Options(bool offscreen = true);
double SecondsSinceStart();

/// When each step of the start was reached, in seconds from the start of the process, for whoever looks for where
/// the start's time goes.
struct Milestones {
    double Title = 0;
    double Clicked = 0;
    double IslandScene = 0;
    double Land = 0;
};

/// From the title, with the character that it shows, to the first frame of the island.
Milestones Arrive(Testing::Player& player);
/// Lifts the landing's card with every frame drawn, as the game draws them: a second of the card, as a player reads
/// it, then a key. The frame of the key, which still shows the card whole, and the longest of the frames after it
/// until the island shows whole: a stall where the card lifts onto programs still to be made.
std::pair<double, double> StepAshoreDrawn(Testing::Player& player);

struct Frames {
    int Count = 0;
    double Seconds = 0, MainThreadMilliseconds = 0;
    /// Frames a second.
    double Rate = 0;
    /// Of all threads together, the rasteriser's included.
    double ProcessorMilliseconds = 0;
    double Draws = 0;
    /// The triangles that the draws sent, and the renderers that the cameras' culls looked at, a frame.
    double Triangles = 0, RenderersVisited = 0;
    /// Pages the process faulted in, a frame: memory taken from the system and given back again each frame shows here.
    double PageFaults = 0;
    /// Of the frames, those whose interface was laid over from the picture of the frame before, and those that drew
    /// it straight onto the screen.
    double InterfaceKept = 0, InterfaceDirect = 0;
    /// Of the frames, those whose interface was drawn again only where it changed.
    double InterfaceMended = 0;
    /// The longest frame by the wall clock.
    double LongestMilliseconds = 0;
};

/// An island's day follows the clock of its server, which is the machine's: a run would meet the night a third of the
/// time, with the night's grading and the animals' shining eyes, and its figures would swing with the minute it began.
/// So the frames are measured at noon.
void HoldNoon();
/// The keys that a walk's legs hold, up and down the screen unless set otherwise: a leg along a street of a town that
/// runs askew on the screen holds two.
struct Heading {
    std::vector<KeyCode> Up{KeyCode::W}, Down{KeyCode::S};
};
/// For the walks of the rest of the run.
void WalkAlong(Heading heading);
const Heading& WalkingHeading();
/// Runs frames as fast as they come for that many seconds of the game's clock, walking up and down the screen unless
/// told to stand; `eachFrame` is told the seconds so far. The legs are timed by the game's clock too, which a hitch
/// does not run ahead of, and the frame that reaches a leg's end stops there, so that each walk ends where it began
/// and goes the same way however long the machine takes over its frames. Legs as long as the walk take the player
/// straight up the screen.
Frames Walk(double seconds, const std::function<void(double)>& eachFrame = {}, bool moving = true,
            double legSeconds = LegSeconds);
/// The median of each figure of `Samples` walks of `seconds` each, the longest frame's too, played by `walk`.
Frames MedianOf(const std::function<Frames()>& walk);
double Median(std::vector<double> values);
/// Walks of a leg up and down each, with `change` made and undone in turns, for that many seconds each; the walks with
/// it, and those without.
std::pair<Frames, Frames> InTurns(const std::function<void(bool)>& change, double seconds = MeasuredSeconds,
                                  double legSeconds = LegSeconds);
double PeakResidentMegabytes();
/// What the live textures and the heap hold, and the largest textures and the linked programs on the error stream, for
/// whoever cuts memory.
void ReportTextures(const std::string& prefix = "");
/// The resident memory now by what is mapped, each as a figure named `prefix` and the kind: the heap, the driver's
/// compiler library, the driver, this program, the other libraries, and other memory mapped without a file.
void ReportResidentByMapping(const std::string& prefix);
/// What is resident now, by mapping as `ReportResidentByMapping` gives it, and what `ReportTextures` gives, each named
/// `prefix` and the kind.
void ReportHeld(const std::string& prefix);

/// Plays the creative island's parts, whose roles begin "creative_"; false for any other.
bool PlayCreative(const std::string& role);

} // namespace Tarvish::GameChild
