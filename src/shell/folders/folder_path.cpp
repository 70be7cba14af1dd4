#include "shell/folders/folder_path.hpp"

#include "record/field_writer.hpp"
#include "shell/context/program_folder.hpp"

namespace kv {

FolderPath folderPath(const WorkingRecord& record, std::string_view folderName, Quoting quoting) {
    FolderPath path{};
    path.text.blank();
    FieldWriter writer(path.text);
    const std::string_view name = upToDoubleBlank(folderName);
    if (quoting == Quoting::Quoted) writer.append("\"");
    writer.append(programFolderText(record)).append("\\");
    // The program folder text is at most 83 characters: only the name is ever cut.
    path.whole = writer.room() >= name.size();
    writer.append(name);
    if (quoting == Quoting::Quoted) {
        path.whole = path.whole && !writer.full();
        writer.append("\"");
    }
    return path;
}

}  // namespace kv
