# The two commands of the README; each one sets up a fresh Debian 12 machine first.
#   make run    build and start the game
#   make test   build and run every test, normally and under ASan + UBSan, then fuzz 30 s
#   make bench  run the benchmarks (Release build), then on Xvfb the start-up and idle figures
#               and a player's click, presses, keys and sweeps against bare windows;
#               STARTUP_RUNS paired start-ups at each screen ratio (default 20), PLAYER_RUNS
#               paired plays (default 16)
#   make fuzz   fuzz the store reader for FUZZ_SECONDS (default 300)
#   make package  build the Debian source package and twinlark_<version>_amd64.deb with
#                 dpkg-buildpackage, from a copy of the files in $(PACKAGE_BUILD)
#   make soak   a monkey against the real game under Xvfb for MINUTES (default 30)

BUILD       ?= build
ASAN_BUILD  ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD  ?= build-fuzz
PACKAGE_BUILD ?= build-package
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 300
MINUTES     ?= 30
STARTUP_RUNS ?= 20
PLAYER_RUNS ?= 16
CMAKE_GEN   := -G Ninja

.PHONY: all setup build run test test-normal test-asan test-fuzz bench fuzz package soak clean

all: build

setup:
	@./tools/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja: | setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTWINLARK_SANITIZE=ON

$(FUZZ_BUILD)/build.ninja: | setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTWINLARK_FUZZ=ON

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/twinlark

test-normal: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test-fuzz:
	$(MAKE) fuzz FUZZ_SECONDS=30

test: test-normal test-asan test-fuzz

bench: setup
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTWINLARK_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./tools/run-benchmarks.sh $(BENCH_BUILD)
	./bench/startup/run_startup_bench.sh $(BENCH_BUILD) $(STARTUP_RUNS)
	./bench/player/run_player_bench.sh $(BENCH_BUILD) $(PLAYER_RUNS)

fuzz: setup $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target store_fuzzer
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/tests/persistence/fuzz/store_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	  -dict=tests/persistence/fuzz/store.dict -artifact_prefix=$(FUZZ_BUILD)/ \
	  $(FUZZ_BUILD)/corpus tests/persistence/fuzz/corpus

# debian/rules brings Debian's optimisation, hardening, stripping and reproducible build.
package: setup
	./tools/build-package.sh . $(PACKAGE_BUILD) $(JOBS)

# Logs of the games that reported something stay in $(ASAN_BUILD)/soak.
soak: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target twinlark
	dbus-run-session -- ./tools/soak.sh $(MINUTES) "$(ASAN_BUILD)/app/twinlark" tests/lsan.supp \
	  "$(ASAN_BUILD)/soak"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
