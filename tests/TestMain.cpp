// Runs each test in a sandbox, and fails those that log an error without taking it.
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "support/engine/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace Tarvish;
namespace fs = std::filesystem;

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
    }

    const ProgramFolder& _outside;
    std::optional<Testing::Sandbox> _sandbox;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const ProgramFolder outside;
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxKeeper(outside));
    return RUN_ALL_TESTS();
}
