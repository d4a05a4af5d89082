// What every test gets: its own data folder, a fixed random seed, an empty scene, and a watch on the log.
#pragma once

#include "engine/base/Owner.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Testing {

/// The test program opens one around each test, and fails the test if errors are left in it.
class Sandbox : public Owner {
public:
    Sandbox();
    ~Sandbox();

    static Sandbox& Current();

    std::filesystem::path Folder;
    std::vector<std::string> Errors;
};

/// Adds what every sandbox runs as it opens, to put back state of a later layer that one test may leave to the next
/// in the same program. A layer's support folder registers its own in an EachTest.cpp, which every program compiles.
bool ResetAtEachTest(std::function<void()> reset);

/// The errors logged since the last call, one a line. Taking them marks them as expected.
std::string TakeErrors();

/// Adds a file to the content, or hides one that ships, for this test.
void WriteContent(std::string_view name, std::string_view bytes);

inline constexpr double FrameSeconds = 1.0 / 60;

void RunFrames(int count = 1);
/// Waits until every job queued on the shared worker pool before has ended.
void FinishQueuedJobs();
/// Game time: it takes no real time.
void RunFor(double seconds);
/// Runs frames, leaving other threads time to work, until the condition holds. False if that takes two real minutes:
/// a machine that runs the whole suite side by side may take many times as long as a quiet one for the first island.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double frameSeconds = 0.001);

/// The checkout, for fixtures.
std::filesystem::path ProjectRoot();

} // namespace Tarvish::Testing
