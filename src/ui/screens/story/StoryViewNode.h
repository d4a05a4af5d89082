// One page of the story: the chapter's number, title, text, picture, or its movie, or the lock of a closed chapter.
#pragma once

#include "data/progress/Story.h"
#include "engine/scene/Component.h"
#include "ui/framework/controls/selectables/Selectable.h"

#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

/// The look of one kind of chapter; any part may be missing.
class StoryViewPage : public Component {
    COMPONENT(StoryViewPage, Component)

public:
    void Set(const Yaml::Chapter& chapter, bool locked);

private:
    void OnAwake() override;

    Ref<UILabel> _chapter;
    Ref<UILabel> _title;
    Ref<UILabel> _description;
    Ref<UISprite> _image;
    Ref<Selectable> _play;
    const Yaml::Chapter* _shown = nullptr;
};

class StoryViewNode : public Component {
    COMPONENT(StoryViewNode, Component)

public:
    Yaml::Chapter::Kind Kind = Yaml::Chapter::Kind::Normal;
    const Yaml::Chapter* Chapter = nullptr;

    void Set(const Yaml::Chapter& chapter, bool locked);

private:
    /// One a kind, by the kind's value.
    std::vector<Ref<StoryViewPage>> _pages;
};

} // namespace Tarvish
