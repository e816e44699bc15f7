# Installing and packaging: the programs, the shipped content, a desktop entry and an icon, laid
# out where a Debian system looks for them; `cpack` turns the same layout into a .deb.
include(GNUInstallDirs)

# The programs find the content at ../share/tolvarin/content beside themselves
# (engine::Resources::DefaultContentFolder), so the installed game needs no options.
set(TOLVARIN_CONTENT_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/tolvarin/content)

foreach(program tolvarin tolvarin-check tolvarin-headless)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${TOLVARIN_CONTENT_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tolvarin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvarin)

# The icon is painted at build time by a small program of ours, in the sizes desktops ask for.
add_executable(tolvarin-make-icon ${CMAKE_SOURCE_DIR}/packaging/MakeIcon.cpp)
target_link_libraries(tolvarin-make-icon PRIVATE engine_sdl)
set(icon_files)
foreach(size 48 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/tolvarin.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND tolvarin-make-icon ${icon} ${size}
                     DEPENDS tolvarin-make-icon
                     COMMENT "Painting the ${size}x${size} icon")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tolvarin_icons ALL DEPENDS ${icon_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvarin)
set(CPACK_PACKAGE_VENDOR "Tolvarin developers")
set(CPACK_PACKAGE_CONTACT "Tolvarin developers <tolvarin@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Role-playing and life-simulation game on a martial-arts campus (in Chinese)")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player role-playing and life-simulation game set on a modern university campus\n\
whose students practise martial arts. All text in the game is Chinese.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tolvarin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the programs link (dpkg-shlibdeps: libsdl2-2.0-0, libsdl2-ttf,
# -image, -mixer, liblua5.4-0, libfontconfig1, the C++ runtime); the fonts are read by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
