# The two set-up commands of README.md: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
ARGS ?=
# Extra CMake options, e.g. CMAKE_ARGS=-DQS_WERROR=ON (CI); applied to an existing build too.
CMAKE_ARGS ?=
SANITIZE_DIR ?= build-sanitize

.PHONY: run test test-built test-sanitize build-sanitize test-sanitize-built build deps configure bench clean fuzz soak format format-check

# The game alone: no test or benchmark is built first.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quizstage
	$(BUILD_DIR)/app/quizstage $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The tests of a build made before, alone (CI runs them beside the next build).
test-built:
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

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its
# own build folder; any report fails its test program.
test-sanitize test-sanitize-built: export ASAN_OPTIONS = detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
test-sanitize test-sanitize-built: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
test-sanitize:
	$(MAKE) test BUILD_DIR=$(SANITIZE_DIR) CMAKE_ARGS="-DQS_SANITIZE=ON $(CMAKE_ARGS)"
# The same in two steps: the build, then its tests alone.
build-sanitize:
	$(MAKE) build BUILD_DIR=$(SANITIZE_DIR) CMAKE_ARGS="-DQS_SANITIZE=ON $(CMAKE_ARGS)"
test-sanitize-built:
	$(MAKE) test-built BUILD_DIR=$(SANITIZE_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do case $$b in */bench_sim_floor) continue;; esac; echo "== $$b"; $$b; done
	@echo "== quizstage-sim, 50 levels, perfect player"; scripts/bench-sim.sh $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	@if test -f $(BUILD_DIR)/build.ninja; then \
	  if test -n "$(CMAKE_ARGS)"; then cmake $(BUILD_DIR) $(CMAKE_ARGS) >/dev/null; fi; \
	else \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS); \
	fi

deps:
	@scripts/install-deps.sh

# .clang-format over our own C++ sources (not assets/, nothing third-party).
CLANG_FORMAT ?= clang-format
FORMAT_FILES = git ls-files -z '*.cpp' '*.h' ':!:assets/*'
format:
	$(FORMAT_FILES) | xargs -0 -P $(JOBS) -n 20 $(CLANG_FORMAT) -i
# Fails, naming the files, when a source is not formatted.
format-check:
	$(FORMAT_FILES) | xargs -0 -P $(JOBS) -n 20 $(CLANG_FORMAT) --dry-run -Werror

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
