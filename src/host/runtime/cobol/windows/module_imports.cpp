#include "host/runtime/cobol/windows/module_imports.hpp"

#include <algorithm>

namespace kv {

namespace {

// An HMODULE is the module's base address, and the offsets in its headers count from there.
template <typename T>
T* at(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

const IMAGE_IMPORT_DESCRIPTOR* firstImport(HMODULE module) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = at<IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    return imports.VirtualAddress != 0 ? at<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress)
                                       : nullptr;
}

/// The loaded library an import entry names (already mapped as the module's dependency).
HMODULE importedLibrary(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& entry) {
    return ::GetModuleHandleA(at<const char>(module, entry.Name));
}

// The slot's page may be read-only, so it is made writable for the one store and then gets its old
// protection back. If that is refused, the slot keeps its address.
void replaceSlot(ULONG_PTR* slot, void* replacement) {
    DWORD previous = 0;
    if (!::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous)) return;
    *slot = reinterpret_cast<ULONG_PTR>(replacement);
    ::VirtualProtect(slot, sizeof *slot, previous, &previous);
}

void rebindEntry(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& entry,
                 std::span<const Rebinding> rebindings) {
    // The names (OriginalFirstThunk) and the addresses the loader bound
    // (FirstThunk) are parallel tables.
    const DWORD namesAt = entry.OriginalFirstThunk != 0 ? entry.OriginalFirstThunk : entry.FirstThunk;
    const auto* names = at<const IMAGE_THUNK_DATA>(module, namesAt);
    auto* slots = at<ULONG_PTR>(module, entry.FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* byName =
            at<const IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData));
        const std::string_view name(reinterpret_cast<const char*>(byName->Name));
        const auto found =
            std::find_if(rebindings.begin(), rebindings.end(),
                         [name](const Rebinding& rebinding) { return rebinding.name == name; });
        if (found != rebindings.end()) replaceSlot(slots, found->replacement);
    }
}

}  // namespace

// Stops at the first library for which visit returns true.
void visitImportedLibraries(HMODULE module, const std::function<bool(HMODULE)>& visit) {
    for (const IMAGE_IMPORT_DESCRIPTOR* entry = firstImport(module); entry && entry->Name != 0; ++entry) {
        const HMODULE library = importedLibrary(module, *entry);
        if (library != nullptr && visit(library)) return;
    }
}

// Compares module handles, not file names, so the spelling in the import entry does not matter.
void rebindImports(HMODULE module, HMODULE library, std::span<const Rebinding> rebindings) {
    for (const IMAGE_IMPORT_DESCRIPTOR* entry = firstImport(module); entry && entry->Name != 0; ++entry)
        if (importedLibrary(module, *entry) == library) rebindEntry(module, *entry, rebindings);
}

}  // namespace kv
