JOBS ?= $(shell nproc)

.PHONY: build test sanitize packages

build: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

packages:
	@scripts/install-packages
