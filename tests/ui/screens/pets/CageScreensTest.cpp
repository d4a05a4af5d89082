#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pets/DomesticCageGroup.h"
#include "ui/screens/pets/GrowCageGroup.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

class CageScreens : public testing::Test {
protected:
    void SetUp() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameManager::Region = std::make_shared<Region>();
        Yaml::Util::Loader::Load();
        StartScreens({"pets/", "popups/", "messagebox/"});
        RunFrames(2);
    }

    Display display;
};

// Only a structure can say which cage to show: opening either screen without one, as a bare link would, is refused
// and leaves it closed, where it once threw.
TEST_F(CageScreens, OpenOnlyOnAStructure) {
    auto* grow = UIManager::FindScript<GrowCageGroup>();
    auto* taming = UIManager::FindScript<DomesticCageGroup>();
    ASSERT_NE(grow, nullptr);
    ASSERT_NE(taming, nullptr);
    EXPECT_FALSE(grow->Open());
    EXPECT_FALSE(taming->Open());
    RunFrames(2);
    EXPECT_FALSE(grow->IsOpened());
    EXPECT_FALSE(taming->IsOpened());
}

} // namespace
} // namespace Tarvish
