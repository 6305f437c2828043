# Every content/art/NAME.svg is drawn as drawings/NAME.png, and that is packed as assets/art/NAME.pixels.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ART_SOURCE ${PROJECT_SOURCE_DIR}/content/art)
set(ART_DRAWN ${PROJECT_BINARY_DIR}/drawings)
set(ART_OUTPUT ${PROJECT_BINARY_DIR}/assets/art)

add_executable(pack_picture tools/pack_picture/main.cpp src/platform/files.cpp src/platform/graphics/bitmap.cpp
  src/platform/graphics/bitmap_png.cpp src/platform/graphics/packed_picture.cpp)
target_link_libraries(pack_picture PRIVATE common png zstd)
# The build itself waits for this program, so it is optimised and free of sanitizers in every configuration.
set_target_properties(pack_picture PROPERTIES COMPILE_OPTIONS -O2 LINK_OPTIONS "")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ART_SOURCE} ${ART_SOURCE}/*.svg)
set(pictures "")
foreach(drawing ${drawings})
  cmake_path(REMOVE_EXTENSION drawing LAST_ONLY OUTPUT_VARIABLE name)
  add_custom_command(OUTPUT ${ART_DRAWN}/${name}.png
    COMMAND ${RSVG_CONVERT} ${ART_SOURCE}/${drawing} -o ${ART_DRAWN}/${name}.png
    DEPENDS ${ART_SOURCE}/${drawing} COMMENT "Drawing ${name}" VERBATIM)
  add_custom_command(OUTPUT ${ART_OUTPUT}/${name}.pixels
    COMMAND pack_picture ${ART_DRAWN}/${name}.png ${ART_OUTPUT}/${name}.pixels
    DEPENDS pack_picture ${ART_DRAWN}/${name}.png COMMENT "Packing ${name}" VERBATIM)
  list(APPEND pictures ${ART_OUTPUT}/${name}.pixels)
endforeach()

# A picture whose drawing was deleted must go too, or content could name it here and fail on a fresh checkout.
file(GLOB_RECURSE stale ${ART_OUTPUT}/*)
list(REMOVE_ITEM stale ${pictures} "")
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(art DEPENDS ${pictures})
add_dependencies(assets art)

find_path(PLAY_FONT_FOLDER Play-Regular.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
file(COPY ${PLAY_FONT_FOLDER}/Play-Regular.ttf ${PLAY_FONT_FOLDER}/Play-Bold.ttf
  DESTINATION ${PROJECT_BINARY_DIR}/assets/fonts)
