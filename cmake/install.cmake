# Where an install puts the program, and the Debian package.
# - `make install` (prefix ~/.local): lib/mok/mok, with bin/mok linking to it; the user owns
#   the folder, so the settings stay beside the program.
# - the package (MOK_PACKAGE=ON): /usr/lib/mok/mok with /usr/bin/mok linking to it; the
#   program keeps each user's settings in their configuration folder (SettingsFolder).
option(MOK_PACKAGE "Install for the Debian package (program in /usr/lib/mok)" OFF)

if(MOK_PACKAGE)
  set(MOK_USR usr/)
else()
  set(MOK_USR "")
endif()
set(MOK_PROGRAM_DIR ${MOK_USR}lib/mok)
set(MOK_BIN_DIR ${MOK_USR}bin)
set(MOK_SHARE_DIR ${MOK_USR}share)

install(TARGETS mok RUNTIME DESTINATION ${MOK_PROGRAM_DIR})
install(FILES data/mok.desktop DESTINATION ${MOK_SHARE_DIR}/applications)
install(FILES data/mok.svg DESTINATION ${MOK_SHARE_DIR}/icons/hicolor/scalable/apps)

# bin/mok links to the program, so the program still finds its own folder.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MOK_BIN_DIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../lib/mok/mok \"\${bin}/mok\" SYMBOLIC)
  message(STATUS \"Linking: \${bin}/mok\")
")

if(MOK_PACKAGE)
  # Debian wants the manual page and the changelog compressed, without a time stamp.
  set(packed ${PROJECT_BINARY_DIR}/packaging)
  file(MAKE_DIRECTORY ${packed})
  foreach(pair "data/mok.1:mok.1.gz" "data/changelog:changelog.gz")
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 source)
    list(GET pair 1 packedName)
    add_custom_command(OUTPUT ${packed}/${packedName}
      COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/${source}' > '${packed}/${packedName}'"
      DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
    list(APPEND packedFiles ${packed}/${packedName})
  endforeach()
  # `make package` builds what the package holds, nothing else: installing does not
  # build every target first.
  add_custom_target(package_files DEPENDS ${packedFiles})
  set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
  install(FILES ${packed}/mok.1.gz DESTINATION ${MOK_SHARE_DIR}/man/man1)
  # Stripped as Debian's own tools strip programs: no symbols, no compiler notes.
  install(CODE "
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MOK_PROGRAM_DIR}/mok\" COMMAND_ERROR_IS_FATAL ANY)
  ")
  install(FILES data/copyright ${packed}/changelog.gz DESTINATION ${MOK_SHARE_DIR}/doc/mok)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME mok)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT "Mok developers <mok-devel@mok-mail.jp>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mail rule editor for a Japanese mail client")
  # The long description below the summary; CPack indents its lines for the control file.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Mok states one mail rule on a single form: when a header contains a text,
sort the mail into a folder or use a send, reply or forward template. It
puts that rule line in front of each chosen definition file of the mail
client, and can take the last one back again. Header names come from the
user's own header lists or from a saved mail dropped on the window.
.
All files are read and written as code page 932 (Shift_JIS) text; the
user interface is Japanese.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION mail)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time, so no library dependency names them: the window system and
  # offscreen platforms, SVG icons, Qt's Japanese texts, Japanese fonts, input methods.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fcitx5-frontend-qt6 | ibus")
  # Files under /usr belong to root, whoever builds the package.
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  include(CPack)
endif()
