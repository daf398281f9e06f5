# The two commands a new user needs: `make run` and `make test`.
# Both install the missing Debian packages first, then configure and build.

BUILD_DIR    ?= build
ASAN_DIR     ?= build-sanitize
BENCH_DIR    ?= build-bench
JOBS         ?= $(shell nproc)
GENERATOR    := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
PACKAGES     := build-essential cmake ninja-build pkg-config libsdl2-dev libepoxy-dev nlohmann-json3-dev \
                libsqlite3-dev libstb-dev libcpp-httplib-dev libgtest-dev libgmock-dev googletest \
                libbenchmark-dev libtcod-dev libsodium-dev fonts-dejavu-core xvfb xauth \
                openjdk-17-jdk-headless lld clang libclang-rt-14-dev clang-format

.PHONY: all deps build run test bench sanitize sanitize-build clean

all: build

deps:
	@./.ci/install-deps $(PACKAGES)

build: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "stackup: no display found; run headless with: $(BUILD_DIR)/stackup --headless --frames 300"; \
	  exit 1; \
	fi
	$(BUILD_DIR)/stackup

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Speed is measured in an optimised build of its own, as the game ships.
bench: deps
	@[ -f $(BENCH_DIR)/CMakeCache.txt ] || cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DSTACKUP_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@./.ci/run-benchmarks $(BENCH_DIR)

# Debug keeps the asserts; the sanitizer options build it at -O1 with frame pointers (CMakeLists.txt).
# It is compiled by Clang, the normal build by the default compiler (GCC): the two trees keep the code
# building, without warnings, under both. A tree configured earlier with another compiler is configured anew.
sanitize-build: deps
	@grep -qs '^CMAKE_CXX_COMPILER:.*clang++$$' $(ASAN_DIR)/CMakeCache.txt || cmake -S . -B $(ASAN_DIR) $(GENERATOR) \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSTACKUP_SANITIZE=ON \
	  -DSTACKUP_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)

sanitize: sanitize-build
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR)
