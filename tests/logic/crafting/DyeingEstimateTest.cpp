/*
 * Asks for a dyeing estimate three times and ends each request differently: with a figure, an
 * error and silence. CraftSystem::DyeingEstimate turns the two items and the channel into an
 * EstimateCraft request, and its callback appends to one list, so the final check covers both the
 * number of answers and their order.
 */
#include "actors/structures/Artifact.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Item::ColorChannel;

class DyeingEstimate : public GameSession {};

// The dye screen shows the estimate of the latest choice; a refusal or a time-out must answer it too, with none, or
// the figures of the choice before would stand for it.
TEST_F(DyeingEstimate, TheEstimateIsAnsweredAndARefusalOrATimeOutAnswersNone) {
    Yaml::Util::Loader::Load();
    LogIn();
    auto* workbench = Node::Create("Workbench")->Add<Artifact>();
    workbench->EntityId = "bench-1";
    const ItemData shirt(Messages::Item{.Id = "shirt-1", .Prototype = "shirt"});
    const ItemData dye(Messages::Item{.Id = "dye-1", .Prototype = "dye_red"});
    // An entry of nullopt means the callback ran without an estimate; a callback that did not run
    // leaves no entry, so the two cases stay apart.
    std::vector<std::optional<float>> answers;
    const auto ask = [&] {
        CraftSystem::DyeingEstimate(*workbench, shirt, dye, ColorChannel::ColorR,
                                    {this, [&](const std::optional<Messages::CraftEstimation>& estimate) {
                                         answers.push_back(estimate ? std::optional(estimate->SuccessRate)
                                                                    : std::nullopt);
                                     }});
    };
    ask();
    const auto request = Server->Expect<Messages::EstimateCraft>();
    EXPECT_EQ(request.RecipeId, "dye_r");
    std::vector<std::string> materials;
    // Ids are gathered from every slot and compared without order, so it does not matter which
    // slot each item landed in.
    for (const auto& [slot, ids] : request.Materials) materials.insert(materials.end(), ids.begin(), ids.end());
    EXPECT_THAT(materials, testing::UnorderedElementsAre("shirt-1", "dye-1"));
    Server->Reply(request,
                  Messages::CraftEstimationInfo{.CraftEstimation = Messages::CraftEstimation{.SuccessRate = 0.8f}});
    ask();
    Server->Reply(Server->Expect<Messages::EstimateCraft>(), Messages::Error{.TypeName = "EstimateCraft"});
    ask();
    Server->Expect<Messages::EstimateCraft>();
    // One second past the reply limit, so the unanswered request has timed out.
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_THAT(answers, testing::ElementsAre(std::optional(0.8f), std::nullopt, std::nullopt));
}

} // namespace
} // namespace Tarvish::Testing
