/*
 * Measures a label's width before, during and after UIFontSetting gets another list of typefaces,
 * to show that labels are laid out anew once the list is applied.
 */
#include "engine/text/Font.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UIFontSetting.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(FontSetting, LabelsFollowTheChosenTypeface) {
    Node& node = *MakeInterface(R"(<Node><UIFontSetting/><UILabel text="iiiiiiii"/></Node>)");
    auto& setting = *node.Get<UIFontSetting>();
    const auto widthWith = [&](std::vector<std::string> names) {
        setting.FontNames() = std::move(names);
        setting.ApplyFontNames();
        RunFrames(2);
        return node.Get<UILabel>()->Width();
    };
    // A copy, because widthWith moves a new list into the very field this reads.
    const std::vector<std::string> usual = setting.FontNames();
    const int narrow = node.Get<UILabel>()->Width();
    EXPECT_EQ(std::ranges::count(setting.AvailableFontList(), "NanumGothicCoding"), 1);
    EXPECT_EQ(std::ranges::count(setting.AvailableFontList(), "NanumGothicBold"), 0);
    // An "i" is slim in a proportional face but fills a whole cell in a fixed-width one, so eight
    // of them grow wider.
    EXPECT_GT(widthWith({"", "NanumGothicCoding"}), narrow);
    EXPECT_EQ(widthWith(usual), narrow);
}

} // namespace
} // namespace Tarvish::Testing
