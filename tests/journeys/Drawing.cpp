// Drawing on a message board on the creative island: a stroke, a fill and a second frame, work kept while the editor
// is left and back when it opens again, and the finished picture on the board, for the host and for a visiting game.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/MessageBoard.h"
#include "app/GameManager.h"
#include "audio/media/ApngTexture.h"
#include "audio/media/LenticularViewer.h"
#include "core/text/L10N.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/PixelArtSteps.h"
#include "journeys/StructureSteps.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pixelart/ColorSelectorWidget.h"
#include "ui/screens/pixelart/DrawPixelAutoSave.h"
#include "ui/screens/pixelart/DrawPixelGroup.h"
#include "ui/screens/pixelart/DrawPixelListWidget.h"
#include "ui/screens/pixelart/DrawableCanvas.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <filesystem>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using Interaction = InteractionData::Interaction;
using UI::DrawPixelGroup;
using namespace StructureSteps;
using namespace PixelArtSteps;

// Used both to build the board and, in the visiting game, to find it again by its type.
constexpr int MessageBoardType = 6051;
const Road::Castaway Host{.Name = "Robin", .Island = 1};
const Road::Castaway Visitor{.Name = "Friday", .Island = 0};
// For waits on the other game, which may have a whole drawing to get through before it answers.
constexpr double LongPatience = 240;
// Shared by both games: the host announces this step and the visitor listens for the same words,
// so the two must stay one constant.
constexpr const char* WaitingStep = "waiting for a visitor to see the board";

/// The question that a board's words are erased by a drawing, and its first line as the message box shows it.
std::string ErasesWords() {
    // The question is translated whole and cut afterwards, since the text with its line break is
    // the key. A translation without a break is kept entire, as substr then runs to the end.
    const std::string question = L10N::T::_("그림을 완성하면 표지판에 적힌 글이 지워집니다.\n그림을 그리시겠습니까?");
    return Concat("MessageBox/'", question.substr(0, question.find('\n')), "'");
}

/// With words on the board, the player is asked first and agrees.
void OpenEditor(Player& player, const std::string& board, bool hasWords = false) {
    // With hasWords the board must really carry words, or the wait for the question fails; without
    // it, a question that does appear is left unanswered and the editor never opens.
    Use(player, board, Interaction::ScribbleDrawing);
    if (hasWords) {
        player.WaitFor(ErasesWords());
        player.Click(Concat("MessageBox/", Player::Label("확인")));
    }
    player.WaitUntil("the drawing screen", [] { return Editor().IsOpened(); });
    player.Wait(0.5);
}

// Null while there is no manager, no such board or no message part on it, so conditions can poll
// this before the board has arrived.
const MessageBoard* BoardPart(const std::string& id) {
    const Artifact* board = ArtifactManager::HasInstance() ? Find(id) : nullptr;
    return board ? board->GetArtifactComponent<MessageBoard>() : nullptr;
}

/// Words on the new board, then a drawing that would erase them asked about and turned down: the words stay.
void WriteFirst(Player& player, const std::string& board) {
    player.Step("writing on the board");
    Use(player, board, Interaction::ScribbleText);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("Gone fishing");
    player.Click("TextInputPopup/Confirm");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // Looks the board up anew at each call, so the same check serves to wait for the words and,
    // after the refusal, to show that they are still there.
    const auto words = [&] {
        const MessageBoard* part = BoardPart(board);
        return part && part->Text() && *part->Text() == "Gone fishing";
    };
    player.WaitUntil("the words on the board", words);

    player.Step("asked before a drawing erases the words");
    Use(player, board, Interaction::ScribbleDrawing);
    player.WaitFor(ErasesWords());
    player.Look("drawing_asked");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone(ErasesWords());
    player.Wait(0.5);
    player.Expect(!Editor().IsOpened() && words(), "no drawing screen, and the words kept");
}

// The visitor never learns the id that the host's game gave its board, so it takes the first of
// this type. Empty while there is none.
std::string AnyMessageBoard() {
    if (!ArtifactManager::HasInstance()) return {};
    for (const Artifact* artifact : ArtifactManager::Instance()->GetArtifacts())
        if (artifact->EntityType == MessageBoardType) return artifact->EntityId;
    return {};
}

/// A board that shows a picture of two frames whose first has that colour at the stroke's start.
bool ShowsDrawing(const std::string& id, Color32 stroke) {
    const MessageBoard* part = BoardPart(id);
    if (!part || !part->Picture() || !part->PixelBoard() || !part->PixelBoard()->IsEnabled()) return false;
    const auto& frames = part->Picture()->Frames;
    // A picture of 64 by 32 pixels; (4, 16) is where DrawOnABoard begins its stroke, a part that
    // the eraser does not reach.
    return frames.size() == 2 && frames[0].Picture.Width() == 64 && frames[0].Picture.Height() == 32 &&
           PixelOf(frames[0].Picture, 4, 16) == stroke;
}

/// Open ground beside the player on the screen, clear of the interface's corners.
Point2 TileLeftOfPlayer() {
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const Vector3 player = MainCamera::WorldToScreenPos(PlayerBehavior::LocalPlayer()->GetNode()->Position());
    // The aim is a fifth of the screen's width to the left, at the player's own height: on a
    // screen 1000 wide with the player at x 500, that is x 300.
    const Vector2 wanted(player.x - Screen::Width() * 0.2f, player.y);
    std::optional<Point2> best;
    float bestDistance = 0;
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            const Point2 tile = here + Point2(dx, dy);
            bool free = true;
            // A tile counts as free only if the four by three tiles around it, from one before to
            // two after in x and one either side in y, all exist and carry no artifact. A missing
            // tile object, as beyond the terrain's edge, rules it out.
            for (int y = -1; y <= 1 && free; ++y)
                for (int x = -1; x <= 2 && free; ++x) {
                    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile + Point2(x, y));
                    free = object && !object->GetArtifact();
                }
            if (!free) continue;
            const Vector3 onScreen =
                MainCamera::WorldToScreenPos(Terrain::Util::TilePositionToClientPosition(tile, true));
            const float distance = glm::length(Vector2(onScreen) - wanted);
            // The first free tile is always taken, since bestDistance means nothing until then.
            // After that only a strictly nearer one replaces it, so a tie keeps the earlier.
            if (!best || distance < bestDistance) best = tile, bestDistance = distance;
        }
    }
    // With nothing free in the eleven by eleven tiles searched, this one is answered without being
    // tested.
    return best.value_or(here + Point2(-2, 0));
}

/// The whole road on a new board; answers its id and the stroke's colour.
std::pair<std::string, Color32> DrawOnABoard(Player& player) {
    player.Step("opening a board's drawing screen");
    // Inland, away from the shore, there is open ground all around.
    Road::Walk(player, 1.5);
    const Point2 tile = TileLeftOfPlayer();
    ClearAround(player, tile);
    const std::string board = Build(player, MessageBoardType, {}, tile);
    player.Look("drawing_board_built");
    // The words written here are what makes the editor ask its question, so every later OpenEditor
    // on this board passes true until the picture is finished.
    WriteFirst(player, board);
    OpenEditor(player, board, true);
    player.Expect(Editor().Textures().size() == 1 && Editor().Canvas()->CurrentTool()->Tool() == UI::ToolType::Pen,
                  "one empty frame and the pen");
    // The local server gives the board no level: the title names it alone.
    const std::string title = player.Read("DrawPixelGroup/Title/Text");
    // The level text for 0 is formatted in the player's language and must not occur in the title,
    // so the check holds in any locale.
    player.Expect(!title.empty() && title.find(L10N::T::Format("{0:lv:}", 0)) == std::string::npos,
                  Concat("the board's name as the title, not '", title, "'"));
    player.Look("drawing_opened");

    player.Step("a stroke and a fill");
    const Color32 stroke = ChooseColor(player, 12);
    // Row 16 from x 4 to x 40, both ends included: 37 pixels, each checked below.
    player.Drag(PixelOnScreen(4, 16), PixelOnScreen(40, 16));
    player.Wait(0.3);
    const Image& drawn = Editor().Textures()[0]->Pixels();
    for (int x = 4; x <= 40; ++x) player.Expect(PixelOf(drawn, x, 16) == stroke, Concat("pixel ", x, " of the stroke"));
    ChooseTool(player, UI::ToolType::Bucket);
    const Color32 fill = ChooseColor(player, 27);
    // The stroke stops short of both sides of the canvas, so the empty ground is one connected
    // area around its ends. A fill begun at (50, 5) must therefore reach the far corner (0, 0).
    player.ClickAt(PixelOnScreen(50, 5));
    player.WaitUntil("the fill", [&] { return PixelOf(Editor().Textures()[0]->Pixels(), 0, 0) == fill; });
    player.Expect(PixelOf(Editor().Textures()[0]->Pixels(), 4, 16) == stroke, "the stroke kept by the fill");
    player.Look("drawing_filled");

    player.Step("erasing the stroke's end");
    ChooseTool(player, UI::ToolType::Eraser);
    // Whatever colour is chosen, the eraser leaves the pixels it crosses transparent.
    ChooseColor(player, 5);
    player.Drag(PixelOnScreen(32, 16), PixelOnScreen(40, 16));
    player.Wait(0.3);
    const Image& erased = Editor().Textures()[0]->Pixels();
    for (int x = 32; x <= 40; ++x)
        player.Expect(PixelOf(erased, x, 16) == Color32{0, 0, 0, 0}, Concat("pixel ", x, " of the stroke erased"));
    // The edges of the erased part: x 31 is the last pixel before it, and (36, 15) lies in the row
    // beside it, so an eraser wider than one pixel would be noticed.
    player.Expect(PixelOf(erased, 31, 16) == stroke && PixelOf(erased, 36, 15) == fill,
                  "the rest of the stroke and the fill around it kept");
    player.Look("drawing_erased");

    player.Step("a second frame");
    // Next on the last frame asks how to go on; the answer chosen starts the new frame as a copy
    // of the last picture.
    player.ClickAt(Player::CenterOf(*Editor().GetNode()->FindDescendant("Next")));
    player.Wait(0.2);
    player.WaitFor(Concat("MessageBox/", Player::Label("마지막 그림 복사")));
    player.Click(Concat("MessageBox/", Player::Label("마지막 그림 복사")));
    player.WaitUntil("two frames", [] { return Editor().Textures().size() == 2 && Editor().FrameIndex() == 1; });
    ChooseTool(player, UI::ToolType::Pen);
    // Down column 10, crossing the copied stroke at row 16. The check reads row 20, where the copy
    // holds only the fill, so the pen's colour there must come from this drag.
    player.Drag(PixelOnScreen(10, 4), PixelOnScreen(10, 28));
    player.Wait(0.3);
    // No colour is picked for this stroke, so it is compared with whatever the editor now holds as
    // current.
    player.Expect(PixelOf(Editor().Textures()[1]->Pixels(), 10, 20) == Editor().Colors()->CurrentColor(),
                  "the second frame's stroke");
    player.Look("drawing_second_frame");

    player.Step("leaving and coming back");
    player.Wait(4);
    const fs::path saved = UI::DrawPixelAutoSave::FileOf(board);
    // The file is written off the main thread, so a slow disk may take a moment more.
    player.WaitUntil("the work kept on the device", [&] { return fs::exists(saved); });
    // Copies taken before the editor closes: they are compared with the restored frames, and the
    // second one again with the finished board.
    const std::vector<Image> before = Frames();
    player.Click("DrawPixelGroup/Title/Close");
    player.WaitFor(Concat("MessageBox/", Player::Label("종료")));
    player.Click(Concat("MessageBox/", Player::Label("종료")));
    player.WaitUntil("the drawing screen to close", [] { return !Editor().IsOpened(); });
    // The board still has its words, because the drawing was left and not finished, so the
    // question comes up again.
    OpenEditor(player, board, true);
    const std::string restored = L10N::T::_("임시 저장한 그림으로 복구하였습니다.");
    player.WaitUntil("the restore message", [&] { return player.Read().find(restored) != std::string::npos; });
    player.Look("drawing_restored");
    const std::vector<Image> after = Frames();
    player.Expect(after.size() == 2 && SamePixels(after[0], before[0]) && SamePixels(after[1], before[1]),
                  "the same pixels in both frames");
    // The editor was left on the second frame, so index 0 shows that reopening starts from the
    // beginning and does not keep the place.
    player.Expect(Editor().FrameIndex() == 0, "the first frame shown");

    player.Step("finishing the picture");
    player.Click("DrawPixelGroup/Content/Side/Ok");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the drawing screen to close", [] { return !Editor().IsOpened(); });
    // ShowsDrawing tests the frame count, the first frame's size and one pixel of it; the second
    // frame is then compared whole. Once this wait has succeeded, the board's part and its picture
    // are there to be used directly.
    player.WaitUntil("the picture on the board", [&] { return ShowsDrawing(board, stroke); });
    player.Expect(SamePixels(BoardPart(board)->Picture()->Frames[1].Picture, before[1]), "the second frame as drawn");
    player.Expect(!fs::exists(saved), "the kept work gone");
    player.Wait(1);
    player.Look("drawing_on_board");
    // Two frames make a tilt picture: the frame shown follows where the board stands on the screen.
    const auto* canvas = BoardPart(board)->PixelBoard()->GetNode()->Get<ApngTexture>();
    const auto* tilt = canvas ? canvas->GetNode()->Get<LenticularViewer>() : nullptr;
    // The tilt viewer takes over from the frame player, so exactly one of the two may be enabled.
    // The null tests belong here, since canvas is used below without another.
    player.Expect(canvas && canvas->FrameLength() == 2 && tilt && tilt->IsEnabled() && !canvas->IsEnabled(),
                  "the board's two frames shown as a tilt picture");
    const float across = MainCamera::WorldToTesselPos(canvas->GetNode()->Position()).x;
    // The position is scaled by the two frames and cut to a whole number: 0.3 gives 0.6 and so
    // frame 0, 0.7 gives 1.4 and so frame 1.
    player.Expect(canvas->BoundFrame() == static_cast<int>(LenticularViewer::FramePosition(across, 0) * 2),
                  "the frame of the board's place on the screen");
    return {board, stroke};
}

} // namespace

JOURNEY(drawing) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");
    DrawOnABoard(player);
}

/// The host's part: it draws on a board, and waits for a visitor to come and go.
JOURNEY(drawing_host) {
    Road::ReachIsland(player, Host);
    DrawOnABoard(player);
    player.KeepsRealTime = true;
    // Announced only once the drawing is done and on the board, because the visitor takes these
    // words as its sign to set sail.
    player.Step(WaitingStep);
    const auto others = [] {
        return PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayers().size() : 0;
    };
    // Arrival must be seen before departure: with nobody there yet, the wait for an empty island
    // would be over at once.
    player.WaitUntil("a visitor", [&] { return others() > 0; }, LongPatience);
    player.WaitUntil("the visitor to leave", [&] { return others() == 0; }, LongPatience);
    // The host's game stays up until the visiting journey asks it to end.
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

JOURNEY(visit_drawing) {
    // Starts the second game on the drawing_host journey; host below refers into device, which
    // must therefore live until the end of this one.
    HostDevice device(player, {"drawing_host"});
    OtherGame& host = device.Game;

    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    player.WaitUntil("the host to draw", [&] { return host.HasSaid(WaitingStep); }, LongPatience);
    Road::SailToHost(player, LongPatience);

    player.Step("seeing the host's board");
    std::string board;
    // The condition stores the id as it looks, so board is filled in by the time the wait ends.
    player.WaitUntil("the host's board", [&] { return !(board = AnyMessageBoard()).empty(); });
    // ShowsDrawing cannot serve here: the stroke's colour is known only in the host's game, so two
    // frames on an enabled board must do.
    player.WaitUntil("the drawing on it", [&] {
        const MessageBoard* part = BoardPart(board);
        return part && part->Picture() && part->Picture()->Frames.size() == 2 && part->PixelBoard() &&
               part->PixelBoard()->IsEnabled();
    });
    player.Wait(1);
    player.Look("visitor_sees_drawing");

    player.Step("going home");
    // Leaving comes before the request to quit, in the order in which the host waits for them:
    // first for its visitors to be gone, then to be asked.
    Road::ReturnToTitle(player);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

} // namespace Tarvish::Testing
