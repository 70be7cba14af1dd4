/*
 * Picks the sentence for a status and puts in the file, the page or the size where the wording
 * needs them.
 */
#include "builtins/help/reader/help_note.hpp"

namespace kv {

std::string helpNote(HelpStatus status, std::string_view fileName, std::string_view page,
                     std::uint64_t size) {
    // Copied into strings because operator+ here joins std::string, not std::string_view.
    const std::string file(fileName);
    const std::string where(page);
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a status is added.
    switch (status) {
        case HelpStatus::Ok:
            return "";
        case HelpStatus::MissingFile:
            return "No help file: " + file + " is missing";
        case HelpStatus::Folder:
            return "No help file: " + file + " is a folder";
        case HelpStatus::Damaged:
            return "The help file " + file + " is damaged: its pages cannot be read";
        case HelpStatus::MissingPage:
            return "No help page " + where + " in " + file;
        case HelpStatus::PageTooLarge:
            return "The help page " + where + " is too large to show (" + std::to_string(size) + " bytes)";
        case HelpStatus::TooComplex:
            return "The help page " + where + " has too many elements to show";
        case HelpStatus::NoReader:
            return "The help pages cannot be shown: the help file reader (chmlib) cannot be loaded";
        case HelpStatus::Unreadable:
            return "The help page " + where + " cannot be read: " + file + " is damaged";
    }
    // Reached only by a value that matches no case.
    return "";
}

}  // namespace kv
