/*
 * Decides whether a button press becomes a request, a question or a note that refuses it.
 * checkedRequest first pads the function code, then hands New, Remove and Aux menu to their own
 * checks, tests Change and Open in place, and takes the request of other buttons from the widget
 * table. Each check stops at the first reason it finds and knows the folders only through the
 * FolderSelection it is given. Remove and Aux menu also write to the form, so the form as they
 * leave it belongs to the result.
 */
#include "builtins/dialog/logic/request_checks.hpp"

#include <algorithm>

#include "builtins/dialog/logic/typed_digits.hpp"
#include "record/field_writer.hpp"
#include "record/folder_name.hpp"
#include "record/suite_names.hpp"

namespace kv::dialog {

namespace {

/// What the shell's dispatch reset leaves in the function code field.
constexpr std::string_view kResetFunctionCode = "0000";

/// The codes the shell would report these refusals with, shown with the reason.
constexpr std::string_view kCreationRefused = suite::kFolderUnreadableOrNotCreated;
constexpr std::string_view kRemovalRefused = suite::kFolderInUse;
constexpr std::string_view kAuxMenuRefused = suite::kMenuNotStarted;

constexpr std::string_view kListFull =
    "The list holds at most 300 data folders, and the data path holds more: the others are not "
    "listed and cannot be opened from here. Move finished years into another folder, or change "
    "the data path to a folder with fewer data folders.";

constexpr std::string_view kFolderNameNotHeld =
    "A folder name may contain only characters of the system's code page; the name typed holds others.";
constexpr std::string_view kDataPathNotHeld =
    "A data path may contain only characters of the system's code page; the path typed holds others.";

/// A note titled with the error code ("Error 603").
Outcome refusal(std::string_view code, std::string text) {
    // Prompts for a missing entry do not come through here: they are plain notes without a title.
    return Outcome::note(std::move(text), "Error " + std::string(code));
}

// An empty text is blank too, since all_of holds for an empty range.
bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool onlyZeros(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

/// The folder name as typed, without the field's trailing blanks.
std::string typedFolderName(const FormValues& form) {
    return std::string(withoutTrailingBlanks(form.folderName));
}

Outcome checkedNew(const FormValues& form, const FolderSelection& folders) {
    if (blank(form.folderName))
        return Outcome::note("Type the name of the new data folder in \"Folder name\" first.");
    // Comes before the name rules: once characters were lost, the bytes are no longer the name the
    // clerk typed, and a complaint about them would mislead.
    if (!form.folderNameWhole) return refusal(kCreationRefused, std::string(kFolderNameNotHeld));
    const std::string name = typedFolderName(form);
    if (const auto problem = newFolderNameProblem(name))
        return refusal(kCreationRefused, std::string(*problem));
    // The list is searched without regard to case: with NORTHWIND listed, northwind is refused
    // here.
    if (folders.listed(name)) return refusal(kCreationRefused, "A data folder " + name + " already exists.");
    return Outcome::raise(Request::NewFolder);
}

Outcome checkedRemove(FormValues& form, const FolderSelection& folders) {
    // The highlighted folder is the one meant when no name was typed.
    if (blank(form.folderName) && folders.selectedEntry()) {
        form.folderName = folders.selectedEntry()->name;
        // The flag spoke of the typed text. The name now comes from the list, and a false left
        // standing would refuse it below.
        form.folderNameWhole = true;
    }
    if (blank(form.folderName))
        return Outcome::note("Type or select the name of the data folder to remove first.");
    if (!form.folderNameWhole) return refusal(kRemovalRefused, std::string(kFolderNameNotHeld));
    const std::string name = typedFolderName(form);
    if (const auto problem = typedFolderNameProblem(name))
        return refusal(kRemovalRefused, std::string(*problem));
    if (!folders.listed(name)) return refusal(kRemovalRefused, "No data folder " + name + " exists.");
    // The question names the folder now in the form, so a clerk who typed nothing sees which one
    // the selection supplied.
    return Outcome::confirm(Request::RemoveFolder,
                            "Remove the data folder " + name + " and all of its files?");
}

Outcome checkedAuxMenu(FormValues& form) {
    // 0000 counts as no code typed and becomes 0701, which the next line accepts; 1299 stays as it
    // is and is refused.
    if (onlyZeros(form.functionCode)) form.functionCode = suite::kAuxMenuFunctionCode;
    if (form.functionCode == suite::kAuxMenuFunctionCode) return Outcome::raise(Request::AuxMenu);
    // Refused before the shell sees it: the code goes back to 0000 as after any request.
    form.functionCode = kResetFunctionCode;
    const std::string code(suite::kAuxMenuFunctionCode);
    return refusal(kAuxMenuRefused, "The Aux menu needs function code " + code +
                                        ". Clear the function code (or type " + code +
                                        ") and choose Aux menu again.");
}

}  // namespace

Outcome checkedRequest(WidgetId id, FormValues& form, const FolderSelection& folders) {
    // Typed digits read as the shell stores them: 701 is 0701.
    form.functionCode = alignedDigits<4>(form.functionCode);
    switch (id) {
        case WidgetId::Change:
            if (form.dataPath.empty()) return Outcome::note("Enter a data path first.");
            if (!form.dataPathWhole) return Outcome::note(std::string(kDataPathNotHeld));
            break;
        case WidgetId::New:
            return checkedNew(form, folders);
        case WidgetId::Remove:
            return checkedRemove(form, folders);
        case WidgetId::Open:
            // An empty selection has no entry, so there is nothing the request could name.
            if (!folders.selectedEntry())
                return Outcome::note("There is no data folder to open. Choose Refresh to list them.");
            break;
        case WidgetId::AuxMenu:
            return checkedAuxMenu(form);
        default:
            break;
    }
    // Change and Open come here once their checks have passed. A widget without a request gives a
    // default Outcome, which raises nothing.
    const Widget& w = widget(id);
    return w.request ? Outcome::raise(*w.request) : Outcome{};
}

Outcome helpFor(WidgetId focus, const FolderSelection& folders) {
    // Only the list itself explains that it is full; F1 on another part still opens that part's
    // page.
    if (focus == WidgetId::FolderList && folders.full()) return Outcome::note(std::string(kListFull));
    return Outcome::help(std::string(widget(focus).helpTopic));
}

Outcome leaveQuestion() { return Outcome::confirm(Request::Exit, "Leave the shell?"); }

}  // namespace kv::dialog
