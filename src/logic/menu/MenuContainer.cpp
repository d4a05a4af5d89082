/*
 * Holds the main menu's tree as fixed lists and derives the rest from them: Menus flattens the
 * tree, and GetParent searches it upwards. The lists are built on first use and live until the
 * program ends, so the returned references stay valid. The tree has two levels; a category takes
 * effect only if it is also among the first-depth menus.
 */
#include "logic/menu/MenuContainer.h"

#include <algorithm>
#include <map>

namespace Tarvish {

using enum MenuType;

const MenuContainer::List& MenuContainer::FirstDepthMenus() {
    static const List menus{CharacterOnMenu,
                            CategoryCharacter,
                            Skill,
                            Craft,
                            Inventory,
                            Connect,
                            Pet,
                            Market,
                            Estate,
                            Shop,
                            CategoryToDo,
                            Clan,
                            CategorySocial,
                            Encyclopedia,
                            MusicOnMenu,
                            StoryOnMenu,
                            WarpShop};
    return menus;
}

const MenuContainer::List& MenuContainer::FixedMenus() {
    static const List menus{Mail, Config, Notice, OfficialCommunity, Offerwall, MoveToTitle};
    return menus;
}

const MenuContainer::List& MenuContainer::GetChildren(MenuType category) {
    // Shared by all entries without children, so that a reference can be returned for them too.
    static const List none;
    static const std::map<MenuType, List> children{
        {CategoryCharacter, {Character, LearningGuide, PlayerSelection, Music}},
        {CategoryToDo, {Quest, Faction, MenuType::Event, PvpIsland, Story}},
        {CategorySocial, {Social, Party}},
    };
    const auto found = children.find(category);
    return found == children.end() ? none : found->second;
}

const MenuContainer::List& MenuContainer::Menus() {
    static const List menus = [] {
        List leaves;
        // Keeps the first-depth order and puts the children where their category stood:
        // CategorySocial becomes Social, Party, while Skill stays itself.
        for (const MenuType menu : FirstDepthMenus())
            std::ranges::copy(HasChildren(menu) ? GetChildren(menu) : List{menu}, std::back_inserter(leaves));
        return leaves;
    }();
    return menus;
}

// Party gives CategorySocial. First-depth entries and the fixed menus have no parent.
std::optional<MenuType> MenuContainer::GetParent(MenuType menu) {
    for (const MenuType category : FirstDepthMenus()) {
        if (std::ranges::count(GetChildren(category), menu) > 0) return category;
    }
    return std::nullopt;
}

} // namespace Tarvish
