// The developers' collectible page against a server: the kinds it lists once, a kind's resources, and the grants of
// gathering results that the page asks for.
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/session/Developer.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/devtools/make/GatheringCheatWidget.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

// Each test starts logged in, with a page of its own made from the template. Page and Widget are
// null until SetUp has run.
class GatheringCheat : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Page = Templates::Instantiate("ui/screens/devtools/gathering_cheat");
        RunFrames(2);
        Widget = Page->Get<GatheringCheatWidget>();
    }

    /// The kind cells that show, by the id each one names.
    std::vector<std::string> Kinds() const {
        // The ids keep the order of the cells in the tree, which the ElementsAre checks depend on;
        // a cell without an "Id" node is passed over.
        std::vector<std::string> ids;
        for (const auto* cell : Page->Find("Grid")->GetAllInChildren<SelectableWidget>())
            if (const Node* id = cell->GetNode()->FindDescendant("Id")) ids.push_back(id->Get<UILabel>()->GetText());
        return ids;
    }
    SelectableWidget& Kind(std::string_view id) const {
        for (auto* cell : Page->Find("Grid")->GetAllInChildren<SelectableWidget>())
            if (cell->GetNode()->FindDescendant("Id")->Get<UILabel>()->GetText() == id) return *cell;
        // A missing kind fails the test here, by name, instead of handing back a reference to
        // nothing.
        throw std::runtime_error("no such kind");
    }
    // The toggles are looked up afresh on each call, because a refill of the page takes the old
    // ones away; don't keep the pointers across one.
    std::vector<ToggleWidget*> Counts() const { return Page->Find("Detail")->GetAllInChildren<ToggleWidget>(); }

    Node* Page = nullptr;
    GatheringCheatWidget* Widget = nullptr;
};

TEST_F(GatheringCheat, TheKindsComeOnceAndEachCountOfAResourceIsOneGrantAtTheChosenLevel) {
    // The page asks for the list by itself, without a click. That request is taken first, then
    // answered.
    Server->Expect<Messages::Tool_Collectibles>();
    Server->Push(Messages::Tool_Collectibles{.Collectibles = {{"tree_oak", "나무"}, {"reed_bed", "갈대"}}});
    ASSERT_THAT(Widget->Collectibles(), ElementsAre(Pair("tree_oak", "나무"), Pair("reed_bed", "갈대")));
    Server->Push(Messages::Tool_Collectibles{.Collectibles = {{"stone", "돌"}}});
    EXPECT_EQ(Widget->Collectibles().size(), 2u) << "a second list changes nothing";
    EXPECT_THAT(Kinds(), ElementsAre("tree_oak", "reed_bed"));

    // Choosing a kind sends a text command made of the word "collectible" and the kind's id; the
    // resources appear only once the server has replied to it.
    Kind("tree_oak").OnClick();
    const auto asked = Server->Expect<Messages::Cheat>();
    EXPECT_EQ(asked._Cheat, "collectible tree_oak");
    Server->Reply(asked, Messages::Collectible{
                             .CollectibleId = "tree_oak",
                             .Generators = {{.Id = "log", .Name = "통나무"}, {.Id = "branch", .Name = "나뭇가지"}}});
    EXPECT_EQ(Page->Find("Detail/Title")->Get<UILabel>()->GetText(), "나무");
    ASSERT_EQ(Counts().size(), 2u);

    // No toggle has been moved yet, so both counts are 0. The frames that follow give a wrongly
    // sent grant time to arrive before the unexpected messages are searched.
    Widget->Gather();
    RunFrames(2);
    EXPECT_THAT(Server->Unexpected(), Not(Contains("Tool_Collect"))) << "every count at 0 asks for nothing";

    // Toggles follow the order of the generators in the reply, so index 1 is "branch". Its count
    // of 2 must become two separate messages, not one message with an amount.
    Counts()[1]->MoveIndex(2);
    Widget->Gather();
    for (int grant = 0; grant < 2; ++grant) {
        const auto sent = Server->Expect<Messages::Tool_Collect>();
        // The level travels behind a colon in the collectible's id. The test picks none, so 60 is
        // the level that the page starts with.
        EXPECT_EQ(sent.CollectibleId, "tree_oak:60");
        EXPECT_EQ(sent.GeneratorId, "branch");
    }
    RunFrames(2);
    EXPECT_THAT(Server->Unexpected(), Not(Contains("Tool_Collect")))
        << "as many grants as the count, of that resource only";

    // A name that matches no kind brings the grid back with no cells in it, and clears the two
    // resource toggles of the kind chosen before.
    Widget->Refresh("없는 이름");
    EXPECT_TRUE(Page->Find("Grid")->IsActive());
    EXPECT_THAT(Kinds(), testing::IsEmpty());
    EXPECT_TRUE(Counts().empty()) << "the resources go with every refill";
}

} // namespace
} // namespace Tarvish::Testing
