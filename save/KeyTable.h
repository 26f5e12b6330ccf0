#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

// What the tables of keys (DocumentKeys.h, MemberFields.h, TrainerFields.h)
// share: each row names one value of its enum and that value's key.
namespace save {

// The key's last part, the name within its object: "money" of "trainer.money".
constexpr std::string_view LeafOfKey(std::string_view key) { return key.substr(key.rfind('.') + 1); }

// Whether every row stands at its value's place, so that a value's row is
// found by the value itself.
template <class Row, size_t N, class Enum>
consteval bool RowsInEnumOrder(const Row (&rows)[N], Enum Row::*value) {
    for (size_t i = 0; i < N; ++i)
        if (size_t(rows[i].*value) != i) return false;
    return true;
}

// The value whose key is text exactly, if a row holds it.
template <class Row, size_t N, class Enum>
constexpr std::optional<Enum> ValueOfKey(const Row (&rows)[N], Enum Row::*value, std::string_view Row::*key,
                                         std::string_view text) {
    for (const Row& row : rows)
        if (row.*key == text) return row.*value;
    return std::nullopt;
}

}  // namespace save
