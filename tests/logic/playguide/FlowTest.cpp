#include "logic/playguide/Flow.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using testing::ElementsAre;

std::shared_ptr<const Flow> MakeFlow(std::vector<std::string> events) {
    return std::make_shared<const Flow>(Flow{.List = std::move(events)});
}

TEST(FlowStack, RecordsNothingUntilTheVeryBeginningAndEndsWithBlank) {
    FlowStack stack("normal_flow", MakeFlow({"intro", "very_beginning", "walk"}), {});
    EXPECT_FALSE(stack.Progressed());
    EXPECT_EQ(stack.MoveNext(true, true), "intro");
    EXPECT_EQ(stack.MoveNext(true, true), "very_beginning");
    EXPECT_EQ(stack.MoveNext(true, true), "walk");
    EXPECT_EQ(stack.MoveNext(true, true), "blank");
    EXPECT_TRUE(stack.Completed());
    EXPECT_EQ(stack.MoveNext(true, true), "blank");
    EXPECT_THAT(stack.Recoder.GetFlows(), ElementsAre("walk", "blank", "blank"));
    EXPECT_TRUE(stack.Recoder.IsFinished());
}

TEST(FlowStack, TellsItsEndOnceAndOnlyWhenAsked) {
    int finished = 0;
    Owner owner;
    FlowStack stack("f", MakeFlow({"only"}), {&owner, [&] { ++finished; }});
    stack.MoveNext(false, true);
    stack.MoveNext(false, false);
    EXPECT_EQ(finished, 0);
    FlowStack other("f", MakeFlow({"only"}), {&owner, [&] { ++finished; }});
    other.MoveNext(false, true);
    other.MoveNext(false, true);
    other.MoveNext(false, true);
    EXPECT_EQ(finished, 1);
}

TEST(GuideRecoder, LoadsOnlyNamesAndDropsWhatFollowsTheCursor) {
    GuideRecoder recoder;
    recoder.Load({"a", "", "b", "c", "d"});
    EXPECT_THAT(recoder.GetFlows(), ElementsAre("a", "b", "c", "d"));
    recoder.MoveNext();
    recoder.MoveNext();
    recoder.MoveNext();
    recoder.RemoveRemains();
    EXPECT_THAT(recoder.GetFlows(), ElementsAre("a", "b"));
    recoder.Record("x");
    EXPECT_THAT(recoder.GetFlows(), ElementsAre("a", "b")) << "recording starts switched off";
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
