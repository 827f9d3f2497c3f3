# The libFuzzer targets: each is Fuzz<name>.cpp, plus the transport's own
# sources it reads (the server library shows only its COM exports) and the
# libraries it links. The fuzz build makes fuzz_<name>; the unit tests
# replay every seed and kept crash input through the same code.
set(KOLVA_FUZZ_TARGETS packed skin imagekit settings reply tagdict wave registry windowsocket markup)

set(kolva_fuzz_libs_packed framework platform)
set(kolva_fuzz_libs_skin framework platform)
set(kolva_fuzz_libs_imagekit platform)
set(kolva_fuzz_libs_settings game framework platform)
set(kolva_fuzz_libs_reply netrelay_interface platform)
set(kolva_fuzz_libs_tagdict netrelay_interface platform)
set(kolva_fuzz_libs_wave platform)
set(kolva_fuzz_libs_registry game framework netrelay_interface platform)
set(kolva_fuzz_libs_windowsocket platform)
set(kolva_fuzz_libs_markup framework platform)

set(kolva_fuzz_srcs_reply netrelay/NodeParam.cpp netrelay/wire/PackageParser.cpp netrelay/wire/ReplyFrame.cpp)
set(kolva_fuzz_srcs_tagdict netrelay/TagDictionary.cpp)
set(kolva_fuzz_srcs_registry netrelay/TagDictionary.cpp netrelay/wire/TransportRegistry.cpp)

set(KOLVA_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KOLVA_FUZZ_INCLUDES ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/src ${CMAKE_CURRENT_LIST_DIR})

# The transport sources target `name` needs, as full paths.
function(kolva_fuzz_sources name out)
  set(srcs "")
  foreach(s ${kolva_fuzz_srcs_${name}})
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/${s})
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()
