// The crafting screen of touch screens: in portrait the step strip runs across the top, and walking away closes it.
#pragma once

#include "ui/screens/crafting/CraftGroupBase.h"

namespace Tarvish {

class CraftGroup : public CraftGroupBase {
    COMPONENT(CraftGroup, CraftGroupBase)

public:
    RecipeStepSelectWidget* StepSelectWidget() const override;
    void OnChangeScreenSize() override;

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    Link<RecipeStepSelectWidget> _recipeStepSelectHorizontalWidget;
};

} // namespace Tarvish
