/*
 * Runs a screen of two tabbed pages over the player's emotion collection. Opening lands on the
 * motions' tab, and SelectTab shows one page, hides the other and fills it from its top. While the
 * screen is open, a change in the collection refills the selected page in place, and closing saves
 * the favourites. The marks on the tabs follow the collection's two notifications, and a URI can
 * bring up a motion's preview popup.
 */
#include "ui/screens/emotions/EmotionFavoritesGroup.h"

#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/emotions/EmotionPages.h"
#include "ui/screens/emotions/MotionPreviewPopup.h"

namespace Tarvish {

DEFINE_COMPONENT(EmotionFavoritesGroup, _tabList, _pageMotions, _pageEmoticons);

using L10N::T::_;

namespace {

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

} // namespace

void EmotionFavoritesGroup::OnAwake() {
    UIBase::OnAwake();
    _tabList->BeginLoad();
    // The order of these two gives the tabs their indices, which must match MotionTab (0) and
    // EmoticonTab (1), since a click's index goes straight to SelectTab.
    _tabList->Add("icon_emotionbook", _("감정표현"));
    _tabList->Add("icon_emoticon_tab", _("이모티콘"));
    _tabList->EndLoad();
    _tabList->Clicked.Add(this, &EmotionFavoritesGroup::SelectTab);
    if (!SocialSystem::HasInstance()) return;
    auto& collection = Collection();
    // A closed screen can skip the refill, because TryOpen fills the page anew through SelectTab.
    collection.Changed.Add(this, [this] {
        if (IsOpened()) Refresh(false);
    });
    collection.EmoticonNotification.Changed.Add(this, &EmotionFavoritesGroup::RefreshBadges);
    collection.MotionNotification.Changed.Add(this, &EmotionFavoritesGroup::RefreshBadges);
}

void EmotionFavoritesGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("MotionPreview/{motion}", this, &EmotionFavoritesGroup::MotionPreviewUri);
    UIBase::AddUriMethods(methods);
}

bool EmotionFavoritesGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    RefreshBadges();
    SelectTab(MotionTab);
    return true;
}

bool EmotionFavoritesGroup::TryClose() {
    // The base may refuse to close, and then nothing is saved.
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
    // Set before Refresh, which picks the page by it.
    _selectedTab = index;
    _pageMotions->GetNode()->SetActive(index == MotionTab);
    _pageEmoticons->GetNode()->SetActive(index == EmoticonTab);
    _tabList->Select(index);
    Refresh(true);
}

void EmotionFavoritesGroup::Refresh(bool reset) {
    // The hidden page is left as it was; SelectTab refills it when it is next shown.
    if (_selectedTab == MotionTab)
        _pageMotions->Refresh(reset);
    else
        _pageEmoticons->Refresh(reset);
}

void EmotionFavoritesGroup::ShowMotionPreviewPopup(const std::string& motion) {
    auto* popup = PopupGroup::Take<MotionPreviewPopup>();
    if (!popup) return;
    popup->Set(motion);
    popup->Show();
}

void EmotionFavoritesGroup::MotionPreviewUri(const std::string& motion) {
    ShowMotionPreviewPopup(motion);
}

Logic::Social::Motion* EmotionFavoritesGroup::PreviewedMotion() const {
    return _pageMotions->PreviewedMotion();
}

PlayerPreviewWidget& EmotionFavoritesGroup::Preview() const {
    return _pageMotions->Preview();
}

} // namespace Tarvish
