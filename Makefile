# The two commands of the README: `make run` and `make check`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run check install uninstall package clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display found (DISPLAY is not set); try: xvfb-run make run"; exit 1; fi
	$(BUILD_DIR)/mok $(ARGS)

check: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# For the current user, no root needed. The program's folder keeps the user's settings
# and header lists (mokxxx.ini, select.rdf, noselect.rdf): uninstall leaves them.
PREFIX ?= $(HOME)/.local
INSTALLED = $(PREFIX)/lib/mok/mok $(PREFIX)/bin/mok $(PREFIX)/share/applications/mok.desktop \
  $(PREFIX)/share/icons/hicolor/scalable/apps/mok.svg

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

uninstall:
	rm -f $(INSTALLED)
	@rmdir $(PREFIX)/lib/mok 2>/dev/null || echo "kept $(PREFIX)/lib/mok: it holds your settings"

# A Debian package that installs to /opt/mok.
PACKAGE_BUILD_DIR ?= build-package
package: deps
	@cmake -S . -B $(PACKAGE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DMOK_PACKAGE=ON >/dev/null
	@cmake --build $(PACKAGE_BUILD_DIR) -j$(JOBS) --target mok
	@cd $(PACKAGE_BUILD_DIR) && cpack
	@ls $(PACKAGE_BUILD_DIR)/*.deb

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_BUILD_DIR)
