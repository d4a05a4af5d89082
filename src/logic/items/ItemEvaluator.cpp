/*
 * Turns an expression into a postfix list once, at construction, and runs that list over a stack
 * of booleans for each item tested. Text without "&" or "|", or that fails to parse, gets no list
 * and is put to the predicate as one term. Only the predicate knows what a term means, so the tag
 * and prototype variants differ just in the one they pass in.
 */
#include "logic/items/ItemEvaluator.h"

#include "logic/items/ItemData.h"

#include <algorithm>

namespace Tarvish {
namespace {

int Priority(const std::string& op) {
    if (op == "|") return 0;
    if (op == "&") return 1;
    if (op == "!") return 2;
    return -1; // "("
}

// Terms go straight to the list, while operators wait on the stack until a looser operator, a
// closing bracket or the end of the text releases them. So "a|b&!c" becomes a b c ! & |.
std::optional<std::vector<std::string>> ToPostfix(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    std::vector<std::string> list;
    std::vector<std::string> stack;
    int operands = 0;
    int binaries = 0;
    std::string term;
    const auto flush = [&] {
        if (term.empty()) return;
        list.push_back(std::exchange(term, {}));
        ++operands;
    };
    for (const char c : text) {
        if (c == '!' || c == '&' || c == '|') {
            flush();
            const std::string op(1, c);
            if (c != '!') ++binaries;
            // A binary operator needs enough terms before it: "a&&b" is refused at the second "&",
            // with one operand against two binaries.
            if (operands < binaries) return std::nullopt;
            // Strictly greater, so that in "!!a" the first "!" stays stacked until its operand is
            // out. "(" ranks below every operator and so ends the loop.
            while (!stack.empty() && Priority(stack.back()) > Priority(op)) {
                list.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(op);
        } else if (c == '(') {
            stack.emplace_back("(");
        } else if (c == ')') {
            flush();
            while (!stack.empty() && stack.back() != "(") {
                list.push_back(stack.back());
                stack.pop_back();
            }
            if (stack.empty()) return std::nullopt;
            stack.pop_back();
        } else {
            term += c;
        }
    }
    if (!term.empty()) list.push_back(term);
    for (; !stack.empty(); stack.pop_back()) {
        if (stack.back() == "(") return std::nullopt;
        list.push_back(stack.back());
    }
    return list;
}

bool Pop(std::vector<bool>& stack) {
    // An expression such as "a&" parses but lacks an operand: the missing one counts as false.
    if (stack.empty()) return false;
    const bool value = stack.back();
    stack.pop_back();
    return value;
}

} // namespace

ItemEvaluator::ItemEvaluator(std::string text, Predicate predicate)
    : _value(std::move(text)), _predicate(std::move(predicate)) {
    if (_value.find_first_of("&|") == std::string::npos) return;
    _expressonList = ToPostfix(_value);
}

bool ItemEvaluator::Term(const ItemData& item, const std::string& term) const {
    return _predicate(item, term);
}

bool ItemEvaluator::Evaluate(const ItemData* item) const {
    if (!item) return false;
    if (!_expressonList) {
        if (_value.starts_with('!')) return !Term(*item, _value.substr(1));
        return _value.empty() || Term(*item, _value);
    }
    std::vector<bool> stack;
    for (const std::string& entry : *_expressonList) {
        if (entry == "|" || entry == "&") {
            // The right operand was pushed last and comes off first. Both are popped before the
            // operator is applied, since short-circuiting could otherwise leave one on the stack.
            const bool right = Pop(stack);
            const bool left = Pop(stack);
            stack.push_back(entry == "|" ? (left || right) : (left && right));
        } else if (entry == "!") {
            stack.push_back(!Pop(stack));
        } else {
            stack.push_back(Term(*item, entry));
        }
    }
    return Pop(stack);
}

TagEvaluator::TagEvaluator(std::string text)
    : ItemEvaluator(std::move(text),
                    [](const ItemData& item, const std::string& term) { return term.empty() || item.HasTag(term); }) {}

PrototypeEvaluator::PrototypeEvaluator(std::string text)
    : ItemEvaluator(std::move(text),
                    [](const ItemData& item, const std::string& term) { return item.PrototypeName == term; }) {}

} // namespace Tarvish
