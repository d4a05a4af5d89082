// A field that holds one record out of a fixed choice, or none. The held record travels, and is saved, with its type
// code. It is immutable and shared between copies, and the choice needs only forward declarations.
#pragma once

#include "net/wire/Record.h"

#include <memory>

namespace Tarvish::Messages {

class AnyRecord {
public:
    AnyRecord() = default;
    AnyRecord(const RecordType& type, std::shared_ptr<const void> record) : _type(&type), _record(std::move(record)) {}

    explicit operator bool() const { return _record != nullptr; }

    /// Only when it holds a record.
    RecordView View() const { return {*_type, _record.get()}; }

    /// Null when it holds none or a record of another type.
    template <Record T>
    const T* As() const {
        return _record ? View().As<T>() : nullptr;
    }

private:
    const RecordType* _type = nullptr;
    std::shared_ptr<const void> _record;
};

struct AnyOfType : Reflect::Type {
    std::vector<const RecordType*> Choices;

    /// Null for the description of anything but an AnyOf.
    static const AnyOfType* From(const Reflect::Type& type);

    /// Logs a code that is not among the choices, and gives null.
    const RecordType* Choose(std::uint32_t typeCode) const;

    /// In JSON it is the held record's object with "TypeCode" as its first member.
    bool RegisterJson() const;
};

template <class... Choices>
struct AnyOf : AnyRecord {
    AnyOf() = default;

    template <class T>
        requires(std::same_as<T, Choices> || ...)
    AnyOf(T record) : AnyRecord(T::CompiledType(), std::make_shared<const T>(std::move(record))) {}

    /// Defined in RecordDescription.h, for the sources that the build generates.
    static const AnyOfType& CompiledType();
};

} // namespace Tarvish::Messages
