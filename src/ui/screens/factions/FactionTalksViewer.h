// One faction talk read as a conversation: a block with a portrait for each run of lines by one speaker, and buttons
// to the talks before and after it.
#pragma once

#include "core/shared/Faction.h"
#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class QInfiniteScrollView;
class Texture;
class SelectableButton;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
namespace Yaml {
struct Talks;
}
} // namespace Tarvish

namespace Tarvish::UI {

/// One speaker's block of lines.
class FactionTalkNode : public Component {
    COMPONENT(FactionTalkNode, Component)

public:
    static constexpr int MinHeight = 100;
    /// Above and below the comment.
    static constexpr int CommentFrame = 73;

    void Set(Shared::Faction::Messenger messenger, const std::string& message);
    void SeparatorOn(bool on);

private:
    Link<UISprite> _portraitSprite;
    Link<UITexture> _portraitTexture;
    /// Cuts the local player's face to the frame's shape.
    std::shared_ptr<Texture> _portraitMask;
    Link<UILabel> _titleLabel;
    Link<UILabel> _commentLabel;
    Link<Node> _separator;
};

class FactionTalksViewer : public Component {
    COMPONENT(FactionTalksViewer, Component)

public:
    struct Talk {
        Shared::Faction::Messenger Messenger = Shared::Faction::Messenger::Invalid;
        std::string Message;
        bool operator==(const Talk&) const = default;
    };

    Event<const Yaml::Talks*> MoveToClicked;

    void Show(Shared::Faction::FactionType type, const Yaml::Talks& talks);
    void Hide();
    bool IsShown() const;

    /// Runs of lines by one speaker, joined by line breaks.
    static std::vector<Talk> Blocks(const Yaml::Talks& talks);

private:
    void Init();

    Link<UILabel> _titleLabel;
    Link<UILabel> _countLabel;
    Link<QInfiniteScrollView> _scrollView;
    Ref<VirtualScrollView::View<Talk, FactionTalkNode>> _view;
    Link<UIWidget> _bottomBar;
    Link<SelectableButton> _prevButton;
    Link<SelectableButton> _nextButton;
    std::vector<Talk> _talks;
    const Yaml::Talks* _prev = nullptr;
    const Yaml::Talks* _next = nullptr;
    bool _isInit = false;
};

} // namespace Tarvish::UI
