// The mouse resting on a tab lifts its look a little; only the chosen tab takes the amber accent, so that the open
// page stays plain to see while the player points at another.
#include "engine/base/Strings.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

namespace Tarvish::Testing {
namespace {

/// Every kind of tab: the template and the tab within it.
struct Tab {
    const char* Template;
    const char* Path;
};

constexpr Tab Tabs[] = {
    {"ui/screens/menu/TitleBarMenuGroup_PC", "Strip/View/Entry"},
    {"ui/menu/tile_entry", ""},
    {"ui/controls/tabs", "View/Tab"},
    {"ui/controls/icon_tabs", "View/Tab"},
    {"ui/creator/main_tab", ""},
    {"ui/screens/settings/ConfigGroup", "Content/Tabs/View/Tab"},
    {"ui/screens/inventory/InventoryGroup", "Content/Bag/Tabs/View/Tab"},
    {"ui/screens/inventory/InventoryGroup", "Content/Bag/Categories/View/Category"},
    {"ui/screens/chat/ChattingGroup_PC", "Window/Tabs/Strip/View/Tab"},
    {"ui/screens/chat/ChattingGroup_PC", "Window/Selector/Drop/List/View/Tab"},
    {"ui/screens/mail/MailGroup", "Content/Tabs/View/Tab"},
    {"ui/screens/crafting/RecipeSelectorGroup", "Content/Categories/View/Category"},
    {"ui/screens/equipment/EquipWidget", "Left/Modes/Presets"},
    {"ui/screens/shop/ShopGroup", "Content/Tabs/Storage"},
    {"ui/screens/structures/AccessRightsManageGroup", "Content/Tabs/View/Tab"},
};

/// What a widget's colour comes to on the panels' ground, in 0 to 255.
glm::vec3 OnGround(const Color& color) {
    const glm::vec3 ground(Palette::Ground.r, Palette::Ground.g, Palette::Ground.b);
    return (glm::vec3(color.r, color.g, color.b) * color.a + ground * (1 - color.a)) * 255.0f;
}

std::vector<glm::vec3> LookIn(SelectableWidget& tab, const std::vector<UIWidget*>& parts, Selectable::State state) {
    tab.SetState(state);
    std::vector<glm::vec3> look;
    for (const UIWidget* part : parts) look.push_back(OnGround(part->GetColor()));
    return look;
}

TEST(TabLooks, APointedTabStaysNearerItsIdleLookThanTheChosenOne) {
    Node& holder = *MakeInterface(R"(<Node name="Holder" size="1280 720"/>)");
    for (const Tab& each : Tabs) {
        SCOPED_TRACE(Concat(each.Template, " ", each.Path));
        const Node* original = Templates::Original(each.Template);
        ASSERT_NE(original, nullptr);
        // The originals stand for the XML and are only read: the tab is cloned from there as a list clones it.
        const Node* source = *each.Path ? const_cast<Node*>(original)->Find(each.Path) : original;
        ASSERT_NE(source, nullptr);
        Node& copy = *source->Clone(&holder);
        auto* tab = copy.Get<SelectableWidget>();
        ASSERT_NE(tab, nullptr);
        const std::vector<UIWidget*> parts = copy.GetAllInChildren<UIWidget>(Inactive::Include);
        const auto idle = LookIn(*tab, parts, Selectable::State::Normal);
        const auto pointed = LookIn(*tab, parts, Selectable::State::Hovered);
        const auto chosen = LookIn(*tab, parts, Selectable::State::Selected);
        for (size_t part = 0; part < parts.size(); ++part) {
            if (glm::distance(idle[part], chosen[part]) < 1) continue;
            EXPECT_LT(glm::distance(pointed[part], idle[part]), glm::distance(pointed[part], chosen[part]))
                << parts[part]->GetNode()->Name << " looks more chosen than idle under the pointer";
        }
        copy.Destroy();
    }
}

} // namespace
} // namespace Tarvish::Testing
