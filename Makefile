# A thin front for the presets in CMakePresets.json.
#
#   make          build the programs into build/bin/
#   make play     build and start the game
#   make test     build and run the tests
#   make bench    build and run the benchmarks
#   make sanitize run the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make soak     run the long forms of the endurance tests, plainly and under the sanitizers
#   make fuzz     run each fuzzer for FUZZ_SECONDS; what it finds is left in build/fuzz/
#   make lint     check the sources with clang-format and clang-tidy
#   make format   lay the sources out with clang-format
#
# Each first installs what is missing from packages.txt; INSTALL=no leaves that to you.

INSTALL ?= yes
JOBS ?= $(shell nproc)
# Such as -DVAULTRIX_WERROR=OFF, for a compiler with warnings of its own.
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 600

BUILD = cmake --build --parallel $(JOBS) --preset
TEST = ctest --parallel $(JOBS) --preset
SOURCES = $(shell find $(wildcard src tools tests benchmarks) -name '*.h' -o -name '*.cpp')

.PHONY: all play test bench sanitize soak fuzz lint format configure packages clean
.NOTPARALLEL:

all: configure
	$(BUILD) release --target programs

play: all
	build/bin/vaultrix

test: configure
	$(BUILD) release
	$(TEST) release

bench: configure
	$(BUILD) release --target benchmarks
	@for program in build/benchmarks/bench_*; do $$program || exit; done

sanitize: packages
	cmake --preset sanitize --log-level=WARNING $(CMAKE_FLAGS)
	$(BUILD) sanitize
	$(TEST) sanitize

soak: configure
	cmake --preset sanitize --log-level=WARNING $(CMAKE_FLAGS)
	$(BUILD) release --target test_soak
	$(BUILD) sanitize --target test_soak
	$(TEST) soak
	$(TEST) soak-sanitize

fuzz: packages
	cmake --preset fuzz --log-level=WARNING $(CMAKE_FLAGS)
	$(BUILD) fuzz
	cd build/fuzz && for program in bin/fuzz_*; do \
	  mkdir -p corpus/$${program#bin/} && \
	  $$program corpus/$${program#bin/} -max_total_time=$(FUZZ_SECONDS) -max_len=32768 -timeout=30 \
	  || exit; done

lint: configure
	@clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy -quiet -j $(JOBS) -p build '^$(CURDIR)/(src|tools)/'

format: packages
	@clang-format -i $(SOURCES)

configure: packages
	cmake --preset release --log-level=WARNING $(CMAKE_FLAGS)

packages:
ifeq ($(INSTALL),yes)
	@scripts/install-packages
endif

clean:
	rm -rf build
