// The creative island's build panel: the rows it offers for a blueprint, and what "건설" takes from them.
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/building/Blueprint.h"
#include "support/engine/Display.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/building/RecipeBuildCheatWidget.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using L10N::T::_;

// The key is what the chosen looks are reported by, as in "wall:stone", while the name is what the
// panel shows. The model key is made from the key, so "stone" gets "stone_model".
Yaml::BlueprintSlot Slot(std::string id, std::string name,
                         std::initializer_list<std::pair<const char*, const char*>> looks) {
    Yaml::BlueprintSlot slot;
    slot.slot_id = std::move(id);
    slot.slot_name = std::move(name);
    for (const auto& [key, look] : looks) slot.looks[key] = {.name = look, .model_key = Concat(key, "_model")};
    return slot;
}

TEST(CreativeBuildPanel, OffersTheSizesAndEverySlotWithAChoiceAndBuildsWhatIsChosen) {
    Display display;
    Node& panel = *Templates::Instantiate("ui/screens/building/recipe_build_cheat");
    auto& widget = *panel.Get<RecipeBuildCheatWidget>();

    Yaml::ArtifactPrototype prototype;
    prototype.size = {3, 2};
    prototype.is_size_variable = true;
    prototype.exterior = true;
    Building::Blueprint house("shed", Yaml::Blueprint{});
    house.SetPrototypeInfo(7000, prototype);
    // Two looks, the first the default; one look only; none.
    const std::vector<Yaml::BlueprintSlot> slots{Slot("wall", "벽", {{"default", "나무"}, {"stone", "돌"}}),
                                                 Slot("roof", "지붕", {{"leaf", "잎"}}), Slot("frame", "뼈대", {})};
    for (const auto& slot : slots) house.Slots.emplace_back(slot);

    widget.Show(house);
    display.Skip(0.1);
    // Rows are numbered without gaps in the order shown: the two sizes first, then the slots that
    // offer a choice.
    const auto row = [&](int index) { return panel.Find(Concat("Body/View/Option_", index)); };
    const auto read = [&](int index, const char* part) {
        return row(index)->Find(part)->GetInChildren<UILabel>()->GetText();
    };
    const auto choice = [&](int index) { return row(index)->Find("Choice")->Get<ToggleWidget>(); };
    struct Row {
        std::string name;
        std::vector<std::string> values;
    };
    // The sizes run from 1 up to the prototype's 3 by 2, and the look under "default" carries the
    // mark for the default before its name.
    const Row rows[] = {
        {_("X 크기"), {"1", "2", "3"}}, {_("Y 크기"), {"1", "2"}}, {"벽", {_("(기본) ") + "나무", "돌"}}};
    for (int index = 0; index < std::ssize(rows); ++index) {
        SCOPED_TRACE(rows[index].name);
        ASSERT_TRUE(row(index) && row(index)->IsActive());
        EXPECT_EQ(read(index, "Name"), rows[index].name);
        // Step through every value from the first.
        ToggleWidget& toggle = *choice(index);
        // MoveIndex moves by a difference, so taking away the current index leads to the first
        // value from wherever the toggle stands.
        toggle.MoveIndex(-toggle.Index());
        std::vector<std::string> values;
        // The last pass steps once beyond the final value. Nothing depends on where that ends, as
        // each choice is set anew below.
        for (size_t value = 0; value < rows[index].values.size(); ++value, toggle.MoveIndex(1))
            values.push_back(read(index, "Choice"));
        EXPECT_EQ(values, rows[index].values);
    }
    // The row may be missing altogether or merely be inactive; both count as not offered.
    EXPECT_FALSE(row(3) && row(3)->IsActive()) << "no row for the roof's one look, nor for a frame without looks";

    // Two by one, in stone; the roof keeps its one look.
    choice(0)->MoveIndex(-choice(0)->Index() + 1);
    choice(1)->MoveIndex(-choice(1)->Index());
    // Indexes count from 0, so index 1 is "2" for X and "돌" here, while index 0 is "1" for Y.
    choice(2)->MoveIndex(-choice(2)->Index() + 1);
    panel.Find("Buttons/Next")->Get<SelectableButton>()->Clicked.Raise();
    const RecipeBuildCheatWidget::CheatArguments& built = widget.LastCheatArguments();
    EXPECT_EQ(built.Blueprint, &house);
    EXPECT_EQ(built.Size, Point2(2, 1));
    // The roof's look is reported although no row offered it, and the frame, having no looks, adds
    // nothing. The order is that of the slots.
    EXPECT_EQ(built.Looks, (std::vector<std::string>{"wall:stone", "roof:leaf"}));
    panel.Destroy();
}

} // namespace
} // namespace Tarvish::Testing
