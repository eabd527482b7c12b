# The two commands of the README, and the benchmark and fuzz builds.
#   make test            install what is missing, build, run every test
#   make test SANITIZE=1 the same in build-sanitize/ with ASan and UBSan
#   make run             build the two programs only and start the editor in run/, a copy of examples/
#   make bench           build and run the benchmarks (optimised build)
#   make fuzz            build the libFuzzer targets with clang and run each briefly from its seeds
#   make package         build and make the Debian package build/tintory_<version>_<arch>.deb
#   make windows         cross-build for Windows: build-windows/tintory-<version>-win64.zip and
#                        build-windows/tintory-<version>-setup.exe (Qt for mingw-w64 is built once
#                        into ~/.cache/tintory, at most WINDOWS_JOBS jobs)
#   make windows-test    test that build under Wine against the Linux build
JOBS ?= $(shell nproc)
SANITIZE ?= 0

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DTINTORY_SANITIZE=ON -DTINTORY_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
else
BUILD_DIR ?= build
endif

.PHONY: all deps configure build test run bench fuzz package windows windows-test clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Only the editor and tintory-cli and what they link: no tests, no benchmarks.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tintory tintory-cli
	@scripts/install-deps.sh run
	@scripts/run-editor.sh $(BUILD_DIR)

bench: deps
	@scripts/install-deps.sh bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done

# Each target starts from its seeds in fuzz/corpus/<target>/, which libFuzzer only
# reads: what it finds goes to build-fuzz/corpus/<target>/, any crash file to
# build-fuzz/findings/<target>/. The targets' own stderr is closed: the PNG library
# complains there about every broken picture, burying libFuzzer's lines, which,
# like a sanitizer's report, still reach the terminal.
FUZZ_SECONDS ?= 20
fuzz:
	@scripts/install-deps.sh fuzz
	CXX=clang++ cmake -S . -B build-fuzz -DTINTORY_FUZZ=ON -DTINTORY_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) --target tintory_fuzz
	@for f in build-fuzz/fuzz/fuzz_*; do \
	  if [ -f "$$f" ] && [ -x "$$f" ]; then \
	    name=$$(basename "$$f"); \
	    mkdir -p build-fuzz/corpus/$$name build-fuzz/findings/$$name; \
	    dict=; [ -f fuzz/$$name.dict ] && dict=-dict=fuzz/$$name.dict; \
	    echo "== $$name"; \
	    "$$f" -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -close_fd_mask=2 $$dict \
	      -artifact_prefix=$(CURDIR)/build-fuzz/findings/$$name/ \
	      build-fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	  fi; \
	done

package: build
	cd $(BUILD_DIR) && cpack -G DEB

WINDOWS_JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
windows:
	@scripts/build-windows.sh $(WINDOWS_JOBS)

windows-test: windows build
	@scripts/windows-test.py $(BUILD_DIR) build-windows

clean:
	rm -rf build build-sanitize build-bench build-fuzz build-windows run
