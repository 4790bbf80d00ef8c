# morvenda_embed(<target> KEYS <key>... FILES <file>...)
# Compiles the given files into <target> as byte arrays, each found at run time under its key
# through assets::find(key). Keys and files pair up in order.
function(morvenda_embed target)
  cmake_parse_arguments(E "" "" "KEYS;FILES" ${ARGN})
  list(LENGTH E_KEYS nkeys)
  list(LENGTH E_FILES nfiles)
  if(NOT nkeys EQUAL nfiles)
    message(FATAL_ERROR "morvenda_embed(${target}): ${nkeys} keys for ${nfiles} files")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp")
  set(args "")
  if(nkeys GREATER 0)
    math(EXPR last "${nkeys} - 1")
    foreach(i RANGE ${last})
      list(GET E_KEYS ${i} k)
      list(GET E_FILES ${i} f)
      list(APPEND args "${k}=${f}")
    endforeach()
  endif()
  add_custom_command(OUTPUT "${out}"
    COMMAND embedgen "${out}" ${args}
    DEPENDS embedgen ${E_FILES}
    COMMENT "Embedding assets into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
