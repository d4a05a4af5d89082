// A taming cage: the reins in it and the chosen one's panel, where a rein is put in from the bag, tamed over time and
// fed to shorten it, its result collected, or it is taken out or set free. The screen follows the cage's state as the
// server changes it, and refreshes itself when the earliest taming ends.
#pragma once

#include "net/messages/pets/PetCages.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class Artifact;
class DomesticCagePetInfoWidget;
class DomesticCagePetListWidget;
class InteractionObject;
class UITitle;

class DomesticCageGroup : public UIBase {
    COMPONENT(DomesticCageGroup, UIBase)

public:
    /// What its structure's ring does.
    void OnInteraction(InteractionObject* target);
    /// A taming cage opens only on its structure.
    bool Open() override;
    void Open(Artifact& structure);
    void MarkAsDirty() { _dirtyAt = 0; }
    void SelectRein(const std::optional<Messages::DomesticationInfo>& rein);
    void PlayYammyAnimation(const std::string& itemId);

    DomesticCagePetListWidget& List() const { return *_petList; }
    DomesticCagePetInfoWidget& Panel() const { return *_petInfo; }
    const std::optional<std::string>& SelectedRein() const { return _selectedRein; }
    Artifact* Cage() const { return _cage.Get(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Opened();
    void Closed();
    void OnArtifactStateChange(Artifact* structure);
    void Refresh();
    std::optional<double> NextRefreshAt(const Messages::DomesticCage& cage) const;

    void OnAddRein();
    void OnRelease(const Messages::DomesticationInfo& rein);
    void OnStartDomestication(const Messages::DomesticationInfo& rein);
    void OnStop(const Messages::DomesticationInfo& rein);
    void OnFinish(const Messages::DomesticationInfo& rein);
    void OnTakeOut(const Messages::DomesticationInfo& rein);
    void OnFeed(const Messages::DomesticationInfo& rein);
    void OnSkipProgressCheat(const Messages::DomesticationInfo& rein);

    Link<UITitle> _titleWidget;
    Link<DomesticCagePetListWidget> _petList;
    Link<DomesticCagePetInfoWidget> _petInfo;

    Ref<Artifact> _cage;
    bool _selectFirstRein = false;
    std::optional<std::string> _selectedRein;
    std::optional<double> _dirtyAt;
    bool _waitRequest = false;
};

} // namespace Tarvish
