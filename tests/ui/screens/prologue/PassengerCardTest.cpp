#include "app/platform/Platform.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Tarvish::Testing {
namespace {

using Shared::Player::Job;

/// The house grid's step.
constexpr float GridStep = 8;
/// A blank of the card's skill line, at its size.
constexpr float LeastBlank = 4;

class PassengerCardTest : public GameSession, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!IsPC()) Platform::Install(std::make_unique<Platform_Android>());
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        StartScreens({"prologue/PrologueCharacterSelectGroup"});
        // The train's screens come with its scene; this one alone is enough here.
        _card = Templates::Instantiate<PrologueCharacterSelectGroupBase>(
            IsPC() ? "ui/screens/prologue/PrologueCharacterSelectGroup_PC"
                   : "ui/screens/prologue/PrologueCharacterSelectGroup",
            UIManager::GetUIRoot()->GetNode());
    }
    void TearDown() override {
        GameSession::TearDown();
        Platform::Install(nullptr);
    }
    static bool IsPC() { return GetParam(); }

    PrologueCharacterSelectGroupBase& Card(Job job) {
        if (!_card) throw std::runtime_error("no passenger card");
        _card->Open();
        _card->SetSelectCharactInfo(job, true);
        Frame::Step(0.05);
        return *_card;
    }

    PrologueCharacterSelectGroupBase* _card = nullptr;
};

// On the PC the icons and the words are two labels side by side, a grid step apart; on a touch screen one line holds
// both, and a blank parts the icon from its words.
TEST_P(PassengerCardTest, ASkillsIconStandsApartFromItsWords) {
    PrologueCharacterSelectGroupBase& card = Card(Job::Farmer);
    Node& skills = *card.GetNode()->FindDescendant("Skills");
    if (IsPC()) {
        const UILabel& icons = *skills.Find("Icons")->Get<UILabel>();
        const UILabel& names = *skills.Find("Names")->Get<UILabel>();
        const float iconsRight = icons.BoxIn(&skills).Min.x + icons.PrintedSize().x;
        EXPECT_NEAR(names.BoxIn(&skills).Min.x - iconsRight, GridStep, 0.5f);
        return;
    }
    auto& line = *skills.Get<UISpriteLabel>();
    const float width = line.PrintedSize().x;
    const float iconWidth = line.GetChildWidget(0)->BoxIn(&skills).Size().x;
    const std::string text = line.GetText();
    line.SetText(std::string(Strings::Trim(text.substr(text.find(']') + 1))));
    EXPECT_GE(width - iconWidth - line.PrintedSize().x, LeastBlank);
}

// A passenger's looks are rolled afresh, hair and all, so the words on the card leave the hair to the looks.
TEST_P(PassengerCardTest, NoPassengersWordsSayHowTheirHairIs) {
    for (const bool english : {false, true}) {
        LocalizeSystem::SetLocale(english ? "en_US" : "ko_KR");
        for (int job = static_cast<int>(Job::Engineer); job <= static_cast<int>(Job::Jobless); ++job) {
            for (const bool male : {true, false}) {
                const std::string words =
                    LocalizeSystem::Get(PrologueCharacterSelectGroupBase::CommentKey(static_cast<Job>(job), male));
                ASSERT_FALSE(words.empty() || words.starts_with('#')) << words;
                EXPECT_EQ(words.find(english ? "hair" : "머리"), std::string::npos) << words;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PassengerCardTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PC" : "Touch"; });

} // namespace
} // namespace Tarvish::Testing
