// The page of the structure information screen that breaks a building's comfort or antibacterial power down: the
// total, one line a piece of furniture inside that adds to it, and the complexity's penalty.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <functional>
#include <string>

namespace Tarvish::Messages {
struct ArtifactStats;
}

namespace Tarvish {

class Artifact;
class QWidgetScrollView;
class UILabel;
class UIWidget;

class ArtifactStatsInfo : public Component {
    COMPONENT(ArtifactStatsInfo, Component)

public:
    using Accessor = std::function<int(const Messages::ArtifactStats&)>;

    /// The player asked to go back.
    Event<> Closed;

    void Init();
    void Set(const Artifact& artifact, const std::string& title, const std::string& head, const Accessor& factor,
             const Accessor& complexity);
    UIWidget& Widget() const { return *_widget; }
    /// The names and numbers columns of the breakdown, as Set fills them.
    static std::pair<std::string, std::string> Breakdown(const Artifact& artifact, const Accessor& factor,
                                                         const Accessor& complexity);

private:
    void OnAwake() override;

    Link<UIWidget> _widget;
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<QWidgetScrollView> _scrollView;
    Link<UILabel> _statsHeadKeyLabel;
    Link<UILabel> _statsHeadValueLabel;
    Link<UIWidget> _statsBodyWigdet;
    Link<UILabel> _statsBodyKeyLabel;
    Link<UILabel> _statsBodyValueLabel;
    RectLayout _layout;
    bool _isInit = false;
};

} // namespace Tarvish
