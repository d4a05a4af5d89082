#include "actors/structures/parts/WarpAccelerator.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Status = Shared::Accelerator::AcceleratorStatus;

class Accelerator : public GameSession {
protected:
    /// An accelerator on an online island, and its part that counts the wait down.
    std::pair<Artifact*, WarpAccelerator*> Online() {
        LogIn(ClusterMode::Online);
        auto* structure = Node::Create("Accelerator")->Add<Artifact>();
        structure->EntityId = "accelerator-1";
        structure->AddArtifactComponent(std::make_unique<WarpAccelerator>());
        return {structure, structure->GetArtifactComponent<WarpAccelerator>()};
    }
};

// The wait before an accelerator starts counts down over it for those it names; a state that names no one calls
// everyone, and an empty list calls no one yet.
TEST_F(Accelerator, AnAcceleratorsWaitShowsOnlyToThoseItCalls) {
    auto [structure, part] = Online();
    const double now = Connections::Frontend().GetPredictedServerTime();

    const struct {
        std::optional<std::vector<std::string>> Participants;
        Status State;
        bool Shown;
    } cases[] = {
        {std::nullopt, Status::Waiting, true},
        {std::vector{GameManager::PlayerId}, Status::Waiting, true},
        {std::vector<std::string>{"someone-else"}, Status::Waiting, false},
        {std::vector<std::string>{}, Status::Waiting, false},
        {std::nullopt, Status::Processing, false},
    };
    for (const auto& each : cases) {
        structure->ArtifactState.Warpaccelerator = Messages::WarpAccelerator{
            .Status = each.State, .StatusSince = now, .StatusUntil = now + 30, .Participants = each.Participants};
        part->UpdateTimer();
        const bool shown = part->WaitTimer() && !part->WaitTimer()->IsStop;
        EXPECT_EQ(shown, each.Shown) << (each.Participants ? each.Participants->size() : -1) << " named, status "
                                     << int(each.State);
    }
}

// A wait whose start the server leaves out starts now, and a new state while it counts moves the same gauge on.
TEST_F(Accelerator, AnAcceleratorsWaitKeepsOneGaugeThroughItsStates) {
    auto [structure, part] = Online();
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto wait = [&](std::optional<double> since, double until) {
        structure->ArtifactState.Warpaccelerator =
            Messages::WarpAccelerator{.Status = Status::Waiting, .StatusSince = since, .StatusUntil = until};
        part->UpdateTimer();
        return part->WaitTimer();
    };

    const auto first = wait(std::nullopt, now + 30);
    ASSERT_TRUE(first && !first->IsStop);
    EXPECT_NEAR(first->Duration(), 30, 0.5);
    EXPECT_NEAR(first->Remain(), 30, 0.5) << "none of it gone yet";
    const auto second = wait(now - 10, now + 50);
    EXPECT_EQ(second, first) << "the same gauge, set again";
    EXPECT_NEAR(second->Remain(), 50, 0.5);
    wait(now - 10, now - 1);
    EXPECT_TRUE(first->IsStop) << "a wait that is over shows nothing";
}

} // namespace
} // namespace Tarvish::Testing
