// The lower part of the expected result: the durability that the result will have and how it ages, how often it can
// still be modified, the reform slot it fills, the time a workbench takes, and the expected tags as a wrapping row of
// chips, with "???" for the rare tags that the server keeps back.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class BuildSlotContainer;
class CraftExpectTagItemWidget;
class CraftSlotContainer;
class QWidgetScrollView;
class UILabel;
class UISprite;
class UIWidget;
namespace Crafting {
class RecipeReform;
}
namespace Messages {
struct BuildEstimation;
struct CraftEstimation;
struct Tag;
struct TechSupportEstimate;
} // namespace Messages

class ExpectResultDetailWidget : public Component {
    COMPONENT(ExpectResultDetailWidget, Component)

public:
    enum class DescriptionType { Hide, NoTags, UnknownTags };

    /// One entry of the sorted row of chips; an empty id stands for a rare tag not revealed.
    struct ExpectTag {
        std::string Id;
        int Level = 0;
        bool IsUnreveal() const { return Id.empty(); }
    };

    static constexpr float TagWidgetPadding = 16;
    static constexpr float TagWidgetMargin = 10;

    void Set(const CraftSlotContainer& container);
    void Set(const BuildSlotContainer& container);
    void ClearEstimation();
    void SetEstimation(const Messages::CraftEstimation* estimation, const Crafting::RecipeReform* reform,
                       bool isImmuneToTime, bool isTimeLimited);
    void SetEstimation(const Messages::BuildEstimation* estimation);
    void SetEstimation(const Artifact& artifact);
    void SetEstimation(const std::optional<Messages::TechSupportEstimate>& estimate,
                       const Crafting::RecipeReform* reform);

    /// Unrevealed first, then tags the table lacks by id, then by grade, the higher first, then by name.
    static void SortExpectTags(std::vector<ExpectTag>& tags);
    /// The chips' top-left corners in a row `width` wide, wrapping; and the height they take.
    static float LayoutChips(const std::vector<float>& widths, float chipHeight, float width,
                             std::vector<std::pair<float, float>>& corners);

    std::vector<std::string> ChipTexts() const;
    std::string DurabilityText() const;
    std::string EmptyTagsText() const;

private:
    void OnAwake() override;
    void OnDisable() override;
    void SetTimer(double seconds);
    void SetDurability(std::optional<std::pair<float, float>> durability, bool isImmuneToTime, bool isTimeLimited);
    void SetModifiable(const Messages::CraftEstimation* estimation);
    void SetReform(const Crafting::RecipeReform* reform);
    void ShowSortedTags(const Messages::CraftEstimation* craft, const Messages::BuildEstimation* build);
    void ShowPlainTags(const std::vector<Messages::Tag>& tags);
    void ShowEmptyTags(DescriptionType type);
    void UpdateTagsLayout();
    void Finish();

    Link<QWidgetScrollView> _scrollView;
    Link<UIWidget> _durabilityAndModifiableWidget;
    Link<UISprite> _iconDurability;
    Link<UILabel> _textDurability;
    Link<Node> _modifiableWidget;
    Link<UISprite> _iconModifiableCount;
    Link<UILabel> _textModifiableCount;
    /// Names the modifications where the row has no durability to show, which would otherwise leave its count bare.
    Ref<UIWidget> _modifiableCaption;
    Link<UIWidget> _reformWidget;
    Link<UISprite> _iconReformRecipe;
    Link<UILabel> _textReformSlotName;
    Link<UIWidget> _timerWidget;
    Link<UILabel> _textTimer;
    Link<UIWidget> _expectTagsWidget;
    Link<UIWidget> _emptyTagsWidget;
    Link<UILabel> _emptyTagsLabel;
    std::vector<std::string> _durabilityIconNames;
    std::vector<float> _durabilityPercentages;
    std::string _modifiableIconName;
    std::string _unmodifiableIconName;
    ListObjectPool<CraftExpectTagItemWidget> _tagWidgetList;
    bool _scrollResetFlag = true;
};

} // namespace Tarvish
