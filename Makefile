JOBS ?= $(shell nproc)
HOURS ?= 1
SEED ?= 1
MONKEY = monkey --hours $(HOURS) --seed $(SEED) --jobs $(JOBS)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: build play test test-sanitized test-threads tidy bench campaign career screenshots monkey monkey-sanitized format check-format clean packages test-packages

build: packages build/build.ninja
	ninja -C build -j$(JOBS)

play: build
	build/emberwake

test: test-packages build/build.ninja
	ninja -C build -j$(JOBS) all tests bench
	ctest --test-dir build -j$(JOBS) --output-on-failure

# Leaves the kill tests to `make test`: their hundreds of launches would take a quarter of an hour of processor time here.
test-sanitized: test-packages build-asan/build.ninja
	ninja -C build-asan -j$(JOBS) all tests
	ctest --test-dir build-asan -j$(JOBS) --output-on-failure -E KilledGame\\.

# The ad tests under ThreadSanitizer: the networks and the configuration request report from other threads.
test-threads: test-packages
	cmake -B build-tsan -G Ninja -DSANITIZE=thread -DTEST_FOLDERS="tests/ads;tests/support"
	ninja -C build-tsan -j$(JOBS) tests
	ctest --test-dir build-tsan -j$(JOBS) --output-on-failure

# Each file with the flags that build/ compiles it with; FILES=... checks only those.
tidy: test-packages build/build.ninja
	JOBS=$(JOBS) scripts/tidy $(FILES)

bench: test-packages build/build.ninja
	ninja -C build -j$(JOBS) bench
	build/bench $(ARGS)

campaign: build
	build/campaign --jobs $(JOBS) $(ARGS)

career: build
	build/career --jobs $(JOBS) $(ARGS)

screenshots: build
	tools/screenshots/draw build/playtest build/screenshots $(JOBS) $(ARGS)

monkey: build
	build/$(MONKEY)

monkey-sanitized: build-asan/build.ninja
	ninja -C build-asan -j$(JOBS) monkey
	build-asan/$(MONKEY)

format: test-packages
	@clang-format -i $(SOURCES)

check-format: test-packages
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-*

packages:
	@scripts/install-packages

test-packages:
	@scripts/install-packages test

build/build.ninja: | packages
	cmake -B build -G Ninja

build-asan/build.ninja: | packages
	cmake -B build-asan -G Ninja -DSANITIZE=address,undefined
