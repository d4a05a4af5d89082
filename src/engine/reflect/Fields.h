// How a record states its fields, once, for every format that reads or writes it.
#pragma once

#include <string_view>

/// Lists the fields of a default-constructible record, in order:
///     struct Crop { int Level; std::string Name; FIELDS(Level, Keyed("display_name", Name)) };
#define FIELDS(...)                                                                                                    \
    void DescribeFields(auto& fields) {                                                                                \
        fields.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                           \
    }

/// The same for a record that extends another; the base's fields come first.
#define FIELDS_WITH_BASE(Base, ...)                                                                                    \
    void DescribeFields(auto& fields) {                                                                                \
        Base::DescribeFields(fields);                                                                                  \
        fields.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                           \
    }

/// As FIELDS, for files whose keys are the names in snake case: "max_level" for MaxLevel.
#define SNAKE_FIELDS(...)                                                                                              \
    void DescribeFields(auto& fields) {                                                                                \
        fields.AddInSnakeCase(#__VA_ARGS__, __VA_ARGS__);                                                              \
    }

#define SNAKE_FIELDS_WITH_BASE(Base, ...)                                                                              \
    void DescribeFields(auto& fields) {                                                                                \
        Base::DescribeFields(fields);                                                                                  \
        fields.AddInSnakeCase(#__VA_ARGS__, __VA_ARGS__);                                                              \
    }

namespace Tarvish {

template <class T>
struct KeyedField {
    std::string_view Key;
    T& Member;
    bool IsRequired = false;
};

/// Marks a field whose key in files is not its name in code.
template <class T>
KeyedField<T> Keyed(std::string_view key, T& member) {
    return {key, member};
}

/// Marks a field without which a JSON object does not read.
template <class T>
KeyedField<T> Required(T& member) {
    return {{}, member, true};
}

template <class T>
KeyedField<T> Required(std::string_view key, T& member) {
    return {key, member, true};
}

} // namespace Tarvish
