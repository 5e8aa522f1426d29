# Settings every target of the project shares.
add_library(rostera_common INTERFACE)
target_compile_features(rostera_common INTERFACE cxx_std_20)
target_compile_options(rostera_common INTERFACE -Wall -Wextra)
# Every literal says whether it is UTF-8 or UTF-16: no silent mangling of Japanese text.
# Includes are written from the source root ("store/Database.h"), so a wrong-way
# include between the layers shows in a grep.
target_include_directories(rostera_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(rostera_common INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# An executable of the program folder.
function(rostera_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ROSTERA_BIN_DIR})
endfunction()
