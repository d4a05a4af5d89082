/*
 * Shows one random memo after another while the player waits. The contents stay hidden until Show,
 * which puts up the first memo at once; OnUpdate then counts _timer down and changes the memo when
 * it runs out.
 */
#include "ui/screens/prologue/PrologueWaitDownloadGroup.h"

#include "engine/base/Time.h"
#include "logic/memos/MemoSystem.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueWaitDownloadGroup, PrerequsiteLoader, _contents, _contentLabel, _downloadWarning, _term);

void PrologueWaitDownloadGroup::OnAwake() {
    _contents->SetActive(false);
}

void PrologueWaitDownloadGroup::Show() {
    GetNode()->Get<UIPanel>()->SetAlpha(1);
    _contents->SetActive(true);
    ChangeContent();
    // Clears the warning, so a text set before Show is lost.
    SetDonwloadWarning({});
}

void PrologueWaitDownloadGroup::SetDonwloadWarning(const std::string& text) {
    _downloadWarning->SetText(text);
}

void PrologueWaitDownloadGroup::OnUpdate() {
    if (!_contents->IsActive()) return;
    if (_timer > 0)
        _timer -= Time::Delta();
    else
        ChangeContent();
}

void PrologueWaitDownloadGroup::ChangeContent() {
    constexpr auto Kind = MemoSystem::MemoType::Fiction;
    const std::optional<int> note = MemoSystem::GetRandomMemo(Kind, false);
    // With no memo to be had the label is emptied, and the next try comes after another _term
    // seconds.
    _contentLabel->SetText(note ? MemoSystem::GetMemoFullText(Kind, *note) : "");
    _timer = _term;
}

} // namespace Tarvish
