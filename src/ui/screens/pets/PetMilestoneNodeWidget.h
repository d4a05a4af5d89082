// One milestone of a pet's track: its level, whether its attribute was found, and for the milestone the pet grows
// toward, how far it has come.
#pragma once

#include "net/messages/pets/Pets.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class PetMilestoneNodeWidget : public UIWidget {
    COMPONENT(PetMilestoneNodeWidget, UIWidget)

public:
    void Set(const Messages::MilestoneInfo& milestone);
    void SetProgress(const Messages::MilestoneInfo& milestone, int exp, int maxExp, int petLevel);

private:
    static void ShowPulsing(UILabel* label, bool pulsing);

    Ref<Node> _accuiredObject;
    Ref<UILabel> _bottomLabel;
    Ref<UILabel> _centerLabel;
    Ref<UISprite> _progressGauge;
    Ref<Node> _readyEffect;
};

} // namespace Tarvish
