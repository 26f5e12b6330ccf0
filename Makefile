# The only two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The window tests spend most of their time waiting: for their X server, for
# the screen reader's bus, for a window's announcement. Twice as many tests
# at a time as there are cores keeps the cores busy meanwhile: 45 s of tests
# became 21 s on 2 cores.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
# A new build folder is made for Ninja (Debian's ninja-build, which the
# set-up installs): it starts a target's sources as soon as their headers
# are there, where make waits for every library the target links, and so
# keeps both cores of the build machines busy. A folder made before keeps
# its generator; so does a plain `make` on a machine without Ninja yet.
export CMAKE_GENERATOR ?= $(if $(shell command -v ninja),Ninja,Unix Makefiles)

.PHONY: all deps configure build run test clean

# A plain `make` only configures and builds, and so never asks for sudo; the
# targets that run, test, install, pack or measure the editor first install
# whatever packages are missing.
all: build

# Prerequisites are made in the order written, so the packages are in place
# before the configure that needs them; the build itself runs in parallel
# under cmake.
.NOTPARALLEL:

deps:
	@scripts/install-deps.sh

configure:
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	./$(BUILD_DIR)/quorvane

# The web tests run the WebAssembly module, which mk/web.mk builds.
test: deps build web-module
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(TEST_JOBS)

clean:
	rm -rf $(BUILD_DIR)

# Further targets (install, package, bench, sanitize, fuzz, file-by-file), one
# file each.
-include mk/*.mk
