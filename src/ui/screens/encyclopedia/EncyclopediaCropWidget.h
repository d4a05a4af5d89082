// One crop of the farming encyclopedia: its icon, level, experience and the traits chosen so far.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/progression/Encyclopedia.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

namespace Yaml {
struct EncyclopediaItem;
}

class ItemIconTex;
class UILabel;
class UISprite;

class EncyclopediaCropWidget : public Component {
    COMPONENT(EncyclopediaCropWidget, Component)

public:
    Event<const std::string&> Clicked;

    void Set(const std::string& key, const Messages::FarmingEncyclopediaData& data);
    const std::string& Key() const { return _key; }

    /// The icons of the traits chosen, by mastery level from the lowest, whatever order the record lists them in.
    static std::vector<std::string> ChosenTraitIcons(const Yaml::EncyclopediaItem& item,
                                                     const Messages::FarmingEncyclopediaData& data);

private:
    void OnAwake() override;
    void InitTraits();

    Link<ItemIconTex> _iconTexture;
    Link<UISprite> _progressSprite;
    Link<UILabel> _titleLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _masteryLabel;
    ListObjectPool<> _masteryList;
    std::string _key;
};

} // namespace Tarvish
