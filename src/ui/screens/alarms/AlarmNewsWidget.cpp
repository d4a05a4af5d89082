/*
 * Scrolls one text at a time through a frame, from its right edge out past its left. Register,
 * when nothing shows, and the end of each pass lead to ShowNextNews, which starts an entry that is
 * due or hides the ticker and notes the earliest time to look again. OnUpdate scrolls while a text
 * shows and otherwise waits for that time.
 */
#include "ui/screens/alarms/AlarmNewsWidget.h"

#include "engine/base/Time.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(AlarmNewsWidget, _newsLabel, _animWidget, _scrollSpeed);

namespace {

constexpr Vector2 LeftMiddle{0, 0.5f};
constexpr Vector2 RightMiddle{1, 0.5f};

} // namespace

void AlarmNewsWidget::OnStart() {
    if (!_isShow) _animWidget->SetAlpha(0, false);
    SetEnabled(_isShow || !_newsList.empty());
}

void AlarmNewsWidget::Register(const std::string& id, std::string text, double start, double end, float period) {
    std::ranges::replace(text, '\n', ' ');
    auto news = std::ranges::find(_newsList, id, &NewsData::Id);
    if (news == _newsList.end()) news = _newsList.emplace(news);
    *news = {.Id = id, .Text = std::move(text), .Until = end, .Period = period, .NextShowAt = start};
    // While another text scrolls, the entry waits for OnEndNews to look for the next.
    if (!_isShow) ShowNextNews();
}

void AlarmNewsWidget::Remove(const std::string& id) {
    // If the scrolling entry goes, FindCurrent no longer finds it, and the next search begins at
    // the front of the list.
    std::erase_if(_newsList, [&](const NewsData& news) { return news.Id == id; });
}

std::vector<AlarmNewsWidget::NewsData>::iterator AlarmNewsWidget::FindCurrent() {
    return _currentId ? std::ranges::find(_newsList, *_currentId, &NewsData::Id) : _newsList.end();
}

void AlarmNewsWidget::ShowNextNews() {
    const double now = Time::Now();
    std::erase_if(_newsList, [now](const NewsData& news) { return news.Until < now; });
    SetEnabled(!_newsList.empty());
    _nextUpdateAt.reset();

    const auto current = FindCurrent();
    // The search starts behind the current entry and wraps round: with three entries and index 1
    // current, it tries 2, 0, 1, so a frequent one cannot crowd out the others.
    const std::size_t first = current == _newsList.end() ? 0 : current - _newsList.begin() + 1;
    for (std::size_t step = 0; step < _newsList.size(); ++step) {
        const NewsData& news = _newsList[(first + step) % _newsList.size()];
        if (news.NextShowAt < now) return Show(news);
        _nextUpdateAt = std::min(_nextUpdateAt.value_or(news.NextShowAt), news.NextShowAt);
    }
    Hide();
}

void AlarmNewsWidget::Show(const NewsData& news) {
    _isShow = true;
    _currentId = news.Id;
    _newsLabel->SetText(news.Text);
    UIUtility::SetPosition(*_newsLabel, UIUtility::GetLocalPosition(*_animWidget->Widget(), RightMiddle), LeftMiddle);
    _animWidget->SetAlpha(1);
}

void AlarmNewsWidget::Hide() {
    if (std::exchange(_isShow, false)) _animWidget->SetAlpha(0);
}

void AlarmNewsWidget::OnUpdate() {
    if (_isShow)
        Scroll();
    else if (_nextUpdateAt && *_nextUpdateAt < Time::Now())
        ShowNextNews();
}

void AlarmNewsWidget::Scroll() {
    Node& label = *_newsLabel->GetNode();
    label.SetLocalPosition(label.LocalPosition() - Axis::Right * (_scrollSpeed * Time::Delta()));
    const float frameLeft = UIUtility::GetLocalPosition(*_animWidget->Widget(), LeftMiddle).x;
    // The pass ends once the text's right edge has left the frame, so a longer text takes longer.
    if (UIUtility::GetPosition(*_newsLabel, RightMiddle).x < frameLeft) OnEndNews();
}

void AlarmNewsWidget::OnEndNews() {
    // The period runs from the end of the pass: ended at 50 with a period of 30, it is due after
    // 80. This must precede the search, or the old, past time would count as due again.
    if (const auto news = FindCurrent(); news != _newsList.end()) news->NextShowAt = Time::Now() + news->Period;
    ShowNextNews();
}

} // namespace Tarvish
