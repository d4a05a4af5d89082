// The season of the quest category in view: its name, picture, words and period.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

namespace Messages {
struct Season;
}

class QuestBannerWidget : public UIWidget {
    COMPONENT(QuestBannerWidget, UIWidget)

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
