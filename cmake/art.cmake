# Every content/art/NAME.svg becomes assets/art/NAME.png beside the programs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ART_SOURCE ${PROJECT_SOURCE_DIR}/content/art)
set(ART_OUTPUT ${PROJECT_BINARY_DIR}/assets/art)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ART_SOURCE} ${ART_SOURCE}/*.svg)
set(pictures "")
foreach(drawing ${drawings})
  cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
  add_custom_command(OUTPUT ${ART_OUTPUT}/${picture}
    COMMAND ${RSVG_CONVERT} ${ART_SOURCE}/${drawing} -o ${ART_OUTPUT}/${picture}
    DEPENDS ${ART_SOURCE}/${drawing} COMMENT "Drawing ${picture}" VERBATIM)
  list(APPEND pictures ${ART_OUTPUT}/${picture})
endforeach()

# A picture whose drawing was deleted must go too, or content could name it here and fail on a fresh checkout.
file(GLOB_RECURSE stale ${ART_OUTPUT}/*.png)
list(REMOVE_ITEM stale ${pictures} "")
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(art DEPENDS ${pictures})
add_dependencies(assets art)

find_path(PLAY_FONT_FOLDER Play-Regular.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
file(COPY ${PLAY_FONT_FOLDER}/Play-Regular.ttf ${PLAY_FONT_FOLDER}/Play-Bold.ttf
  DESTINATION ${PROJECT_BINARY_DIR}/assets/fonts)
