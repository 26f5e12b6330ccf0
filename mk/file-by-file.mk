# `make file-by-file`: every target built once without unity sources, in a
# folder of its own, so a file that compiles only beside the others (a header
# it uses but does not include, which a precompiled header would give it
# too) fails CI instead of the next developer's
# build. Unoptimised and without debug information, as only that each file
# compiles and links counts: 3 minutes on 2 cores.
FILE_BY_FILE_BUILD_DIR ?= build-file-by-file

.PHONY: file-by-file

file-by-file: deps
	@cmake -S . -B $(FILE_BY_FILE_BUILD_DIR) -DCMAKE_BUILD_TYPE= -DCMAKE_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
	@cmake --build $(FILE_BY_FILE_BUILD_DIR) -j $(JOBS)
