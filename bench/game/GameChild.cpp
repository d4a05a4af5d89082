/*
 * Starts the running program again as a child process and measures the game inside it. The parent
 * hands over a role, a folder, a report path and a start time through environment variables, waits
 * for the child to exit, then reads "name value" lines from the report. The child brings the game
 * to the island, runs its frames itself, and turns differences between running counters into
 * figures a frame, which it appends to that report. The walks share one heading, kept for the life
 * of the process.
 */
#include "GameChild.h"

#include "app/GameManager.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/CameraLayer.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/DriverCensus.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/Scene.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainBase.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace Tarvish::GameChild {
namespace {

// Set this between walks, not from within `eachFrame`: Walk reads it afresh at each turn, so a
// swap in mid-leg would release other keys than those that were pressed.
Heading heading;

// A running total since the process began, for all its threads, so a caller takes the difference
// of two readings.
long PageFaultsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

} // namespace

// On Linux CLOCK_MONOTONIC counts from the same point in every process, which is what lets a child
// subtract a reading that its parent took. A time of 2 s and 5 ns gives 2000000005.
int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// An unset variable and an empty one both come back as an empty string, since a std::string must
// not be built from null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The caller owns the process that this returns and has to wait for it. A failed start throws
// instead.
pid_t SpawnChild(const std::string& role, const std::filesystem::path& folder, const std::filesystem::path& report) {
    std::vector<std::string> environment = {Concat(RoleVariable, "=", role),
                                            Concat(FolderVariable, "=", folder.native()),
                                            Concat(ReportVariable, "=", report.native())};
    // getenv finds the first, so a child's own part comes before any that this process was given.
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    // These point into the strings' own buffers, so `environment` must be complete by now: growing
    // it later could move the strings and leave the pointers dangling.
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    // The link gives the full path of the running binary whatever name it was started by. The
    // filter keeps the child to the benchmarks whose names begin with "Play/".
    std::string program = std::filesystem::read_symlink("/proc/self/exe"), filter = "--benchmark_filter=^Play/";
    std::vector<char*> arguments = {program.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keeps the child's benchmark table out of the parent's output. The error stream is still
    // inherited, so what the child prints there is seen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Set last, so that it is as near the start as can be.
    std::string start = Concat(StartVariable, "=", std::to_string(Nanoseconds(CLOCK_MONOTONIC)));
    // Goes to the front for the same reason as the role: a start time inherited from this
    // process's own environment must not be found first.
    environmentPointers.insert(environmentPointers.begin(), start.data());
    environmentPointers.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns its error number rather than setting errno, so 0 is the only success.
    const int failure =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("could not start the game");
    return child;
}

std::map<std::string, double> RunChild(const std::string& role, const std::filesystem::path& folder) {
    const std::filesystem::path report = folder / "report.txt";
    // Report appends, so figures left by an earlier run in the same folder would otherwise be read
    // as this run's.
    std::filesystem::remove(report);
    const pid_t child = SpawnChild(role, folder, report);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal fails here too. The message shows the raw wait status, not the
    // exit code: a child that exits with 1 is reported as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(Concat("the ", role, " run failed with status ", std::to_string(status)));

    std::map<std::string, double> figures;
    std::ifstream lines(report);
    // Names must hold no spaces, as each is read up to the next blank. A name reported twice keeps
    // its last value, and a value that does not parse is stored as 0 and ends the reading.
    for (std::string name; lines >> name;) lines >> figures[name];
    return figures;
}

// The file is opened and closed again for each figure, so nothing waits in a buffer. The stream's
// default precision keeps six significant digits: 1234567 is written as 1.23457e+06.
void Report(std::string_view name, double value) {
    std::ofstream(Variable(ReportVariable), std::ios::app) << name << ' ' << value << '\n';
    // So that a profile can take the samples between two figures (tools/frame-profile).
    if (DriverCensus::IsTaken()) DriverCensus::Note(Concat("figure ", name));
}

LaunchOptions Options(bool offscreen) {
    const std::string folder = Variable(FolderVariable);
    std::vector<std::string_view> arguments = {"--data-dir", folder};
    if (offscreen) arguments.insert(arguments.begin(), "--offscreen");
    return LaunchOptions::Parse(arguments);
}

// Counts from just before the parent's spawn, so loading the program is included. It needs the
// start variable that SpawnChild sets, as std::stoll throws without a number to read.
double SecondsSinceStart() {
    return (Nanoseconds(CLOCK_MONOTONIC) - std::stoll(Variable(StartVariable))) / 1e9;
}

// The readings are cumulative, not durations: with Title at 3.0 and Clicked at 3.2, the click took
// 0.2 s. Each is taken directly after its step, so a new step placed between two of them is
// charged to the later one.
Milestones Arrive(Testing::Player& player) {
    Milestones reached;
    player.WaitUntil("the title", [] {
        const auto* title = Scene::Find<TitleMenuGroup>();
        return title && title->CurState() == LoginState::SelectCluster;
    });
    reached.Title = SecondsSinceStart();
    player.Click("Start");
    reached.Clicked = SecondsSinceStart();
    player.WaitUntil("the island's scene", [] { return GameManager::IsMainScene(); });
    reached.IslandScene = SecondsSinceStart();
    // The terrain may not exist yet while this is polled, so its presence is checked before it is
    // asked whether it is ready.
    player.WaitUntil("the land", [] { return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady(); });
    reached.Land = SecondsSinceStart();
    // Comes after the last reading, so that its cost is not counted as part of the arrival.
    player.Look("landing");
    return reached;
}

// Both results are in milliseconds. The second is 0 if the card is already gone after the frame of
// the key.
std::pair<double, double> StepAshoreDrawn(Testing::Player& player) {
    player.Step("stepping ashore with every frame drawn");
    // Nothing in this function turns drawing off again, so what follows it in the run is drawn
    // too.
    Graphics::SetEnabled(true);
    // Each call advances the game by the wall time since the call before began, and returns how
    // long its own frame took. A frame begun 20 ms after the last that takes 18 ms steps the game
    // by 0.020 s and returns 18.
    auto frame = [last = Nanoseconds(CLOCK_MONOTONIC)]() mutable {
        const int64_t now = Nanoseconds(CLOCK_MONOTONIC);
        Application::RunFrame(std::max((now - std::exchange(last, now)) / 1e9, 0.001));
        return (Nanoseconds(CLOCK_MONOTONIC) - now) / 1e6;
    };
    for (const double end = Time::Real() + 1; Time::Real() < end;) frame();
    // The key is down for exactly one frame, whose time is kept out of `longest`.
    Input::Inject::Key(KeyCode::Space, true);
    const double pressed = frame();
    Input::Inject::Key(KeyCode::Space, false);
    double longest = 0;
    const double realEnd = Time::Real() + Testing::Player::Patience;
    while (player.Find("LoadingCurtainGroup")) {
        player.Expect(Time::Real() < realEnd, "the landing's card to lift");
        longest = std::max(longest, frame());
    }
    return {pressed, longest};
}

void HoldNoon() {
    TimeGauge::SetTimeZone(12, 12);
}

void WalkAlong(Heading along) {
    heading = std::move(along);
}

// This refers to the shared heading itself, so a caller that means to restore it later must copy
// it before calling WalkAlong.
const Heading& WalkingHeading() {
    return heading;
}

// Counters are read before the first frame and again after the last, and their differences are
// divided by the frames run. `seconds` must be above zero, or no frame runs and there is nothing
// to divide by.
Frames Walk(double seconds, const std::function<void(double)>& eachFrame, bool moving, double legSeconds) {
    Frames frames;
    const int64_t start = Nanoseconds(CLOCK_MONOTONIC), threadStart = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    const int64_t processorStart = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    const int drawsStart = CameraPass::DrawCount();
    const int64_t trianglesStart = CameraPass::TrianglesDrawn(), visitedStart = CameraPass::RenderersVisited();
    const long faultsStart = PageFaultsSoFar();
    const CameraLayer::Counts interfaceStart = CameraLayer::Totals();
    const double gameStart = Time::Now();
    int64_t last = start;
    // The first pass turns at once, because `legEnd` begins at the start, and flips this to true:
    // the first leg goes up.
    bool up = false;
    // A game whose clock stands still is walked as long by the wall clock, at most.
    const auto walking = [&] {
        // With `seconds` at 10 and an allowance of 4, a walk whose game clock stalls is given up
        // after 40 s of wall time.
        return Time::Now() - gameStart < seconds && last - start < StalledClockAllowance * seconds * 1e9;
    };
    for (double legEnd = gameStart; walking(); ++frames.Count) {
        if (moving && Time::Now() >= legEnd) {
            for (const KeyCode key : up ? heading.Up : heading.Down) Input::Inject::Key(key, false);
            up = !up;
            for (const KeyCode key : up ? heading.Up : heading.Down) Input::Inject::Key(key, true);
            // Adds to the planned end rather than to the present time, so small overruns do not
            // pile up. With 2 s and legs of 1 s, the turns come at 0 and 1, and the walk ends at 2
            // before a third.
            legEnd += legSeconds;
        }
        // Read before `eachFrame`, so the callback's time counts towards the longest frame.
        const int64_t now = Nanoseconds(CLOCK_MONOTONIC);
        if (eachFrame) eachFrame(Time::Now() - gameStart);
        double step = (now - last) / 1e9;
        // With 0.010 s left of a leg and 0.016 s gone by, the game steps 0.010 s and the other
        // 0.006 s is dropped, not carried over. Walks can therefore take longer by the wall clock
        // than by the game's.
        if (moving) step = std::min(step, legEnd - Time::Now());
        // The floor of 1 ms keeps the game's clock moving, at the price of passing a leg's end by
        // less than that.
        Application::RunFrame(std::max(step, 0.001));
        frames.LongestMilliseconds = std::max(frames.LongestMilliseconds, (Nanoseconds(CLOCK_MONOTONIC) - now) / 1e6);
        last = now;
    }
    // The last leg's keys are still held here and would carry on into whatever runs next.
    Input::Inject::ReleaseAll();
    frames.Seconds = (Nanoseconds(CLOCK_MONOTONIC) - start) / 1e9;
    frames.Rate = frames.Count / frames.Seconds;
    frames.MainThreadMilliseconds = (Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart) / 1e6 / frames.Count;
    frames.ProcessorMilliseconds = (Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart) / 1e6 / frames.Count;
    // The cast comes before the division to keep the fraction: 2500 draws in 600 frames give 4.17,
    // not 4.
    frames.Draws = static_cast<double>(CameraPass::DrawCount() - drawsStart) / frames.Count;
    frames.Triangles = static_cast<double>(CameraPass::TrianglesDrawn() - trianglesStart) / frames.Count;
    frames.RenderersVisited = static_cast<double>(CameraPass::RenderersVisited() - visitedStart) / frames.Count;
    frames.PageFaults = static_cast<double>(PageFaultsSoFar() - faultsStart) / frames.Count;
    const CameraLayer::Counts interfaceEnd = CameraLayer::Totals();
    frames.InterfaceKept = static_cast<double>(interfaceEnd.Kept - interfaceStart.Kept) / frames.Count;
    frames.InterfaceDirect = static_cast<double>(interfaceEnd.Direct - interfaceStart.Direct) / frames.Count;
    frames.InterfaceMended = static_cast<double>(interfaceEnd.Mended - interfaceStart.Mended) / frames.Count;
    return frames;
}

// Sorts its own copy. An even number of values gives the upper of the middle two: 4, 1, 3, 2 gives
// 3.
double Median(std::vector<double> values) {
    if (values.empty()) throw std::runtime_error("no values for a median");
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Each figure's median is found on its own, so the result may match no single walk, and its Rate
// need not equal Count over Seconds.
Frames MedianOf(const std::function<Frames()>& walk) {
    std::vector<Frames> walks;
    for (int sample = 0; sample < Samples; ++sample) walks.push_back(walk());
    Frames median;
    // A double added to Frames must be listed here too, or its median stays 0.
    for (auto field :
         {&Frames::Seconds, &Frames::Rate, &Frames::MainThreadMilliseconds, &Frames::ProcessorMilliseconds,
          &Frames::Draws, &Frames::Triangles, &Frames::RenderersVisited, &Frames::PageFaults, &Frames::InterfaceKept,
          &Frames::InterfaceDirect, &Frames::InterfaceMended, &Frames::LongestMilliseconds}) {
        std::vector<double> values;
        for (const Frames& one : walks) values.push_back(one.*field);
        median.*field = Median(values);
    }
    std::vector<double> counts;
    for (const Frames& one : walks) counts.push_back(one.Count);
    median.Count = static_cast<int>(Median(counts));
    return median;
}

// Alternating the two sides spreads a slow drift of the machine over both. Only Count, Seconds and
// the four averages in `add` are filled; the other figures, Rate among them, stay 0. The last call
// is `change(false)`, so the change ends undone.
std::pair<Frames, Frames> InTurns(const std::function<void(bool)>& change, double seconds, double legSeconds) {
    std::pair<Frames, Frames> walks;
    const auto add = [](Frames& sum, const Frames& more) {
        // Averages are weighted by frames: 100 frames at 4 ms and 300 at 8 ms give 7 ms. Count may
        // only grow after the loop, since the weights need its old value.
        const double count = sum.Count + more.Count;
        for (auto field :
             {&Frames::MainThreadMilliseconds, &Frames::ProcessorMilliseconds, &Frames::Draws, &Frames::Triangles})
            sum.*field = (sum.*field * sum.Count + more.*field * more.Count) / count;
        sum.Count += more.Count;
        sum.Seconds += more.Seconds;
    };
    // Rounds up to whole turns: 10 s with legs of 1 s makes five turns, while 3 s makes two, or 4
    // s for each side.
    for (double walked = 0; walked < seconds; walked += 2 * legSeconds) {
        change(true);
        add(walks.first, Walk(2 * legSeconds, {}, true, legSeconds));
        change(false);
        add(walks.second, Walk(2 * legSeconds, {}, true, legSeconds));
    }
    return walks;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this in kB, so 524288 becomes 512. The peak never falls by itself, so a
        // later reading still includes what earlier parts of the run needed.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("no peak memory size");
}

void ReportTextures(const std::string& prefix) {
    DriverCensus::Note(prefix + "report");
    constexpr double Megabyte = 1024.0 * 1024.0;
    constexpr int Largest = 30;
    const std::vector<Texture::Holding> census = Texture::Census();
    double pixels = 0, uploaded = 0;
    for (const Texture::Holding& holding : census) {
        pixels += holding.PixelBytes / Megabyte;
        uploaded += holding.UploadedBytes / Megabyte;
    }
    Report(prefix + "texture_pixels_mb", pixels);
    Report(prefix + "texture_uploaded_mb", uploaded);
    Report(prefix + "texture_count", static_cast<double>(census.size()));
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in `hblkhd` and not in `uordblks`, so
    // both are needed.
    Report(prefix + "heap_in_use_mb", (heap.uordblks + heap.hblkhd) / Megabyte);
    Report(prefix + "heap_free_mb", heap.fordblks / Megabyte);
    // Each linked program costs the driver about a megabyte, however small. Variants of the same code share one, so
    // the list may be the longer.
    const std::vector<std::string> programs = Shader::LinkedPrograms();
    Report(prefix + "program_count", static_cast<double>(ShaderProgram::LinkedCount()));
    // Goes to the error stream because SpawnChild sends a child's standard output to /dev/null.
    for (const std::string& program : programs) std::cerr << prefix << "program " << program << "\n";
    // Takes the first entries in the order that Census gives and sorts nothing here, whereas the
    // totals above cover the whole census.
    for (size_t index = 0; index < census.size() && index < Largest; ++index) {
        const Texture::Holding& holding = census[index];
        std::cerr << prefix << "texture " << holding.Name << " " << holding.Width << "x" << holding.Height << " pixels "
                  << holding.PixelBytes / Megabyte << " MB, uploaded " << holding.UploadedBytes / Megabyte << " MB, "
                  << (holding.FramesSinceDrawn
                          ? Concat("drawn ", std::to_string(*holding.FramesSinceDrawn), " frames ago")
                          : std::string("never drawn"))
                  << "\n";
    }
}

void ReportResidentByMapping(const std::string& prefix) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The order of the tests matters: the compiler's and the driver's files have ".so" in their
    // names too, and would count as plain libraries if that test came first.
    const auto kindOf = [&](const std::string& name) -> std::string {
        if (name == "[heap]") return "heap";
        if (name.empty()) return "anonymous";
        if (name.find("libLLVM") != std::string::npos) return "compiler";
        if (name.find("_dri.so") != std::string::npos || name.find("libgallium") != std::string::npos) return "driver";
        if (name == program) return "program";
        if (name.find(".so") != std::string::npos) return "libraries";
        return "other";
    };
    std::map<std::string, double> resident;
    std::ifstream maps("/proc/self/smaps");
    // Carries over from a mapping's heading line to the Rss line below it, which does not name its
    // mapping.
    std::string kind = "other";
    for (std::string line; std::getline(maps, line);) {
        // Fields such as "AnonHugePages:" also begin with a hexadecimal digit, so a heading is
        // told by a dash before its first space as well.
        if (line.starts_with("Rss:")) {
            resident[kind] += std::stod(line.substr(4)) / 1024;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            // "start-end perms offset device inode   name": the name, where there is one, after five fields.
            std::istringstream fields(line);
            std::string skipped, name;
            for (int field = 0; field < 5; ++field) fields >> skipped;
            // Reads to the end of the line, so a path with spaces stays whole. A mapping without a
            // name leaves this empty and counts as anonymous.
            std::getline(fields >> std::ws, name);
            kind = kindOf(name);
        }
    }
    // Only kinds that were met are reported, so a reader must allow for a missing figure.
    for (const auto& [name, megabytes] : resident) Report(Concat(prefix, name, "_mb"), megabytes);
}

// A prefix of "start_" gives "start_rss_mb", "start_resident_heap_mb" and "start_texture_count".
// The resident sizes are read first, before ReportTextures allocates its lists.
void ReportHeld(const std::string& prefix) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) Report(prefix + "rss_mb", std::stod(line.substr(6)) / 1024);
    ReportResidentByMapping(prefix + "resident_");
    ReportTextures(prefix);
}

} // namespace Tarvish::GameChild
