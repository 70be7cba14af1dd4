# Entry points: `make run` (the shell on a fresh copy of the demo),
# `make test` (every test, normal and sanitizer builds) and
# `make fuzz FUZZ_SECONDS=60` (the libFuzzer harness, clang),
# `make bench` (the benchmarks in a Release build, then their summary) and
# `make package` (the Debian package, from a Release build),
# `make windows` (kvshell.exe, cross-built with mingw-w64),
# `make test-windows` (its tests under Wine),
# `make windows-package` (its installer, an .msi) and
# `make test-windows-package` (the installer tried out under Wine).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
# Warnings are errors here, where kvshell is developed (KV_WERROR).
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WERROR=ON
# The trees of `make test`, `make test-fast` and `make run` hold what the
# tests need, without the benchmarks (`make bench` has a tree of its own),
# built at -O1 with line tables only (-g1): backtraces and the sanitizers'
# reports still name file and line, and the tests compile in half the time
# of RelWithDebInfo's -O2 -g. Asserts stay off, as in a release.
TEST_OPT = -O1 -g1 -DNDEBUG
TEST_CMAKE_FLAGS = $(CMAKE_FLAGS) -DKV_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$(TEST_OPT)" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(TEST_OPT)"

.PHONY: deps build build-asan test test-fast run fuzz bench package windows test-windows windows-package \
  test-windows-package format check-format clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(TEST_CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(TEST_CMAKE_FLAGS) -DKV_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Every test, in the normal build and under ASan + UBSan.
test: build build-asan
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure --no-tests=error -j $(JOBS)

# The normal build's tests only, for quick rounds while working.
test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

# Only what running needs: kvshell and the demo programs, no test binary.
run: deps
	cmake -S . -B $(BUILD) $(TEST_CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target demo
	scripts/run-demo $(BUILD)

# Replays the saved regressions, then fuzzes the whole shell and the help
# reader for FUZZ_SECONDS in all.
fuzz:
	@scripts/install-deps --fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DKV_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) --target kvshell_fuzzer kvshell_help_fuzzer -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Repetitions in random order, so that a load on the machine weighs on ours
# and the reference alike; the summary takes their medians.
BENCHMARKS = scan_bench call_bench dispatch_bench process_bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_WERROR=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target $(BENCHMARKS)
	@for b in $(BENCHMARKS); do \
	  $(BENCH_BUILD)/bench/$$b --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
	    --benchmark_report_aggregates_only=true \
	    --benchmark_out=$(BENCH_BUILD)/$$b.json --benchmark_out_format=json || exit 1; \
	done
	@echo; python3 bench/summary.py $(addprefix $(BENCH_BUILD)/,$(addsuffix .json,$(BENCHMARKS)))
	@echo; if [ -f $(WINDOWS_BUILD)/kvshell.exe ] && [ -f $(WINDOWS_BUILD)/bench_bare_dialog.exe ]; then \
	  python3 bench/window_start.py $(WINDOWS_BUILD) 40; \
	else echo "Window start under Wine: no Windows build here (make windows first)"; fi

# $(PACKAGE_BUILD)/kvshell_<version>-1_amd64.deb, built as a packager builds:
# Release, every target; scripts/test-package tries it out.
package: deps
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_WERROR=ON -DKV_STATIC_CURSES=OFF >/dev/null
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# kvshell.exe, its tests and the test programs as DLLs, all linked statically.
windows:
	@scripts/install-deps --windows
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_WERROR=ON \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The Windows tests under Wine: one Wine prefix and server for the whole run.
test-windows: windows
	scripts/test-windows $(WINDOWS_BUILD) $(JOBS)

# $(WINDOWS_BUILD)/kvshell-<version>.msi, built with wixl.
windows-package: windows
	scripts/windows-package $(WINDOWS_BUILD)

# Installs, runs and uninstalls it under Wine, in a Wine prefix of its own.
test-windows-package: windows-package
	scripts/test-windows-package $(WINDOWS_BUILD)

# Our C and C++ sources, formatted as .clang-format says, by one version of
# clang-format (another version formats some lines otherwise): `make format`
# formats them, `make check-format` (CI) fails on one that is not formatted.
CLANG_FORMAT ?= clang-format-14
FORMATTED = $(shell git ls-files 'src/*.cpp' 'src/*.hpp' 'src/*.h' 'src/*.c' 'tests/*.cpp' 'tests/*.hpp' \
  'tests/*.h' 'tests/*.c' 'bench/*.cpp' 'bench/*.c' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.hpp' 'demo/*.c' 'demo/*.h' \
  'include/*.h')
format:
	@$(CLANG_FORMAT) -i $(FORMATTED)
check-format:
	@$(CLANG_FORMAT) --dry-run --Werror $(FORMATTED) && echo "check-format: $(words $(FORMATTED)) files formatted"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD)
