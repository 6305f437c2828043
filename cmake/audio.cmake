# Sounds are kept as recipes and scores in content/audio/ and rendered into assets/audio/ by tools/synth.
file(GLOB synth_sources CONFIGURE_DEPENDS tools/synth/*.cpp)
add_executable(synth ${synth_sources})
target_link_libraries(synth PRIVATE common yaml-cpp)
# The build itself waits for this program, so it is optimised and free of sanitizers in every configuration.
# Fast math also flushes denormal numbers, which would slow the fading tails of filters to a crawl.
set_target_properties(synth PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;-Werror;-O2;-ffast-math" LINK_OPTIONS -ffast-math)

set(audio_source ${PROJECT_SOURCE_DIR}/content/audio)
set(audio_output ${PROJECT_BINARY_DIR}/assets/audio)
set(instruments ${audio_source}/instruments.yaml)
set(rendered_audio)

file(GLOB effect_banks CONFIGURE_DEPENDS ${audio_source}/effects/*.yaml)
foreach(bank ${effect_banks})
  cmake_path(GET bank STEM name)
  add_custom_command(OUTPUT ${audio_output}/${name}/.rendered
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${audio_output}/${name}
    COMMAND synth effects ${instruments} ${bank} ${audio_output}/${name}
    COMMAND ${CMAKE_COMMAND} -E touch ${audio_output}/${name}/.rendered
    DEPENDS synth ${instruments} ${bank} COMMENT "Rendering the ${name} sounds")
  list(APPEND rendered_audio ${audio_output}/${name}/.rendered)
endforeach()

file(GLOB scores CONFIGURE_DEPENDS ${audio_source}/music/*.yaml)
foreach(score ${scores})
  cmake_path(GET score STEM name)
  add_custom_command(OUTPUT ${audio_output}/music/${name}.wav
    COMMAND synth score ${instruments} ${score} ${audio_output}/music/${name}.wav
    DEPENDS synth ${instruments} ${score} COMMENT "Rendering the ${name} music")
  list(APPEND rendered_audio ${audio_output}/music/${name}.wav)
endforeach()

add_custom_target(audio DEPENDS ${rendered_audio})
add_dependencies(assets audio)
