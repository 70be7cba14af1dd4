/*
 * Keeps one constant table of the dialog's parts and answers lookups from it: by id, by hotkey
 * letter, by function key and by the place of the letter to underline. The rows stand in WidgetId
 * order, so an id serves directly as an index, and a compile-time check holds the table to that.
 * The typing fields have two further rules, chosen by id: how much may be typed and which button
 * Enter stands for. Nothing here changes at run time, so the spans and references handed out stay
 * valid for the whole run.
 */
#include "builtins/dialog/logic/widgets.hpp"

#include "host/paths/ascii_case.hpp"
#include "record/data_block.hpp"
#include "record/folder_name.hpp"
#include "record/settings_file_blocks.hpp"

namespace kv::dialog {

namespace {

using K = Widget::Kind;
using R = Request;
using W = WidgetId;

constexpr std::string_view kPath = "datapath.htm";
constexpr std::string_view kFolders = "folders.htm";
constexpr std::string_view kNewFolder = "newfolder.htm";
constexpr std::string_view kFunctions = "functions.htm";
constexpr std::string_view kNumber = "dialognumber.htm";

// Hotkeys are unique; F5 and F10 double the most used buttons.
constexpr Widget kWidgets[] = {
    {W::DataPath, K::Field, "Data path", 'p', 0, {}, kPath},
    {W::Show, K::Button, "Show", 's', 0, R::DataPath, kPath},
    {W::Change, K::Button, "Change", 'h', 0, R::PathChange, kPath},
    {W::FolderList, K::List, "Data folders", 'l', 0, {}, kFolders},
    {W::Open, K::Button, "Open", 'o', 0, R::OpenFolder, kFolders},
    {W::Refresh, K::Button, "Refresh", 'r', 5, R::FolderList, kFolders},
    {W::FolderName, K::Field, "Folder name", 'm', 0, {}, kNewFolder},
    {W::New, K::Button, "New", 'n', 0, R::NewFolder, kNewFolder},
    {W::Remove, K::Button, "Remove", 'v', 0, R::RemoveFolder, kNewFolder},
    {W::FunctionCode, K::Field, "Function code", 'c', 0, {}, kFunctions},
    {W::Transfer1, K::Button, "Transfer 1", '1', 0, R::Transfer1, kFunctions},
    {W::Transfer2, K::Button, "Transfer 2", '2', 0, R::Transfer2, kFunctions},
    {W::Transfer3, K::Button, "Transfer 3", '3', 0, R::Transfer3, kFunctions},
    {W::Transfer4, K::Button, "Transfer 4", '4', 0, R::Transfer4, kFunctions},
    {W::Transfer5, K::Button, "Transfer 5", '5', 0, R::Transfer5, kFunctions},
    {W::Transfer6, K::Button, "Transfer 6", '6', 0, R::Transfer6, kFunctions},
    {W::AuxMenu, K::Button, "Aux menu", 'a', 0, R::AuxMenu, kFunctions},
    {W::PickRun, K::Button, "Pick run", 'i', 0, R::PickRun, kFunctions},
    {W::PostOut, K::Button, "Post out", 'u', 0, R::PostOut, kFunctions},
    {W::PostTot, K::Button, "Post tot", 't', 0, R::PostTot, kFunctions},
    {W::Kv1Kv2, K::Button, "KV1KV2", 'k', 0, R::Kv1Kv2, kFunctions},
    {W::Personnel, K::Button, "Personnel", 'e', 0, R::Personnel, kFunctions},
    {W::Document, K::Button, "Document output", 'd', 0, R::Document, kFunctions},
    {W::PdfTool, K::Button, "PDF tool", 'f', 0, R::PdfTool, kFunctions},
    {W::DialogNumber, K::Field, "Dialog number", 'g', 0, {}, kNumber},
    {W::NumberCopy, K::Button, "Number copy", 'b', 0, R::NumberCopy, kNumber},
    {W::Exit, K::Button, "Exit", 'x', 10, R::Exit, kMainHelpTopic},
};

// Compares each row's id with its own index, so that Refresh, for example, must be row 5. Swapping
// two rows, or dropping one before the last, stops the build instead of making widget() return the
// wrong part.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < std::size(kWidgets); ++i)
        if (static_cast<std::size_t>(kWidgets[i].id) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "the table is indexed by WidgetId");

}  // namespace

std::span<const Widget> widgets() { return kWidgets; }

// The id must be a declared WidgetId: it becomes the index without a range check.
const Widget& widget(WidgetId id) { return kWidgets[static_cast<std::size_t>(id)]; }

// The first match from the left wins: 't' in "Post tot" gives 3, not the 5 of the second word.
std::optional<std::size_t> hotkeyPosition(const Widget& w) {
    for (std::size_t i = 0; i < w.label.size(); ++i)
        if (upperAscii(w.label[i]) == upperAscii(w.hotkey)) return i;
    return std::nullopt;
}

std::optional<WidgetId> widgetForHotkey(char32_t letter) {
    // Must come before the cast to char below, which keeps only the low byte: U+0141 would turn
    // into 0x41, an 'A', and reach the Aux menu button.
    if (letter > 0x7F) return std::nullopt;
    for (const Widget& w : kWidgets)
        if (upperAscii(w.hotkey) == upperAscii(static_cast<char>(letter))) return w.id;
    return std::nullopt;
}

// The limits come from the widths of the records themselves, so they follow a change of layout.
// The default answers for the dialog number, but the list and the buttons end there too, so the
// result has a meaning only for a typing field.
std::size_t typedLimit(WidgetId field) {
    switch (field) {
        case WidgetId::DataPath:
            return SettingsRequestBlock::kValueWidth;
        case WidgetId::FolderName:
            return kMaxTypedFolderName;
        case WidgetId::FunctionCode:
            return sizeof(DataBlock::functionCode);
        default:
            return sizeof(DataBlock::dialogNumber);
    }
}

std::string fieldFullNote(WidgetId field) {
    return std::string(widget(field).label) + " holds at most " + std::to_string(typedLimit(field)) +
           " characters.";
}

// The function code has no case here, since many buttons act on it and Enter could not choose
// among them.
std::optional<WidgetId> appliedBy(WidgetId field) {
    switch (field) {
        case WidgetId::DataPath:
            return WidgetId::Change;
        case WidgetId::FolderName:
            return WidgetId::New;
        case WidgetId::DialogNumber:
            return WidgetId::NumberCopy;
        default:
            return std::nullopt;
    }
}

// A functionKey of 0 marks a row without a key. Without the first test, a call with number 0 would
// match the first such row, the data path field, instead of finding nothing.
std::optional<WidgetId> widgetForFunctionKey(int number) {
    for (const Widget& w : kWidgets)
        if (w.functionKey != 0 && w.functionKey == number) return w.id;
    return std::nullopt;
}

}  // namespace kv::dialog
