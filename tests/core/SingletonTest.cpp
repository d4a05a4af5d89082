/*
 * Checks which copy of a scene singleton survives when several are loaded, and when asking for the
 * instance creates one. The test component writes down its Used flag at each wake, which tells the
 * accepted copy from the surplus ones. That record is static, so the test that reads it clears it
 * first.
 */
#include "core/scene/Singleton.h"
#include "core/session/Host.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

class Keeper : public Singleton<Keeper> {
    COMPONENT(Keeper, Singleton)
public:
    static inline std::vector<bool> UsedAtWake;

private:
    // Keeps the accepted copy alive when the next scene is loaded; the second load below depends
    // on it.
    bool CheckDontDestroyOnLoad() const override { return true; }
    void OnAwake() override { UsedAtWake.push_back(Used); }
};
DEFINE_COMPONENT(Keeper);

TEST(Singleton, TheFirstCopySurvivesScenesAndLaterOnesWakeOnlyToBeDestroyed) {
    Keeper::UsedAtWake.clear();
    Testing::WriteContent("scenes/Kept.xml",
                          R"(<Node><Node name="A"><Keeper/></Node><Node name="B"><Keeper/></Node></Node>)");
    for (int load = 0; load < 2; ++load) {
        Scene::Load("Kept");
        Testing::RunFrames(2);
        EXPECT_EQ(Scene::FindAll<Keeper>(), std::vector<Keeper*>{Keeper::Instance()});
    }
    EXPECT_EQ(Keeper::Instance()->GetNode()->Name, "A");
    // Two loads with two copies each make four wakes. Only A of the first load is accepted; B and
    // both copies of the second load find an instance in place.
    EXPECT_THAT(Keeper::UsedAtWake, testing::ElementsAre(true, false, false, false));

    // Loading a scene does not remove this node, so it is destroyed by hand, which must also clear
    // the instance.
    Keeper::Instance()->GetNode()->DestroyNow();
    EXPECT_FALSE(Keeper::HasInstance());
}

TEST(Singleton, IsCreatedOnDemandExceptWhileTheSceneCloses) {
    struct : Host {
        bool IsSceneClosing() const override { return true; }
    } closing;
    Host::Install(&closing);
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("deleted singleton"));
    // Whoever asks whether one exists gets one, and no error, even then.
    EXPECT_TRUE(Keeper::Exist());
    EXPECT_EQ(Testing::TakeErrors(), "");
    Keeper::Instance()->GetNode()->DestroyNow();
    // The host is a local object, so it has to be uninstalled before the test ends. From here on
    // the scene no longer counts as closing, and asking creates an instance again.
    Host::Install(nullptr);

    const Keeper* created = Keeper::Instance();
    ASSERT_TRUE(created && created->Used);
    EXPECT_EQ(Keeper::Instance(), created);
}

} // namespace
} // namespace Tarvish
