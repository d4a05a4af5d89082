// The screen on which a new character is made, page by page, and on which a ticket changes an old one's appearance.
// It is made when first opened.
#pragma once

#include "core/shared/Player.h"
#include "engine/base/Callback.h"
#include "ui/framework/screens/UIBase.h"

#include <array>

namespace Tarvish {

namespace Messages {
struct PlayerDisplay;
}

class EditPlayerCostumePage;
class EditPlayerDisplayProxy;
class EditPlayerNamePage;
class EditPlayerPresetPage;
class IEditPlayerDisplayPage;
class ItemData;
class PlayerBehavior;
class SelectPersonalRegion;
class TweenTransform;
class UIModelRender;
class UITexture;
class UITitle;

class EditPlayerDisplayGroup : public UIBase {
    COMPONENT(EditPlayerDisplayGroup, UIBase)

public:
    /// The last page stays busy until `done` is called, and the screen stays open.
    using CreateCharacter = Callback<void(const std::string& name, const std::string& regionId,
                                          const EditPlayerDisplayProxy& display, Callback<> done)>;

    /// Refused: the screen opens only for one of its two purposes.
    bool Open() override { return false; }
    /// What is not given is random. Of `display`, only the hair, the beard and the main colours are kept.
    void OpenCreateCharacter(std::optional<bool> isMale, const std::optional<Messages::PlayerDisplay>& display,
                             std::optional<Shared::Player::Job> job, CreateCharacter createCharacter);
    /// For the local player. Ignores anything but a ticket for a change of appearance or of gender.
    void OpenEditPlayerCostume(const ItemData* ticket);

private:
    enum class State { Region, Preset, Costume, Name };

    struct Page {
        EditPlayerDisplayGroup::State State;
        std::string Title;
        bool CanBack = true;
    };

    void OnUpdate() override;
    void OnScreenResized() override;
    /// Goes back a page, if there is one. The prologue has nothing to close to.
    bool TryClose() override;

    /// Binds the pages, before the first opening.
    void Prepare();
    void OpenPages(std::vector<Page> pages, Callback<> onConfirmed);
    std::array<IEditPlayerDisplayPage*, 4> PageViewers() const;
    IEditPlayerDisplayPage& ViewerOf(State state) const { return *PageViewers()[static_cast<std::size_t>(state)]; }
    void SetPage(int index, bool instant);
    void MoveToNext();
    /// Makes the present page busy, until the result is called.
    Callback<> BeginWaiting();

    void PreviewModelChanged(PlayerBehavior* player);
    void PlayTransformTweener(State from, State to);

    void DressAsLocalPlayer(const PlayerBehavior& player);
    void AskToChangeDisplay(const std::string& ticketId, const std::string& ticketName, bool editGender);

    Link<UITitle> _title;
    Link<SelectPersonalRegion> _selectRegionPage;
    Link<EditPlayerPresetPage> _presetPage;
    Link<EditPlayerCostumePage> _costumePage;
    Link<EditPlayerNamePage> _namePage;
    Link<UITexture> _textureViewer;
    Link<UITexture> _shadowDrawer;
    Link<TweenTransform> _playerPreviewPanelUIAnimation;

    std::shared_ptr<EditPlayerDisplayProxy> _display;
    std::vector<Page> _pages;
    /// In _pages; none while the screen is closed.
    std::optional<int> _page;
    /// What the last page's button does.
    Callback<> _onConfirmed;
    Ref<UIModelRender> _modelRender;
};

} // namespace Tarvish
