// The interior set section of the structure information page: a row a furniture set with a check mark a piece it
// needs, the set in effect above them, or why none is.
#pragma once

#include "engine/reflect/Enum.h"
#include "net/messages/structures/ArtifactState.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/screens/inventory/ItemContextBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;

namespace Yaml {
struct ArtifactInteriorSet;
}

/// One piece that a set needs.
class ArtifactInteriorSetItemTag : public UIWidget {
    COMPONENT(ArtifactInteriorSetItemTag, UIWidget)

public:
    NESTED_ENUM(ColorType, Unchecked, Checked, Complexity);

    void Refresh(const std::string& tagId, const std::string& name);
    void SetChecked(bool checked);
    void SetComplexity();
    bool IsChecked() const;
    const std::string& TagId() const { return _tagId; }

private:
    Link<UISprite> _checkSprite;
    Link<UILabel> _textTagName;
    std::vector<Color> _colorText;
    SpriteData _checkIcon;
    SpriteData _normalIcon;
    std::string _tagId;
};

class ArtifactInteriorSetItem : public UIWidget {
    COMPONENT(ArtifactInteriorSetItem, UIWidget)

public:
    struct Info {
        const Yaml::ArtifactInteriorSet* Set = nullptr;
        int Index = 0;
        std::optional<std::vector<std::string>> CurrentTagIds;

        int Count() const { return CurrentTagIds ? static_cast<int>(CurrentTagIds->size()) : 0; }
        /// More pieces placed first, then in the table's order.
        bool operator<(const Info& other) const;
        /// Empty when the set names no such tag.
        std::string TagName(const std::string& tagId) const;
    };

    /// Returns whether every piece is placed.
    bool Set(const Info& info);
    void ShowDotLine(bool show);
    void SetComplexity();
    bool IsFullChecked() const { return _isFullChecked; }
    bool IsComplete() const { return _isFullChecked; }
    const ListObjectPool<ArtifactInteriorSetItemTag>& Tags() const { return _itemTags; }

private:
    void Init();
    void SetName(bool complete);
    /// The pieces take the row's width, narrower on an upright screen, so that their boxes keep inside it.
    void OnSizeChanged() override;

    Link<Node> _bgDotLine;
    Link<UIWidget> _title;
    Link<UILabel> _textSetName;
    Link<ArtifactInteriorSetItemTag> _itemTagBase;
    ListObjectPool<ArtifactInteriorSetItemTag> _itemTags;
    std::string _interiorSetName;
    std::string _tooltipTitle;
    std::string _description;
    bool _isFullChecked = false;
    bool _isInit = false;
};

class ArtifactInfoContextInteriorSet : public ItemContextBase {
    COMPONENT(ArtifactInfoContextInteriorSet, ItemContextBase)

public:
    static constexpr const char* CardNewsName = "interior_set";

    void Init() override;
    /// Returns true when more than one set is complete, so that none applies.
    bool Set(const std::optional<Messages::ArtifactSet>& set, int antibacterial, const std::string& blueprintId);
    static std::vector<ArtifactInteriorSetItem::Info> EnumerateItemInfo(const std::optional<Messages::ArtifactSet>& set,
                                                                        const std::string& blueprintId);
    const ListObjectPool<ArtifactInteriorSetItem>& Rows() const { return _setItems; }
    bool IsCurrentShown() const;
    const std::string& CurrentText() const;

private:
    void OnClickCurrent();

    Link<UIWidget> _currentSetEffect;
    Link<UILabel> _textCurrentSetEffect;
    Link<ArtifactInteriorSetItem> _setItemBase;
    std::vector<ArtifactInteriorSetItem::Info> _itemInfoList;
    ListObjectPool<ArtifactInteriorSetItem> _setItems;
    bool _unavailable = false;
};

} // namespace Tarvish
