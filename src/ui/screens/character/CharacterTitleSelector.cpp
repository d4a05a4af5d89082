/*
 * Lists a row for no title followed by the enabled titles, favourites first, and reports the pick
 * through the callback given to Set. Picking a row only changes the pending id and redraws;
 * nothing is reported until Confirm. A star changes the shared favourites at once, but they are
 * saved when the selector hides. Rows hold no choice of their own: they raise events, and the
 * selector answers by redrawing them from its id and the favourites. OnAwake must have run before
 * Set, since it creates the view that Set fills.
 */
#include "ui/screens/character/CharacterTitleSelector.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/progression/statistics/Titles.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CharacterTitleSelectorItem, _checkSprite, _textLabel, _button, _favoriteButton, _favoriteButtonMark,
                 _layout);
DEFINE_COMPONENT(CharacterTitleSelector, _titleLabel, _favoriteCountLabel, _scrollView, _confirmButton, _layout);

using L10N::T::_;
using Logic::Statistics::FavoriteTitles;

namespace {

constexpr int LowestRow = 120;
constexpr int TextPadding = 40;
// The list takes at most this part of the safe area's height, and leaves at least so much of it.
constexpr float HeightShare = 0.8f;
constexpr int HeightLeft = 160;

/// Titles come with the career guide, which only the online world gives.
std::string NoTitleHint() {
    return GameManager::ClusterMode == ClusterMode::Online
               ? _("진로 가이드를 완료해 칭호를 획득해 보세요!")
               : _("칭호는 온라인 서버에서 진로 가이드를 완료해 얻을 수 있습니다.");
}

// Null while there is no statistics system. Callers must allow for it: nothing then counts as a
// favourite, the count shows 0 and a star click is ignored.
FavoriteTitles* Favorites() {
    return StatisticsSystem::HasInstance() ? &StatisticsSystem::Instance()->FavoriteTitles() : nullptr;
}

bool IsFavorite(const std::string& id) {
    const FavoriteTitles* favorites = Favorites();
    return favorites && favorites->IsFavorite(id);
}

} // namespace

// ---- A row ----

void CharacterTitleSelectorItem::OnStart() {
    UIWidget::OnStart();
    _button->Clicked.Add(this, [this] { Clicked.Raise(*this); });
    // The row of no title has nothing to star, so it raises no favourite event.
    _favoriteButton->Clicked.Add(this, [this] {
        if (_title) FavoriteClicked.Raise(*this);
    });
}

// Runs again for a row on redraw, so each mark is set both ways, on and off; setting only the
// active state would leave marks from an earlier fill.
void CharacterTitleSelectorItem::Set(TitlePtr title, bool isSelected, bool isFavorite) {
    _title = title;
    if (title) {
        _textLabel->SetText(L10N::T::Format(
            "{0}\n[size=4] [/size]\n[size=20][777163]{1}[-][/size]\n[size=9] [/size]\n[size=22][FFFFFF7F]{2}",
            title->Name(), title->Description(), L10N::T::_("{0:l:{}|, }", title->GetAbilityModifiersText())));
    } else {
        _textLabel->SetText(
            L10N::T::Format("{0}\n[size=4] [/size]\n[size=20][777163]{1}", _("칭호 없음"), NoTitleHint()));
    }
    // The first pass gives the text its width, and so its height.
    _layout.UpdateLayout(GetWidth(), GetHeight());
    // A short text keeps the minimum: a label 60 high gives max(120, 100) = 120, while one 150
    // high gives 190. The second layout pass then places the parts within the new height.
    SetHeight(std::max(LowestRow, _textLabel->Height() + TextPadding));
    _layout.UpdateLayout(GetWidth(), GetHeight());
    UIUtility::UpdateAnchors(GetNode());
    _favoriteButton->GetNode()->SetActive(title != nullptr);
    _checkSprite->SetActive(isSelected);
    _favoriteButtonMark->SetSpriteName(isFavorite ? "craft_icon_star_enable_big" : "craft_icon_star_disable_big");
    if (auto* look = GetNode()->Get<Selectable>()) look->SetSelected(isSelected);
}

// ---- The selector ----

int CharacterTitleSelector::FavoritePrimalComparer::operator()(const std::string& first,
                                                               const std::string& second) const {
    const bool firstIs = IsFavorite(first);
    const bool secondIs = IsFavorite(second);
    // Two favourites, or two others, compare equal, which lets the stable sort in Set keep their
    // given order.
    if (firstIs == secondIs) return 0;
    return firstIs ? -1 : 1;
}

void CharacterTitleSelector::OnAwake() {
    TooltipBase::OnAwake();
    _confirmButton->SetText(_("확인"));
    _confirmButton->Clicked.Add(this, &CharacterTitleSelector::Confirm);
    // The first callback fills a row from its title, the second subscribes the selector to the
    // row's events. Subscribing in the first would add a handler again on each redraw.
    _view = _scrollView->Initialize<TitlePtr, CharacterTitleSelectorItem>(
        [this](CharacterTitleSelectorItem& row, const TitlePtr& title) {
            // The null row is checked when the pending id is empty, so no title is shown as a
            // choice like the others.
            const bool selected = title ? title->Id == _selectedTitleId : _selectedTitleId.empty();
            row.Set(title, selected, title && IsFavorite(title->Id));
        },
        [this](CharacterTitleSelectorItem& row) {
            row.Clicked.Add(this, &CharacterTitleSelector::SelectItem);
            row.FavoriteClicked.Add(this, &CharacterTitleSelector::ToggleFavorite);
        });
}

void CharacterTitleSelector::Set(const std::string& selectedTitleId, Callback<void(const std::string&)> confirmed) {
    _selectedTitleId = selectedTitleId;
    _confirmed = std::move(confirmed);
    // The null entry goes in here and the titles are sorted in a separate vector, because the sort
    // reads Id through each pointer and would crash on null.
    _avalaiableTitles = {nullptr};
    std::vector<TitlePtr> titles;
    // Addresses are kept, not copies, so the system's titles must stay in place for as long as the
    // rows use them.
    if (StatisticsSystem::HasInstance())
        for (const auto& title : StatisticsSystem::Instance()->Titles())
            if (title.Enabled) titles.push_back(&title);
    // With B and D starred, the order A, B, C, D becomes B, D, A, C.
    std::ranges::stable_sort(
        titles, [](TitlePtr first, TitlePtr second) { return FavoritePrimalComparer{}(first->Id, second->Id) < 0; });
    _avalaiableTitles.insert(_avalaiableTitles.end(), titles.begin(), titles.end());
    _view->SetList(_avalaiableTitles);
    const FavoriteTitles* favorites = Favorites();
    UpdateFavoriteCount(favorites ? favorites->Count() : 0);
}

void CharacterTitleSelector::Confirm() {
    // The callback and the id are captured by value, so the report does not depend on the members
    // after the selector hides.
    ReportAndHide([confirmed = _confirmed, chosen = _selectedTitleId] { confirmed(chosen); });
}

void CharacterTitleSelector::SelectItem(CharacterTitleSelectorItem& row) {
    _selectedTitleId = row.TargetTitle() ? row.TargetTitle()->Id : std::string();
    _view->Redraw();
}

void CharacterTitleSelector::ToggleFavorite(CharacterTitleSelectorItem& row) {
    FavoriteTitles* favorites = Favorites();
    if (!favorites || !row.TargetTitle()) return;
    // The row keeps its place until the list is opened again.
    favorites->Toggle(row.TargetTitle()->Id);
    _view->Redraw();
    _favoriteChanged = true;
    UpdateFavoriteCount(favorites->Count());
}

void CharacterTitleSelector::UpdateFavoriteCount(int count) {
    _favoriteCountLabel->SetText(
        L10N::T::Format("{0} {1}", UIExtension::ToEncodedIcon("craft_icon_star_enable_big"),
                        UIExtension::ToEncodedColor(std::to_string(count), PresetColor::UIBlack)));
}

void CharacterTitleSelector::UpdateLayout() {
    GetNode()->SetLocalPosition({});
    const int safeHeight = UIManager::SafeHeight();
    // The two limits meet at a safe height of 800, where both give 640. Above that the share
    // decides, 800 of 1000; below it the fixed remainder does, 440 of 600 rather than 480.
    _layout.UpdateLayout({}, std::min(static_cast<int>(HeightShare * safeHeight), safeHeight - HeightLeft));
    UIUtility::UpdateAnchors(GetNode());
}

void CharacterTitleSelector::OnShow() {
    TooltipBase::OnShow();
    BlurController::BlurOn(BlurKey, BlurController::Mask::UI);
    _scrollView->ResetPosition();
}

void CharacterTitleSelector::OnHide() {
    TooltipBase::OnHide();
    BlurController::BlurOff(BlurKey);
    // Reads and clears the flag in one step, so the favourites are saved once after a showing in
    // which a star was toggled, and not at all otherwise.
    if (std::exchange(_favoriteChanged, false))
        if (FavoriteTitles* favorites = Favorites()) favorites->Save();
}

} // namespace Tarvish
