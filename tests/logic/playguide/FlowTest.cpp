/*
 * Checks how a guide flow hands out its events, what it records of them, and which regions a flow
 * admits. A flow stack walks a shared list of event names and passes them to its recorder, which
 * begins to record after a marker event; the recorder can also be loaded with names and cut back
 * at its cursor. Region limits are tested against one real island built from the loaded data.
 */
#include "logic/playguide/Flow.h"
#include "core/text/Strings.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "net/messages/map/Regions.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::PlayGuide {
namespace {

using testing::ElementsAre;

std::shared_ptr<const Flow> MakeFlow(std::vector<std::string> events) {
    return std::make_shared<const Flow>(Flow{.List = std::move(events)});
}

TEST(FlowStack, RecordsNothingUntilTheVeryBeginningAndEndsWithBlank) {
    // Neither "intro" nor the marker "very_beginning" is recorded. Once the list runs out each
    // further move returns "blank" and records it too, so two such moves leave two blanks.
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
    // This move runs off the end with the second flag false, so the callback stays silent; the
    // other stack passes true and is told once, although it moves past the end twice.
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
    // The empty name is dropped on loading. Three moves then keep two names, so the third goes
    // with the rest.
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

TEST(FlowRegion, TakesItsRoleInAnyCaseAndItsLevelsAsInclusiveBounds) {
    Yaml::Util::Loader::Load();
    const Tarvish::Region island(Messages::Region{.Id = "tropics", .TemplateId = "ri20tr_1"});
    ASSERT_EQ(island.Level(), 20);
    const std::string role(EnumName(island.Role()));
    // Picks a role that is certain to differ from the island's own.
    const std::string other(EnumName(island.Role() == Shared::Region::Role::Personal ? Shared::Region::Role::Rural
                                                                                     : Shared::Region::Role::Personal));
    // The island's level is 20, so a bound of 20 passes on either side while 21 as minimum or 19
    // as maximum fails. A role name that is not known sets no limit.
    const struct {
        FlowRegion Bounds;
        bool Allowed;
    } cases[] = {
        {{}, true},
        {{.Role = Strings::ToUpper(role)}, true},
        {{.Role = other}, false},
        {{.Role = "no such role"}, true},
        {{.MinLevel = 20}, true},
        {{.MinLevel = 21}, false},
        {{.MaxLevel = 20}, true},
        {{.MaxLevel = 19}, false},
        {{.Role = role, .MaxLevel = 30, .MinLevel = 10}, true},
    };
    for (const auto& [bounds, allowed] : cases)
        EXPECT_EQ(bounds.IsAllowed(island), allowed) << bounds.Role << " " << bounds.MinLevel << "-" << bounds.MaxLevel;
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
