// The page headed "정보" of an item's details: the effects it grants, what is written on a packed structure, its
// numbers and texts as the performance visibility table formats them, its colours and its description; for a pet,
// its basic numbers and special actions. Sections without content take no room, and an empty page hides itself.
#pragma once

#include "engine/render/AnimatedPng.h"
#include "ui/screens/inventory/ItemContextBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

class ApngTexture;
class ItemData;
class KeyValueLabel;
class UISprite;

namespace Messages {
struct ArtifactCapsule;
struct Pet;
struct Performance;
} // namespace Messages

namespace Yaml {
struct Prototype;
}

namespace Building {
class Blueprint;
}

class ItemContextPerformance : public ItemContextBase {
    COMPONENT(ItemContextPerformance, ItemContextBase)

public:
    /// One row before sorting: an order below 1 sorts after every ordered row.
    struct SimpleValueAttribute {
        SimpleValueAttribute(std::string text, std::string value, int order);
        std::string Text;
        std::string Value;
        int _order;
    };
    struct Row {
        std::string Text;
        std::string Value;
    };

    void Init() override;
    void Set(std::shared_ptr<const ItemData> item);
    void Set(const Messages::Pet& pet);

    /// The rows of one performance record, ordered; none for an empty record or one the table does not list.
    static std::vector<Row> RowsOf(const Messages::Performance& record);
    /// Whether the player's level reaches the item's wearing level; before the statistics arrive it does not.
    static bool CheckEquipablity(const ItemData& item, const Yaml::Prototype* prototype);
    /// The attribute's name text, or none (such an attribute makes no row).
    static std::optional<std::string> GetLocalizedAttributeName(const std::string& key);
    /// The value's text; the value itself when it has none.
    static std::string GetLocalizedAttributeValue(const std::string& value);
    /// `value` cut down (never rounded up) to `digits` decimals, as a grouped number or, for a ratio, a percentage.
    static std::string DigitFormat(float value, int digits, bool ratio);

    /// The drawing on a packed board, within the bounds the board itself sets; none when it is beyond them.
    static std::optional<AnimatedPng> DecodeDrawing(std::string_view bytes, const Building::Blueprint& blueprint);
    /// A packed board's words as the panel shows them: without the blanks about them, and without markup, since any
    /// player may have written them, as the board's own tooltip shows them.
    static std::string BoardText(std::string_view bytes);

    /// What the rows show, key and value, in order.
    std::vector<std::pair<std::string, std::string>> ShownRows() const;
    /// The item's description as shown; empty when none is.
    std::string DescriptionText() const;
    /// Whether a pet's record has stats for its rows; one without any shows none, rather than a column of zeros.
    static bool CarriesStats(const Messages::Pet& pet);

private:
    void BeginLoad();
    void EndLoad();
    void UpdateLayout();
    void AddKeyValueInfo(const std::string& key, const std::string& value);
    void FillEffectOn(const ItemData& item);
    void FillEmotions(const std::vector<std::string>& motions);
    void FillData(const Messages::Performance& record);
    void FillData(const Messages::ArtifactCapsule& capsule);
    void FillColors(const ItemData& item);
    void FillStats(const Messages::Pet& pet);
    void FillSkill(const Messages::Pet& pet);
    void ShowColorTooltip(Node* swatch);
    void ShowEffectTooltip(Node* icon);
    void ShowSkillTooltip(Node* row);

    Link<UIWidget> _simpleValueContainer;
    ListObjectPool<KeyValueLabel> _simpleValues;
    Link<UIWidget> _descriptionContainer;
    Link<UILabel> _descriptionLabel;
    Link<UIWidget> _colorsContainer;
    ListObjectPool<> _colors;
    Link<UIWidget> _canvasContainer;
    Link<KeyValueLabel> _canvasText;
    Link<ApngTexture> _canvasViewer;
    Link<UIWidget> _statusEffectsContainer;
    ListObjectPool<> _statusEffects;
    Link<UIWidget> _skillsContainer;
    Link<UILabel> _skillsLabel;
    ListObjectPool<> _skillsPool;
    ListObjectPool<UISprite> _separators;

    std::vector<std::pair<std::string, int>> _effectOnList;
    std::array<Ref<UIWidget>, 6> _widgets;
    bool _hasCanvas = false;
    bool _hasSkills = false;
    bool _hasDescription = false;
    bool _initialized = false;
    std::shared_ptr<const ItemData> _item;
    std::shared_ptr<const Messages::Pet> _pet;
};

} // namespace Tarvish
