// The cafeteria's food and drink: touching them offers to eat or drink, and once the player has had both the guide
// moves on to the clerk's request.
#pragma once

#include "actors/SelectableObject.h"
#include "engine/reflect/Fields.h"

#include <vector>

namespace Tarvish {

class PrologueSelectableEatAndDrink : public SelectableObject {
    COMPONENT(PrologueSelectableEatAndDrink, SelectableObject)
public:
    struct Action {
        NESTED_ENUM(Command, None, EatCompleted, DrinkCompleted);
        /// Text keys and names, as the ring shows them.
        std::string name;
        std::string icon;
        std::string motion;
        float motionDuration = 1;
        float commandDelay = 1;
        Command command = Command::None;
        FIELDS(name, icon, motion, motionDuration, commandDelay, command)
    };

    std::string GetName() const override;
    void InteractionTouched() override;
    bool MenuClicked(Node* target, const InteractionMenuData& entry) override;

    void EatCompleted();
    void DrinkCompleted();
    /// Both are done: on to the clerk.
    static void EatAndDrinkCompleted();
    void SelectionsEnded();

    bool HasEaten() const { return _eatCompleted; }
    bool HasDrunk() const { return _drinkCompleted; }

private:
    void Finished(bool& done, const char* todo, const char* effect, const char* nextGuide, bool other);

    std::string _propName;
    std::vector<Action> _actionList;
    bool _removeAfterInteraction = false;
    bool _eatCompleted = false;
    bool _drinkCompleted = false;
};

} // namespace Tarvish
