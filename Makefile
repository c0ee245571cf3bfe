# The two commands of the README; each one sets up a fresh Debian 12 machine first.
#   make run    build the game alone and start it
#   make build  build everything: the game, its tests and tools
#   make test   build and run every test, normally (GCC) and under ASan + UBSan (clang), then
#               fuzz 30 s; ends with one line, the verdict
#   make bench  run the benchmarks (Release build), then on Xvfb the start-up and idle figures
#               and a player's click, presses, keys and sweeps against bare windows;
#               STARTUP_RUNS paired start-ups at each screen ratio (default 20), PLAYER_RUNS
#               paired plays (default 16)
#   make fuzz   fuzz the store reader for FUZZ_SECONDS (default 300)
#   make package  build the Debian source package and twinlark_<version>_amd64.deb with
#                 dpkg-buildpackage, from a copy of the files git holds at HEAD in $(PACKAGE_BUILD)
#   make soak   a monkey against the real game under Xvfb for MINUTES (default 30)
#   make windows  the game for 64-bit Windows in $(WINDOWS_BUILD): Qt cross-built once into
#                 the user's cache, then the game, its zip and its NSIS installer
#   make test-windows  the Windows tests and the installer under Wine, on a private Xvfb

BUILD       ?= build
ASAN_BUILD  ?= build-asan-clang
BENCH_BUILD ?= build-bench
FUZZ_BUILD  ?= build-fuzz
PACKAGE_BUILD ?= build-package
# make test's results: each suite's JUnit file, the fuzzer's log.
TEST_RESULTS ?= build-test
WINDOWS_BUILD ?= build-windows
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 300
MINUTES     ?= 30
STARTUP_RUNS ?= 20
PLAYER_RUNS ?= 16
CMAKE_GEN   := -G Ninja

.PHONY: all setup-game setup-test setup-windows build run test test-normal test-asan \
  test-fuzz bench fuzz package soak windows test-windows clean

all: build

# What each command installs: tools/setup.sh names the lists.
setup-game:
	@./tools/setup.sh game
setup-test:
	@./tools/setup.sh game test
setup-windows:
	@./tools/setup.sh game windows

# make run configures the build without the tests, whose tools it does not install; the first
# command that needs them adds them to the same build.
$(BUILD)/build.ninja: | setup-game
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
with-tests = grep -qs '^BUILD_TESTING:BOOL=ON$$' $(1)/CMakeCache.txt || cmake -S . -B $(1) -DBUILD_TESTING=ON

# The sanitizer build is clang's, so that clang builds the whole tree as GCC does.
$(ASAN_BUILD)/build.ninja: | setup-test
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTWINLARK_SANITIZE=ON

$(FUZZ_BUILD)/build.ninja: | setup-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTWINLARK_FUZZ=ON

build: setup-test $(BUILD)/build.ninja
	@$(call with-tests,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS)

run: setup-game $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target twinlark
	./$(BUILD)/app/twinlark

# Each suite leaves its results in $(TEST_RESULTS), where the verdict reads them; ctest still
# prints its own summary.
test-normal: setup-test $(BUILD)/build.ninja
	@rm -f $(TEST_RESULTS)/normal.xml && mkdir -p $(TEST_RESULTS)
	@$(call with-tests,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --output-junit "$(CURDIR)/$(TEST_RESULTS)/normal.xml"

test-asan: setup-test $(ASAN_BUILD)/build.ninja
	@rm -f $(TEST_RESULTS)/sanitizer.xml && mkdir -p $(TEST_RESULTS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --output-junit "$(CURDIR)/$(TEST_RESULTS)/sanitizer.xml"

test-fuzz: setup-test $(FUZZ_BUILD)/build.ninja
	@rm -f $(TEST_RESULTS)/fuzz.log && mkdir -p $(TEST_RESULTS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target store_fuzzer
	/usr/bin/python3 tests/persistence/fuzz/large_stores.py $(FUZZ_BUILD)/large-stores
	@echo "fuzzing the store: hand-edited large stores, then 30 s; the log in $(TEST_RESULTS)/fuzz.log"
	@{ $(FUZZER) $(FUZZ_BUILD)/large-stores/* && $(call run-fuzzer,30); } > $(TEST_RESULTS)/fuzz.log 2>&1

# Every suite runs, whatever another's outcome; the verdict is the last line.
test:
	@rm -rf $(TEST_RESULTS)
	@$(MAKE) --no-print-directory -k test-normal test-asan test-fuzz; \
	  /usr/bin/python3 tools/test_verdict.py $(TEST_RESULTS) normal sanitizer fuzz

bench: setup-test
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTWINLARK_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./tools/run-benchmarks.sh $(BENCH_BUILD)
	./bench/startup/run_startup_bench.sh $(BENCH_BUILD) $(STARTUP_RUNS)
	./bench/player/run_player_bench.sh $(BENCH_BUILD) $(PLAYER_RUNS)

FUZZER = ./$(FUZZ_BUILD)/tests/persistence/fuzz/store_fuzzer
run-fuzzer = mkdir -p $(FUZZ_BUILD)/corpus && $(FUZZER) -max_total_time=$(1) -timeout=10 \
  -dict=tests/persistence/fuzz/store.dict -artifact_prefix=$(FUZZ_BUILD)/ \
  $(FUZZ_BUILD)/corpus tests/persistence/fuzz/corpus

fuzz: setup-test $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target store_fuzzer
	$(call run-fuzzer,$(FUZZ_SECONDS))

# debian/rules brings Debian's optimisation, hardening, stripping and reproducible build.
package: setup-test
	./tools/build-package.sh . $(PACKAGE_BUILD) $(JOBS)

# Logs of the games that reported something stay in $(ASAN_BUILD)/soak.
soak: setup-test $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target twinlark
	dbus-run-session -- ./tools/soak.sh $(MINUTES) "$(ASAN_BUILD)/app/twinlark" tests/lsan.supp \
	  "$(ASAN_BUILD)/soak"

windows: setup-windows
	./tools/windows/build-windows.sh $(WINDOWS_BUILD) $(JOBS)

test-windows: windows
	./tools/windows/test-windows.sh $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(TEST_RESULTS)
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD)
