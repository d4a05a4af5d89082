/*
 * Checks that a section name full of markup characters is drawn letter for letter, both in the row
 * of the editing popup and in the selector's list. Each popup is given the same name and its label
 * is read back after parsing, so a tag taken as markup would be missing from the result.
 */
#include "data/util/Loader.h"
#include "engine/templates/Templates.h"
#include "logic/inventory/Inventory.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/warehouse/WarehouseTabConfigItem.h"
#include "ui/screens/warehouse/WarehouseTabSelector.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// Holds square-bracket tags, an angle-bracket tag and an icon, so each of these forms has to
// survive.
constexpr std::string_view Typed = "[b]Tools[/b] <em>x</em> [icon=gem]";

/// What a label draws once its markup is read.
std::string Drawn(Node& row, const std::string& path) {
    Node* node = row.Find(path);
    auto* label = node ? node->Get<UILabel>() : nullptr;
    return label ? label->Tokens().ToRawText() : "(no label)";
}

// Anyone let into a shared warehouse may name its sections, so a name shows as it was typed.
TEST(WarehouseSections, ANameShowsAsTypedInTheEditorAndTheSelector) {
    Node& editor = *Templates::Instantiate("Popup/WarehouseTabConfig");
    Node* row = editor.Find("Content/List/View/Row");
    ASSERT_TRUE(row);
    row->Get<WarehouseTabConfigItem>()->Set({std::string(Typed), 0});
    EXPECT_EQ(Drawn(*row, "Name/Text"), Typed);
    EXPECT_EQ(row->Get<WarehouseTabConfigItem>()->Text, Typed) << "the name sent back is the one the server gave";

    Yaml::Util::Loader::Load();
    auto* selector = Templates::Instantiate("Popup/WarehouseTabSelector")->Get<WarehouseTabSelector>();
    ASSERT_TRUE(selector);
    Inventory warehouse;
    warehouse.Type = Inventory::InventoryType::Warehouse;
    // One section makes one entry, which the list names Row_0.
    warehouse.Categories = {{std::string(Typed), 0}};
    selector->Set(&warehouse, false, {}, 1, {});
    selector->Show();
    Node* entry = selector->GetNode()->Find("Content/List/View/Row_0");
    ASSERT_TRUE(entry);
    EXPECT_EQ(Drawn(*entry, "Key"), Typed);
    selector->Hide();
}

} // namespace
} // namespace Tarvish
