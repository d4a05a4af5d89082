/*
 * Fills two paged grids of twelve slots each from the collection, one of emoticons and one of
 * motions. Every path goes through ShowPage, which stores both page numbers and then rebuilds both
 * grids, so the cells follow the collection as it is at that moment. Each update counts its pages,
 * brings the page number back into range, binds all the slots, with null for the empty ones, and
 * sets the page text and the next button. A click plays the emotion and clears its notification;
 * for an emoticon it also raises EmoticonClicked.
 */
#include "ui/screens/emotions/EmotionQuickslotWidget.h"

#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/MotionWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EmotionQuickslotWidget, _emoticonCells, _motionCells, _noMotionFavoritesAlram, _emoticonPageIndex,
                 _motionPageIndex, _emoticonNextPage, _motionNextPage);

namespace {

constexpr float CellMargin = 8;

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

// Rounds up: with 12 to a page, 12 items give 23 / 12 = 1 page, 13 give 24 / 12 = 2, and none give
// 11 / 12 = 0.
int PageCount(std::size_t items, int perPage) {
    return static_cast<int>((items + perPage - 1) / perPage);
}

// Pages are counted from 0 but shown from 1, so page 0 of 2 reads "1 / 2". A single page, or none,
// has no text.
std::string PageText(int page, int pages) {
    return pages > 1 ? std::to_string(page + 1) + " / " + std::to_string(pages) : std::string();
}

/// Rows as wide as the area that holds the cells' corner.
template <class T>
void LayOut(const ListObjectPool<T>& cells) {
    // The template cell gives the cell size and the starting corner, and the parent of the cells'
    // parent gives the width that the rows fill. If either has no widget, the cells stay where
    // they are.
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

void EmotionQuickslotWidget::OnAwake() {
    _emoticonCells.Init();
    _motionCells.Init();
    // The page asked for may lie past the last one; UpdateEmoticons and UpdateMotions turn it back
    // to 0, so the button goes round in a circle.
    _emoticonNextPage->Clicked.Add(this, [this] { ShowPage(_emoticonPage + 1, _motionPage); });
    _motionNextPage->Clicked.Add(this, [this] { ShowPage(_emoticonPage, _motionPage + 1); });
}

void EmotionQuickslotWidget::Refersh() {
    ShowPage(0, 0);
}

void EmotionQuickslotWidget::ShowPage(int emoticonPage, int motionPage) {
    _emoticonPage = emoticonPage;
    _motionPage = motionPage;
    UpdateEmoticons();
    UpdateMotions();
}

// FindEmoticonWidget works out a page from a position in this list, so the grid must be filled
// from the same list in the same order.
std::vector<Logic::Social::Emoticon*> EmotionQuickslotWidget::ShownEmoticons() const {
    std::vector<Logic::Social::Emoticon*> shown;
    for (const auto& emoticon : Collection().Emoticons())
        if (emoticon->Favorite() && emoticon->Available()) shown.push_back(emoticon.get());
    return shown;
}

void EmotionQuickslotWidget::UpdateEmoticons() {
    _emoticonCells.Init();
    const std::vector<Logic::Social::Emoticon*> shown = ShownEmoticons();
    _emoticonPages = PageCount(shown.size(), IconSplitCount);
    // Catches a step past the last page as well as a list that has shrunk since. With no pages at
    // all, 0 >= 0 keeps the page at 0.
    if (_emoticonPage >= _emoticonPages) _emoticonPage = 0;
    _emoticonCells.BeginLoad();
    for (int slot = 0; slot < IconSplitCount; ++slot) {
        // With 14 favourites, page 1 starts at index 12: slots 0 and 1 take 12 and 13, and slots 2
        // to 11 get null.
        const std::size_t index = static_cast<std::size_t>(_emoticonPage * IconSplitCount + slot);
        Logic::Social::Emoticon* emoticon = index < shown.size() ? shown[index] : nullptr;
        // The click holds the emoticon itself, not its slot, so it plays what the cell was bound
        // to. Listeners hear of it last, after the play and the clearing.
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

void EmotionQuickslotWidget::UpdateMotions() {
    _motionCells.Init();
    std::vector<Logic::Social::Motion*> shown;
    // Chosen by IsSubscribe, where the emoticons go by Favorite.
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
    // The hint needs CanModify as well, so the owner has to set that before it calls Refersh.
    _noMotionFavoritesAlram->GetNode()->SetActive(_motionPages == 0 && CanModify);
}

EmoticonWidget* EmotionQuickslotWidget::FindEmoticonWidget(const std::string& key) {
    const auto shown = ShownEmoticons();
    const auto found = std::ranges::find_if(shown, [&](const auto* emoticon) { return emoticon->Key == key; });
    if (found == shown.end()) return nullptr;
    // Index 14 gives 14 / 12 = page 1. The motions keep their page when the emoticons turn.
    const int page = static_cast<int>(found - shown.begin()) / IconSplitCount;
    if (page != _emoticonPage) ShowPage(page, _motionPage);
    // Searched only after the turn, because ShowPage binds the cells anew.
    for (EmoticonWidget* cell : _emoticonCells)
        if (cell->Key() == key) return cell;
    return nullptr;
}

} // namespace Tarvish
