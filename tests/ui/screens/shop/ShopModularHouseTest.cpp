// A house on sale stands whole in the middle of its view, as large as the view's own framing of a structure makes it.
#include "app/assets/AssetBundleManager.h"
#include "data/shop/Commodities.h"
#include "data/util/Loader.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/shop/Commodity.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/ShopCommodityListWithModular.h"
#include "ui/screens/shop/ShopGroup.h"

#include <gtest/gtest.h>

#include <optional>

namespace Tarvish::Testing {
namespace {

/// Where the picture draws anything, as fractions of its width and height.
struct Drawn {
    // The bounds start inside out, so the first pixel found replaces both. A picture with nothing
    // drawn keeps them and has a Size of -1, which the wait in the test reads as not drawn yet.
    Vector2 Lowest{1}, Highest{0};
    Vector2 Middle() const { return (Lowest + Highest) / 2.0f; }
    Vector2 Size() const { return Highest - Lowest; }
};

// Any pixel that is not fully transparent counts, however faint.
Drawn DrawnIn(const Image& picture) {
    Drawn drawn;
    const Vector2 size(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y).a > 0) {
                // A pixel covers a span, not a point: its near edge goes into Lowest, and its far
                // edge, one pixel further, into Highest. In a picture 100 wide, pixels 10 to 89
                // give 0.1 to 0.9, with the middle at exactly 0.5.
                const Vector2 at = Vector2(static_cast<float>(x), static_cast<float>(y)) / size;
                drawn.Lowest = glm::min(drawn.Lowest, at);
                drawn.Highest = glm::max(drawn.Highest, at + 1.0f / size);
            }
    return drawn;
}

TEST(ShopModularHouse, AHouseOnSaleStandsWholeInTheMiddleOfItsView) {
    Yaml::Util::Loader::Load();
    Display display;
    Templates::Instantiate("ui/model_stages");
    AssetBundleManager::Instance()->Initialize();
    StartScreens({"shop/"});
    Node& shop = *UIManager::FindScript<ShopGroup>()->GetNode();
    Node& modular = *shop.FindDescendant("modular");
    // The list is switched on together with every node above it, since its own flag does not help
    // while a parent is off.
    for (Node* shown = &modular; shown; shown = shown->Parent()) shown->SetActive(true);
    auto& view = *modular.Get<ShopCommodityListWithModular>();
    Logic::Shop::Commodity house("house_3x3", Yaml::Commodities::Instance()->PostedCommodities.at("house_3x3"));
    view.SetList({&house}, true);

    auto& viewer = *modular.Find("Preview/Viewer")->Get<UIModelViewer>();
    const auto picture = [&] { return Graphics::ReadPixels(dynamic_cast<RenderTexture&>(*viewer.GetMainTexture())); };
    // The texture is tested first because picture dereferences it, and there may be none in the
    // first frames.
    ASSERT_TRUE(RunUntil([&] { return viewer.GetMainTexture() && DrawnIn(picture()).Size().x > 0; }));
    // The wait above ends with the first pixel that appears, so the picture to be measured is
    // taken a second later.
    RunFor(1);
    const Drawn drawn = DrawnIn(picture());
    SCOPED_TRACE(testing::Message() << "drawn from " << drawn.Lowest.x << ", " << drawn.Lowest.y << " to "
                                    << drawn.Highest.x << ", " << drawn.Highest.y);
    // A house cut off by the view would have pixels in the outermost row or column, which puts a
    // bound at 0 or 1. The strict comparisons therefore ask for an empty margin on all four sides.
    EXPECT_GT(drawn.Lowest.x, 0) << "whole";
    EXPECT_GT(drawn.Lowest.y, 0);
    EXPECT_LT(drawn.Highest.x, 1);
    EXPECT_LT(drawn.Highest.y, 1);
    EXPECT_NEAR(drawn.Middle().x, 0.5f, 0.08f) << "in the middle";
    EXPECT_NEAR(drawn.Middle().y, 0.5f, 0.08f);
    // Only the longer side has to fill the view, as the picture of a house need not be square.
    EXPECT_GT(std::max(drawn.Size().x, drawn.Size().y), 0.75f) << "filling most of the view";
}

} // namespace
} // namespace Tarvish::Testing
