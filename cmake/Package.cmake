# The packaged files. The programs in bin/ find them in ../package/.

set(SCOOPWELL_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${SCOOPWELL_PACKAGE_DIR}/fonts)

# Links, so that an edited picture or shader shows at the next start without a build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/shaders ${SCOOPWELL_PACKAGE_DIR}/shaders SYMBOLIC)
foreach(file settings.json themes.json)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${file} ${SCOOPWELL_PACKAGE_DIR}/${file} SYMBOLIC)
endforeach()

# The pictures are linked entry by entry, so that the flags can join them outside the source tree.
set(pictures ${SCOOPWELL_PACKAGE_DIR}/pictures)
if(IS_SYMLINK ${pictures})
  file(REMOVE ${pictures})
endif()
file(MAKE_DIRECTORY ${pictures}/Flags)
file(GLOB entries CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/pictures/*)
foreach(entry ${entries})
  cmake_path(GET entry FILENAME name)
  file(CREATE_LINK ${entry} ${pictures}/${name} SYMBOLIC)
endforeach()

# Named by country code, in capitals.
find_path(FLAGS_DIR se.png PATHS /usr/share/flags/countries/16x11 REQUIRED)
file(GLOB flags ${FLAGS_DIR}/??.png)
foreach(flag ${flags})
  cmake_path(GET flag STEM code)
  string(TOUPPER ${code} code)
  file(CREATE_LINK ${flag} ${pictures}/Flags/${code}.png SYMBOLIC)
endforeach()

foreach(font quicksand/Quicksand-Bold.ttf comfortaa/Comfortaa-Bold.ttf wqy/wqy-microhei.ttc)
  cmake_path(GET font FILENAME name)
  find_file(FONT_${name} ${font} PATHS /usr/share/fonts/truetype REQUIRED)
  file(CREATE_LINK ${FONT_${name}} ${SCOOPWELL_PACKAGE_DIR}/fonts/${name} SYMBOLIC)
endforeach()

# Tools that write packaged files hang their targets on this one.
add_custom_target(scoopwell_package ALL)
