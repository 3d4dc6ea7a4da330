JOBS ?= $(shell nproc)

.PHONY: build run test sanitize packages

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

packages:
	@scripts/install-packages
