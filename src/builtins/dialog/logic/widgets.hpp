#pragma once
// The parts of the main dialog in focus order (Tab), with their labels,
// hotkeys, requests and help topics: one table.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "builtins/dialog/logic/requests.hpp"

namespace kv::dialog {

enum class WidgetId {
    DataPath,
    Show,
    Change,
    FolderList,
    Open,
    Refresh,
    FolderName,
    New,
    Remove,
    FunctionCode,
    Transfer1,
    Transfer2,
    Transfer3,
    Transfer4,
    Transfer5,
    Transfer6,
    AuxMenu,
    PickRun,
    PostOut,
    PostTot,
    Kv1Kv2,
    Personnel,
    Document,
    PdfTool,
    DialogNumber,
    NumberCopy,
    Exit,
};

struct Widget {
    enum class Kind { Field, List, Button };
    WidgetId id;
    Kind kind;
    std::string_view label;  ///< as shown; for a field, the label before it
    char hotkey;             ///< Alt+hotkey; the letter is underlined in the label
    int functionKey;         ///< F-key that activates it, 0 for none
    std::optional<Request> request;
    std::string_view helpTopic;  ///< page for F1 while it has the focus
};

/// Every widget, in focus order.
std::span<const Widget> widgets();
const Widget& widget(WidgetId id);
/// Position of the hotkey letter in the label (case-insensitive), if shown there.
std::optional<std::size_t> hotkeyPosition(const Widget& w);
/// The widget that Alt+letter or an F-key reaches.
std::optional<WidgetId> widgetForHotkey(char32_t letter);
std::optional<WidgetId> widgetForFunctionKey(int number);

/// The most a clerk may type into a field: what the shell keeps of it (the
/// data path: the settings value's 60 characters; the folder name: 40).
/// Typing stops there, so that nothing typed is cut later without a word.
std::size_t typedLimit(WidgetId field);
/// The status line's word when typing stopped at that limit.
std::string fieldFullNote(WidgetId field);

/// What Enter in a field does: the button the clerk filled it for (Change
/// for the data path, New for the folder name, Number copy for the dialog
/// number); nothing for the others, where Enter moves on.
std::optional<WidgetId> appliedBy(WidgetId field);

/// Help page shown by F1 when no part has the focus.
inline constexpr std::string_view kMainHelpTopic = "main.htm";

}  // namespace kv::dialog
