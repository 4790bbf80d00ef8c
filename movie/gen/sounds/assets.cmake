# The game's sounds, synthesised at build time by gen_sounds into ${CMAKE_CURRENT_BINARY_DIR}/sounds/.
file(GLOB gen_sounds_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(gen_sounds ${gen_sounds_sources})
target_include_directories(gen_sounds PRIVATE ${PROJECT_SOURCE_DIR})

set(gen_sounds_names shutter restart music1 music2 music3 music4 jingle1 jingle2)
set(gen_sounds_outputs "")
foreach(n ${gen_sounds_names})
  list(APPEND gen_sounds_outputs "${CMAKE_CURRENT_BINARY_DIR}/sounds/${n}.wav")
  list(APPEND EMBED_KEYS "sounds/${n}.wav")
  list(APPEND EMBED_FILES "${CMAKE_CURRENT_BINARY_DIR}/sounds/${n}.wav")
endforeach()

add_custom_command(OUTPUT ${gen_sounds_outputs}
  COMMAND gen_sounds "${CMAKE_CURRENT_BINARY_DIR}/sounds"
  DEPENDS gen_sounds
  COMMENT "Synthesising the game's sounds"
  VERBATIM)
