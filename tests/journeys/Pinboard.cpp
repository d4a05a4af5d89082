// The island's pin-board against the online world: the board's ring opens it with what others pinned, grouped by
// writer; a line of one's own is pinned, and the board read again shows it. A board that the gateway never sends says
// so once its answer's time is over, rather than that nobody has pinned anything.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/json/JsonValue.h"
#include "core/web/Http.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/interaction/InteractionObject.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/pinboard/CampPinboardGroup.h"
#include "ui/screens/pinboard/PinboardLine.h"
#include "ui/screens/pinboard/PinboardLineList.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
// The path under which the test world serves the board; setting it again replaces the answer for
// the next reading.
constexpr const char* Board = "/regions/1/pinboard";
// Both typed into the field and served back in the board's answer, so the two texts can't drift
// apart.
constexpr const char* MyLine = "Nets are drying on the beach";

// One line in the shape that the board's answer carries: the writer's id stands at the top, while
// the name sits inside radio_id. The frequency is the same for all writers here, so writers are
// told apart by id.
JsonValue Line(std::string text, std::string writer, std::string name, double at) {
    return JsonValue(
        JsonValue::Object{{"content", std::move(text)},
                          {"radio_id", JsonValue(JsonValue::Object{{"freq", 7}, {"name", std::move(name)}})},
                          {"id", std::move(writer)},
                          {"at", at}});
}

// Takes the array by value, so a caller that passes its own list keeps it and can add to it
// afterwards.
JsonValue BoardOf(JsonValue::Array lines) {
    return JsonValue(JsonValue::Object{{"contents", JsonValue(std::move(lines))}});
}

// A screen that exists but is closed counts as null, which lets the waits below tell an open board
// from one that was shut.
CampPinboardGroup* Screen() {
    auto* screen = UIManager::FindScript<CampPinboardGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

} // namespace

JOURNEY(online_pinboard) {
    Online::OnlineWorld world(Online::Fixture::Named("pinboard"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a pin-board with two lines of Wren's and one of Ash's");
    // The lines are dated back from the server's predicted time, oldest first, so their ages stay
    // the same whenever the journey runs.
    const double now = Connections::Frontend().GetPredictedServerTime();
    JsonValue::Array lines{Line("Fresh water by the big rock", "online-wren", "Wren", now - 3600),
                           Line("Thanks, Ash!", "online-wren", "Wren", now - 1800),
                           Line("The tide comes high tonight", "online-ash", "Ash", now - 900)};
    // Served before the ring is used, because opening the board is what reads it.
    world.SetWeb(Board, BoardOf(lines));
    // The reference is kept for the last step, which opens the same board a second time.
    const Artifact& board = StructureRing::PushBeside(player, world, "pinboard-1", 6036, "camp_pinboard", {2, 1});
    StructureRing::Choose(player, board, Interaction::ReadPinboard);
    // Three messages make two entries, because neighbouring lines of one writer are grouped: entry
    // 0 holds Wren's two and entry 1 Ash's one.
    player.WaitUntil("two lines, Wren's two messages together", [] {
        return Screen() && Screen()->Lines().Count() == 2 && Screen()->Lines().Line(0)->EntityId == "online-wren";
    });
    player.Wait(0.5);
    player.Look("pinboard");

    player.Step("sending an empty field pins nothing");
    player.Click("CampPinboardGroup/Content/Input/Send");
    // A request that must not come can't be waited for, so a mistaken one is given half a second
    // to be heard before the count is checked.
    player.Wait(0.5);
    player.Expect(world.TimesHeard("WriteToRegionPinboard") == 0, "no line written from an empty field");
    player.Expect(Screen()->Lines().Count() == 2, "the board as it was");

    player.Step("pinning a line and reading it back");
    // The board holds the line once the game server has taken it, as it was written.
    const JsonValue before = BoardOf(lines);
    // The copy in before was made ahead of this, so it still has three lines while the list now
    // has four.
    lines.push_back(Line(MyLine, "online-robin", "Robin", now + 5));
    // Two answers under one path: the first is tied to the write request, and the second, without
    // a condition, gives the old board until then. A board that showed the new line without
    // sending it would not be served it from here.
    world.SetWeb(
        Board, JsonValue(JsonValue::Array{
                   JsonValue(JsonValue::Object{{"after_request", "WriteToRegionPinboard"}, {"reply", BoardOf(lines)}}),
                   JsonValue(JsonValue::Object{{"reply", before}})}));
    player.Click("CampPinboardGroup/Content/Input/Field");
    player.Type(MyLine);
    player.Click("CampPinboardGroup/Content/Input/Send");
    // The new line comes from a third writer, so it forms an entry of its own: the count goes from
    // 2 to 3 and the line stands at index 2.
    player.WaitUntil("the just-pinned line on the board", [] {
        return Screen() && Screen()->Lines().Count() == 3 &&
               Screen()->Lines().Line(2)->Text().find(MyLine) != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("pinboard_pinned");

    player.Step("a line that the board refuses, back in the field to be sent again");
    constexpr std::string_view Refused = "Nobody reads this board";
    player.Click("CampPinboardGroup/Content/Input/Field");
    player.Type(Refused);
    player.Click("CampPinboardGroup/Content/Input/Send");
    // Compared with the world's own wording of the refusal, so the text is not repeated here.
    player.WaitUntil("the refusal told",
                     [&] { return player.Read().find(world.Say(Online::RefusedText)) != std::string::npos; });
    // Waited for apart from the refusal, since the message and the restored text need not appear
    // in the same frame.
    player.WaitUntil("the line back in the field", [&] {
        return player.Read("CampPinboardGroup/Content/Input/Field").find(Refused) != std::string::npos;
    });
    // Still the three entries from the pinning step: the refused line was not added as a fourth.
    player.Expect(Screen()->Lines().Count() == 3, "the board as it was");
    player.Wait(0.3);
    player.Look("pinboard_refused");
    player.Press(KeyCode::Escape);
    // The board has to be seen closed first, or the wait for it to open in the next step could be
    // met by the old screen.
    player.WaitUntil("the board closed", [] { return Screen() == nullptr; });

    player.Step("a board that the gateway never sends says it could not be read, within the bound of its answers");
    world.SetWeb(Board, JsonValue(JsonValue::Object{{"unanswered", true}}));
    StructureRing::Choose(player, board, Interaction::ReadPinboard);
    player.WaitUntil("the board open", [] { return Screen() != nullptr; });
    // The failure is told only when the request's time has run out, so the wait is that whole
    // bound with the usual patience on top; the usual patience alone could end too early.
    player.WaitFor(Concat("CampPinboardGroup/", Player::Label("게시판의 글을 불러오지 못했습니다.")),
                   Http::Answers::TotalSeconds + Player::Patience);
    // Checked once the failure is on the screen; asked earlier, it would pass simply because
    // nothing had been written yet.
    player.Expect(!player.Find(Concat("CampPinboardGroup/", Player::Label("아직 아무도 글을 남기지 않았습니다."))),
                  "no word of an empty board");
    player.Wait(0.3);
    player.Look("pinboard_unread");
    player.Click("CampPinboardGroup/Title/Close");
    player.WaitUntil("the board closed again", [] { return Screen() == nullptr; });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
