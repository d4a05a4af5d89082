#include "support/engine/Sandbox.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/base/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"

#include <chrono>
#include <fstream>
#include <future>
#include <latch>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Sandbox* current = nullptr;

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tarvish-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

} // namespace

Sandbox::Sandbox() : Folder(MakeTemporaryFolder()) {
    current = this;
    fs::create_directory(Folder / "data");
    Files::SetDataFolder(Folder / "data");
    Content::SetOverlay(Folder / "content");
    Random::Seed(1);
    Input::Reset();
    Time::SetScale(1);
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    for (const auto& reset : Resets()) reset();
    Log::Received().Add(this, [this](const Log::Entry& entry) {
        if (entry.Severity >= Log::Level::Error) Errors.push_back(entry.Text);
    });
}

Sandbox::~Sandbox() {
    MainThread::RunPosted();
    Templates::Forget();
    Scene::Clear();
    Content::SetOverlay({});
    // The window that drawing tests open outlives them, and with it the monitor it was told to pretend.
    Screen::PretendDesktop(std::nullopt);
    // A test that held the screen upright, or sized it for a picture, leaves it as every test starts.
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    // Again as the test ends: a suite's own set-up runs before the next sandbox opens.
    for (const auto& reset : Resets()) reset();
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
    current = nullptr;
}

bool ResetAtEachTest(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

Sandbox& Sandbox::Current() {
    return *current;
}

std::string TakeErrors() {
    MainThread::RunPosted();
    std::string lines;
    for (const auto& error : std::exchange(current->Errors, {})) lines += error + "\n";
    return lines;
}

void WriteContent(std::string_view name, std::string_view bytes) {
    const fs::path path = current->Folder / "content" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    Content::NoteWritten();
}

void FinishQueuedJobs() {
    WorkerPool& pool = WorkerPool::Shared();
    // Each thread takes one of these only once it is done with what it had, and none ends before all have one.
    std::latch together(pool.ThreadCount());
    std::vector<std::future<void>> jobs;
    for (int i = 0; i < pool.ThreadCount(); ++i) jobs.push_back(pool.Run([&together] { together.arrive_and_wait(); }));
    for (auto& job : jobs) job.get();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame::Step(FrameSeconds);
}

void RunFor(double seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

bool RunUntil(const std::function<bool()>& condition, double frameSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame::Step(frameSeconds);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

fs::path ProjectRoot() {
    return Content::Root().parent_path().parent_path();
}

} // namespace Tarvish::Testing
