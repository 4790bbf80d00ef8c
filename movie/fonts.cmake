# The movie's four faces come from Debian's free font packages; their files are embedded under the keys
# that the FontDef characters name (movie/Fonts.cpp). Included from movie/CMakeLists.txt in its scope.
set(_morvenda_fonts
  "fonts/busorama.ttf|/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|fonts-comfortaa"
  "fonts/balloon.otf|/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf|fonts-cherrybomb"
  "fonts/forte.otf|/usr/share/fonts/opentype/lobstertwo/LobsterTwo-Bold.otf|fonts-lobstertwo")

foreach(_entry ${_morvenda_fonts})
  string(REPLACE "|" ";" _parts "${_entry}")
  list(GET _parts 0 _key)
  list(GET _parts 1 _file)
  list(GET _parts 2 _package)
  if(NOT EXISTS "${_file}")
    message(FATAL_ERROR
      "Font file ${_file} (embedded as ${_key}) is missing: install the Debian package ${_package} "
      "(scripts/install-deps.sh installs every package the build needs).")
  endif()
  list(APPEND EMBED_KEYS "${_key}")
  list(APPEND EMBED_FILES "${_file}")
endforeach()
