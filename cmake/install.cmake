# Where an install puts the program. Mok keeps its settings and header lists beside its
# executable, so the program's folder must belong to the user who runs it:
# - `make install` (prefix ~/.local): lib/mok/mok, with bin/mok linking to it;
# - the package (MOK_PACKAGE=ON): /opt/mok/mok, shared and read-only, with a launcher
#   bin/mok that gives each user a copy of their own in ~/.local/lib/mok on first start.
option(MOK_PACKAGE "Install for the Debian package (program in /opt/mok)" OFF)

if(MOK_PACKAGE)
  set(MOK_PROGRAM_DIR opt/mok)
  set(MOK_BIN_DIR usr/bin)
  set(MOK_SHARE_DIR usr/share)
else()
  set(MOK_PROGRAM_DIR lib/mok)
  set(MOK_BIN_DIR bin)
  set(MOK_SHARE_DIR share)
endif()

install(TARGETS mok RUNTIME DESTINATION ${MOK_PROGRAM_DIR})
install(FILES data/mok.desktop DESTINATION ${MOK_SHARE_DIR}/applications)
install(FILES data/mok.svg DESTINATION ${MOK_SHARE_DIR}/icons/hicolor/scalable/apps)

if(MOK_PACKAGE)
  install(PROGRAMS data/mok-launcher RENAME mok DESTINATION ${MOK_BIN_DIR})

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME mok)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT "Mok developers <mok@localhost>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mail rule editor for a Japanese mail client")
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION mail)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time, so no library dependency names them: the window system and
  # offscreen platforms, SVG icons, Qt's Japanese texts, Japanese fonts, input methods.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fcitx5-frontend-qt6 | ibus")
  include(CPack)
else()
  # bin/mok links to the program, so the program still finds its folder.
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MOK_BIN_DIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${MOK_PROGRAM_DIR}/mok \"\${bin}/mok\" SYMBOLIC)
    message(STATUS \"Linking: \${bin}/mok\")
  ")
endif()
