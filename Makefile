# SPDX-License-Identifier: MIT
# The two commands of the README: `make run` and `make test`. `make run`
# installs what the program needs, builds the program alone (optimised, in
# build-run/) and starts it; `make test` installs what the suite needs,
# builds everything and runs the whole suite headless. `make windows`
# cross-builds the program for Windows twice, runs both suites under Wine and
# leaves the one installer and the portable zips in build-windows/ and
# build-windows7/. QT=5 builds and tests against Qt 5.15 instead of Qt 6
# (`make test QT=5`: preset qt5, build-qt5/, warnings as errors).

QT ?= 6
ifeq ($(QT),5)
PRESET ?= qt5
DEPS := test qt5
else ifeq ($(QT),6)
DEPS := test
else
$(error QT is 6 or 5, not '$(QT)')
endif
PRESET ?= default
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench package test-sanitize test-valgrind windows clean

all: build

deps:
	@./scripts/install-deps $(DEPS)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) --parallel $(JOBS)

# The run preset builds with Ninja; a build-run/ made by another generator is
# made anew.
run:
	@./scripts/install-deps run
	@grep -qsx 'CMAKE_GENERATOR:INTERNAL=Ninja' build-run/CMakeCache.txt || rm -rf build-run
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
	@$(MAKE) --no-print-directory test PRESET=asan

# The GUI tests under valgrind memcheck in build-valgrind/, definite leaks
# counted as errors; slow (several minutes), so not part of CI.
test-valgrind:
	@$(MAKE) --no-print-directory test PRESET=valgrind

package: build
	@cmake --build --preset $(PRESET) --target package

# Both Qts for Windows are built once into a cache outside the tree
# (scripts/build-qt-windows); the worksheets and the build-time tools come
# from a small build for this machine in build-windows-host/. First the
# 32-bit program for Windows 7 and later (static Qt 5.15, build-windows7/),
# then the 64-bit one (Qt 6, build-windows/), whose installer carries both.
windows:
	@./scripts/install-deps windows
	@cmake --preset windows-host >/dev/null
	@cmake --build --preset windows-host --parallel $(JOBS)
	@qt=$$(./scripts/build-qt-windows --qt 5 --jobs $(JOBS)) && \
		ORFELKA_QT_WINDOWS7="$$qt" cmake --workflow --preset windows7
	@qt=$$(./scripts/build-qt-windows --qt 6 --jobs $(JOBS)) && \
		ORFELKA_QT_WINDOWS="$$qt" cmake --workflow --preset windows
	@ls build-windows/orfelka-*-setup.exe build-windows/orfelka-*-windows.zip build-windows7/orfelka-*-windows7.zip

clean:
	@rm -rf build build-*
