// The middle of the pet screen: the selected pet's name (touched, it asks for a new one), its race, its level and
// taste (touched, it lists what the pet eats) and its model, saddled when it can be ridden from where it is.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetCare.h"

namespace Tarvish {

class PetMilestoneInfoWidget;
class UILabel;
class UIModelViewer;

class PetPreviewWidget : public Component {
    COMPONENT(PetPreviewWidget, Component)

public:
    Event<const Messages::Pet&> Renamed;

    void Set(const Messages::Pet& pet, const Messages::PetsInfo& petsInfo);
    const Messages::Pet& Pet() const { return _pet; }
    UILabel& NameLabel() const { return *_petNameLabel; }
    UILabel& RaceLabel() const { return *_petRaceLabel; }
    UILabel& InfoLabel() const { return *_petInfoLabel; }
    UIModelViewer& Viewer() const { return *_petPreviewViewer; }
    /// The pet's milestone track, whose picks and help the screen answers.
    PetMilestoneInfoWidget& Milestones() const { return *_milestoneInfo; }

private:
    void Init();
    void OnClickAnimalType(Node* label);

    Link<UILabel> _petNameLabel;
    Link<UILabel> _petRaceLabel;
    Link<UILabel> _petInfoLabel;
    Link<UIModelViewer> _petPreviewViewer;
    Link<PetMilestoneInfoWidget> _milestoneInfo;
    Messages::Pet _pet;
    bool _isInit = false;
};

} // namespace Tarvish
