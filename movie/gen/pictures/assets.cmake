# The pictures are painted by a generator at build time; the same seeds give the same bytes.
set(pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
add_executable(gen_pictures
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Trees.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrackedGround.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Desert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopYard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Backdrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Gear.cpp)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(gen_pictures PRIVATE PkgConfig::CAIRO PkgConfig::PNG)

set(pictures_names desert shop backdrop gear)
set(pictures_outputs "")
foreach(n ${pictures_names})
  list(APPEND pictures_outputs ${pictures_dir}/${n}.png)
  list(APPEND EMBED_KEYS "pictures/${n}.png")
  list(APPEND EMBED_FILES ${pictures_dir}/${n}.png)
endforeach()
add_custom_command(OUTPUT ${pictures_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pictures_dir}
  COMMAND gen_pictures ${pictures_dir}
  DEPENDS gen_pictures
  COMMENT "Painting the pictures"
  VERBATIM)
