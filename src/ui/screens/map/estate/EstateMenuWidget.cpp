/*
 * Builds the menu in one pass: MenuLoadBegin empties it and keeps the owner kind and licence,
 * AddMenu takes one entry at a time, and MenuLoadEnd sorts the entries into the scroll view and
 * decides on the warning. The entries are pooled, so AddMenu sets icon, text, state and action
 * afresh. Title, button and MenuLoadBegin run Init themselves, so a caller may start with
 * whichever it likes, but AddMenu must follow MenuLoadBegin.
 */
#include "ui/screens/map/estate/EstateMenuWidget.h"

#include "core/enums/Enums.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(EstateMenuItem, _iconSprite, _textLabel);
DEFINE_COMPONENT(EstateMenuWidget, _titleLabel, _confirmButton, _scrollView, _menuBase, _disableTitle,
                 _estateWarningWidget, _estateWarningText);

namespace {

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;
using Menu = EstateMenuWidget::Menu;

constexpr double WarnSeconds = 86'400;

} // namespace

void EstateMenuItem::OnAwake() {
    SelectableWidget::OnAwake();
    Clicked.Add(this, [this] {
        // Action is read at the click, so a reused item runs the one set last; disabled items and
        // empty actions do nothing.
        if (Action && !IsDisabled()) Action();
    });
}

void EstateMenuItem::Set(const std::string& icon, const std::string& text) {
    _iconSprite->SetSpriteName(icon);
    _textLabel->SetText(text);
}

// Expand has separate words for three kinds and none for the rest; Remove and Extend word whatever
// is not a tribe estate as a private one.
std::string EstateMenuWidget::ToString(OwnerType type, Menu menu) {
    const bool clan = type == OwnerType::ClanEstate;
    switch (menu) {
    case Menu::Timeline: return _("이력보기");
    case Menu::Expand:
        switch (type) {
        case OwnerType::Player: return _("사유지 확장/축소");
        case OwnerType::ClanEstate: return _("부족 영토 확장/축소");
        case OwnerType::PersonalPlayer: return _("개인섬 확장/축소");
        default: return {};
        }
    case Menu::Licenses: return _("권한 조정");
    case Menu::Remove: return clan ? _("부족 영토 권한 포기") : _("사유지 권한 포기");
    case Menu::Extend: return clan ? _("부족 영토 기간 연장") : _("사유지 기간 연장");
    case Menu::ClanInfo: return _("부족 정보");
    case Menu::Bookmark: return _("섬 즐겨찾기");
    case Menu::Admission: return _("섬 출입 권한");
    }
    return {};
}

const char* EstateMenuWidget::ToIcon(Menu menu) {
    switch (menu) {
    case Menu::Timeline: return "act_history";
    case Menu::Expand: return "action_extend_estate";
    case Menu::Licenses: return "action_manage_estate";
    case Menu::Remove: return "act_cancel";
    case Menu::Extend: return "act_renewal_home";
    case Menu::ClanInfo: return "act_send_clanestate";
    case Menu::Bookmark: return "mark_island";
    case Menu::Admission: return "icon_account_switch";
    }
    return "";
}

void EstateMenuWidget::Init() {
    // The exchange returns the former value, so the setup runs once; a second run would add the
    // click handler again and the button would act twice.
    if (std::exchange(_isInit, true)) return;
    _menuList.BaseObject = _menuBase.Get();
    _menuList.UseBase = true;
    _menuList.Init();
    _confirmButton->Clicked.Add(this, [this] {
        if (_returnAction) _returnAction();
    });
}

void EstateMenuWidget::SetTitle(const std::string& text) {
    Init();
    _titleLabel->SetText(text);
}

void EstateMenuWidget::SetButtonText(const std::string& text, std::function<void()> action) {
    Init();
    _confirmButton->SetText(text);
    _returnAction = std::move(action);
}

void EstateMenuWidget::MenuLoadBegin(OwnerType type, const std::optional<Messages::EstateLicense>& license) {
    Init();
    _type = type;
    _license = license;
    // MenuLoadEnd appends to this list, so the entries of the former pass must go first.
    _scrollView->Widgets.clear();
    _menuList.BeginLoad();
}

void EstateMenuWidget::AddMenu(Menu menu, std::function<void()> action) {
    EstateMenuItem* item = _menuList.GetNext();
    item->Set(ToIcon(menu), ToString(_type, menu));
    item->Menu = static_cast<int>(menu);
    // Tested before the move below, after which `action` can no longer tell whether one was given.
    item->SetDisabled(!action);
    item->Action = std::move(action);
    item->GetNode()->Name = AnyEnum(menu).ToString();
}

// With Timeline and Extend usable and Expand not, the view holds Timeline, Extend, the title,
// Expand.
void EstateMenuWidget::MenuLoadEnd() {
    _menuList.EndLoad();
    // The entries the player may use come first, then those they may not under their own title.
    std::vector<EstateMenuItem*> enabled, disabled;
    const EstateMenuItem* extend = nullptr;
    for (EstateMenuItem* item : _menuList) {
        (item->IsDisabled() ? disabled : enabled).push_back(item);
        // The warning sends the player to this entry, so a disabled one does not count.
        if (!item->IsDisabled() && item->Menu == static_cast<int>(Menu::Extend)) extend = item;
    }
    auto& widgets = _scrollView->Widgets;
    for (EstateMenuItem* item : enabled) widgets.emplace_back(item->GetNode()->Get<UIWidget>());
    _disableTitle->GetNode()->SetActive(!disabled.empty());
    if (!disabled.empty()) widgets.emplace_back(_disableTitle.Get());
    for (EstateMenuItem* item : disabled) widgets.emplace_back(item->GetNode()->Get<UIWidget>());

    const double now = Connections::Frontend().GetPredictedServerTime();
    // Holds with more than 0 and less than 86,400 seconds of deposit left: 3 hours do, 30 hours or
    // a deposit already used up do not.
    const bool soon = extend && _license && _license->DepositRunsOutAt && *_license->DepositRunsOutAt > now &&
                      *_license->DepositRunsOutAt - now < WarnSeconds;
    const bool warns = soon && (_type == OwnerType::Player || _type == OwnerType::ClanEstate);
    _estateWarningWidget->GetNode()->SetActive(warns);
    if (warns) {
        const std::string entry = ToString(_type, Menu::Extend);
        _estateWarningText->SetText(_type == OwnerType::Player
                                        ? _("사유지가 곧 만료됩니다!\n[{0}]으로 보호하세요!", entry)
                                        : _("부족 영토가 곧 만료됩니다!\n[{0}]으로 보호하세요!", entry));
        // The height is read after the text is set, as the box follows it: a text 44 high gives a
        // box of 64.
        _estateWarningWidget->SetHeight(_estateWarningText->Height() + 20);
        _estateWarningWidget->ResetAnchors();
        widgets.emplace_back(_estateWarningWidget.Get());
        _scrollView->Reposition();
        // The warning was added last, so with 6 widgets the view moves to index 5.
        _scrollView->MoveToEnd(static_cast<int>(widgets.size()) - 1);
    } else {
        _scrollView->ResetPosition();
    }
}

} // namespace Tarvish
