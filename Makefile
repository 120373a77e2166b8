# The front door: every command first installs what is missing, then
# builds with CMake in build/.

BUILD := build
CMAKE_FLAGS := -DTRAMELA_WERROR=$(if $(CI),ON,OFF)
JOBS := $(shell nproc 2>/dev/null || echo 2)

PREFIX ?= /usr/local

.PHONY: all deps configure run test bench install package clean

all: configure
	cmake --build $(BUILD) --parallel $(JOBS)

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

run: all
	./$(BUILD)/tramela

test: all
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

bench: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target bench

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

package: all
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
