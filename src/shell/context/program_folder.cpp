/*
 * Splits a path into the record's drive and path fields and joins them again into text, with a
 * network path taken whole from the path field.
 */
#include "shell/context/program_folder.hpp"

#include <cstring>

#include "record/field_writer.hpp"

namespace kv {

bool beginsWithTwoBackslashes(std::string_view path) { return path.substr(0, 2) == "\\\\"; }

void splitIntoProgramFolder(WorkingRecord& record, std::string_view source) {
    const std::size_t delimiter = source.find(":\\");
    if (delimiter == std::string_view::npos) {
        record.programFolderDrive.set(source.substr(0, 1));
        return;
    }
    // For D:\ACCOUNTS the delimiter is at 1, so the drive is D and the path ACCOUNTS; for AB:\X:\Y
    // they are A and X.
    record.programFolderDrive.set(source.substr(0, delimiter).substr(0, 1));
    std::string_view rest = source.substr(delimiter + 2);
    record.programFolderPath.set(rest.substr(0, rest.find(":\\")));
}

std::string programFolderText(const WorkingRecord& record) {
    const std::string_view path = upToDoubleBlank(record.programFolderPath.view());
    if (beginsWithTwoBackslashes(record.programFolderPath.view())) return std::string(path);
    std::string text(record.programFolderDrive.trimmed());
    text += ":\\";
    text += path;
    return text;
}

void fillProgramFolder(const WorkingRecord& record, char* field, std::size_t width) {
    // Text shorter than the field leaves these blanks behind it, so nothing of the old content
    // remains.
    std::memset(field, ' ', width);
    FieldWriter writer(field, width);
    if (beginsWithTwoBackslashes(record.programFolderPath.view()))
        writer.append(record.programFolderPath.view());
    else
        writer.append(programFolderText(record));
}

}  // namespace kv
