/*
 * Joins the quick-slot grids to the rest of the game as a popup panel. FillData brings the grids,
 * the new mark, the favourites button and the guide up to date and then announces the opening;
 * OnHide announces the closing. Clicks inside the panel are passed on through static events, so a
 * listener needs no panel to subscribe.
 */
#include "ui/screens/emotions/EmotionSelector.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "logic/explore/Region.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/EmotionQuickslotWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(EmotionSelector, _quickslotWidget, _favoritesModifyButton, _penButton, _guide, _guideButton,
                 _emotionNewSprite);

namespace {

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

} // namespace

bool EmotionSelector::CanModify() {
    // Without a region the answer is no, which also hides the favourites button and the guide.
    return GameManager::Region && GameManager::Region->IsAfterSafeHouse();
}

bool EmotionSelector::IsGuideSeen() {
    return Preferences::GetBool(GuideWatchedKey);
}

void EmotionSelector::OnAwake() {
    TooltipBase::OnAwake();
    MuteOpenCloseSound = true;
    _quickslotWidget->EmoticonClicked.Add(this,
                                          [](Logic::Social::Emoticon* emoticon) { EmoticonClicked.Raise(emoticon); });
    _penButton->Clicked.Add(this, [] { PenClicked.Raise(); });
    // The panel gives way to the screen, which would otherwise lie under it.
    _favoritesModifyButton->Clicked.Add(this, [this] {
        Hide();
        UIManager::Open<EmotionFavoritesGroup>();
    });
    _guideButton->Clicked.Add(this, [this] {
        // Stored before the guide is hidden, so that FillData leaves it hidden at the next
        // opening.
        Preferences::SetBool(GuideWatchedKey, true);
        _guide->SetActive(false);
    });
    if (!SocialSystem::HasInstance()) return;
    auto& collection = Collection();
    // Any change in the collection also turns both grids back to their first pages.
    collection.Changed.Add(this, &EmotionSelector::Refersh);
    const auto refreshMark = [this] { _emotionNewSprite->SetActive(Collection().HasNewNotifiaction()); };
    collection.EmoticonNotification.Changed.Add(this, refreshMark);
    collection.MotionNotification.Changed.Add(this, refreshMark);
}

void EmotionSelector::FillData() {
    Refersh();
    _emotionNewSprite->SetActive(Collection().HasNewNotifiaction());
    _favoritesModifyButton->GetNode()->SetActive(CanModify());
    _guide->SetActive(CanModify() && !IsGuideSeen());
    // Raised last, so that listeners find the cells already filled.
    TooltipOpened.Raise();
}

void EmotionSelector::OnHide() {
    TooltipBase::OnHide();
    TooltipClosed.Raise();
}

void EmotionSelector::Refersh() {
    // Must come before the refill, which reads it for the hint of an empty motion grid.
    _quickslotWidget->CanModify = CanModify();
    _quickslotWidget->Refersh();
}

EmoticonWidget* EmotionSelector::FindEmoticonWidget(const std::string& key) {
    return _quickslotWidget->FindEmoticonWidget(key);
}

} // namespace Tarvish
