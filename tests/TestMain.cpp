// Runs each test in a sandbox, and fails those that log an error without taking it or leave a file in the working
// directory.
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "support/engine/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <stdexcept>
#include <unistd.h>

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

/// What runs outside any test, such as a suite's set-up that loads the tables (which stores the device's settings),
/// keeps its files in a folder of the program's own rather than where the program was started.
class ProgramFolder {
public:
    ProgramFolder() {
        std::string pattern = fs::temp_directory_path() / "tarvish-program-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        _folder = pattern;
        Use();
    }
    ~ProgramFolder() {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    void Use() const { Files::SetDataFolder(_folder); }

private:
    fs::path _folder;
};

class SandboxKeeper : public testing::EmptyTestEventListener {
public:
    explicit SandboxKeeper(const ProgramFolder& outside) : _outside(outside) {}

private:
    void OnTestStart(const testing::TestInfo&) override { _sandbox.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        Scene::Clear();
        EXPECT_EQ(Testing::TakeErrors(), "") << "Errors were logged";
        _sandbox.reset();
        _outside.Use();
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

    const ProgramFolder& _outside;
    std::optional<Testing::Sandbox> _sandbox;
    std::set<fs::path> _before = WorkingDirectoryEntries();
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const ProgramFolder outside;
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxKeeper(outside));
    return RUN_ALL_TESTS();
}
