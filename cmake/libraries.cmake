# Debian keeps all of these on the compiler's default paths. SDL is included as <SDL2/SDL.h>.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE SDL2 png zstd SDL2_ttf openal sqlite3 curl crypto spdlog yaml-cpp)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE box2d yaml)
