/*
 * Handles the prologue's side menu: clicks and the menu key meet in MenuClick, which closes open
 * screens first and otherwise toggles the panel through TryOpen and TryClose. Those two return
 * whether anything changed and leave the motion to the Show override of the variant in use. IsShow
 * is the shared state, and both overrides write it before they move the panel and pass the same
 * value to HideOthers. UIOpened and UIClosed keep the panel and the button's background in step
 * with other screens. OnStart must add the entries before it sizes the panel, since their names
 * decide its width.
 */
#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"

#include "core/text/L10N.h"
#include "engine/reflect/Enum.h"
#include "logic/input/InputSystem.h"
#include "prologue/PrologueManager.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/settings/ConfigGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(PrologueLeftMenuListGroupBase, MenuBtn, Keyed("panel-background", BackGround), _hambergerBG,
                 SkipButton, ConfigButton, _labelMaxWidth);
DEFINE_COMPONENT(PrologueLeftMenuListGroup, _tweener, _width);
DEFINE_COMPONENT(PrologueLeftMenuListGroup_PC, _tweenerPlayer, _tooltipPosition);

namespace {

// HideOthers passes this one key both when it hides and when it shows, so the two requests belong
// together.
constexpr const char* HideKey = "LeftMenu";
/// Room beside the widest entry's name.
constexpr int LabelMargin = 50;

} // namespace

// Two listeners tie the menu to other screens. The background comes back when the last open screen
// has closed, and one that closes while another stays open changes nothing.
void PrologueLeftMenuListGroupBase::OnAwake() {
    UIClosed.Add(this, [this] {
        if (!HasOpenedUI()) MenuBGVisible(true);
    });
    UIOpened.Add(this, [this] {
        // An opening that HasOpenedUI does not count leaves the panel and the background as they
        // are.
        if (!HasOpenedUI()) return;
        Show(false);
        MenuBGVisible(false);
    });
}

void PrologueLeftMenuListGroupBase::OnStart() {
    // The entries come first, because AddMenuList raises _labelMaxWidth, which the anchor below
    // reads.
    AddMenuList(*SkipButton, L10N::T::_("프롤로그 건너뛰기"), &PrologueLeftMenuListGroupBase::AskToSkip);
    AddMenuList(*ConfigButton, L10N::T::_("설정"), &PrologueLeftMenuListGroupBase::OpenSettings);
    // The panel's right side hangs from its left one, as far as the widest name needs.
    BackGround->RightAnchor.Relative = 0;
    // With the relative part at 0 this is the panel's whole width, measured from its left side.
    // Names of 180 and 120 give 180 + 50 = 230, provided the field began no higher.
    BackGround->RightAnchor.Absolute = _labelMaxWidth;
    BackGround->ResetAnchors();
    BackGround->UpdateAnchors();
    PointerEvents::Get(MenuBtn)->Clicked.Add(this, [this](Node*) { MenuClick(); });
    SubscribeKeys();
}

void PrologueLeftMenuListGroupBase::SubscribeKeys() {
    auto& input = *InputSystem::Instance();
    // Tab is the menu's only while it stands on the train: before it, and in the creator that follows, it closed every
    // open screen and took a player making a character back to the choice of an island.
    input.On(InputCommand::ShowMenuList, this, [this] {
        // The key takes the same path as a click on the button, so it too closes open screens
        // before it touches the panel.
        if (IsActiveAndEnabled()) MenuClick();
    });
    // The island's keys that the train has nothing for say when they work, rather than seem broken.
    for (const InputCommand command :
         {InputCommand::RepeatLastMenu, InputCommand::ShowLastAddedItem, InputCommand::CommunicationMenuButtonAction,
          InputCommand::HelperButtonAction, InputCommand::ScreenCapture, InputCommand::PopChatImmediately})
        input.On(command, this, [] { MenuHelper::SayOnlyOnIsland(); });
}

void PrologueLeftMenuListGroupBase::AddMenuList(MenuWidget& entry, const std::string& text,
                                                void (PrologueLeftMenuListGroupBase::*action)()) {
    // The text must be in place before GetPreferredSize measures it below.
    entry.SetMenuText(text);
    entry.Clicked.Add(this, [this, action] { (this->*action)(); });
    // The maximum is taken entry by entry, so the order of the entries does not matter and a short
    // name cannot narrow the panel.
    _labelMaxWidth = std::max(_labelMaxWidth, entry.GetPreferredSize() + LabelMargin);
}

// One click does one thing: with screens open it closes them and leaves the panel alone, and it
// takes another click to slide the panel out.
void PrologueLeftMenuListGroupBase::MenuClick() {
    if (HasOpenedUI()) {
        CloseAllUI();
        return;
    }
    if (IsShow)
        TryClose();
    else
        TryOpen();
}

// Returns false when the panel is already out, so a caller can tell that nothing changed.
bool PrologueLeftMenuListGroupBase::TryOpen() {
    if (IsShow) return false;
    Show(true);
    MenuBGVisible(false);
    return true;
}

bool PrologueLeftMenuListGroupBase::TryClose() {
    if (!IsShow) return false;
    Show(false);
    // With another screen still open the background stays off here, and the UIClosed listener
    // restores it later.
    if (!HasOpenedUI()) MenuBGVisible(true);
    return true;
}

void PrologueLeftMenuListGroupBase::HideOthers(bool hide) {
    VisibleController::Hide([this](const VisibleController& controller) { return HideUIFunc(controller); }, hide,
                            HideKey);
}

bool PrologueLeftMenuListGroupBase::HideUIFunc(const VisibleController& controller) const {
    // Controllers are compared by address, so another menu's controller is still hidden. Those
    // without the Base flag are left alone whichever way the panel goes.
    return &controller != GetNode()->Get<VisibleController>() && HasFlag(controller.Flag(), VisibleType::Base);
}

void PrologueLeftMenuListGroupBase::MenuBGVisible(bool visible) {
    if (_hambergerBG) _hambergerBG->SetActive(visible);
}

void PrologueLeftMenuListGroupBase::AskToSkip() {
    // The panel goes before the question comes, which also gives back the controllers that
    // HideOthers had hidden.
    Show(false);
    UIManager::GetMessageBox()->Show(L10N::T::_("프롤로그를 정말로 건너뛰시겠습니까?"),
                                     MessageBox::OnOkCancel{this, [](bool confirmed) {
                                                                if (!confirmed) return;
                                                                // The answer comes later, so the manager is looked
                                                                // up at that moment and may be gone by then.
                                                                if (const auto manager = PrologueManager::Instance())
                                                                    manager->SkipPrologue();
                                                            }});
}

void PrologueLeftMenuListGroupBase::OpenSettings() {
    Show(false);
    UIManager::Open<ConfigGroup>();
}

void PrologueLeftMenuListGroup::Show(bool show) {
    // Show is called from several places whether or not the panel is out. This check keeps a
    // repeated call from restarting the tween or asking HideOthers twice.
    if (show == IsShow) return;
    IsShow = show;
    if (show) {
        _tweener->GetNode()->SetActive(true);
        // Closing merely switches the node off, so the tween still stands where the last opening
        // left it. Without the reset a second opening would have nothing left to play.
        _tweener->SetFactor(0);
        _tweener->PlayForward();
    } else {
        // Put away at once: the panel grows with its widest entry, so that sliding back by the template's width would
        // leave its edge on the screen.
        _tweener->GetNode()->SetActive(false);
    }
    HideOthers(show);
}

void PrologueLeftMenuListGroup_PC::OnStart() {
    PrologueLeftMenuListGroupBase::OnStart();
    // A click on the open panel beside its entries puts it away.
    PointerEvents::Get(BackGround->GetNode())->Clicked.Add(this, [this](Node*) {
        // While the panel is still closing, its node stays active although IsShow is already
        // false. Without this check a click in that time would open it again.
        if (IsShow) MenuClick();
    });
    AddHint(*MenuBtn, L10N::T::_("메뉴"));
    AddHint(*SkipButton->GetNode(), L10N::T::_("프롤로그 건너뛰기"));
    AddHint(*ConfigButton->GetNode(), L10N::T::_("설정"));
}

void PrologueLeftMenuListGroup_PC::AddHint(Node& button, std::string text) {
    // The handler owns its copy of the text, since it runs long after AddHint has returned. The
    // hint is taken anew on entering and on leaving, and nothing happens when none is to be had.
    PointerEvents::Get(&button)->Hovered.Add(this, [this, text = std::move(text)](Node* hovered, bool over) {
        auto* hint = PopupGroup::Take<WidgetTooltipControl>();
        if (!hint) return;
        if (!over) return hint->Hide();
        hint->Set(std::string(), text);
        hint->Show(hovered, _tooltipPosition, std::numeric_limits<float>::max());
    });
}

void PrologueLeftMenuListGroup_PC::Show(bool show) {
    if (show == IsShow) return;
    IsShow = show;
    if (show) {
        _tweenerPlayer->GetNode()->SetActive(true);
        // Clears what an earlier closing set below, or the panel would be switched off as soon as
        // it had finished opening. It has to precede Play.
        _tweenerPlayer->SetDeactiveWhenFinish(false);
        _tweenerPlayer->Play(true, Callback<>{});
    } else {
        // The node must stay active while the closing plays, so switching it off is left to the
        // player's finish.
        _tweenerPlayer->SetDeactiveWhenFinish(true);
        _tweenerPlayer->Play(false, Callback<>{});
    }
    // The other controllers change at once, without waiting for the animation to end.
    HideOthers(show);
}

} // namespace Tarvish
