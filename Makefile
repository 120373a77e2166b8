# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The front door: every command first installs what is missing, then
# builds with CMake in build/.

BUILD := build
CMAKE_FLAGS := -DTRAMELA_WERROR=$(if $(CI),ON,OFF)
JOBS := $(shell nproc 2>/dev/null || echo 2)

PREFIX ?= /usr/local

SANITIZE_BUILD := build-sanitize
WINDOWS_BUILD := build-windows
SUPPRESSIONS := $(CURDIR)/tests/sanitize

# What building and running need; what only the tests and tools need.
RUN_DEPS := deps/debian-packages.txt
TEST_DEPS := $(RUN_DEPS) deps/debian-test-packages.txt
WINDOWS_DEPS := $(RUN_DEPS) deps/debian-windows-packages.txt
WINDOWS_TEST_DEPS := $(TEST_DEPS) $(WINDOWS_DEPS) deps/debian-windows-test-packages.txt

.PHONY: all deps test-deps configure configure-tests build-tests run test lint bench install package sanitize windows windows-test-deps test-windows clean

all: configure
	cmake --build $(BUILD) --parallel $(JOBS)

deps:
	@tools/install-deps.sh $(RUN_DEPS)

test-deps:
	@tools/install-deps.sh $(TEST_DEPS)

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

# With everything the tests need there, and a stop if anything is not.
configure-tests: test-deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTRAMELA_REQUIRE_TESTS=ON >/dev/null

build-tests: configure-tests
	cmake --build $(BUILD) --parallel $(JOBS)

run: all
	./$(BUILD)/tramela

test: build-tests
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS) -LE windows

# clang-format and clang-tidy, as .clang-format and .clang-tidy say.
lint: build-tests
	@tools/lint.sh $(BUILD) $(WINDOWS_BUILD)/tramela

bench: configure-tests
	cmake --build $(BUILD) --parallel $(JOBS) --target bench

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# The package is signed by whoever builds it (DEBFULLNAME and DEBEMAIL, or
# git's user.name and user.email), and dated by the source, so that one
# commit always gives the same .deb.
MAINTAINER = $(shell tools/maintainer.sh 2>/dev/null)

package:
	$(if $(MAINTAINER),,$(error $(shell tools/maintainer.sh 2>&1)))
	@$(MAKE) --no-print-directory test-deps all
	cd $(BUILD) && TRAMELA_MAINTAINER="$(MAINTAINER)" SOURCE_DATE_EPOCH="$$($(CURDIR)/tools/source-date.sh)" cpack -G DEB

# Every test, built with the address, undefined-behaviour and leak
# sanitizers; any report fails the run.
sanitize: test-deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DTRAMELA_REQUIRE_TESTS=ON -DTRAMELA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(SUPPRESSIONS)/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --parallel $(JOBS) -LE windows

# The Windows installer, $(WINDOWS_BUILD)/tramela-VERSION-setup.exe: Qt
# built from Debian's source once, kept in $(WINDOWS_BUILD)/ between runs.
windows: all
	@tools/install-deps.sh $(WINDOWS_DEPS)
	tools/windows/build.sh $(WINDOWS_BUILD) $(CURDIR)/$(BUILD)/app/icon_png $(CMAKE_FLAGS)

windows-test-deps:
	@tools/install-deps.sh $(WINDOWS_TEST_DEPS)

# The installer as built, tried under Wine on a virtual X server.
test-windows: windows windows-test-deps build-tests
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS) -L windows

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WINDOWS_BUILD)
