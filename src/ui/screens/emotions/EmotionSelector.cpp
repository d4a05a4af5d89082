#include "ui/screens/emotions/EmotionSelector.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "logic/explore/Region.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/MotionWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EmotionSelector, _emoticonCells, _motionCells, _favoritesModifyButton, _penButton, _guide,
                 _guideButton, _emotionNewSprite, _noMotionFavoritesAlram, _emoticonPageIndex, _motionPageIndex,
                 _emoticonNextPage, _motionNextPage);

namespace {

constexpr float CellMargin = 8;

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

int PageCount(std::size_t items, int perPage) {
    return static_cast<int>((items + perPage - 1) / perPage);
}

std::string PageText(int page, int pages) {
    return pages > 1 ? std::to_string(page + 1) + " / " + std::to_string(pages) : std::string();
}

/// Rows as wide as the area that holds the cells' corner.
template <class T>
void LayOut(const ListObjectPool<T>& cells) {
    const UIWidget* original = UIUtility::GetWidget(cells.BaseObject.Get());
    if (!original) return;
    const UIWidget* area = cells.Parent() ? UIUtility::GetWidget(cells.Parent()->Parent()) : nullptr;
    if (!area) return;
    const Vector2 size{static_cast<float>(original->Width()), static_cast<float>(original->Height())};
    UIUtility::GridLayout layout{.BasePos = UIUtility::GetPosition(*original, {0, 1}),
                                 .Breadth = static_cast<float>(area->Width()),
                                 .BaseNodeSize = size,
                                 .RowMargin = CellMargin,
                                 .ColMargin = CellMargin};
    UIUtility::WidgetsGridReposition(cells, layout);
}

} // namespace

bool EmotionSelector::CanModify() {
    return GameManager::Region && GameManager::Region->IsAfterSafeHouse();
}

bool EmotionSelector::IsGuideSeen() {
    return Preferences::GetBool(GuideWatchedKey);
}

void EmotionSelector::OnAwake() {
    TooltipBase::OnAwake();
    MuteOpenCloseSound = true;
    _emoticonCells.Init();
    _motionCells.Init();
    _penButton->Clicked.Add(this, [this] { PenClicked.Raise(); });
    // The panel gives way to the screen, which would otherwise lie under it.
    _favoritesModifyButton->Clicked.Add(this, [this] {
        Hide();
        UIManager::Open<EmotionFavoritesGroup>();
    });
    _guideButton->Clicked.Add(this, [this] {
        Preferences::SetBool(GuideWatchedKey, true);
        _guide->SetActive(false);
    });
    _emoticonNextPage->Clicked.Add(this, [this] { ShowPage(_emoticonPage + 1, _motionPage); });
    _motionNextPage->Clicked.Add(this, [this] { ShowPage(_emoticonPage, _motionPage + 1); });
    if (!SocialSystem::HasInstance()) return;
    auto& collection = Collection();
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
    TooltipOpened.Raise();
}

void EmotionSelector::OnHide() {
    TooltipBase::OnHide();
    TooltipClosed.Raise();
}

void EmotionSelector::Refersh() {
    _emoticonPage = 0;
    _motionPage = 0;
    ShowPage(0, 0);
}

void EmotionSelector::ShowPage(int emoticonPage, int motionPage) {
    _emoticonPage = emoticonPage;
    _motionPage = motionPage;
    UpdateEmoticons();
    UpdateMotions();
}

std::vector<Logic::Social::Emoticon*> EmotionSelector::ShownEmoticons() const {
    std::vector<Logic::Social::Emoticon*> shown;
    for (const auto& emoticon : Collection().Emoticons())
        if (emoticon->Favorite() && emoticon->Available()) shown.push_back(emoticon.get());
    return shown;
}

void EmotionSelector::UpdateEmoticons() {
    _emoticonCells.Init();
    const std::vector<Logic::Social::Emoticon*> shown = ShownEmoticons();
    _emoticonPages = PageCount(shown.size(), IconSplitCount);
    if (_emoticonPage >= _emoticonPages) _emoticonPage = 0;
    _emoticonCells.BeginLoad();
    for (int slot = 0; slot < IconSplitCount; ++slot) {
        const std::size_t index = static_cast<std::size_t>(_emoticonPage * IconSplitCount + slot);
        Logic::Social::Emoticon* emoticon = index < shown.size() ? shown[index] : nullptr;
        _emoticonCells.GetNext()->Set(emoticon, {this, [this, emoticon] {
                                                     SocialSystem::Instance()->PlayEmoticon(emoticon);
                                                     emoticon->ClearNotification();
                                                     EmoticonClicked.Raise(emoticon);
                                                 }});
    }
    _emoticonCells.EndLoad();
    LayOut(_emoticonCells);
    _emoticonPageIndex->SetText(PageText(_emoticonPage, _emoticonPages));
    _emoticonNextPage->GetNode()->SetActive(_emoticonPages > 1);
}

void EmotionSelector::UpdateMotions() {
    _motionCells.Init();
    std::vector<Logic::Social::Motion*> shown;
    for (const auto& motion : Collection().Motions())
        if (motion->IsSubscribe() && motion->Available()) shown.push_back(motion.get());
    _motionPages = PageCount(shown.size(), MotionSplitCount);
    if (_motionPage >= _motionPages) _motionPage = 0;
    _motionCells.BeginLoad();
    for (int slot = 0; slot < MotionSplitCount; ++slot) {
        const std::size_t index = static_cast<std::size_t>(_motionPage * MotionSplitCount + slot);
        Logic::Social::Motion* motion = index < shown.size() ? shown[index] : nullptr;
        _motionCells.GetNext()->Set(motion, {this, [motion] {
                                                 SocialSystem::Instance()->PlayMotion(motion);
                                                 motion->ClearNotification();
                                             }});
    }
    _motionCells.EndLoad();
    LayOut(_motionCells);
    _motionPageIndex->SetText(PageText(_motionPage, _motionPages));
    _motionNextPage->GetNode()->SetActive(_motionPages > 1);
    _noMotionFavoritesAlram->GetNode()->SetActive(_motionPages == 0 && CanModify());
}

EmoticonWidget* EmotionSelector::FindEmoticonWidget(const std::string& key) {
    const auto shown = ShownEmoticons();
    const auto found = std::ranges::find_if(shown, [&](const auto* emoticon) { return emoticon->Key == key; });
    if (found == shown.end()) return nullptr;
    const int page = static_cast<int>(found - shown.begin()) / IconSplitCount;
    if (page != _emoticonPage) ShowPage(page, _motionPage);
    for (EmoticonWidget* cell : _emoticonCells)
        if (cell->Key() == key) return cell;
    return nullptr;
}

} // namespace Tarvish
