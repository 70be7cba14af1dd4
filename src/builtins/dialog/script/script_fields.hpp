#pragma once
// The data-block fields a dialog script may set or expect, by name.

#include <optional>
#include <string>
#include <string_view>

#include "record/data_block.hpp"

namespace kv {

enum class FieldKind { Text, Digits };

struct ScriptField {
    std::string_view name;
    FieldKind kind;
    std::size_t width;
    void (*write)(DataBlock&, std::string_view);
    std::string_view (*read)(const DataBlock&);
    bool (*holds)(const DataBlock&, std::string_view);
};

/// The field of that name, or nothing.
const ScriptField* findScriptField(std::string_view name);

/// Why a value cannot go into the field (digits only, at most the width),
/// or nothing when it can. Text takes any value: it is cut to the width.
std::optional<std::string> checkFieldValue(const ScriptField& field, std::string_view value);

/// Text blank-padded and cut to the width; digits right-aligned with leading
/// zeros. The value must have passed checkFieldValue.
void writeFieldValue(const ScriptField& field, DataBlock& block, std::string_view value);

/// The field as a script writes it: text without trailing blanks, digits as they stand.
std::string readFieldValue(const ScriptField& field, const DataBlock& block);

/// Whether the field holds what writeFieldValue would have put there.
bool fieldHolds(const ScriptField& field, const DataBlock& block, std::string_view value);

}  // namespace kv
