# sunrise_add_program_icon(TARGET NAME SVG): the program's icon at the sizes of
# the hicolor theme, PNGs rendered from the SVG at build time; each is
# installed with the SVG and built into the program as :/icons/SIZE/NAME.png,
# so that its window can give every size (see platform/widgets/program_icon.h).
set(SUNRISE_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(RSVG_CONVERT rsvg-convert)

function(sunrise_add_program_icon target name svg)
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders the icons: install Debian's librsvg2-bin")
  endif()
  get_filename_component(svg ${svg} ABSOLUTE)
  set(pngs)
  foreach(size ${SUNRISE_ICON_SIZES})
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size} px icon of ${name}")
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${name}.svg)
  qt_add_resources(${target} ${name}_icons PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${pngs})
endfunction()
