// The personal island's estate photographed whole against the online test world: the screenshot screen offers it once
// the island knows its estate, asks first, shows its progress, can be cancelled, and keeps a JPEG of whole shots in
// which every shot shows another part of the island.
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/app/Handset.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "journeys/Journey.h"
#include "logic/estates/EstateSystem.h"
#include "net/messages/estates/Estate.h"
#include "render/capture/BitmapCaptor.h"
#include "render/capture/PersonalMaps.h"
#include "support/client/journey/Road.h"
#include "support/engine/Handsets.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/ScreenCaptureGroup.h"
#include "world/terrain/Util.h"

#include <cmath>

namespace Tarvish::Testing {
namespace {

using Render::PersonalMaps::BitmapCaptor;
using Render::PersonalMaps::PersonalMaps;

// Compared by tile rather than by exact position, so a small drift within the tile does not count
// as having moved.
Point2 PlayerTile() {
    return Point2(Terrain::Util::ClientPositionToTilePosition(PlayerBehavior::LocalPlayer()->CurrentPosition()));
}

/// How much two shots of the photograph differ, from 0 (alike) to 1, over a coarse grid of their pixels.
float ShotDifference(const Image& picture, Point2 a, Point2 b) {
    // The points a and b count shots, not pixels: shot (1, 0) starts at x = Width, so its first
    // sample lies at Width + 8. Both shots are sampled at the same offsets, comparing like with
    // like.
    float difference = 0;
    int samples = 0;
    for (int y = 8; y < BitmapCaptor::Height; y += 24) {
        for (int x = 8; x < BitmapCaptor::Width; x += 24) {
            const Color p = picture.Pixel(a.x * BitmapCaptor::Width + x, a.y * BitmapCaptor::Height + y);
            const Color q = picture.Pixel(b.x * BitmapCaptor::Width + x, b.y * BitmapCaptor::Height + y);
            // The mean over the three colour channels: black against white gives 1, and a change
            // of 0.3 in red alone gives 0.1.
            difference += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
            ++samples;
        }
    }
    return difference / static_cast<float>(samples);
}

// Whichever way it is opened, it returns with the screen open and the estate button present, so
// the caller can read the button's tip at once.
void OpenReady(Player& player, ScreenCaptureGroup& capture) {
    if (player.IsMobile()) {
        Road::ChooseFromMenu(player, "Screenshot");
    } else {
        // The online PC's menu has no room for the screenshot entry: the capture key shoots, a tap on the preview
        // goes back to the shutter.
        player.Press(KeyCode::F12);
        player.WaitFor("ScreenCaptureGroup/Preview/Picture");
        player.Click("ScreenCaptureGroup/Preview/Picture");
    }
    player.WaitUntil("the screenshot screen", [&] { return capture.IsOpened(); });
    player.WaitFor("ScreenCaptureGroup/Controller/Estate");
}

// Needs the capture screen open with the estate offered. It returns once the gauge shows, with the
// photograph under way, so the caller may cancel it or wait for it.
void ConfirmPhotograph(Player& player) {
    player.Click("ScreenCaptureGroup/Controller/Estate");
    player.WaitFor(Concat("MessageBox/", Player::Label("개인섬 사유지를 촬영하시겠습니까?")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitFor("ScreenCaptureGroup/Waiting/Progress/Gauge");
}

} // namespace

JOURNEY(online_estate_photo) {
    Online::OnlineWorld world(Online::Fixture::Named("estate_photo"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // This handset stays installed for the whole journey, until Install(nullptr) takes it away
    // near the end.
    Handset::Install(std::make_unique<AllowingHandset>());
    // The photograph is read back from the frames that the game draws as it carries the camera about.
    player.DrawsEveryFrame = true;
    auto& capture = *UIManager::FindScript<ScreenCaptureGroup>();
    // Taken before any photograph: it is the tile the player must be on again after both runs, and
    // the middle of the estate pushed below.
    const Point2 start = PlayerTile();

    const auto tip = [&] { return player.Read("ScreenCaptureGroup/Controller/EstateTip"); };
    // Closes the screen fully before opening it again, so each tip is read from a fresh opening
    // made after the island's latest message has arrived.
    const auto reopen = [&] {
        player.Click("ScreenCaptureGroup/Top/Close");
        player.WaitUntil("the screenshot screen to close", [&] { return !capture.IsOpened(); });
        OpenReady(player, capture);
    };
    // No estate area is set yet, so the first push makes this the player's island without a
    // declared estate; the same record is completed and pushed again later.
    Messages::PersonalIslandInfo island{.PlayerEntityId = "online-robin", .RegionId = "1", .TerrainId = "1"};

    player.Step("the screenshot screen on an island that is not the player's own");
    OpenReady(player, capture);
    player.Expect(tip() == L10N::T::_("개인섬에서 가능"),
                  Concat("the estate button for a personal island, not ", tip()));

    player.Step("the screenshot screen waiting for a declared estate");
    world.Push(island);
    // The message has to be taken in before reopening, or the tip could still be the one for a
    // foreign island.
    player.WaitUntil("the island's information",
                     [] { return EstateSystem::Instance()->PersonalIslandInfo().has_value(); });
    reopen();
    player.Expect(tip() == L10N::T::_("개인섬 사유지 선언 필요"),
                  Concat("the estate button waiting for an estate, not ", tip()));
    player.Look("estate_photo_undeclared");

    player.Step("the estate known, the screenshot screen offers to photograph it");
    const Point2 cell = start / 4;
    // Opposite corners of the area, one cell each way from the player's: tile (41, 42) is in cell
    // (10, 10), giving (9, 9) and (11, 11). That spans more than one cell along both axes.
    island.EstateCellArea = {Messages::BytePoint2(cell - Point2(1, 1)), Messages::BytePoint2(cell + Point2(1, 1))};
    world.Push(island);
    // The information itself has been there since the first push, so its presence proves nothing
    // now; the far corner differing from the default point shows that the area has come.
    player.WaitUntil("the estate's cells",
                     [] { return EstateSystem::Instance()->PersonalIslandInfo()->EstateCellArea.second != Point2(); });
    reopen();
    player.Expect(player.Read("ScreenCaptureGroup/Controller/EstateTip") == L10N::T::_("개인섬 전체"),
                  "the estate button offering the whole estate");
    player.Look("estate_photo_offered");

    player.Step("cancelling a photograph half-way");
    ConfirmPhotograph(player);
    // Cancel only raises a question. The work is called off by the confirmation that follows.
    player.Click("ScreenCaptureGroup/Waiting/Cancel");
    player.WaitFor(Concat("MessageBox/", Player::Label("개인섬 촬영을 취소하시겠습니까?")));
    player.Look("estate_photo_cancel");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the photograph to stop", [] { return !PersonalMaps::Instance()->IsWorking(); }, 30);
    player.WaitFor("ScreenCaptureGroup/Controller/Estate");
    // Some other picture may already have been kept, such as one from the capture key on a PC, so
    // the estate's photograph is recognised by its .jpeg extension.
    player.Expect(!capture.LastPicture() || capture.LastPicture()->extension() != ".jpeg",
                  "nothing kept when cancelled");
    // A cancelled run must restore the clock and the player's place just as a finished one does;
    // both are checked again after the full run.
    player.Expect(Time::Scale() == 1, "the game's clock running again");
    player.Expect(PlayerTile() == start, "the player back where it stood");

    player.Step("photographing the estate shot by shot");
    ConfirmPhotograph(player);
    // The cancelled run was shown to leave no .jpeg, so the first one seen from here on belongs to
    // this run.
    const auto kept = [&] { return capture.LastPicture() && capture.LastPicture()->extension() == ".jpeg"; };
    // A fast machine may finish before a frame shows the estimate.
    player.WaitUntil("the first shots",
                     [&] { return player.Read("ScreenCaptureGroup/Waiting/Progress/Remain") != "" || kept(); });
    player.Look("estate_photo_progress");
    player.WaitUntil("the photograph to be kept", kept, 120);
    const auto bytes = Files::Read(*capture.LastPicture());
    // A file that cannot be read gives no picture, so an unreadable file and a broken one both
    // fail the expectation below.
    const auto picture = bytes ? Image::Decode(*bytes) : std::nullopt;
    if (bytes && !player.Shots().empty())
        player.Expect(!Files::Write(player.Shots() / "estate_photo.jpeg", *bytes), "the photograph copied");
    // Two by two is the least that lets both loops below compare at least one pair of neighbours.
    player.Expect(picture && picture->Width() % BitmapCaptor::Width == 0 &&
                      picture->Height() % BitmapCaptor::Height == 0 && picture->Width() >= 2 * BitmapCaptor::Width &&
                      picture->Height() >= 2 * BitmapCaptor::Height,
                  "a JPEG of whole shots, at least two by two");
    const Point2 shots(picture->Width() / BitmapCaptor::Width, picture->Height() / BitmapCaptor::Height);
    // Neighbours along the top row, then down the left column: three shots across compare 0 with 1
    // and 1 with 2. A mean difference of 0.02 or less would mean that the camera had not moved on
    // between them.
    for (int x = 0; x + 1 < shots.x; ++x)
        player.Expect(ShotDifference(*picture, {x, 0}, {x + 1, 0}) > 0.02f,
                      Concat("shot ", x + 1, " of the top row another view than the next"));
    for (int y = 0; y + 1 < shots.y; ++y)
        player.Expect(ShotDifference(*picture, {0, y}, {0, y + 1}) > 0.02f,
                      Concat("row ", y + 1, " another view than the next"));
    // Visibility, place and clock are all to be as they were before the photograph.
    player.Expect(PlayerBehavior::LocalPlayer()->GetVisible(), "the player shown again");
    player.Expect(PlayerTile() == start, "the player back where it stood");
    player.Expect(Time::Scale() == 1, "the game's clock running again");
    player.Look("estate_photo_done");
    player.Click("ScreenCaptureGroup/Top/Close");
    player.WaitUntil("the screenshot screen to close", [&] { return !capture.IsOpened(); });
    // Removes the journey's handset, so that it does not outlast the journey.
    Handset::Install(nullptr);
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
