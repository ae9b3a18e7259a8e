# The zip of the Windows program: mok-<version>-windows.zip with the program and a short
# read-me. The read-me is code page 932 with CR LF ends, which Notepad on every Windows
# reads as Japanese.
#   mok_add_windows_zip(target readme)  ->  the custom target <target>_zip
function(mok_add_windows_zip target readme)
  find_program(MOK_ICONV iconv REQUIRED)
  set(name ${target}-${PROJECT_VERSION}-windows)
  set(folder ${CMAKE_BINARY_DIR}/${name})
  set(VERSION ${PROJECT_VERSION})
  configure_file(${readme} ${CMAKE_BINARY_DIR}/readme-utf8.txt @ONLY NEWLINE_STYLE CRLF)
  set(zip ${CMAKE_BINARY_DIR}/${name}.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${folder}/
    COMMAND ${MOK_ICONV} -f UTF-8 -t CP932 -o ${folder}/readme.txt ${CMAKE_BINARY_DIR}/readme-utf8.txt
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${target} ${CMAKE_BINARY_DIR}/readme-utf8.txt VERBATIM)
  add_custom_target(${target}_zip DEPENDS ${zip})
endfunction()
