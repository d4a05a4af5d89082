/*
 * Checks how an atlas hands out 32-pixel cells for tribes' emblems, with a fake gateway in place
 * of the network. The gateway holds each request back until Answer is called, so a test decides
 * whether questions overlap or follow one another. Atlas joins the two and settles a question
 * within one call, while a test that needs several askers waiting speaks to the atlas itself. The
 * checks read the returned cell, the number of requests, the drawn pixels and the signals raised.
 */
#include "ui/screens/social/emblems/EmblemAtlas.h"

#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"

#include <gtest/gtest.h>

#include <map>

namespace Tarvish::UI {
namespace {

/// A gateway that answers when told, with the file that each tribe has.
struct Gateway {
    std::map<std::string, std::string> Files;
    std::vector<std::pair<std::string, Callback<void(const std::string*)>>> Pending;
    int Requests = 0;

    EmblemAtlas::Fetch Fetch() {
        // The closure keeps this gateway's address, so the gateway must stay in place for as long
        // as the atlas may ask.
        return [this](const std::string& url, Callback<void(const std::string*)> onBody) {
            ++Requests;
            Pending.emplace_back(url, std::move(onBody));
        };
    }
    void Answer() {
        // The list is emptied before the first callback runs, so a question asked from within one
        // waits for the next Answer instead of changing the list being walked.
        for (auto& [url, onBody] : std::exchange(Pending, {})) {
            // Seven is the length of "/clans/": a url with /clans/tide/emblem.png yields "tide".
            const auto slash = url.find("/clans/") + 7;
            const auto found = Files.find(url.substr(slash, url.find('/', slash) - slash));
            onBody(found == Files.end() ? nullptr : &found->second);
        }
    }
};

std::string Png(int side, Color color = {0.8f, 0.2f, 0.1f, 1}) {
    return Image(side, side, color).EncodePng();
}

struct Atlas {
    // Declared before the atlas, whose initializer already calls Fetch on it.
    Gateway gateway;
    EmblemAtlas atlas{nullptr, gateway.Fetch()};

    Point2 Fetch(const std::string& id, bool refresh = false) {
        // Stays at -2, -2 if the atlas never calls back, which tells silence from a cell.
        Point2 cell{-2, -2};
        atlas.Get(id, {Forever(), [&cell](Point2 got) { cell = got; }}, refresh);
        gateway.Answer();
        return cell;
    }
};

TEST(EmblemAtlas, GrowsHeightFirstAndKeepsEveryCellWhereItWas) {
    Atlas emblems;
    int resized = 0;
    emblems.atlas.TextureResized.Add(Forever(), [&resized] { ++resized; });
    std::vector<Point2> cells;
    // One more than two blocks of 8 by 8 cells: tribes 0 to 63 fill the first column by column, 64
    // to 127 the rows 8 to 15, and 128 opens column 8, so the texture grows twice. The tribe's
    // number is also its red value, by which its picture is known later.
    for (int tribe = 0; tribe < 129; ++tribe) {
        emblems.gateway.Files[std::to_string(tribe)] = Png(32, Color(tribe / 255.0f, 0, 0, 1));
        cells.push_back(emblems.Fetch(std::to_string(tribe)));
    }
    EXPECT_EQ(cells[0], Point2(0, 0));
    EXPECT_EQ(cells[7], Point2(0, 7));
    EXPECT_EQ(cells[8], Point2(1, 0));
    EXPECT_EQ(cells[64], Point2(0, 8));
    EXPECT_EQ(cells[128], Point2(8, 0));
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(emblems.atlas.Texture()->Width(), 512);
    EXPECT_EQ(emblems.atlas.Texture()->Height(), 512);
    // Tribe 3's picture stayed in its cell through both growths.
    const Point2 three = cells[3];
    const Color32 pixel =
        DrawExtension::GetPixel(emblems.atlas.Texture()->Pixels(), three.x * 32 + 5, three.y * 32 + 5);
    EXPECT_EQ(pixel.r, 3);
    // Column 8 starts at pixel 8 * 32 = 256, half of the 512 wide texture.
    EXPECT_FLOAT_EQ(emblems.atlas.GetUvRect({8, 0}).X, 0.5f);
}

TEST(EmblemAtlas, AsksOnceForWhoeverWaitsAndAnswersAtOnceAfterwards) {
    Atlas emblems;
    emblems.gateway.Files["tide"] = Png(32);
    Point2 first{-2, -2}, second{-2, -2};
    emblems.atlas.Get("tide", {Forever(), [&first](Point2 cell) { first = cell; }});
    emblems.atlas.Get("tide", {Forever(), [&second](Point2 cell) { second = cell; }});
    emblems.gateway.Answer();
    EXPECT_EQ(emblems.gateway.Requests, 1);
    EXPECT_EQ(first, second);
    Point2 again{-2, -2};
    emblems.atlas.Get("tide", {Forever(), [&again](Point2 cell) { again = cell; }});
    // Answer was not called again, so this cell came from within Get itself.
    EXPECT_EQ(again, first);
    EXPECT_EQ(emblems.gateway.Requests, 1);
}

TEST(EmblemAtlas, RefusesWhatIsMissingTooLargeOrNoPictureAndAsksAgainLater) {
    Atlas emblems;
    emblems.gateway.Files["huge"] = Png(EmblemAtlas::MostEmblemSide + 1);
    // Begins with the eight bytes of the PNG signature, but no image follows them.
    emblems.gateway.Files["junk"] = std::string("\x89PNG\r\n\x1a\n", 8) + "not a picture";
    emblems.gateway.Files["empty"] = "";
    // A tribe without an emblem is answered with nothing; a body that is no emblem is the gateway's fault, and said.
    std::vector<std::string> unread;
    const Owner listening;
    Http::CouldNotReadAnswer.Add(&listening, [&unread](const std::string& method, const std::string& url) {
        unread.push_back(Concat(method, " ", url.substr(url.find("/clans/"))));
    });
    for (const char* tribe : {"none", "huge", "junk", "empty"})
        EXPECT_EQ(emblems.Fetch(tribe), EmblemAtlas::NoEmblem) << tribe;
    // The handler writes to a local of this test, so it must be gone before the test ends.
    Http::CouldNotReadAnswer.RemoveAll(&listening);
    EXPECT_EQ(unread, (std::vector<std::string>{"GET /clans/huge/emblem.png", "GET /clans/junk/emblem.png"}));
    // No cell was taken, and a failure is not kept: the next question asks the gateway again.
    emblems.gateway.Files["ok"] = Png(32);
    EXPECT_EQ(emblems.Fetch("ok"), Point2(0, 0));
    const int before = emblems.gateway.Requests;
    emblems.gateway.Files["none"] = Png(32);
    EXPECT_EQ(emblems.Fetch("none"), Point2(0, 1));
    EXPECT_EQ(emblems.gateway.Requests, before + 1);
}

TEST(EmblemAtlas, ResamplesALargerPictureAndARefreshRedrawsTheSameCell) {
    Atlas emblems;
    emblems.gateway.Files["big"] = Png(64, Color(0, 1, 0, 1));
    const Point2 cell = emblems.Fetch("big");
    EXPECT_EQ(DrawExtension::GetPixel(emblems.atlas.Texture()->Pixels(), 16, 16), Color32(0, 255, 0, 255));
    std::optional<Point2> changed;
    // Added after the first drawing, so it hears only of the refresh.
    emblems.atlas.ImageChanged.Add(Forever(), [&changed](Point2 pos) { changed = pos; });
    emblems.gateway.Files["big"] = Png(32, Color(0, 0, 1, 1));
    EXPECT_EQ(emblems.Fetch("big", true), cell);
    EXPECT_EQ(changed, cell);
    EXPECT_EQ(DrawExtension::GetPixel(emblems.atlas.Texture()->Pixels(), 16, 16), Color32(0, 0, 255, 255));
}

} // namespace
} // namespace Tarvish::UI
