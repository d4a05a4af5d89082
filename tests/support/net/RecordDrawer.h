// Reads a fuzzer's bytes as well-formed records, so that hardly an input is lost in the decoder.
#pragma once

#include "net/wire/WireForm.h"

#include <span>
#include <string>
#include <vector>

namespace Tarvish::Testing {

class RecordDrawer {
public:
    RecordDrawer(std::span<const uint8_t> input, std::vector<std::string> words)
        : Words(std::move(words)), _input(input) {}

    /// Most texts are one of these, or several joined by spaces.
    std::vector<std::string> Words;

    bool IsSpent() const { return _input.empty(); }
    /// Zero once the input is spent.
    uint8_t DrawByte();
    Messages::AnyRecord Draw(const Messages::RecordType& type);

private:
    template <class T>
    T DrawRaw();
    /// Mostly a small one.
    template <class T>
    T DrawNumber();
    std::string DrawText();
    std::span<const uint8_t> Take(size_t count);
    void Fill(const Network::WireForm& form, void* value);
    void FillContainer(const Network::WireForm& form, void* value);

    std::span<const uint8_t> _input;
    int _depth = 0;
};

} // namespace Tarvish::Testing
