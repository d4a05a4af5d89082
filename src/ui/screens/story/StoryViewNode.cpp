/*
 * Shows a chapter through the one page object that fits its kind. StoryViewNode settles the kind,
 * switches its pages on or off and fills only the one shown; StoryViewPage fills whichever parts
 * it has and plays the movie on a click. Both keep pointers to the chapter, so the chapter list
 * must outlive them or be set again.
 */
#include "ui/screens/story/StoryViewNode.h"

#include "core/text/L10N.h"
#include "logic/progression/quests/QuestSystem.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(StoryViewPage, _chapter, _title, _description, _image, _play);
DEFINE_COMPONENT(StoryViewNode, _pages);

using L10N::T::_;

void StoryViewPage::OnAwake() {
    if (!_play) return;
    _play->Clicked.Add(this, [this] {
        if (_shown && _shown->GetKind() == Yaml::Chapter::Kind::Movie) Logic::QuestSystem::PlayMovie(*_shown, {});
    });
}

void StoryViewPage::Set(const Yaml::Chapter& chapter, bool locked) {
    _shown = &chapter;
    if (_chapter)
        _chapter->SetText(_("[icon=icon_chapter_wave] 챕터 {0} [icon=icon_chapter_wave]", chapter.ChapterNum));
    if (_title) _title->SetText(locked ? _("이전 챕터를 완료하면 개방 됩니다.") : chapter.Title.ToString());
    if (_description) _description->SetText(chapter.Description);
    if (_image && !chapter.Image.empty()) _image->SetSprite(chapter.Image);
}

void StoryViewNode::Set(const Yaml::Chapter& chapter, bool locked) {
    // The lock wins over the chapter's own kind, so a closed movie chapter shows the Locked page.
    Kind = locked ? Yaml::Chapter::Kind::Locked : chapter.GetKind();
    Chapter = &chapter;
    for (size_t index = 0; index < _pages.size(); ++index) {
        if (!_pages[index]) continue;
        const bool shown = index == static_cast<size_t>(Kind);
        _pages[index]->GetNode()->SetActive(shown);
        if (shown) _pages[index]->Set(chapter, locked);
    }
}

} // namespace Tarvish
