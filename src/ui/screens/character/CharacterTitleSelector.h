// The list in which the player picks the title the character carries, or none, and stars favourite titles, which
// come first the next time it opens.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class QInfiniteScrollView;
class Selectable;
class SelectableButton;
class UILabel;
class UISprite;

namespace Logic::Statistics {
struct Title;
}

/// One row: the title's name, description and bonuses, a check mark when chosen and a star to make it a favourite.
class CharacterTitleSelectorItem : public UIWidget {
    COMPONENT(CharacterTitleSelectorItem, UIWidget)

public:
    using TitlePtr = const Logic::Statistics::Title*;

    Event<CharacterTitleSelectorItem&> Clicked;
    Event<CharacterTitleSelectorItem&> FavoriteClicked;

    /// Null for the row of no title.
    void Set(TitlePtr title, bool isSelected, bool isFavorite);
    TitlePtr TargetTitle() const { return _title; }

protected:
    void OnStart() override;

private:
    Link<Node> _checkSprite;
    Link<UILabel> _textLabel;
    Link<Selectable> _button;
    Link<Selectable> _favoriteButton;
    Link<UISprite> _favoriteButtonMark;
    RectLayout _layout;
    TitlePtr _title = nullptr;
};

class CharacterTitleSelector : public TooltipBase {
    COMPONENT(CharacterTitleSelector, TooltipBase)

public:
    static constexpr const char* BlurKey = "CharacterTitleSelector";
    using TitlePtr = CharacterTitleSelectorItem::TitlePtr;

    /// Favourites first; otherwise the order stays.
    struct FavoritePrimalComparer {
        int operator()(const std::string& first, const std::string& second) const;
    };

    /// An empty id stands for no title; `confirmed` gets the chosen one, empty for none.
    void Set(const std::string& selectedTitleId, Callback<void(const std::string&)> confirmed);
    const std::string& SelectedTitleId() const { return _selectedTitleId; }
    const std::vector<TitlePtr>& AvailableTitles() const { return _avalaiableTitles; }
    void Confirm();

protected:
    void OnAwake() override;
    void UpdateLayout() override;
    void OnShow() override;
    void OnHide() override;
    void OnTryConfirmOnModal() override { Confirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

private:
    void SelectItem(CharacterTitleSelectorItem& row);
    void ToggleFavorite(CharacterTitleSelectorItem& row);
    void UpdateFavoriteCount(int count);

    Link<UILabel> _titleLabel;
    Link<UILabel> _favoriteCountLabel;
    Link<QInfiniteScrollView> _scrollView;
    Link<SelectableButton> _confirmButton;
    RectLayout _layout;
    Ref<VirtualScrollView::View<TitlePtr, CharacterTitleSelectorItem>> _view;
    std::string _selectedTitleId;
    Callback<void(const std::string&)> _confirmed;
    bool _favoriteChanged = false;
    /// The first is the row of no title.
    std::vector<TitlePtr> _avalaiableTitles;
};

} // namespace Tarvish
