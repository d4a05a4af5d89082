/*
 * Offers a quest character's actions and reports the chosen one to the server. Need steers the
 * whole path: it filters the menu, lends the hand-over its icon, and decides after the motion
 * whether the item selector opens or the message goes out at once. Both ways end in Send, which
 * names the character by its type and carries the item ids, if there are some.
 */
#include "logic/interaction/client/ClientInteractionQuest.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/client/ClientProps.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ClientInteractionQuest, _actionList, _type);

namespace {

/// The hand-over waits for the player as long as they like.
constexpr float SelectorSeconds = 3600;
/// How soon the title counts a change of the choice.
constexpr float TitlePeriod = 0.1f;

} // namespace

void ClientInteractionQuest::MakeInteractionMenuList() {
    InteractionMenuList& menu = ClientProps::BeginMenu();
    // While the character offers nothing, the menu is still shown, with its title but no entries.
    if (Interaction) {
        for (const ActionElem& action : _actionList) {
            // A character that asks for something offers only the hand-over, and one that does not only the rest.
            if ((action.Quest == NeedKey) != Need.has_value()) continue;
            // The hand-over shows the icon of the first prototype found for the asked id, and
            // falls back on the action's own icon when there is none.
            std::string icon = action.Icon;
            if (Need)
                if (const auto* prototypes = Yaml::PrototypeYaml::Get(Need->first); prototypes && !prototypes->empty())
                    icon = prototypes->front().Icon;
            // The action's key becomes the entry's id, by which MenuClicked finds the action
            // again; of two actions with one key, the first is played.
            menu.Add(ClientProps::Entry(action.Action, action.Name, icon, action.Quest));
        }
    }
    ClientProps::ShowMenu(*this);
}

bool ClientInteractionQuest::MenuClicked(Node*, const InteractionMenuData& entry) {
    const auto action =
        std::ranges::find_if(_actionList, [&](const ActionElem& element) { return element.Quest == entry.Id; });
    if (action == _actionList.end()) return false;
    // The key is copied because the callback runs only after the motion. Need is looked at again
    // then: if it has been cleared meanwhile, the message goes out without items.
    PlayAction(action->MotionName, action->Duration, [this, key = action->Quest] {
        if (key == NeedKey && Need)
            ChooseNeededItems();
        else
            Send({});
    });
    return true;
}

void ClientInteractionQuest::ChooseNeededItems() {
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector || !Need) return;
    // Copied out of Need, so the selector's callbacks keep the prototype and count they were
    // opened with even if Need changes while it is open.
    const auto [prototype, count] = *Need;
    // The title counts the chosen items against those asked for, as the choice changes.
    auto chosen = std::make_shared<int>(0);
    // The title and OnChanged share the `chosen` counter, which outlives this call through its
    // shared pointer. With 3 asked for and 2 picked, the title ends in 2/3, and confirming then
    // sends nothing.
    selector->MyInventory()
        .Filter([prototype](const ItemData& item) { return item.PrototypeId == prototype; })
        .SelectableCount(count)
        .Title(SyncString(SyncString::UpdateDelegate{this,
                                                     [chosen, count](std::string& text, float& period) {
                                                         text = L10N::T::_("건네주기 {0}/{1}", *chosen, count);
                                                         period = TitlePeriod;
                                                     }}))
        .OnChanged(PopupItemSelector::OnList{this,
                                             [chosen](const PopupItemSelector::Chosen* items) {
                                                 *chosen = items ? static_cast<int>(items->size()) : 0;
                                             }})
        .OnConfirmed(PopupItemSelector::OnList{this,
                                               [this, count](const PopupItemSelector::Chosen* items) {
                                                   // Anything but the asked number hands nothing over.
                                                   if (!items || static_cast<int>(items->size()) != count) return;
                                                   std::vector<std::string> ids;
                                                   for (const ItemData* item : *items) ids.push_back(item->Id);
                                                   Send(std::move(ids));
                                               }})
        .Show(SelectorSeconds);
}

void ClientInteractionQuest::Send(std::vector<std::string> itemIds) const {
    Connections::Frontend()
        .Send(Messages::InteractWithEpicNPC{.Npc = _type, .ItemIds = std::move(itemIds)})
        .Awaited(Forever());
}

} // namespace Tarvish
