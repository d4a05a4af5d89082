// The model in a human's hand: loads it, binds it to the skeleton and dyes it.
#pragma once

#include "core/values/ItemColor.h"
#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Tarvish {

class BoneMergeable;

class HeldEquipment : public Owner {
public:
    /// Empty for nothing. What is held stays until the new model has arrived; only the last request counts.
    /// `skeleton` must live as long as this does.
    void Show(const std::string& path, BoneMergeable& skeleton);
    /// Also holds for the models that follow. A colour without value leaves a model's own.
    void SetColor(const ItemColor& color);

    Node* GetModel() const { return _model; }
    /// Where weapon trails start; null without a model, and for one that has neither a tip nor a grip.
    Node* Tip() const { return _tip; }

    /// Raised when a model has come or gone.
    Event<> Changed;

private:
    void Replace(const Node* original, const std::string& path, BoneMergeable& skeleton);
    Node* FindOrMakeTip() const;
    void Dye();

    Ref<Node> _model;
    Ref<Node> _tip;
    std::string _path;
    std::string _loadingPath;
    ItemColor _color;
};

} // namespace Tarvish
