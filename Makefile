JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: build run test sanitize bench fuzz lint packages

build: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target veladraw-host
	build/release/bin/veladraw-host $(ARGS)

test: build
	ctest --preset release -j $(JOBS)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: packages
	@cmake --preset release >&2
	@cmake --build --preset release -j $(JOBS) --target veladraw-bench >&2
	@build/release/bin/veladraw-bench

fuzz: packages
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

lint: packages
	cmake --preset sanitize
	scripts/lint

packages:
	@scripts/install-packages
