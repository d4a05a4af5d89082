// Tests an item against a small expression of terms joined by "&", "|" and "!", with parentheses.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;

class IItemEvaluator {
public:
    virtual ~IItemEvaluator() = default;
    virtual bool Evaluate(const ItemData* item) const = 0;
};

class AndEvaluator final : public IItemEvaluator {
public:
    AndEvaluator(std::shared_ptr<const IItemEvaluator> left, std::shared_ptr<const IItemEvaluator> right)
        : _left(std::move(left)), _right(std::move(right)) {}
    bool Evaluate(const ItemData* item) const override { return _left->Evaluate(item) && _right->Evaluate(item); }

private:
    std::shared_ptr<const IItemEvaluator> _left;
    std::shared_ptr<const IItemEvaluator> _right;
};

class OrEvaluator final : public IItemEvaluator {
public:
    OrEvaluator(std::shared_ptr<const IItemEvaluator> left, std::shared_ptr<const IItemEvaluator> right)
        : _left(std::move(left)), _right(std::move(right)) {}
    bool Evaluate(const ItemData* item) const override { return _left->Evaluate(item) || _right->Evaluate(item); }

private:
    std::shared_ptr<const IItemEvaluator> _left;
    std::shared_ptr<const IItemEvaluator> _right;
};

class ItemEvaluator : public IItemEvaluator {
public:
    using Predicate = std::function<bool(const ItemData&, const std::string& term)>;

    /// An expression that does not parse is taken whole as one term.
    ItemEvaluator(std::string text, Predicate predicate);

    bool Evaluate(const ItemData* item) const override;

    /// The expression in postfix order; nothing for a single term.
    const std::optional<std::vector<std::string>>& Postfix() const { return _expressonList; }

private:
    bool Term(const ItemData& item, const std::string& term) const;

    std::string _value;
    Predicate _predicate;
    std::optional<std::vector<std::string>> _expressonList;
};

/// Terms are tag ids, looked for also in the item's contents.
class TagEvaluator final : public ItemEvaluator {
public:
    explicit TagEvaluator(std::string text);
};

/// Terms are prototype names, as displayed.
class PrototypeEvaluator final : public ItemEvaluator {
public:
    explicit PrototypeEvaluator(std::string text);
};

} // namespace Tarvish
