// Screens that only a structure's entry can fill refuse to be opened by type or by link, and stay closed.
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/delivery/DeliveryGroup.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarvish::Testing {

TEST(OwnEntryScreens, RefuseThePlainOpening) {
    Display display;
    StartScreens({"structures/", "cargo/", "delivery/", "popups/"});
    const std::pair<const char*, UIBase*> screens[] = {
        {"the cargo warphole", UIManager::FindScript<CargoWarpholeGroup>()},
        {"the estate rights", UIManager::FindScript<AccessRightsManageGroup>()},
        {"the camp storage", UIManager::FindScript<DeliveryGroup>()},
    };
    for (const auto& [name, screen] : screens) {
        SCOPED_TRACE(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_THROW(screen->Open(), std::logic_error);
        EXPECT_FALSE(screen->IsOpened());
    }
}

} // namespace Tarvish::Testing
