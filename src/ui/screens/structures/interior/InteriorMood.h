// The interior mood section of the structure information page: a bar a mood that the building can reach, the mood in
// effect above them, or why none is.
#pragma once

#include "engine/reflect/Enum.h"
#include "net/messages/structures/ArtifactState.h"
#include "ui/screens/inventory/ItemContextBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

namespace Yaml {
struct ArtifactInteriorEffect;
struct ArtifactInteriorMood;
} // namespace Yaml

/// One of a row's colours by its type; white when the template gave too few.
const Color& InteriorColor(const std::vector<Color>& colors, int index);
/// Whether the building lists the mood or set: one for its kind, and in its season.
bool IsInteriorEffectListed(const Yaml::ArtifactInteriorEffect& effect, const std::string& blueprintId);
/// The illustrated explanation of that page, when the bundles have it.
void ShowInteriorCardNews(const char* name);
/// The widget tooltip of an interior row's name, with the row's title and description.
void ShowInteriorTooltip(Node& target, const std::string& title, const std::string& description);

class ArtifactInteriorMoodItem : public UIWidget {
    COMPONENT(ArtifactInteriorMoodItem, UIWidget)

public:
    NESTED_ENUM(ColorType, Normal, Full, Complexity);

    struct Info {
        const Yaml::ArtifactInteriorMood* Mood = nullptr;
        int Index = 0;
        int Current = 0;

        /// A mood that needs no level is full.
        double Ratio() const;
        /// Fuller first, then in the table's order.
        bool operator<(const Info& other) const;
    };

    /// Returns whether the mood is complete.
    bool Set(const Info& info);
    void ShowDotLine(bool show);
    /// Counts among several complete moods, none of which applies.
    void SetComplexity();
    bool IsFullGauge() const { return _isFullGauge; }
    bool IsComplete() const { return _isFullGauge; }

private:
    void OnAwake() override;
    void SetName(bool complete);

    Link<Node> _bgDotLine;
    Link<UILabel> _textMood;
    Link<UISprite> _progress;
    Link<UILabel> _progressCountLabel;
    std::vector<Color> _colorProgress;
    std::string _interiorMoodName;
    std::string _tooltipTitle;
    std::string _description;
    bool _isFullGauge = false;
};

class ArtifactInfoContextInteriorMood : public ItemContextBase {
    COMPONENT(ArtifactInfoContextInteriorMood, ItemContextBase)

public:
    static constexpr const char* CardNewsName = "interior_mood";

    void Init() override;
    /// Returns true when more than one mood is complete, which leaves the space mixed.
    bool Set(const std::optional<Messages::ArtifactMood>& mood, int comfort, const std::string& blueprintId);
    /// The moods listed for that state, fullest first.
    static std::vector<ArtifactInteriorMoodItem::Info>
    EnumerateItemInfo(const std::optional<Messages::ArtifactMood>& mood, const std::string& blueprintId);
    const ListObjectPool<ArtifactInteriorMoodItem>& Rows() const { return _moodItems; }
    bool IsCurrentShown() const;
    const std::string& CurrentText() const;

private:
    void OnClickCurrent();

    Link<UIWidget> _currentMood;
    Link<UILabel> _textCurrentMood;
    Link<ArtifactInteriorMoodItem> _moodItemBase;
    std::vector<ArtifactInteriorMoodItem::Info> _itemInfoList;
    ListObjectPool<ArtifactInteriorMoodItem> _moodItems;
    bool _unavailable = false;
};

/// Lays out a section in the width of its page: the notice of the effect on top, when shown, then the rows; sizes the
/// body to them.
int LayOutInteriorSection(UIWidget& body, UIWidget& current, UILabel& currentLabel, const std::vector<UIWidget*>& rows);

} // namespace Tarvish
