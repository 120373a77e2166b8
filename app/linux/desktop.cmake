# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop shows of the program: icons, manual pages, desktop
# entry and metadata.

set(icon_files "")
foreach(size IN ITEMS 32 64 128)
    set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TRAMELA_APP_ID}.png)
    add_custom_command(OUTPUT ${icon_file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
        COMMAND ${icon_tool} ${icon_file} ${size}
        DEPENDS ${icon_tool} ${PROJECT_SOURCE_DIR}/window/icon.xpm
        COMMENT "Drawing the ${size} x ${size} desktop icon")
    list(APPEND icon_files ${icon_file})
    install(FILES ${icon_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual pages, compressed as Debian wants them: no name, no time.
set(man_files "")
foreach(lang IN ITEMS en it)
    if(lang STREQUAL en)
        set(page ${CMAKE_CURRENT_SOURCE_DIR}/man/tramela.1)
        set(dir ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        set(page ${CMAKE_CURRENT_SOURCE_DIR}/man/tramela.${lang}.1)
        set(dir ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
    endif()
    set(man_file ${CMAKE_CURRENT_BINARY_DIR}/man/${lang}/tramela.1.gz)
    add_custom_command(OUTPUT ${man_file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${lang}
        COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${page} ${man_file}
        DEPENDS ${page}
        COMMENT "Compressing the manual page (${lang})"
        VERBATIM)
    list(APPEND man_files ${man_file})
    install(FILES ${man_file} DESTINATION ${dir})
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${man_files})

# Links in the metadata only where the builder gave them.
set(TRAMELA_METAINFO_LINKS "")
if(TRAMELA_HOMEPAGE)
    string(APPEND TRAMELA_METAINFO_LINKS "\n  <url type=\"homepage\">${TRAMELA_HOMEPAGE}</url>")
endif()
if(TRAMELA_SCREENSHOT_URL)
    string(APPEND TRAMELA_METAINFO_LINKS [=[

  <screenshots>
    <screenshot type="default">
      <caption>A sheet within 100</caption>
      <caption xml:lang="it">Una scheda entro il 100</caption>
      <image>]=] "${TRAMELA_SCREENSHOT_URL}" [=[</image>
    </screenshot>
  </screenshots>]=])
endif()

configure_file(desktop/tramela.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${TRAMELA_APP_ID}.desktop @ONLY)
configure_file(desktop/tramela.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${TRAMELA_APP_ID}.metainfo.xml @ONLY)

install(TARGETS tramela RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TRAMELA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TRAMELA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES package/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
