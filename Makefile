# The two commands of the README: `make run` and `make test`.
# Both first install any missing Debian package of scripts/debian-packages.txt.

JOBS ?= $(shell nproc)
RUN_HOME ?= $(CURDIR)/run-home
OSMET := build/release/apps/osmet/osmet
OSMETWIN := build/release/apps/osmetwin/osmetwin
SAMPLE := examples/sample.ncd

.PHONY: all deps build run test test-asan bench clean

all: build

deps:
	@scripts/install-packages.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# The workbench window on the bundled sample, in a program folder of its own.
run: build
	@scripts/run-workbench.sh $(OSMETWIN) $(OSMET) $(RUN_HOME) $(SAMPLE)

test: build
	ctest --preset release -j $(JOBS)

test-asan: deps
	cmake --preset debug-asan >/dev/null
	cmake --build --preset debug-asan -j $(JOBS)
	ctest --preset debug-asan -j $(JOBS)

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build $(RUN_HOME)
