# `make web`: Quorvane Web built into build/web/ and served at
# http://localhost:$(PORT). The model and its binding are compiled to one
# WebAssembly module with Debian's emscripten (web/CMakeLists.txt, in a
# folder of its own); the page is built by its own npm script, from the
# packages package-lock.json pins. build/web/ needs nothing outside it:
# any static host serves it as it is.
WASM_BUILD_DIR ?= $(BUILD_DIR)/wasm
SITE_DIR ?= $(BUILD_DIR)/web
# Where the page's build (npm run build) leaves the site.
PAGE_DIST ?= web/dist
PORT ?= 8080
# Emscripten's optimiser is a Node program that needs Debian's Node modules.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: web web-deps web-module web-site

web-deps:
	@scripts/install-web-deps.sh

web-module: web-deps
	@[ -f $(WASM_BUILD_DIR)/CMakeCache.txt ] || emcmake cmake -S web -B $(WASM_BUILD_DIR) -G "$(CMAKE_GENERATOR)" >/dev/null
	@cmake --build $(WASM_BUILD_DIR) -j $(JOBS)

web-site: web-module
	@if [ -f web/package.json ]; then cd web && npm ci --no-audit --no-fund && npm run build; fi
	@rm -rf $(SITE_DIR) && mkdir -p $(SITE_DIR)
	@if [ -d $(PAGE_DIST) ]; then cp -R $(PAGE_DIST)/. $(SITE_DIR)/; fi
	@cp $(WASM_BUILD_DIR)/quorvane.mjs $(WASM_BUILD_DIR)/quorvane.wasm $(SITE_DIR)/
	@echo "The site is in $(SITE_DIR)/"

web: web-site
	@scripts/serve-web.py $(SITE_DIR) $(PORT)
