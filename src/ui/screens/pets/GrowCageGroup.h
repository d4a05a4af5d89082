// A grow cage: the pets kept in it and the chosen one's panel, where it starts a production or a training, is fed,
// taken out, and has its finished task collected. The screen follows the structure's state as the server changes it,
// and refreshes itself when the earliest running task ends.
#pragma once

#include "net/messages/pets/PetCages.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class Artifact;
class GrowCagePetInfoWidget;
class GrowCagePetListWidget;
class InteractionObject;
class UITitle;

class GrowCageGroup : public UIBase {
    COMPONENT(GrowCageGroup, UIBase)

public:
    /// What its structure's ring does.
    void OnInteraction(InteractionObject* target);
    /// A grow cage opens only on its structure.
    bool Open() override;
    void Open(Artifact& structure);

    GrowCagePetListWidget& List() const { return *_petList; }
    GrowCagePetInfoWidget& Panel() const { return *_petInfo; }
    const std::optional<std::string>& SelectedPet() const { return _selectedPet; }
    Artifact* Cage() const { return _cage.Get(); }
    bool IsWaiting() const { return _waitRequest; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Opened();
    void Closed();
    void OnArtifactStateChange(Artifact* structure);
    void SetArtifact(Artifact& structure);
    void Refresh();
    void SelectPet(const std::optional<Messages::Pet>& pet);
    std::optional<double> NextRefreshAt(const Messages::GrowCage& cage) const;
    std::optional<Messages::TaskStatus> TaskOf(const std::string& petId) const;

    void OnAddPet();
    void OnStartTask(const Messages::Pet& pet, Shared::Animal::PetTaskType type);
    void OnStopTask(const Messages::Pet& pet);
    void OnFinishTask(const Messages::Pet& pet);
    void OnTakeOutPet(const Messages::Pet& pet);
    void OnFeed(const Messages::Pet& pet);
    void OnSkipTaskCheat(const Messages::Pet& pet);

    Link<UITitle> _titleWidget;
    Link<GrowCagePetListWidget> _petList;
    Link<GrowCagePetInfoWidget> _petInfo;

    Ref<Artifact> _cage;
    /// The cage's record as this screen last took it: the structure holds only its newest state, which the level-up
    /// notices compare against.
    std::optional<Messages::GrowCage> _cageRecord;
    bool _selectFirstPet = false;
    std::optional<std::string> _selectedPet;
    std::optional<double> _dirtyAt;
    bool _waitRequest = false;
};

} // namespace Tarvish
