// The ticker through which the server's announcements scroll in turn, each coming back after its period.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class AnimationWidget;
class UILabel;

class AlarmNewsWidget : public Component {
    COMPONENT(AlarmNewsWidget, Component)

public:
    /// Times are those of the local clock. A known id is updated.
    void Register(const std::string& id, std::string text, double start, double end, float period);
    /// One that is scrolling finishes its pass.
    void Remove(const std::string& id);

private:
    struct NewsData {
        std::string Id;
        std::string Text;
        double Until = 0;
        float Period = 0;
        double NextShowAt = 0;
    };

    void OnStart() override;
    void OnUpdate() override;

    std::vector<NewsData>::iterator FindCurrent();
    void ShowNextNews();
    void Show(const NewsData& news);
    void Hide();
    void Scroll();
    void OnEndNews();

    Link<UILabel> _newsLabel;
    Link<AnimationWidget> _animWidget;
    /// In units a second.
    float _scrollSpeed = 120;

    bool _isShow = false;
    /// Of the announcement that is scrolling, or did last.
    std::optional<std::string> _currentId;
    std::optional<double> _nextUpdateAt;
    std::vector<NewsData> _newsList;
};

} // namespace Tarvish
