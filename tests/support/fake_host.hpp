#pragma once
// In-memory host services for unit tests: programs registered by name,
// scripted directory searches, a fixed clock and current directory, a captured
// console and captured process starts.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.hpp"

namespace kv::support {

/// One thing that happened to a program name.
struct ProgramEvent {
    enum class Kind { LoadLibrary, Call, NotFound, Unload };
    Kind kind;
    std::string name;
    bool operator==(const ProgramEvent&) const = default;
};

class FakePrograms : public Programs {
public:
    using Body = std::function<int(BlockList)>;

    /// Makes a program present; its body may write into the blocks.
    void define(const std::string& name, Body body) { bodies_[name] = std::move(body); }
    /// A program that returns a fixed value and touches nothing.
    void defineReturning(const std::string& name, int value);
    void remove(const std::string& name) { bodies_.erase(name); }
    void allowLibrary(const std::string& fileName) { libraries_.insert(fileName); }

    std::uintptr_t loadLibrary(std::string_view fileName) override;
    CallOutcome call(std::string_view name, BlockList blocks) override;
    void unload(std::string_view name) override;
    std::string searchedPlaces(std::string_view) const override { return "the fake host"; }
    void folderInUse(std::string_view name) override { foldersInUse.emplace_back(name); }
    void recordEnding(std::string_view traced, std::string_view how) override {
        endings.push_back(std::string(traced) + " | " + std::string(how));
    }
    /// Every call of a defined program counts as a launch.
    void watchLaunches(LaunchWatch watch) override { launchWatch_ = std::move(watch); }

    std::vector<ProgramEvent> events;
    /// Every folderInUse name, in order ("" when none).
    std::vector<std::string> foldersInUse;
    /// Every recordEnding: "traced | how".
    std::vector<std::string> endings;
    /// Names of the calls that found their program, in order.
    std::vector<std::string> calls() const;
    /// Names unloaded, in order.
    std::vector<std::string> unloads() const;
    /// Calls and not-found calls, marked "name" or "name?" for not found.
    std::vector<std::string> attempts() const;
    void clearEvents() { events.clear(); }

private:
    std::map<std::string, Body, std::less<>> bodies_;
    std::set<std::string, std::less<>> libraries_;
    LaunchWatch launchWatch_;
};

/// A scripted search: the start status and the answers of continue requests.
struct ScriptedSearch {
    std::uint8_t startStatus = 0;
    std::vector<SearchAnswer> answers;  ///< after the last, status 1
};

class FakeFiles : public Files {
public:
    std::optional<std::string> current = std::string("D:\\ACCOUNTS");
    /// Searches by exact pattern; an unknown pattern fails to start (status 2).
    std::map<std::string, ScriptedSearch> searches;
    /// When set, what every pattern gets from now on (copied into searches at its start).
    std::optional<ScriptedSearch> everyPattern;
    /// Existing directories (as given, without quotes); creation adds to it.
    std::set<std::string> directories;
    std::optional<std::uint16_t> failCreationWith;

    std::vector<std::string> patterns;  ///< every start pattern, in order
    std::vector<std::string> created;   ///< every creation request, as passed

    std::optional<std::string> currentDirectory() override { return current; }
    std::uint8_t startSearch(std::string_view pattern) override;
    SearchAnswer continueSearch() override;
    std::uint16_t makeDirectory(std::string_view path) override;
    /// The fake system's rule, the same on every build: a-z and the letters
    /// of U+00E0-U+00FE (but U+00F7) in UTF-8; the rest stays.
    std::string upperCaseName(std::string_view name) override;

private:
    const ScriptedSearch* active_ = nullptr;
    std::size_t next_ = 0;
};

class FakeClock : public Clock {
public:
    std::string value = "20250905103000000+0000";
    std::string now() override { return value.substr(0, 21); }
};

class FakeConsole : public Console {
public:
    struct Write {
        int line;
        int column;
        std::string text;
    };
    std::vector<Write> writes;
    std::deque<char> input;
    int reads = 0;
    std::vector<std::string> diagnostics;

    void writeAt(int line, int column, std::string_view text) override {
        writes.push_back({line, column, std::string(text)});
    }
    char readChar() override;
    void diagnostic(std::string_view line) override { diagnostics.emplace_back(line); }
    bool gone() override { return terminalGone; }
    bool terminalGone = false;  ///< what gone() answers
};

class FakeProcesses : public Processes {
public:
    struct Start {
        std::string commandLine;
        std::uint32_t flags;
    };
    std::vector<Start> starts;
    int result = 1;

    int start(std::string_view commandLine, std::uint32_t flags) override {
        starts.push_back({std::string(commandLine), flags});
        return result;
    }
};

/// All fake services together.
struct FakeHost {
    FakePrograms programs;
    FakeFiles files;
    FakeClock clock;
    FakeConsole console;
    FakeProcesses processes;
    FailureDetail failureDetail;

    Host host() { return Host{programs, files, clock, console, processes, failureDetail}; }
};

}  // namespace kv::support
