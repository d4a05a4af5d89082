// The character screen's representative powers, and the row of the body's resistances that the top level adds.
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterAbilityWidget.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Shared::Ability::RepresentType;

// Feeds statistics straight to the connection's handler, with no login or server, and reads the
// powers back from the labels. The widgets are looked up at each use instead of being kept.
class CharacterPowers : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"popups/", "character/", "equipment/"});
        Yaml::Util::Loader::Load();
    }

    // Ten frames of 0.05 make half a second, for the widgets to take up what they were told.
    static void Settle() {
        for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
    }
    // Names the combat power alone. The other powers are absent from the message, which is how the
    // test gets a row without a known figure.
    static void Tell(int level, float combat) {
        Messages::Statistics statistics{.Level = level};
        statistics.RepresentPowers = {{RepresentType::CombatPower, combat}};
        Connections::Frontend().Handle(statistics);
        Settle();
    }
    static CharacterAbilityWidget& Powers() {
        return *Ref(
            Ref(UIManager::FindScript<CharacterInfoGroup>())->GetNode()->GetInChildren<CharacterAbilityWidget>());
    }
    /// Each row's words and figure, the keys without their icons.
    static std::vector<std::string> Rows() {
        // The list is found as the parent of the first node named "Row". Its children that are
        // inactive or have no key are passed over, so only the rows with a power count.
        std::vector<std::string> rows;
        Node& list = *Ref(Ref(Powers().GetNode()->FindDescendant("Row"))->Parent());
        for (Node* row : list.Children()) {
            if (!row->IsActive() || !row->FindDescendant("Key")) continue;
            const auto text = [&](std::string_view name) {
                Node* label = row->FindDescendant(name);
                return label && label->Get<UILabel>() ? label->Get<UILabel>()->GetText() : std::string();
            };
            // The key's label holds an icon, two spaces and then the words. Cutting after the last
            // pair of spaces leaves the words, so a row reads like "전투력 12".
            const std::string key = text("Key");
            rows.push_back(key.substr(key.rfind("  ") + 2) + " " + text("Value"));
        }
        return rows;
    }
};

TEST_F(CharacterPowers, TheTopLevelAddsTheResistancesForGoodAndFiguresAreCutToWholes) {
    // Read from the loaded constants, so the test follows the level cap if the data changes.
    const int top = Yaml::Constants::Instance()->MaxLevels.Player;
    Tell(top - 1, 12.9f);
    Ref(UIManager::FindScript<CharacterInfoGroup>())->Open();
    Settle();
    using L10N::T::_;
    const std::string combat = _("전투력"), crafting = _("제작력"), collecting = _("채집력");
    EXPECT_EQ(Rows(), (std::vector<std::string>{combat + " 12", crafting + " 0", collecting + " 0"}))
        << "three powers below the top level, 12.9 shown as 12 and an untold one as 0";
    EXPECT_FALSE(Powers().IsResistanceAdded());

    // The screen is still open, so the row has to come from the message alone, without a
    // reopening.
    Tell(top, 3);
    ASSERT_TRUE(Powers().IsResistanceAdded()) << "the top level adds a fourth row at the next statistics";
    EXPECT_EQ(Rows().size(), 4u);
    // Only the start of the row is compared, as the level that follows the words is not what this
    // test sets.
    EXPECT_EQ(Rows()[3].substr(0, _("신체 저항 레벨").size()), _("신체 저항 레벨"));

    // Going back below the top level shows that the row, once added, does not depend on the
    // current level.
    Tell(top - 1, 3);
    EXPECT_TRUE(Powers().IsResistanceAdded()) << "and it stays";
    EXPECT_EQ(Rows().size(), 4u);
}

} // namespace
} // namespace Tarvish::Testing
