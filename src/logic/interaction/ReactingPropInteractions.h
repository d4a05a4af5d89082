// World objects that react once the player does something to them: a survivor to rescue with food, water, medicine
// or chest compressions, a radio to break, an islander to hand papers or tools, a story site to inspect. The server
// tells in its Touched reply what the prop asks for and gives; one handler serves all their interaction codes.
#pragma once

#include "logic/interaction/InteractionData.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvish {

class InteractionObject;
struct ItemIcon;

namespace Logic::Interactions {

class ReactingPropInteractions {
public:
    using Interaction = InteractionData::Interaction;

    /// What the player thinks aloud on finding that a body is beyond help.
    static std::array<std::string, 4> MourningWords();

    /// Every reacting-prop code, from 10201 to 10244.
    static void AddInteractionHandler();
    static void OnInteractionReactingProp(InteractionObject* target);
    static void RescueWithCPR(InteractionObject& target);
    static void ContactReactingPropWithItemUI(const std::vector<std::string>& requiredTags, int requiredCount,
                                              InteractionObject& target, Interaction interaction,
                                              const std::string& motionName);
    static void ContactReactingProp(InteractionObject& target, Interaction interaction, const ItemIcon& gaugeIcon,
                                    const std::string& motionName, const std::vector<std::string>& itemIds);
    /// The icon of the progress when no item was handed over.
    static std::string GetGaugeIcon(Interaction interaction);
    static void OnSuccessConfirmIdentity();
};

} // namespace Logic::Interactions
} // namespace Tarvish
