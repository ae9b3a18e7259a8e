# Resources of the Windows programs, compiled in with the resource compiler.

# mok_add_windows_icon(target svg [name]): data/mok.svg drawn at the sizes Windows asks for,
# packed into one .ico at build time, as the icon resource named after the target (or name),
# which the forms load by that name and Explorer shows for the file.
function(mok_add_windows_icon target svg)
  set(resource ${target})
  if(ARGC GREATER 2)
    set(resource ${ARGV2})
  endif()
  find_program(MOK_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(MOK_ICOTOOL icotool REQUIRED)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon)
  set(pngs)
  foreach(size 16 20 24 32 40 48 64 256)
    set(png ${folder}/${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${MOK_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(ico ${folder}/${target}.ico)
  # Windows reads the large size as PNG and the small ones as bitmaps.
  add_custom_command(OUTPUT ${ico}
    COMMAND ${MOK_ICOTOOL} --create --output=${ico} --raw=${folder}/256.png
      ${folder}/16.png ${folder}/20.png ${folder}/24.png ${folder}/32.png ${folder}/40.png
      ${folder}/48.png ${folder}/64.png
    DEPENDS ${pngs} VERBATIM)
  set(rc ${folder}/${target}.rc)
  file(WRITE ${rc} "${resource} ICON \"${target}.ico\"\n")
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
  target_sources(${target} PRIVATE ${rc})
endfunction()

# mok_add_windows_manifest(target): data/windows/mok.manifest, which asks for the controls
# of the current Windows look and declares DPI awareness. The test programs of windows get
# it too, so that they drive the controls the program shows.
function(mok_add_windows_manifest target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/mok.manifest ${folder}/${target}.manifest @ONLY)
  set(rc ${folder}/${target}-manifest.rc)
  file(WRITE ${rc} "1 24 \"${target}.manifest\"\n")
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${folder}/${target}.manifest)
  target_sources(${target} PRIVATE ${rc})
endfunction()
