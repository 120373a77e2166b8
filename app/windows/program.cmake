# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows shows of the program: a window with no console, its icon
# and its version, in Italian.

set_target_properties(tramela PROPERTIES WIN32_EXECUTABLE ON)

# The drawing at 32 x 32 and its larger renditions, packed by icoutils:
# bitmaps up to 128, which every Windows reads, and 256 as a PNG.
find_program(TRAMELA_ICOTOOL icotool REQUIRED)
set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/tramela.ico)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/windows-icon)
add_custom_command(OUTPUT ${icon_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${icon_tool} ${icon_dir}/32.png 32
    COMMAND ${icon_tool} ${icon_dir}/64.png 64
    COMMAND ${icon_tool} ${icon_dir}/128.png 128
    COMMAND ${icon_tool} ${icon_dir}/256.png 256
    COMMAND ${TRAMELA_ICOTOOL} -c -o ${icon_file} ${icon_dir}/32.png ${icon_dir}/64.png ${icon_dir}/128.png
            --raw=${icon_dir}/256.png
    DEPENDS ${icon_tool} ${PROJECT_SOURCE_DIR}/window/icon.xpm
    COMMENT "Drawing the Windows icon")

# Windows reads a version as four numbers: 1.00 is 1,0,0,0.
math(EXPR minor "${PROJECT_VERSION_MINOR} + 0")
set(TRAMELA_VERSION_NUMBERS "${PROJECT_VERSION_MAJOR},${minor},0,0")
configure_file(windows/tramela.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tramela.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tramela.rc PROPERTIES OBJECT_DEPENDS ${icon_file})
target_sources(tramela PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tramela.rc)

install(TARGETS tramela RUNTIME DESTINATION .)
