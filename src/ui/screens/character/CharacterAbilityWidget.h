// The character screen's representative powers (combat, crafting, collecting), with the average body-resistance level
// once the player has reached the top level. A tap on a power details it; one on the resistances lists them by climate.
#pragma once

#include "core/shared/Ability.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <vector>

namespace Tarvish {

class QScrollView;

class CharacterAbilityWidget : public UIWidget {
    COMPONENT(CharacterAbilityWidget, UIWidget)

public:
    void Refersh();
    bool IsResistanceAdded() const;
    /// The row of the resistances, while there is one.
    Node* ResistanceRow() const;

protected:
    void OnDisable() override;

private:
    void Init();
    void AddResistance();
    void OnClickRepresentType(Node* node);

    Link<QScrollView> _scrollView;
    std::vector<Shared::Ability::RepresentType> _types;
    bool _isReset = true;
    bool _isInit = false;
};

} // namespace Tarvish
