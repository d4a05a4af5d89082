// Runs each test in a sandbox, and fails those that log an error without taking it or leave a file in the working
// directory.
#include "engine/scene/Scene.h"
#include "support/engine/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>

namespace {

using namespace Tarvish;
namespace fs = std::filesystem;

std::set<fs::path> WorkingDirectoryEntries() {
    std::set<fs::path> entries;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::current_path(), ignored))
        entries.insert(entry.path().filename());
    return entries;
}

class SandboxKeeper : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { _sandbox.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        Scene::Clear();
        EXPECT_EQ(Testing::TakeErrors(), "") << "Errors were logged";
        _sandbox.reset();
        ExpectNothingLeftBehind();
    }

    /// A test keeps its files in its sandbox: one written where the program was started lands in the checkout.
    void ExpectNothingLeftBehind() {
        std::string left;
        for (const auto& name : WorkingDirectoryEntries())
            if (!_before.contains(name)) left += name.string() + " ";
        EXPECT_EQ(left, "") << "Files were left in the working directory";
        _before = WorkingDirectoryEntries();
    }

    std::optional<Testing::Sandbox> _sandbox;
    std::set<fs::path> _before = WorkingDirectoryEntries();
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxKeeper);
    return RUN_ALL_TESTS();
}
