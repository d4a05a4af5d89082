// Runs each test in a sandbox, and fails those that log an error without taking it.
#include "engine/scene/Scene.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using namespace Tarvish;

class SandboxKeeper : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { _sandbox.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        Scene::Clear();
        EXPECT_EQ(Testing::TakeErrors(), "") << "Errors were logged";
        _sandbox.reset();
    }

    std::optional<Testing::Sandbox> _sandbox;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxKeeper);
    return RUN_ALL_TESTS();
}
