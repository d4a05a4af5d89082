/*
 * Loads one well-formed and one broken bank and counts callbacks over both. A callback added
 * before or after a successful load runs once each, and those of the failed load never run, which
 * makes the final count 2.
 */
#include "audio/banks/AssetBundleBankLoader.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(AssetBundleBankLoader, CallsBackOnlyForABankThatTheSoundEngineTook) {
    int calls = 0;
    const Callback<> count{Forever(), [&] { ++calls; }};
    AssetBundleBankLoader good("good");
    good.AddCallback(count);
    EXPECT_TRUE(good.Load(R"(<Bank><events><Item key="splash"/></events></Bank>)"));
    good.AddCallback(count);
    EXPECT_TRUE(Audio::HasEvent("splash"));
    good.Unload();
    EXPECT_FALSE(good.IsLoaded() || Audio::HasEvent("splash"));

    AssetBundleBankLoader bad("bad");
    bad.AddCallback(count);
    EXPECT_FALSE(bad.Load("<Bank"));
    bad.AddCallback(count);
    EXPECT_NE(Testing::TakeErrors(), "");
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Tarvish
