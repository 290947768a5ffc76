# The two set-up commands of README.md: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test build deps configure bench clean fuzz soak

run: build
	$(BUILD_DIR)/app/quizstage $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Fuzzing with clang and libFuzzer in build-fuzz/, FUZZ_TIME seconds per target.
FUZZ_TIME ?= 60
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_TIME)

# 200 saves killed with SIGKILL at random moments; prints the counts.
SOAK_KILLS ?= 200
soak: configure
	cmake --build $(BUILD_DIR) --target soak_saves -j $(JOBS)
	$(BUILD_DIR)/soak_saves --kills $(SOAK_KILLS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
