#include "ui/screens/pinboard/CampPinboardGroup.h"

#include "core/text/L10N.h"
#include "engine/templates/Templates.h"
#include "net/Connections.h"
#include "support/engine/Display.h"
#include "ui/screens/pinboard/PinboardLine.h"
#include "ui/screens/pinboard/PinboardLineList.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

TEST(CampPinboardGroup, KeepsTheIslandIdOneSegmentOfTheBoardsAddress) {
    EXPECT_EQ(CampPinboardGroup::PinboardUrl("http://gate", "42"), "http://gate/regions/42/pinboard");
    EXPECT_EQ(CampPinboardGroup::PinboardUrl("http://gate", "../admin?x=1"),
              "http://gate/regions/..%2Fadmin%3Fx%3D1/pinboard");
    EXPECT_EQ(CampPinboardGroup::PinboardUrl("http://gate", "섬"), "http://gate/regions/%EC%84%AC/pinboard");
}

// The HUD's buttons make way for a full screen, so the input row starts where the board does, under its left edge.
TEST(CampPinboardGroup, TheInputRowLinesUpWithTheBoard) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(720, 1280)}) {
        SCOPED_TRACE(width);
        Display display(width, height);
        Node& screen = *Templates::Instantiate("ui/screens/pinboard/CampPinboardGroup");
        display.Skip(0.2);
        const auto box = [&](const char* name) { return screen.Find(name)->Get<UIWidget>()->BoxIn(&screen); };
        EXPECT_EQ(box("Content/Input").Min.x, box("Content/Board").Min.x);
        EXPECT_EQ(box("Content/Input").Max.x, box("Content/Board").Max.x);
        screen.DestroyNow();
    }
}

// A writer's run of messages shares one line, whatever empty messages of others fall between; the lines take the
// colours in turn, carry on with them when the board is read again, and start over once it is cleared.
TEST(PinboardLineList, GroupsAWritersRunOfMessagesAndTakesTheColoursInTurn) {
    Node& screen = *Templates::Instantiate("ui/screens/pinboard/CampPinboardGroup");
    auto& list = *screen.Find("Content/Board/Lines")->Get<PinboardLineList>();
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto message = [&](std::string text, std::string writer, std::string name) {
        return PinboardLineList::PinboardContent{
            .Content = std::move(text), .RadioId = {.Name = std::move(name)}, .Id = std::move(writer), .At = now - 10};
    };
    const PinboardLineList::ReadPinboard board{{message("A1", "a", "Ash"), message("", "b", "Birch"),
                                                message("A2", "a", "Ash"), message("B1", "b", "Birch"),
                                                message("A3", "a", "Ash")}};
    const auto colour = [&](int line) {
        return list.Line(line)->GetNode()->Find("Ground")->Get<UISprite>()->GetColor();
    };

    list.Clear();
    list.Refresh(board);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Line(0)->EntityId, "a");
    EXPECT_THAT(list.Line(0)->Text(), testing::AllOf(testing::HasSubstr("A1"), testing::HasSubstr("\nA2")));
    EXPECT_THAT(list.Line(0)->Text(), testing::HasSubstr(L10N::T::_("방금"))) << "written ten seconds ago";
    EXPECT_EQ(list.Line(1)->EntityId, "b");
    EXPECT_EQ(list.Line(2)->EntityId, "a");
    const Color first = colour(0);
    EXPECT_NE(colour(1), first);
    EXPECT_EQ(colour(2), first);

    list.Refresh(board);
    EXPECT_NE(colour(0), first) << "read again without clearing, the colours go on in turn";
    list.Clear();
    list.Refresh(board);
    EXPECT_EQ(colour(0), first) << "cleared, they start over";

    // A writer without a name: the message starts where the name would.
    list.Refresh(PinboardLineList::ReadPinboard{{message("Hello", "c", "")}});
    Node& line = *list.Line(0)->GetNode();
    EXPECT_EQ(line.Find("Text")->LocalPosition().x, line.Find("Name")->LocalPosition().x);
}

} // namespace Tarvish::Testing
