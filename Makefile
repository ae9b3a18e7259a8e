# The two commands of the README: `make run` and `make check`; beside them the fuzz targets
# (`make fuzz`), the whole test suite under the sanitizers (`make check-asan`), the
# Windows build's tests under Wine (`make check-windows`) and the counted rounds of writers
# on one definition file at full count (`make stress`).
BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= build-fuzz
ASAN_BUILD_DIR ?= build-asan
WINDOWS_BUILD_DIR ?= build-windows
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs: FUZZ_SECONDS for `make fuzz`, the smoke run of `make check`.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3

# The first finding fails the test it shows up in: a memory error, a leak at exit or
# undefined behaviour. Qt has needed no leak suppressions so far.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps run-deps fuzz-deps package-deps build run check stress fuzz-build fuzz check-asan windows-deps windows-configure windows windows-prefix run-windows check-windows install \
  uninstall package check-package clean

all: build

# The packages each command needs, by group (scripts/install-deps): `make run` installs
# only what building and starting the program takes.
deps:
	@scripts/install-deps check

run-deps:
	@scripts/install-deps run

fuzz-deps:
	@scripts/install-deps fuzz

package-deps:
	@scripts/install-deps package

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)

# Builds only the program: the tests are for `make check`.
run: run-deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target mok
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display found (DISPLAY is not set); try: xvfb-run make run"; exit 1; fi
	$(BUILD_DIR)/mok $(ARGS)

check: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	@echo "Fuzz smoke run, $(FUZZ_SMOKE_SECONDS) s per target:"
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS)

# Writers on one definition file at the same time, counted: two Mok writers, and Mok against
# a client appending in place beside a naive rewriter; on Linux, then under Wine through the
# Win32 file API. Each figure is one line with the word "lost"; the whole log lies beside.
STRESS_ROUNDS ?= 1000
STRESS_RUN = MOK_STRESS_ROUNDS=$(STRESS_ROUNDS) $(1) --gtest_filter='CountedRoundsTest.*' >$(2) 2>&1; \
  status=$$?; grep -E ' lost' $(2) | sed 's/^/$(3): /'; \
  [ $$status = 0 ] || { echo "make stress: $(3) failed, see $(2)"; exit 1; }

stress: build windows-configure windows-prefix
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target concurrency_tests
	@$(call STRESS_RUN,$(BUILD_DIR)/tests/concurrency_tests,$(BUILD_DIR)/stress.log,linux)
	@cmake --build $(WINDOWS_BUILD_DIR) -j$(JOBS) --target concurrency_tests
	@$(call STRESS_RUN,$(WINE_ENV) wine $(WINDOWS_BUILD_DIR)/tests/concurrency_tests.exe,$(WINDOWS_BUILD_DIR)/stress.log,windows); \
	  $(WINE_ENV) wineserver -w

fuzz-build: fuzz-deps
	@cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DMOK_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS) --target fuzzers

fuzz: fuzz-build
	@fuzz/run-fuzzers $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

check-asan: deps
	@cmake -S . -B $(ASAN_BUILD_DIR) -DMOK_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j$(JOBS)
	@cd $(ASAN_BUILD_DIR) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# Cross-built with mingw-w64 and run under Wine, in a Wine prefix of the build's own that
# never downloads anything; the form tests get a display of their own from Xvfb.
WINE_ENV = WINEPREFIX=$(abspath $(WINDOWS_BUILD_DIR))/wine-prefix WINEDEBUG=-all \
  WINEDLLOVERRIDES=mscoree,mshtml=

windows-deps:
	@scripts/install-deps windows

windows-configure: windows-deps
	@cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release >/dev/null

# The program for Windows: $(WINDOWS_BUILD_DIR)/mok.exe, needing only the system's DLLs, and
# $(WINDOWS_BUILD_DIR)/mok-<version>-windows.zip with a short read-me, and the per-user
# installer $(WINDOWS_BUILD_DIR)/mok-<version>-setup.exe.
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD_DIR) -j$(JOBS) --target mok_zip mok_setup

# The Wine prefix of the Windows build, made once. The forms' font "ＭＳ Ｐゴシック" is not in
# it: a font substitute shows it in an installed Japanese face, else Japanese shows as boxes.
# "MS UI Gothic" is the face Wine links to its own dialog font for Japanese (message boxes,
# the file dialog), so it gets the same substitute. Windows are not left to a window manager
# (Managed=N): Xvfb has none, and Wine would wait two seconds for it at every hidden window.
WINE_PREFIX = $(abspath $(WINDOWS_BUILD_DIR))/wine-prefix
WINDOWS_JAPANESE_FONT ?= Noto Sans CJK JP
FONT_SUBSTITUTES = HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes

windows-prefix: windows-deps
	@mkdir -p $(WINDOWS_BUILD_DIR)
	@if [ ! -f $(WINE_PREFIX)/system.reg ]; then \
	  echo "windows-prefix: making the Wine prefix"; \
	  env -u DISPLAY -u WAYLAND_DISPLAY $(WINE_ENV) wine wineboot --init >/dev/null 2>&1; fi
	@if [ ! -f $(WINE_PREFIX)/.mok-settings ]; then \
	  for face in 'ＭＳ Ｐゴシック' 'MS UI Gothic'; do \
	    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 $(WINE_ENV) wine reg add '$(FONT_SUBSTITUTES)' \
	      /v "$$face" /t REG_SZ /d '$(WINDOWS_JAPANESE_FONT)' /f >/dev/null 2>&1 || exit 1; done; \
	  env -u DISPLAY -u WAYLAND_DISPLAY $(WINE_ENV) wine reg add 'HKCU\Software\Wine\X11 Driver' \
	    /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || exit 1; \
	  $(WINE_ENV) wineserver -w && touch $(WINE_PREFIX)/.mok-settings; fi

# The program under Wine on the current display (xvfb-run for none): `make run-windows`.
run-windows: windows windows-prefix
	$(WINE_ENV) wine $(WINDOWS_BUILD_DIR)/mok.exe $(ARGS)

check-windows: windows-configure windows-prefix
	@cmake --build $(WINDOWS_BUILD_DIR) -j$(JOBS) --target windows_tests
	@cd $(WINDOWS_BUILD_DIR) && env -u WAYLAND_DISPLAY xvfb-run -a \
	  ctest --output-on-failure -j$(JOBS); status=$$?; $(WINE_ENV) wineserver -w; exit $$status

# For the current user, no root needed. The program's folder keeps the user's settings
# and header lists (mokxxx.ini, select.rdf, noselect.rdf): uninstall leaves them.
# (The program installed under /usr keeps them in ~/.config/mok instead.)
PREFIX ?= $(HOME)/.local
INSTALLED = $(PREFIX)/lib/mok/mok $(PREFIX)/bin/mok $(PREFIX)/share/applications/mok.desktop \
  $(PREFIX)/share/icons/hicolor/scalable/apps/mok.svg

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

uninstall:
	rm -f $(INSTALLED)
	@rmdir $(PREFIX)/lib/mok 2>/dev/null || echo "kept $(PREFIX)/lib/mok: it holds your settings"

# A Debian package that installs under /usr, built with Debian's hardening flags.
PACKAGE_BUILD_DIR ?= build-package
export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: package-deps
	@cmake -S . -B $(PACKAGE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DMOK_PACKAGE=ON \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE_BUILD_DIR) -j$(JOBS) --target mok package_files
	@rm -f $(PACKAGE_BUILD_DIR)/*.deb
	@cd $(PACKAGE_BUILD_DIR) && cpack >/dev/null
	@ls $(PACKAGE_BUILD_DIR)/*.deb

# The package builds, holds what it should, and lintian finds no error and no warning.
check-package: package
	@scripts/check-package $(PACKAGE_BUILD_DIR)/mok_*.deb

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_BUILD_DIR) $(FUZZ_BUILD_DIR) $(ASAN_BUILD_DIR) $(WINDOWS_BUILD_DIR)
