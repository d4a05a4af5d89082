// The repair screen's expected result: the target's icon and name, and its durability now, the change and after.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class Artifact;
class Gauge;
class ItemData;
class ItemIconWidget;
class TweenerPlayer;
class UILabel;
class UISprite;

class RepairResultWidget : public Component {
    COMPONENT(RepairResultWidget, Component)

public:
    struct Durability {
        Ref<UILabel> TextCurrent;
        Ref<UILabel> TextMax;
        std::string FormatCurrent = "{0:0.#}";
        std::string FormatMax = "{0:0.#}";
        FIELDS(TextCurrent, TextMax, FormatCurrent, FormatMax)

        void Show(float current, float max) const;
    };

    void Init();
    void Refresh(const ItemData& item);
    void Refresh(const Artifact& artifact);
    void RefreshDurability(const Gauge& durability, bool isArtifact);
    /// The maximum after a repair of a target with that maximum now.
    static float CalculateRepairedDurability(bool isArtifact, float maximum);
    bool ShowResult() const { return _showResult; }
    void SetShowResult(bool show);

private:
    void OnAwake() override { Init(); }

    Link<ItemIconWidget> _itemIconTexture;
    Link<UISprite> _iconArtifact;
    Link<UILabel> _textName;
    Link<TweenerPlayer> _tweenerPlayer;
    Durability _currentDurability;
    Durability _deltaDurability;
    Durability _newDurability;
    bool _showResult = false;
    bool _initialized = false;
};

} // namespace Tarvish
