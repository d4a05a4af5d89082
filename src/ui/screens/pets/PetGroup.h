// The pet screen: the pets the player holds and those out grazing, on two tabs, with the chosen pet's preview and
// information, the counters of both against their limits, and what can be done with each pet. It is made when first
// opened; a hook beside it lets the player hear and see a pet's special ability before then.
#pragma once

#include "net/messages/pets/PetCare.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/pets/PetInfoWidget.h"
#include "ui/screens/pets/PetListWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class HorizontalTabList;
class PetPreviewWidget;
class SelectableButton;
class UILabel;
class UITitle;

class PetGroup : public UIBase {
    COMPONENT(PetGroup, UIBase)

public:
    using PetOwnType = Tarvish::PetOwnType;
    using PetAction = PetInfoWidget::PetAction;

    static constexpr const char* PetVouchers[] = {"voucher_revert_milestone", "voucher_revert_active_skill",
                                                  "voucher_revert_rank"};

    std::string_view UriKey() const override { return "PetConstant"; }
    void AddUriMethods(UriMethods& methods) override;
    /// The milestone draw of the pet being ridden, at its first milestone due and not yet found.
    void ShowPetMilestonePick();
    void PetMilestonePick(const Messages::Pet& pet, int milestoneId);
    void PetActiveSkillPick(const Messages::Pet& pet);
    void ShowPetMilestonHelp(const Messages::Pet& pet);

    using UIBase::Open;
    void Open(const std::string& petId);
    void RefreshPetList();
    void SetPetList(const std::optional<Messages::PetsInfo>& info);
    void SelectTab(int index);
    const std::vector<Messages::Pet>* GetPets(PetOwnType type) const;
    std::optional<Messages::Pet> FindPet(const std::string& entityId) const;
    void OnPetSelect(const Messages::Pet& pet);
    void OnPetActionClick(PetAction action, const Messages::Pet& pet);
    void RenamePet(const Messages::Pet& pet);
    void RefreshPetCountLabel();

    /// The header's counters, which the title bar of the PC interface offers too.
    static void OnClickPetCountButton();
    static void OnClickGrazedPetCountButton();
    static void OnClickPetVoucherButton();
    /// The illustrated help on pets.
    static void OnClickHelpButton();
    /// The most pets the player may hold.
    static int MaxTamingPet();
    /// The sound of a pet's special ability, and its animal's clip, whether the screen is open or not.
    static void OnPetActiveSkillUsed(const Messages::PetActiveSkillUsed& record);

    static void ReinifyPet(const Messages::Pet& pet, Callback<> onSuccess);
    static void ReleasePet(const Messages::Pet& pet, Callback<> onSuccess);

    const std::optional<Messages::PetsInfo>& Info() const { return _info; }
    PetOwnType CurrentTab() const { return _currentTabType; }
    const std::string& SelectedPetId() const { return _selectedPetId; }
    PetListWidget& List() const { return *_petList; }
    PetPreviewWidget& Preview() const { return *_petPreview; }
    PetInfoWidget& Information() const { return *_petInfoWidget; }
    HorizontalTabList& Tabs() const { return *_petListTabs; }
    UILabel& PetCountLabel() const { return *_petCountLabel; }
    UILabel& GrazedPetCountLabel() const { return *_grazedPetCountLabel; }

protected:
    bool TryClose() override;

private:
    void OnAwake() override;
    void Opened();
    Callback<void(Node*)> GetCallback(PetOwnType type);
    void PutInToStorage(const Messages::Pet& pet);
    void TakeOutFromStorage(const Messages::Pet& pet);
    void ShowPetSelectorPopup(Node* clicked);
    void SendGrazing(std::vector<std::string> petIds);
    /// Asks which pet makes room; the answer goes to `onConfirm`.
    void ShowSwap(const std::string& info, std::vector<Messages::Pet> pets,
                  Callback<void(const Messages::Pet&)> onConfirm);

    Link<UITitle> _titleWidget;
    Link<Node> _mainWidget;
    Link<Node> _layout;
    Link<HorizontalTabList> _petListTabLinker;
    Link<PetListWidget> _petList;
    Link<PetPreviewWidget> _petPreview;
    Link<PetInfoWidget> _petInfoWidget;
    Link<Node> _noData;
    Link<UILabel> _noDataLabel;
    Link<Node> _titleInfos;
    Link<UILabel> _petCountLabel;
    Link<SelectableButton> _petCountButton;
    Link<UILabel> _grazedPetCountLabel;
    Link<SelectableButton> _grazedPetCountButton;
    Link<SelectableButton> _petVoucherButton;
    /// The help buttons, of which a variant of the screen may leave some out.
    std::vector<Ref<SelectableButton>> _cardInfoButtons;

    std::string _selectedPetId;
    std::optional<Messages::PetsInfo> _info;
    Ref<HorizontalTabList> _petListTabs;
    PetOwnType _currentTabType = PetOwnType::Holding;
};

} // namespace Tarvish
