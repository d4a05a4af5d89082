#include "ui/screens/map/ScreenCaptureGroup.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

// Over snow the title and the close button stand on a dark band down to their foot, as they do over grass.
TEST(ScreenCaptureGroup, TheTopBarDarkensTheGroundUnderItsWords) {
    Display display;
    MakeInterface(R"(<Node anchor="fill"><UISprite sprite="white"/></Node>)");
    StartScreens({"map/ScreenCapture"});
    auto& screen = *UIManager::FindScript<ScreenCaptureGroup>();
    ASSERT_TRUE(screen.Open(false));
    display.Skip(0.5);
    const Image picture = display.Shoot();
    // A few units inside the close button's top and foot: the band may not fade out under the words.
    const float middle = ScreenCenterOf(*screen.GetNode()->Find("Top/Close")).y;
    for (const float row : {middle - 20, middle + 20})
        for (float at = 0.3f; at <= 0.7f; at += 0.1f) {
            const Color ground = picture.Pixel(static_cast<int>(picture.Width() * at), static_cast<int>(row));
            EXPECT_LT((ground.r + ground.g + ground.b) / 3, 0.25f) << "at " << at << " of the width, row " << row;
        }
}

} // namespace Tarvish::Testing
