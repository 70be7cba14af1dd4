/*
 * Gives scripts access to fields of the data block by name. A caller looks a field up with
 * findScriptField, validates the value with checkFieldValue and then writes, reads or compares it.
 * Writing and comparing both go through fieldImage, so a value just written is one that fieldHolds
 * accepts.
 */
#include "dialog/script/script_fields.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace kv {

namespace {

// Each table entry stores one instantiation of this as a plain function pointer, which reaches its
// member in whichever block it is given.
template <auto Member>
std::span<char> bytesOf(DataBlock& block) {
    auto& field = block.*Member;
    return {field.bytes, sizeof field.bytes};
}

template <auto Member>
constexpr ScriptField field(std::string_view name, FieldKind kind) {
    using Type = std::remove_reference_t<decltype(std::declval<DataBlock&>().*Member)>;
    // The width is the size of the whole field type, while bytesOf spans its bytes array. The two
    // must agree, because writeFieldValue copies width bytes into that span.
    return {name, kind, sizeof(Type), bytesOf<Member>};
}

constexpr std::array kFields = {
    field<&DataBlock::dataPath>("data-path", FieldKind::Text),
    field<&DataBlock::folderName>("folder-name", FieldKind::Text),
    field<&DataBlock::listIndex>("list-index", FieldKind::Digits),
    field<&DataBlock::functionCode>("function-code", FieldKind::Digits),
    field<&DataBlock::dialogNumber>("dialog-number", FieldKind::Digits),
    field<&DataBlock::dataPathStatus>("data-path-status", FieldKind::Digits),
    field<&DataBlock::folderCount>("folder-count", FieldKind::Digits),
};

/// The bytes writeFieldValue puts into a field of this width and kind.
std::string fieldImage(const ScriptField& field, std::string_view value) {
    std::string image(field.width, field.kind == FieldKind::Text ? ' ' : '0');
    const std::size_t n = std::min(value.size(), field.width);
    // Text is left-aligned and loses its end when too long; digits are right-aligned and lose
    // their front. With width 4, "42" has n = 2 and replaces the last two zeros, giving "0042".
    if (field.kind == FieldKind::Text)
        image.replace(0, n, value.substr(0, n));
    else
        image.replace(field.width - n, n, value.substr(value.size() - n));
    return image;
}

}  // namespace

const ScriptField* findScriptField(std::string_view name) {
    const auto it = std::find_if(kFields.begin(), kFields.end(),
                                 [name](const ScriptField& f) { return f.name == name; });
    // The pointer refers to the static table, so it stays valid and must not be freed.
    return it == kFields.end() ? nullptr : &*it;
}

std::optional<std::string> checkFieldValue(const ScriptField& field, std::string_view value) {
    // Text passes at any length; fieldImage later cuts it to the width.
    if (field.kind == FieldKind::Text) return std::nullopt;
    const std::string quoted = "'" + std::string(value) + "'";
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(field.name) + " takes digits only, not " + quoted;
    if (value.size() > field.width)
        return std::string(field.name) + " takes at most " + std::to_string(field.width) +
               " digits, not " + quoted;
    return std::nullopt;
}

void writeFieldValue(const ScriptField& field, DataBlock& block, std::string_view value) {
    const std::string image = fieldImage(field, value);
    std::memcpy(field.bytes(block).data(), image.data(), field.width);
}

std::string readFieldValue(const ScriptField& field, DataBlock& block) {
    const std::span<char> bytes = field.bytes(block);
    std::string value(bytes.begin(), bytes.end());
    // For an all-blank field the search returns npos, and npos + 1 wraps to 0, so the whole value
    // is erased.
    if (field.kind == FieldKind::Text) value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

// Compares padded images, so "42" matches a four-digit field holding "0042", and a text that is
// too long matches by the part that fits.
bool fieldHolds(const ScriptField& field, DataBlock& block, std::string_view value) {
    const std::span<char> bytes = field.bytes(block);
    return std::string_view(bytes.data(), bytes.size()) == fieldImage(field, value);
}

}  // namespace kv
