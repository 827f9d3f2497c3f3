# kolva_resources(<target> MANIFEST <file> [DEPENDS <files or targets>...])
#
# Compiles the resource manifest with kolva-rc at build time and adds the
# generated source to <target>, so the module built from it carries those
# resources (FindResourceW, LoadStringW). The manifest's files may be
# build outputs: a relative name is looked up beside the manifest, then in
# the current binary folder, then in the top binary folder; list the
# targets or files that make them under DEPENDS. The inputs named in the
# manifest are tracked through a depfile, so changing one rebuilds.
#
# For a static or interface library the source is added to its interface,
# so it is compiled into the program or library that links it (a static
# library's member with only a registration in it would be dropped).
function(kolva_resources target)
  cmake_parse_arguments(ARG "" "MANIFEST" "DEPENDS" ${ARGN})
  if(NOT ARG_MANIFEST)
    message(FATAL_ERROR "kolva_resources(${target}): MANIFEST is required")
  endif()
  get_filename_component(manifest ${ARG_MANIFEST} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(stem ${manifest} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_resources.cpp)
  set(dep ${out}.d)
  string(MAKE_C_IDENTIFIER "${target}_${stem}" symbol)
  add_custom_command(
    OUTPUT ${out}
    COMMAND $<TARGET_FILE:kolva-rc> --manifest ${manifest} --output ${out} --depfile ${dep}
            --search ${CMAKE_CURRENT_BINARY_DIR} --search ${CMAKE_BINARY_DIR} --symbol ${symbol}
    DEPENDS kolva-rc ${manifest} ${ARG_DEPENDS}
    DEPFILE ${dep}
    COMMENT "Compiling resources ${ARG_MANIFEST} for ${target}"
    VERBATIM)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
    # A custom target makes sure the source exists before any consumer
    # compiles it.
    add_custom_target(${target}_${stem}_rc DEPENDS ${out})
    add_dependencies(${target} ${target}_${stem}_rc)
    target_sources(${target} INTERFACE ${out})
    target_link_libraries(${target} INTERFACE platform)
  else()
    target_sources(${target} PRIVATE ${out})
    # Only when not linked yet, so a target using the plain signature of
    # target_link_libraries before this call is left alone.
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(NOT libs OR NOT "platform" IN_LIST libs)
      target_link_libraries(${target} PRIVATE platform)
    endif()
  endif()
endfunction()
