/*
 * Fills the two pages from the collection and carries out the clicks on their cells. A refresh
 * splits the emotions into two lists, binds a cell to each, sizes both sections and only then
 * places the scrolling list. Clicks write to the collection and do not rebuild the cells
 * themselves: that comes back through its Changed event, which EmotionFavoritesGroup turns into
 * Refresh(false). The motions' page also remembers the motion on the figure, which a shortcut cell
 * beside the lists mirrors.
 */
#include "ui/screens/emotions/EmotionPages.h"

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "logic/shop/ShopSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/emotions/EmotionContentWidget.h"
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"
#include "ui/screens/emotions/PlayerPreviewWidget.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/text/PresetColor.h"

namespace Tarvish {

DEFINE_COMPONENT(PageEmoticons, _scrollView);
DEFINE_COMPONENT(PageMotions, _scrollView, _playerPreview, _favoriteShortcut);

using L10N::T::_;
using Logic::Social::Emoticon;
using Logic::Social::Motion;

namespace {

constexpr float NoticeSeconds = 3;
constexpr float AlarmSeconds = 1.8f;
constexpr auto AlarmIcon = "icon_emoticon_001";

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

std::string FavoritesTitle(std::size_t count) {
    return L10N::T::Format("{0} {1}", _("즐겨찾기"),
                           UIExtension::ToEncodedColor(std::to_string(count), PresetColor::UISunglowYellow));
}

/// The favourites owned, and the others owned or for sale, in the collection's order.
template <class T>
std::pair<std::vector<T*>, std::vector<T*>> Split(const std::vector<std::shared_ptr<T>>& emotions) {
    std::vector<T*> favorites, others;
    for (const auto& emotion : emotions) {
        // An emotion that is subscribed but not available fails both tests and is listed in
        // neither section.
        if (emotion->IsSubscribe() && emotion->Available())
            favorites.push_back(emotion.get());
        else if (!emotion->IsSubscribe() && emotion->Visible())
            others.push_back(emotion.get());
    }
    return {std::move(favorites), std::move(others)};
}

// Shown for a motion that is not available to the player: it says that the shop sells it.
void NotForSale() {
    UIManager::SystemMsg(_("상점에서 구입할 수 있는 감정표현입니다."), NoticeSeconds);
}

void Added(const std::string& text) {
    // Without an alarm group the notice is dropped, and the click that caused it still goes on.
    if (UIManager::Alarm()) UIManager::Alarm()->ShowNotify(text, AlarmIcon, false, AlarmSeconds);
}

} // namespace

std::pair<EmotionContentWidget*, EmotionContentWidget*> EmotionSections(QScrollView& list) {
    // Both nodes must exist before they are fetched; node 0 holds the favourites and node 1 the
    // others.
    list.Nodes.Set(2);
    return {list.Nodes.Get<EmotionContentWidget>(0), list.Nodes.Get<EmotionContentWidget>(1)};
}

// Comes last in a refresh, once both sections have the heights that the list is laid out by.
void LayOutEmotionSections(QScrollView& list, bool reset) {
    if (reset)
        list.ResetPosition();
    else
        list.Reposition(false, true);
}

void PageEmoticons::Refresh(bool reset) {
    const auto [favorites, others] = Split(Collection().Emoticons());
    auto [favoriteSection, otherSection] = EmotionSections(*_scrollView);
    favoriteSection->SetGrids<FavoritesEmoticonWidget, Emoticon*>(
        FavoritesTitle(favorites.size()), favorites, [this](FavoritesEmoticonWidget& cell, Emoticon* const& emoticon) {
            // The inner lambda copies the pointer. The reference it comes from points into a
            // vector that is gone when Refresh returns, long before a click.
            cell.Set(emoticon, {this, [this, emoticon] { ClickFavorite(emoticon, false); }});
        });
    favoriteSection->UpdateLayoutItems();
    otherSection->SetGrids<FavoritesEmoticonWidget, Emoticon*>(
        _("이모티콘"), others, [this](FavoritesEmoticonWidget& cell, Emoticon* const& emoticon) {
            // The section decides the direction here: a click among the others adds, one among the
            // favourites removes.
            cell.Set(emoticon, {this, [this, emoticon] { ClickFavorite(emoticon, true); }});
        });
    // The size comes from the other section because it is needed when the favourites have no
    // cells; if this one is empty too, it is the template's size.
    const Vector2 cell = otherSection->UpdateLayoutItems();
    // An empty favourites' section keeps the room of one row, with a word on what to do.
    if (favorites.empty()) favoriteSection->SetBlank(_("즐겨찾기를 등록해 보세요."), cell.y);
    LayOutEmotionSections(*_scrollView, reset);
}

void PageEmoticons::ClickFavorite(Emoticon* emoticon, bool isFavorite) {
    if (isFavorite) Added(_("이모티콘을 즐겨찾기에 추가했습니다."));
    Collection().SetEmoticonFavorite(emoticon->Key, isFavorite);
    emoticon->ClearNotification();
}

void PageMotions::Refresh(bool reset) {
    const auto [favorites, others] = Split(Collection().Motions());
    // Shared by both sections. The star asks Favorite() at the click, not when the cell is bound,
    // so it toggles the state of that moment.
    const auto bind = [this](FavoritesMotionWidget& cell, Motion* const& motion) {
        cell.Set(motion, {this, [this, motion] { ClickFavorite(motion, !motion->Favorite()); }},
                 {this, [this, motion] { ClickMotion(motion); }});
    };
    auto [favoriteSection, otherSection] = EmotionSections(*_scrollView);
    favoriteSection->SetGrids<FavoritesMotionWidget, Motion*>(FavoritesTitle(favorites.size()), favorites, bind);
    favoriteSection->UpdateLayoutItems();
    // SetGrids ends with HideExtras, so the shop button is turned on after it, at each refresh.
    otherSection->SetGrids<FavoritesMotionWidget, Motion*>(_("감정표현"), others, bind);
    // The offers come from the online shop: where its menu is not offered (on a local island) neither is the button,
    // whose request would go unanswered there.
    if (MenuHelper::IsOffered(MenuType::Shop)) otherSection->ActivateButton(_("상점"), {this, &PageMotions::OpenShop});
    const Vector2 cell = otherSection->UpdateLayoutItems();
    if (favorites.empty()) favoriteSection->SetBlank(_("즐겨찾기를 등록해 보세요."), cell.y);
    LayOutEmotionSections(*_scrollView, reset);
    _playerPreview->Set(PreviewScale);
    // A reset clears the figure. Otherwise the motion goes on playing and only the shortcut is
    // bound again, so that its star shows the new state.
    if (reset)
        PlayMotion(nullptr);
    else if (_previewed)
        _favoriteShortcut->Set(_previewed, {this, [this] { ClickFavorite(_previewed, !_previewed->Favorite()); }},
                               {this, [this] { ClickMotion(_previewed); }});
}

void PageMotions::ClickFavorite(Motion* motion, bool isFavoriteNow) {
    // Leaves before anything changes: a motion that is not available can be previewed but not
    // starred.
    if (!motion->Available()) return NotForSale();
    if (isFavoriteNow)
        Added(_("[{0}]{1}[-]{1:-을} 즐겨찾기에 추가했습니다.", ToHex(PresetColor::UISunglowYellow), motion->Name));
    Collection().SetMotionFavorite(motion->Key, isFavoriteNow);
    // Puts the starred motion on the figure, so the shortcut now stands for it as well.
    PlayMotion(motion);
    motion->ClearNotification();
}

void PageMotions::ClickMotion(Motion* motion) {
    // Unlike in ClickFavorite, the message does not end the click: the motion still plays, as a
    // preview before buying.
    if (!motion->Available()) NotForSale();
    PlayMotion(motion);
    motion->ClearNotification();
}

// Null empties the preview: the shortcut and the figure are hidden and nothing is played.
void PageMotions::PlayMotion(Motion* motion) {
    _previewed = motion;
    _favoriteShortcut->GetNode()->SetActive(motion != nullptr);
    _playerPreview->SetModelVisibility(motion != nullptr);
    if (!motion) return;
    // One of the motion's names is drawn at random. The upper bound is the size itself, so the
    // index relies on Range leaving it out: three names give 0, 1 or 2. With no names the figure
    // is shown but nothing new starts.
    if (!motion->MotionNames.empty())
        _playerPreview->PlayMotion(motion->MotionNames[Random::Range(0, static_cast<int>(motion->MotionNames.size()))]);
    _favoriteShortcut->Set(motion, {this, [this, motion] { ClickFavorite(motion, !motion->Favorite()); }},
                           {this, [this, motion] { ClickMotion(motion); }});
}

void PageMotions::OpenShop() {
    // The list arrives in a callback, so the shop opens only once the answer is there.
    ShopSystem::Instance()->GetPurchasableCommodities({this, [](const ShopSystem::CommodityList& list) {
                                                           for (auto* commodity : list) {
                                                               // Commodities without motions are passed over, and
                                                               // the first that has some is opened. If none has,
                                                               // the button does nothing.
                                                               if (commodity->Contents().WeightedMotions.empty())
                                                                   continue;
                                                               if (auto* shop = UIManager::FindScript<ShopGroup>())
                                                                   shop->Open(commodity->Id, false);
                                                               // Ends the search at the first match, even if no
                                                               // shop screen was found to open it.
                                                               return;
                                                           }
                                                       }});
}

} // namespace Tarvish
