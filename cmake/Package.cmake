# The packaged files. The programs in bin/ find them in ../package/.

set(SCOOPWELL_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${SCOOPWELL_PACKAGE_DIR}/fonts)

# Links, so that an edited picture or shader shows at the next start without a build.
foreach(folder pictures shaders)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${SCOOPWELL_PACKAGE_DIR}/${folder}
       SYMBOLIC)
endforeach()
foreach(file settings.json themes.json)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${file} ${SCOOPWELL_PACKAGE_DIR}/${file} SYMBOLIC)
endforeach()

foreach(font quicksand/Quicksand-Bold.ttf comfortaa/Comfortaa-Bold.ttf wqy/wqy-microhei.ttc)
  cmake_path(GET font FILENAME name)
  find_file(FONT_${name} ${font} PATHS /usr/share/fonts/truetype REQUIRED)
  file(CREATE_LINK ${FONT_${name}} ${SCOOPWELL_PACKAGE_DIR}/fonts/${name} SYMBOLIC)
endforeach()

# Tools that write packaged files hang their targets on this one.
add_custom_target(scoopwell_package ALL)
