# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows shows of the program: a window with no console, its icon
# and its version, in Italian.

set_target_properties(tramela PROPERTIES WIN32_EXECUTABLE ON)

set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/tramela.ico)
add_custom_command(OUTPUT ${icon_file}
    COMMAND ${icon_tool} ${icon_file} 32 64 128 256
    DEPENDS ${icon_tool} ${PROJECT_SOURCE_DIR}/window/icon.xpm
    COMMENT "Drawing the Windows icon")

# Windows reads a version as four numbers: 1.00 is 1,0,0,0.
math(EXPR minor "${PROJECT_VERSION_MINOR} + 0")
set(TRAMELA_VERSION_NUMBERS "${PROJECT_VERSION_MAJOR},${minor},0,0")
configure_file(windows/tramela.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tramela.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tramela.rc PROPERTIES OBJECT_DEPENDS ${icon_file})
target_sources(tramela PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tramela.rc)

install(TARGETS tramela RUNTIME DESTINATION .)
