// The list of the pet screen: sections of pet rows by where the pets are (with the player, ready to be called, in a
// cage), or the one section of the grazing pets with its add button.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "net/messages/pets/PetCare.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class QScrollView;
class UILabel;
class UISprite;
class UIWidget;

/// Which tab of the pet screen a list shows.
ENUM(PetOwnType, Holding, Grazing);

/// One pet's row: its portrait, ranked name, level and bag or cage, and whether it is dead or old.
class PetListInfoNode : public SelectableWidget {
    COMPONENT(PetListInfoNode, SelectableWidget)

public:
    Messages::Pet Pet;

    void Set(const Messages::Pet& pet);
    void UpdateGauge();
    static std::string GetInfoText(const Messages::Pet& pet);

private:
    void OnUpdate() override;

    Link<UISprite> _portraitSprite;
    Link<UISprite> _portraitBg;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _oldLabel;
    Ref<Node> _deadMark;
};

/// A titled block of rows, perhaps with an add button before them.
class PetListNodeWidget : public Component, public IScreenResizeReceiver {
    COMPONENT(PetListNodeWidget, Component)

public:
    Event<const Messages::Pet&> SelectedPet;

    void Init();
    void BeginLoad(const std::string& title, Callback<void(Node*)> addButtonClicked);
    void AddPet(const Messages::Pet& pet);
    void EndLoad();
    void UpdateLayout();
    std::string GetFirstPetId() const;
    /// Marks the row of that pet and unmarks the others; an empty id unmarks them all.
    bool Select(const std::string& id);
    std::vector<PetListInfoNode*> Rows() const;
    UIWidget* AddButton() const;

    void OnChangeScreenSize() override { UpdateLayout(); }

private:
    void OnClickPetInfoNode();

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Ref<UILabel> _countLabel;
    Link<PetListInfoNode> _baseInfoNode;
    Link<UIWidget> _addButton;
    ListObjectPool<> _infoNodes;
    Callback<void(Node*)> _addButtonClicked;
    bool _isInit = false;
};

class PetListWidget : public Component {
    COMPONENT(PetListWidget, Component)

public:
    /// The sections of the held pets, in this order.
    NESTED_ENUM(PetType, Spawned, Have, InCage);

    Event<const Messages::Pet&> PetSelected;

    void Set(PetOwnType petOwnType, const Messages::PetsInfo& info, Callback<void(Node*)> addButtonClicked);
    std::string GetFirstPetId() const;
    void Select(const Messages::Pet& pet);
    std::vector<PetListNodeWidget*> Sections() const;
    static bool IsValidType(const Messages::Pet& pet, PetType type);

private:
    void OnAwake() override;
    void Init();
    void OnPetSelected(const Messages::Pet& pet) { PetSelected.Raise(pet); }

    Link<QScrollView> _scrollView;
    bool _isInit = false;
};

} // namespace Tarvish
