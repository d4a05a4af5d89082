// An item that the player does not own, composed by the gateway for showing.
#include "data/items/PrototypePreset.h"

#include "data/util/TableHost.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Tarvish::Yaml {
namespace {

// Acts as the table host so that requests go to the local server, whose address is known only at
// run time.
class PrototypePresets : public testing::Test, public TableHost {
protected:
    void SetUp() override { TableHost::Install(this); }
    void TearDown() override { TableHost::Install(nullptr); }
    std::string GatewayUrl() const override { return Gateway.Url(); }

    /// Every answer that came within a few seconds, in order.
    std::vector<std::optional<PrototypePreset>> Ask(const std::string& id, int level) {
        std::vector<std::optional<PrototypePreset>> answers;
        PrototypePreset::Request(id, level, {Forever(), [&answers](std::optional<PrototypePreset> preset) {
                                                 answers.push_back(std::move(preset));
                                             }});
        // The time limit is part of the condition, so the wait ends in either case and its result
        // says nothing. An empty list means that no answer came within three seconds.
        const auto start = std::chrono::steady_clock::now();
        (void)Testing::RunUntil(
            [&] { return !answers.empty() || std::chrono::steady_clock::now() - start > std::chrono::seconds(3); });
        // Runs a little longer after the first answer, so that a second one would show up in the
        // count.
        Testing::RunFor(0.05);
        return answers;
    }

    Testing::WebServer Gateway;
};

TEST_F(PrototypePresets, AreReadUnderTheIdAskedFor) {
    // The body leaves out the id, carries an unknown key and holds nulls, none of which may make
    // the read fail.
    Gateway.Answer("/prototypes/axe_stone/3", R"({"name": "Stone axe", "level": 3, "max_durability": 80.5,
        "tags": [{"id": "axe", "level": 2}, {"id": "sharp"}],
        "performance": [{"id": "chop", "nums": {"power": 4.5, "none": null}, "strs": {"kind": null}}],
        "repair_requirement": {"tag": "whetstone", "perf": 3}, "trade_locked": true, "unknown": [1, 2]})");
    const auto answers = Ask("axe_stone", 3);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    const PrototypePreset& axe = *answers[0];
    EXPECT_EQ(axe.PrototypeId, "axe_stone") << "not in the body: the id asked for";
    EXPECT_EQ(axe.Level, 3);
    EXPECT_FLOAT_EQ(axe.MaxDurability, 80.5f);
    ASSERT_EQ(axe.Tags.size(), 2u);
    EXPECT_EQ(axe.Tags[1].Level, 0) << "a tag without a level";
    ASSERT_EQ(axe.Performances.size(), 1u);
    EXPECT_FLOAT_EQ(axe.Performances[0].Nums.at("power"), 4.5f);
    // A null number keeps its key and reads as 0.
    EXPECT_FLOAT_EQ(axe.Performances[0].Nums.at("none"), 0);
    ASSERT_TRUE(axe.RepairRequirement);
    EXPECT_EQ(axe.RepairRequirement->TagId, "whetstone");
    EXPECT_EQ(axe.RepairRequirement->RepairPerformance, 3);
    EXPECT_TRUE(axe.TradeLocked);

    // The plural key is treated like any unknown one: ignored, with the rest of the body still
    // read.
    Gateway.Answer("/prototypes/axe_stone/4", R"({"level": 4, "performances": [{"id": "chop"}]})");
    const auto plural = Ask("axe_stone", 4);
    ASSERT_EQ(plural.size(), 1u);
    ASSERT_TRUE(plural[0]);
    EXPECT_TRUE(plural[0]->Performances.empty()) << "the key is singular";
    EXPECT_FALSE(plural[0]->RepairRequirement) << "nothing needed for a repair";
}

TEST_F(PrototypePresets, AreAnsweredOnceWithNothingWhereTheGatewayHasNoneAndNeverForNoId) {
    // No answer is set up for this path. The caller must still be called back, once, with an empty
    // value.
    const auto missing = Ask("axe_gold", 1);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_FALSE(missing[0]);

    // Here the callback does not run at all, so this wait takes the full three seconds.
    EXPECT_TRUE(Ask("", 1).empty());
    // The one request is the one for "axe_gold" above.
    EXPECT_EQ(Gateway.Requests().size(), 1u) << "no request for no id";
}

} // namespace
} // namespace Tarvish::Yaml
