/*
 * Maps the field names of a script to members of the data block. Each table entry carries plain
 * function pointers made from a member pointer at compile time, so callers handle text and digit
 * fields alike without knowing their types. The parser looks up a field and checks its value; the
 * player later writes or compares through the same entry. Values for digit fields must pass the
 * check before they are written, because the conversion to a number reports no error.
 */
#include "builtins/dialog/script/script_fields.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace kv {

namespace {

/// The number a checked digit value stands for (at most the field's width, so it fits).
std::uint64_t numberOf(std::string_view digits) {
    // The starting 0 is also the result when nothing can be converted, since from_chars then
    // leaves n as it was.
    std::uint64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

// Each field type written, read and classed as a script sees it.
template <std::size_t N>
void put(Text<N>& field, std::string_view value) {
    field.set(value);
}
template <std::size_t N>
void put(Digits<N>& field, std::string_view value) {
    field.setValue(numberOf(value));
}
template <std::size_t N>
std::string_view shown(const Text<N>& field) {
    return field.trimmed();
}
template <std::size_t N>
std::string_view shown(const Digits<N>& field) {
    return field.view();
}
// The pointer is there only to select the overload by the field's type; it is never dereferenced,
// so a null one will do.
template <std::size_t N>
constexpr FieldKind kindOf(const Text<N>*) {
    return FieldKind::Text;
}
template <std::size_t N>
constexpr FieldKind kindOf(const Digits<N>*) {
    return FieldKind::Digits;
}

// The member is a template argument, not a parameter, so each instance has the same plain
// signature and fits the function pointer in ScriptField.
template <auto Member>
void write(DataBlock& block, std::string_view value) {
    put(block.*Member, value);
}

template <auto Member>
std::string_view read(const DataBlock& block) {
    return shown(block.*Member);
}

// Writes the value into a copy of the field and compares the bytes, so both sides get the same
// padding and cutting. For the ten-digit dialog number "42" becomes "0000000042" and matches a
// field holding that; the block itself is not touched.
template <auto Member>
bool holds(const DataBlock& block, std::string_view value) {
    auto written = block.*Member;
    put(written, value);
    return std::memcmp(written.bytes, (block.*Member).bytes, sizeof written.bytes) == 0;
}

template <auto Member>
constexpr ScriptField field(std::string_view name) {
    using Type = std::remove_cvref_t<decltype(std::declval<DataBlock&>().*Member)>;
    return {name,         kindOf(static_cast<const Type*>(nullptr)), Type::size, write<Member>, read<Member>,
            holds<Member>};
}

// A field is open to scripts only if it is listed here. The names are part of the script language,
// so renaming one breaks the scripts that use it.
constexpr std::array kFields = {
    field<&DataBlock::dataPath>("data-path"),         field<&DataBlock::folderName>("folder-name"),
    field<&DataBlock::listIndex>("list-index"),       field<&DataBlock::functionCode>("function-code"),
    field<&DataBlock::dialogNumber>("dialog-number"), field<&DataBlock::dataPathStatus>("data-path-status"),
    field<&DataBlock::folderCount>("folder-count"),
};

/// "NAME takes WHAT, not 'VALUE'", appended piece by piece into one string.
std::string refusal(const ScriptField& field, std::string_view what, std::string_view value) {
    std::string message(field.name);
    message.append(" takes ").append(what).append(", not '").append(value).append("'");
    return message;
}

}  // namespace

// The pointer leads into the constant table, so a parsed line may keep it for as long as it likes.
const ScriptField* findScriptField(std::string_view name) {
    const auto it =
        std::find_if(kFields.begin(), kFields.end(), [name](const ScriptField& f) { return f.name == name; });
    return it == kFields.end() ? nullptr : &*it;
}

std::optional<std::string> checkFieldValue(const ScriptField& field, std::string_view value) {
    if (field.kind == FieldKind::Text) return std::nullopt;
    // The empty test is needed on its own, because find_first_not_of finds nothing wrong in an
    // empty value.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos)
        return refusal(field, "digits only", value);
    // Characters are counted, not the size of the number: "00001" is refused for a field of width
    // 4 although it stands for 1.
    if (value.size() > field.width)
        return refusal(field, "at most " + std::to_string(field.width) + " digits", value);
    return std::nullopt;
}

void writeFieldValue(const ScriptField& field, DataBlock& block, std::string_view value) {
    field.write(block, value);
}

// Returns a copy, so the text stays as read when the block changes afterwards.
std::string readFieldValue(const ScriptField& field, const DataBlock& block) {
    return std::string(field.read(block));
}

bool fieldHolds(const ScriptField& field, const DataBlock& block, std::string_view value) {
    // A value no script may write (checked on parsing) is held by no field.
    return !checkFieldValue(field, value) && field.holds(block, value);
}

}  // namespace kv
