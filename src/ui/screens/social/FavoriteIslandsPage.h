// The estate screen's page of bookmarked personal islands: a cell a player whose island the player keeps, to sail
// there or to drop it, and a cell that adds more owners from the player search.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <string>

namespace Tarvish {

class QGridScrollView;
class UILabel;
class UITexture;

class FavoriteIslandsNode : public Component {
    COMPONENT(FavoriteIslandsNode, Component)

public:
    /// The cell that adds owners.
    void Set(Callback<> onAdded);
    /// An owner's island.
    void Set(const std::string& entityId, Callback<> onClicked, Callback<> onDeleted);
    const std::string& EntityId() const { return _entityId; }

private:
    void Bind();

    Link<Node> _add;
    Link<Node> _contents;
    Link<UILabel> _name;
    Link<UILabel> _freq;
    Link<UILabel> _level;
    Link<UILabel> _grade;
    Link<UITexture> _portrait;
    Link<Node> _delete;
    Callback<> _clicked;
    Callback<> _deleted;
    std::string _entityId;
    bool _bound = false;
};

class FavoriteIslandsPage : public Component, public IUIInitializable {
    COMPONENT(FavoriteIslandsPage, Component)

public:
    static constexpr int MaxCount = 20;

    void Init() override;
    void Show();

private:
    void Refresh();
    void Add();
    void Visit(const std::string& entityId);
    void Delete(const std::string& entityId);

    Link<UILabel> _count;
    Link<QGridScrollView> _scrollView;
};

} // namespace Tarvish
