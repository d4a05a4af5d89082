// The season of the quest category in view: its name, picture, words and period.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

namespace Messages {
struct Season;
}

class QuestBannerWidget : public Component {
    COMPONENT(QuestBannerWidget, Component)

public:
    /// None hides the banner.
    void Set(const Messages::Season* season);

private:
    Link<UIWidget> _imageContainer;
    Link<UISprite> _imageSprite;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _descriptionContainer;
    Link<UILabel> _descriptionLabel;
    Link<UIWidget> _durationContainer;
    Link<UILabel> _durationLabel;
};

} // namespace Tarvish
