// One line of a timeline: who did it and to whom or what, as portraits or a structure's icon, then the sentence and
// how long ago it happened.
#pragma once

#include "core/time/DelayedFunction.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>
#include <vector>

namespace Tarvish {

class PlayerInfo;
class Texture;
class UILabel;
class UISprite;
class UITexture;

namespace Logic::Timeline {
class TimelineLogBuilder;
}

class TimelineLog : public UIWidget {
    COMPONENT(TimelineLog, UIWidget)

public:
    /// A portrait for a player, or a structure's icon on its background.
    struct IconWidgetStruct {
        Link<UIWidget> Widget;
        Link<UITexture> PortraitTexture;
        Link<UISprite> IconSprite;
        Link<UISprite> IconBgSprite;
        FIELDS(Widget, PortraitTexture, IconSprite, IconBgSprite)
    };

    void SetLog(const std::shared_ptr<Logic::Timeline::TimelineLogBuilder>& logBuilder);
    bool IsLoaded() const { return _isLoaded; }
    const Logic::Timeline::TimelineLogBuilder* Builder() const { return _builder.get(); }

private:
    void OnBuilt(Logic::Timeline::TimelineLogBuilder& builder);
    void ShowPlayer(IconWidgetStruct& icon, const PlayerInfo* player);
    void ShowStructure(IconWidgetStruct& icon, const Logic::Timeline::TimelineLogBuilder& builder);
    void UpdateLayout();

    Link<UIWidget> _commentWidget;
    Link<UIWidget> _timeWidget;
    Link<Node> _iconArrow;
    /// The actor first, then the target.
    std::vector<IconWidgetStruct> _iconWidgets;
    /// The shape that every portrait of the row is cut to, whatever the player's own portrait names.
    std::shared_ptr<Texture> _portraitMask;
    Link<UILabel> _commentLabel;
    Link<UILabel> _timeLabel;
    Color _colorPositive;
    Color _colorNegative;

    bool _isInit = false;
    std::vector<Vector3> _iconWidgetsPos;
    int _commentMargin = 0;
    std::unique_ptr<DelayedFunction> _updateLayout;
    bool _isLoaded = false;
    std::shared_ptr<Logic::Timeline::TimelineLogBuilder> _builder;
};

} // namespace Tarvish
