#include "ui/screens/emotions/EmotionFavoritesGroup.h"

#include "logic/shop/ShopSystem.h"
#include "ui/screens/shop/ShopGroup.h"

#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"
#include "ui/screens/emotions/PlayerPreviewWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(EmotionFavoritesGroup, _tabList, _pageMotions, _pageEmoticons, _favoriteEmoticonsTitle,
                 _otherEmoticonsTitle, _emoticonsBlank, _favoriteEmoticons, _otherEmoticons, _favoriteMotionsTitle,
                 _otherMotionsTitle, _motionsBlank, _favoriteMotions, _otherMotions, _shopButton, _playerPreview,
                 _favoriteShortcut);

using L10N::T::_;
using Logic::Social::Emoticon;
using Logic::Social::Motion;

namespace {

constexpr float CellMargin = 8;
constexpr float NoticeSeconds = 3;
constexpr auto AlarmIcon = "icon_emoticon_001";

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

std::string FavoritesTitle(int count) {
    return L10N::T::Format("{0} {1}", _("즐겨찾기"),
                           UIExtension::ToEncodedColor(std::to_string(count), PresetColor::UISunglowYellow));
}

/// A grid from where the template cell stands, as wide as the area that holds its corner.
template <class T>
void LayOut(const ListObjectPool<T>& cells) {
    const UIWidget* original = UIUtility::GetWidget(cells.BaseObject.Get());
    const UIWidget* area = cells.Parent() ? UIUtility::GetWidget(cells.Parent()->Parent()) : nullptr;
    if (!original || !area) return;
    const Vector2 size{static_cast<float>(original->Width()), static_cast<float>(original->Height())};
    UIUtility::WidgetsGridReposition(cells, {.BasePos = UIUtility::GetPosition(*original, {0, 1}),
                                             .Breadth = static_cast<float>(area->Width()),
                                             .BaseNodeSize = size,
                                             .RowMargin = CellMargin,
                                             .ColMargin = CellMargin});
}

void NotForSale() {
    UIManager::SystemMsg(_("상점에서 구입할 수 있는 감정표현입니다."), NoticeSeconds);
}

} // namespace

void EmotionFavoritesGroup::OnAwake() {
    UIBase::OnAwake();
    for (auto* pool : {&_favoriteEmoticons, &_otherEmoticons}) pool->Init();
    for (auto* pool : {&_favoriteMotions, &_otherMotions}) pool->Init();
    _tabList->BeginLoad();
    _tabList->Add("", _("감정표현"));
    _tabList->Add("", _("이모티콘"));
    _tabList->EndLoad();
    _tabList->Clicked.Add(this, &EmotionFavoritesGroup::SelectTab);
    _shopButton->Clicked.Add(this, &EmotionFavoritesGroup::OpenShop);
    if (!SocialSystem::HasInstance()) return;
    auto& collection = Collection();
    collection.Changed.Add(this, [this] {
        if (IsOpened()) Refresh(false);
    });
    collection.EmoticonNotification.Changed.Add(this, &EmotionFavoritesGroup::RefreshBadges);
    collection.MotionNotification.Changed.Add(this, &EmotionFavoritesGroup::RefreshBadges);
}

bool EmotionFavoritesGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    RefreshBadges();
    SelectTab(MotionTab);
    return true;
}

bool EmotionFavoritesGroup::TryClose() {
    if (!UIBase::TryClose()) return false;
    if (SocialSystem::HasInstance()) Collection().SaveFavorites();
    return true;
}

void EmotionFavoritesGroup::RefreshBadges() {
    auto& collection = Collection();
    _tabList->SetNotification(MotionTab, collection.MotionNotification.On(), collection.MotionNotification.GetType());
    _tabList->SetNotification(EmoticonTab, collection.EmoticonNotification.On(),
                              collection.EmoticonNotification.GetType());
}

void EmotionFavoritesGroup::SelectTab(int index) {
    _selectedTab = index;
    _pageMotions->SetActive(index == MotionTab);
    _pageEmoticons->SetActive(index == EmoticonTab);
    _tabList->Select(index);
    Refresh(true);
}

void EmotionFavoritesGroup::Refresh(bool reset) {
    if (_selectedTab == MotionTab)
        RefreshMotions(reset);
    else
        RefreshEmoticons();
}

void EmotionFavoritesGroup::RefreshEmoticons() {
    std::vector<Emoticon*> favorites, others;
    for (const auto& emoticon : Collection().Emoticons()) {
        if (emoticon->IsSubscribe() && emoticon->Available())
            favorites.push_back(emoticon.get());
        else if (!emoticon->IsSubscribe() && emoticon->Visible())
            others.push_back(emoticon.get());
    }
    _favoriteEmoticonsTitle->SetText(FavoritesTitle(static_cast<int>(favorites.size())));
    _favoriteEmoticons.BeginLoad();
    for (Emoticon* emoticon : favorites)
        _favoriteEmoticons.GetNext()->Set(emoticon,
                                          {this, [this, emoticon] { ClickEmoticonFavorite(emoticon, false); }});
    _favoriteEmoticons.EndLoad();
    LayOut(_favoriteEmoticons);
    _emoticonsBlank->GetNode()->SetActive(favorites.empty());
    if (favorites.empty()) _emoticonsBlank->SetText(_("즐겨찾기를 등록해 보세요."));
    _otherEmoticonsTitle->SetText(_("이모티콘"));
    _otherEmoticons.BeginLoad();
    for (Emoticon* emoticon : others)
        _otherEmoticons.GetNext()->Set(emoticon, {this, [this, emoticon] { ClickEmoticonFavorite(emoticon, true); }});
    _otherEmoticons.EndLoad();
    LayOut(_otherEmoticons);
}

void EmotionFavoritesGroup::RefreshMotions(bool reset) {
    std::vector<Motion*> favorites, others;
    for (const auto& motion : Collection().Motions()) {
        if (motion->IsSubscribe() && motion->Available())
            favorites.push_back(motion.get());
        else if (!motion->IsSubscribe() && motion->Visible())
            others.push_back(motion.get());
    }
    const auto fill = [this](ListObjectPool<FavoritesMotionWidget>& pool, const std::vector<Motion*>& motions) {
        pool.BeginLoad();
        for (Motion* motion : motions)
            pool.GetNext()->Set(motion, {this, [this, motion] { ClickMotionFavorite(motion, !motion->Favorite()); }},
                                {this, [this, motion] { ClickMotion(motion); }});
        pool.EndLoad();
        LayOut(pool);
    };
    _favoriteMotionsTitle->SetText(FavoritesTitle(static_cast<int>(favorites.size())));
    fill(_favoriteMotions, favorites);
    _motionsBlank->GetNode()->SetActive(favorites.empty());
    if (favorites.empty()) _motionsBlank->SetText(_("즐겨찾기를 등록해 보세요."));
    _otherMotionsTitle->SetText(_("감정표현"));
    fill(_otherMotions, others);
    _shopButton->SetText(_("상점"));
    _playerPreview->Set(PreviewScale);
    if (reset)
        PlayMotion(nullptr);
    else if (_previewed)
        _favoriteShortcut->Set(_previewed, {this, [this] { ClickMotionFavorite(_previewed, !_previewed->Favorite()); }},
                               {this, [this] { ClickMotion(_previewed); }});
}

void EmotionFavoritesGroup::ClickEmoticonFavorite(Emoticon* emoticon, bool isFavorite) {
    if (isFavorite && UIManager::Alarm())
        UIManager::Alarm()->ShowNotify(_("이모티콘을 즐겨찾기에 추가했습니다."), AlarmIcon, false);
    Collection().SetEmoticonFavorite(emoticon->Key, isFavorite);
    emoticon->ClearNotification();
}

void EmotionFavoritesGroup::ClickMotionFavorite(Motion* motion, bool isFavoriteNow) {
    if (!motion->Available()) return NotForSale();
    if (isFavoriteNow && UIManager::Alarm())
        UIManager::Alarm()->ShowNotify(
            _("[{0}]{1}[-]{1:-을} 즐겨찾기에 추가했습니다.", ToHex(PresetColor::UISunglowYellow), motion->Name),
            AlarmIcon, false);
    Collection().SetMotionFavorite(motion->Key, isFavoriteNow);
    PlayMotion(motion);
    motion->ClearNotification();
}

void EmotionFavoritesGroup::ClickMotion(Motion* motion) {
    if (!motion->Available()) NotForSale();
    PlayMotion(motion);
    motion->ClearNotification();
}

void EmotionFavoritesGroup::PlayMotion(Motion* motion) {
    _previewed = motion;
    _favoriteShortcut->GetNode()->SetActive(motion != nullptr);
    _playerPreview->SetModelVisibility(motion != nullptr);
    if (!motion) return;
    if (!motion->MotionNames.empty())
        _playerPreview->PlayMotion(motion->MotionNames[Random::Range(0, static_cast<int>(motion->MotionNames.size()))]);
    _favoriteShortcut->Set(motion, {this, [this, motion] { ClickMotionFavorite(motion, !motion->Favorite()); }},
                           {this, [this, motion] { ClickMotion(motion); }});
}

void EmotionFavoritesGroup::OpenShop() {
    ShopSystem::Instance()->GetPurchasableCommodities({this, [](const ShopSystem::CommodityList& list) {
                                                           for (auto* commodity : list) {
                                                               if (commodity->Contents().WeightedMotions.empty())
                                                                   continue;
                                                               if (auto* shop = UIManager::FindScript<ShopGroup>())
                                                                   shop->Open(commodity->Id, false);
                                                               return;
                                                           }
                                                       }});
}

} // namespace Tarvish
