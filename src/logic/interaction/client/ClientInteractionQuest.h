// A story character of the quests, whom only the client places: its actions end in a word to the server, perhaps
// handing over items that the character asks for.
#pragma once

#include "core/shared/Quest.h"
#include "logic/interaction/InteractionData.h"
#include "logic/interaction/client/ClientActionProp.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ClientInteractionQuest : public ClientActionProp {
    COMPONENT(ClientInteractionQuest, ClientActionProp)

public:
    /// The key of the action that hands the asked items over.
    static constexpr std::string_view NeedKey = "need";

    struct ActionElem {
        /// A source text.
        std::string Name;
        InteractionData::Interaction Action = InteractionData::Interaction::ClientSidePropAction;
        std::string MotionName;
        float Duration = 3;
        std::string Icon;
        /// The action's key: "need" for the hand-over.
        std::string Quest;
        FIELDS(Name, Action, MotionName, Duration, Icon, Quest)
    };

    /// The items that the character asks for: a prototype id and how many; none when it asks for nothing.
    std::optional<std::pair<std::string, int>> Need;
    /// The character offers its actions now.
    bool Interaction = false;

    Shared::Quest::EpicNPCType Character() const { return _type; }
    bool MenuClicked(Node* target, const InteractionMenuData& entry) override;

private:
    void MakeInteractionMenuList() override;
    /// Lets the player pick exactly the asked items, and hands them over.
    void ChooseNeededItems();
    void Send(std::vector<std::string> itemIds) const;

    std::vector<ActionElem> _actionList;
    Shared::Quest::EpicNPCType _type = Shared::Quest::EpicNPCType::K;
};

} // namespace Tarvish
