# `make bench`: the benchmarks, built for release in a folder of their own
# and run on a virtual X display of their own, where the editor's start is
# timed against a bare Qt window. BENCH_ARGS go to the bench program, e.g.
# BENCH_ARGS="--benchmark_filter=Load --start_runs=5".
# It ends with the web bench (`make web-bench`, bench/web/): the
# WebAssembly model against the native one, the site's size compressed, and
# a file chosen to the party drawn in Chromium.
BENCH_BUILD_DIR ?= build-bench
BENCH_ARGS ?=

.PHONY: bench bench-deps bench-build bench-configure web-bench

# Google Benchmark, and the X DAMAGE library through which the bench sees a
# window's first frame.
bench-deps:
	@scripts/install-packages.sh libbenchmark-dev libxdamage-dev

bench-configure: deps bench-deps
	@cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BENCH=ON >/dev/null

bench-build: bench-configure
	@cmake --build $(BENCH_BUILD_DIR) --target quorvane_bench -j $(JOBS)

bench: bench-build
	@xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
	  $(BENCH_BUILD_DIR)/quorvane_bench $(BENCH_ARGS)
	@$(MAKE) --no-print-directory web-bench

# The native side is the model and its JSON alone, built for release beside
# the other benchmarks; the WebAssembly side the module the site serves, and
# the same program as the native side compiled with emscripten.
web-bench: bench-configure web-site
	@cmake --build $(BENCH_BUILD_DIR) --target quorvane_native_load_export -j $(JOBS)
	@cmake --build $(WASM_BUILD_DIR) --target quorvane_wasm_load_export -j $(JOBS)
	@QUORVANE_SITE=$(abspath $(SITE_DIR)) node bench/web/web-bench.mjs \
	  $(BENCH_BUILD_DIR)/quorvane_native_load_export $(WASM_BUILD_DIR)
