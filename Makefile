# The two commands of the README: `make run` and `make test`. `make run`
# installs what the program needs, builds the program alone (optimised, in
# build-run/) and starts it; `make test` installs what the suite needs,
# builds everything and runs the whole suite headless.

PRESET ?= default
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench package test-sanitize test-valgrind clean

all: build

deps:
	@./scripts/install-deps test

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) --parallel $(JOBS)

run:
	@./scripts/install-deps run
	@cmake --preset run >/dev/null
	@cmake --build --preset run --parallel $(JOBS)
	@./build-run/bin/orfelka

test: build
	@ctest --preset $(PRESET) --parallel $(JOBS)

# The benchmarks against their floors in an optimised build: prints the ratio
# tables (bench/run) and keeps them in build-release/bench/results/.
bench:
	@./scripts/install-deps bench
	@cmake --preset release >/dev/null
	@cmake --build --preset release --parallel $(JOBS)
	@./bench/run build-release

# The whole suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery) in build-asan/.
test-sanitize:
	@$(MAKE) --no-print-directory test PRESET=asan BUILD_DIR=build-asan

# The GUI tests under valgrind memcheck in build-valgrind/, definite leaks
# counted as errors; slow (several minutes), so not part of CI.
test-valgrind:
	@$(MAKE) --no-print-directory test PRESET=valgrind BUILD_DIR=build-valgrind

package: build
	@cmake --build --preset $(PRESET) --target package

clean:
	@rm -rf build build-*
