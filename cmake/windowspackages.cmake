# What a Windows user downloads: mok-<version>-windows.zip with the program and a short
# read-me, and the per-user installer mok-<version>-setup.exe (data/windows/mok.nsi, built
# with NSIS). The read-me is code page 932 with CR LF ends, which Notepad on every Windows
# reads as Japanese.
#   mok_add_windows_packages(target readme nsi)  ->  the custom targets <target>_zip and
#   <target>_setup
function(mok_add_windows_packages target readme nsi)
  find_program(MOK_ICONV iconv REQUIRED)
  find_program(MOK_MAKENSIS makensis REQUIRED)
  set(VERSION ${PROJECT_VERSION})
  configure_file(${readme} ${CMAKE_BINARY_DIR}/readme-utf8.txt @ONLY NEWLINE_STYLE CRLF)
  set(readme_cp932 ${CMAKE_BINARY_DIR}/readme.txt)
  add_custom_command(OUTPUT ${readme_cp932}
    COMMAND ${MOK_ICONV} -f UTF-8 -t CP932 -o ${readme_cp932} ${CMAKE_BINARY_DIR}/readme-utf8.txt
    DEPENDS ${CMAKE_BINARY_DIR}/readme-utf8.txt VERBATIM)

  set(name ${target}-${PROJECT_VERSION}-windows)
  set(folder ${CMAKE_BINARY_DIR}/${name})
  set(zip ${CMAKE_BINARY_DIR}/${name}.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${readme_cp932} ${folder}/
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${target} ${readme_cp932} VERBATIM)
  add_custom_target(${target}_zip DEPENDS ${zip})

  set(setup ${CMAKE_BINARY_DIR}/${target}-${PROJECT_VERSION}-setup.exe)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon/${target}.ico)
  add_custom_command(OUTPUT ${setup}
    COMMAND ${MOK_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
      -DPROGRAM=$<TARGET_FILE:${target}> -DREADME=${readme_cp932} -DICON=${icon}
      -DOUTFILE=${setup} ${nsi}
    DEPENDS ${target} ${readme_cp932} ${icon} ${nsi} VERBATIM)
  add_custom_target(${target}_setup DEPENDS ${setup})
endfunction()
