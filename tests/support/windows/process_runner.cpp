/*
 * Starts a binary with CreateProcess and collects its exit code and captured output. The
 * environment block, the quoted command line and three inheritable handles are prepared first, and
 * a HandleList restricts inheritance to those three. After the start the caller closes its own
 * copies, waits up to a minute and terminates a child that is still running. The capture files are
 * read only once the process has ended.
 */
#include "support/process_runner.hpp"

#include <windows.h>

#include <cstring>
#include <vector>

#include "host/paths/command_line.hpp"
#include "support/temporary_folder.hpp"

namespace kv::support {

namespace fs = std::filesystem;

namespace {

/// The caller's environment as the run inherits it, plus the given variables, as CreateProcess takes it.
std::vector<char> environmentBlock(const std::map<std::string, std::string>& environment) {
    // Entries lie one after another, each closed by a NUL, with one more NUL ending the block: A=1
    // and B=2 become "A=1\0B=2\0\0".
    std::vector<char> block;
    const auto add = [&block](std::string_view entry) {
        block.insert(block.end(), entry.begin(), entry.end());
        block.push_back('\0');
    };
    char* inherited = ::GetEnvironmentStringsA();
    // The inherited block has the same layout, so an empty entry marks its end.
    for (const char* entry = inherited; entry && *entry; entry += std::strlen(entry) + 1)
        if (inheritedByTheRun(entry, environment)) add(entry);
    ::FreeEnvironmentStringsA(inherited);
    for (const std::string& entry : addedEntries(environment)) add(entry);
    block.push_back('\0');
    return block;
}

/// A process attribute list that names the only handles a child inherits.
class HandleList {
public:
    // Taking the array by reference keeps its length, so sizeof handles covers all N handles and
    // not just a pointer.
    template <std::size_t N>
    explicit HandleList(HANDLE (&handles)[N]) {
        // The first call has no list to fill and only reports the bytes needed, which storage_
        // then provides.
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (::InitializeProcThreadAttributeList(list, 1, 0, &size) &&
            ::UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles, sizeof handles,
                                        nullptr, nullptr))
            list_ = list;
    }
    ~HandleList() {
        if (list_) ::DeleteProcThreadAttributeList(list_);
    }
    // list_ points into storage_, so a copy would refer to the other object's buffer and delete
    // the same list twice.
    HandleList(const HandleList&) = delete;
    HandleList& operator=(const HandleList&) = delete;

    /// Null when the list could not be made.
    LPPROC_THREAD_ATTRIBUTE_LIST attributes() const { return list_; }

private:
    std::vector<char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

HANDLE inheritable(const fs::path& file, DWORD access, DWORD disposition) {
    // TRUE makes the handle inheritable, without which it could not be named in the handle list.
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileA(file.string().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &security,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProcessRun runProcess(const fs::path& binary, const fs::path& folder,
                      const std::map<std::string, std::string>& environment,
                      const std::vector<std::string>& arguments) {
    const TemporaryFolder capture;
    const fs::path out = capture / "output";
    const fs::path err = capture / "errors";
    ProcessRun run;
    {
        // Only the run's three standard handles pass to the child: an inherited
        // handle to this test's own output would keep it open for as long as
        // anything the child leaves behind lives (CTest then waits for it).
        STARTUPINFOEXA startup{};
        // The size is that of the extended structure, which EXTENDED_STARTUPINFO_PRESENT announces
        // to CreateProcess.
        startup.StartupInfo.cb = sizeof startup;
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
        startup.StartupInfo.hStdOutput = inheritable(out, GENERIC_WRITE, CREATE_ALWAYS);
        startup.StartupInfo.hStdError = inheritable(err, GENERIC_WRITE, CREATE_ALWAYS);
        // The attribute list keeps a pointer to this array rather than a copy, so the array is
        // declared before the list and outlives it.
        HANDLE passed[] = {startup.StartupInfo.hStdInput, startup.StartupInfo.hStdOutput,
                           startup.StartupInfo.hStdError};
        const HandleList handles(passed);
        startup.lpAttributeList = handles.attributes();
        std::string commandLine = quotedArgument(binary.string());
        for (const std::string& word : arguments) commandLine.append(" ").append(quotedArgument(word));
        // CreateProcess takes the command line as a writable buffer, hence the copy with its own
        // closing NUL.
        std::vector<char> writable(commandLine.begin(), commandLine.end());
        writable.push_back('\0');
        std::vector<char> block = environmentBlock(runEnvironment(environment, capture / "cache"));
        PROCESS_INFORMATION process{};
        // Handle inheritance must be TRUE for the list to take effect. Without a list nothing is
        // started, as the child would then inherit every inheritable handle.
        const bool started = handles.attributes() &&
                             ::CreateProcessA(binary.string().c_str(), writable.data(), nullptr, nullptr,
                                              TRUE, EXTENDED_STARTUPINFO_PRESENT, block.data(),
                                              folder.string().c_str(), &startup.StartupInfo, &process);
        // The child has its own copies by now, and after a failed start nobody needs these, so
        // they are closed on both paths.
        for (HANDLE handle : passed) ::CloseHandle(handle);
        if (!started) return run;
        // On a timeout run keeps exited false and exitCode -1. The second wait is needed because
        // TerminateProcess returns before the process is gone.
        if (::WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0) {
            DWORD code = 0;
            run.exited = ::GetExitCodeProcess(process.hProcess, &code) != 0;
            // The unsigned code becomes a signed int: 0xC0000005 is stored as -1073741819.
            run.exitCode = run.exited ? static_cast<int>(code) : -1;
        } else {
            ::TerminateProcess(process.hProcess, 1);
            ::WaitForSingleObject(process.hProcess, INFINITE);
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    run.output = readFile(out);
    run.errors = readFile(err);
    return run;
}

}  // namespace kv::support
