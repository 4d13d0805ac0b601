# What `cmake --install` puts into a prefix, and the Debian package made of
# the same rules (`cpack -G DEB` in the build tree).  Every path is fixed
# relative to the prefix: the programs find their pictures in ../share/igo
# from their own folder, so an installed tree keeps working when it is moved.

set(IGO_DATA ${CMAKE_SOURCE_DIR}/data)

# Manual pages and the Debian changelog are installed compressed, as Debian
# wants them (gzip -n: no name or time stamp, the same bytes every build).
set(IGO_GZIPPED)
foreach(src man/igo.6 man/igo-gtp.6 changelog.Debian)
  get_filename_component(name ${src} NAME)
  set(out ${CMAKE_BINARY_DIR}/share/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${IGO_DATA}/${src} ${out}
    DEPENDS ${IGO_DATA}/${src}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND IGO_GZIPPED ${out})
endforeach()
add_custom_target(igo_gzipped ALL DEPENDS ${IGO_GZIPPED})

install(TARGETS igo-gtp RUNTIME DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/share/igo-gtp.6.gz DESTINATION share/man/man6)
install(FILES ${IGO_DATA}/copyright ${CMAKE_BINARY_DIR}/share/changelog.Debian.gz
  DESTINATION share/doc/igo)

# The window program, its pictures and what makes it a desktop program.
if(TARGET igo)
  install(TARGETS igo RUNTIME DESTINATION bin)
  set(IGO_INSTALLED_PICTURES)
  foreach(name ${IGO_PICTURE_NAMES})
    list(APPEND IGO_INSTALLED_PICTURES ${CMAKE_BINARY_DIR}/${name})
  endforeach()
  install(FILES ${IGO_INSTALLED_PICTURES} DESTINATION share/igo)

  foreach(size ${IGO_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/igo.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  # The desktop entry and the AppStream file share the reverse-DNS id.
  install(FILES ${IGO_DATA}/invalid.gotenmaru.igo.desktop DESTINATION share/applications)
  install(FILES ${IGO_DATA}/invalid.gotenmaru.igo.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${IGO_DATA}/igo-mime.xml DESTINATION share/mime/packages RENAME igo.xml)
  install(FILES ${CMAKE_BINARY_DIR}/share/igo.6.gz DESTINATION share/man/man6)

  # A tree installed into the user's own data folder ($XDG_DATA_HOME, else
  # ~/.local/share) registers its file types and menu entry there; any other
  # prefix is told how.  Packages (DESTDIR) leave it to the system's triggers.
  install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "")
      set(igo_share "${CMAKE_INSTALL_PREFIX}/share")
      file(REAL_PATH "${igo_share}" igo_share)
      set(igo_user "$ENV{XDG_DATA_HOME}")
      if(NOT igo_user MATCHES "^/" AND NOT "$ENV{HOME}" STREQUAL "")
        set(igo_user "$ENV{HOME}/.local/share")
      endif()
      if(EXISTS "${igo_user}")
        file(REAL_PATH "${igo_user}" igo_user)
      endif()
      if(igo_share STREQUAL igo_user)
        find_program(igo_update_mime update-mime-database)
        find_program(igo_update_desktop update-desktop-database)
        if(igo_update_mime)
          execute_process(COMMAND ${igo_update_mime} "${igo_share}/mime")
        endif()
        if(igo_update_desktop)
          # Quiet: it warns about the user's own folder when XDG_DATA_HOME is unset.
          execute_process(COMMAND ${igo_update_desktop} "${igo_share}/applications"
            OUTPUT_QUIET ERROR_QUIET)
        endif()
        message(STATUS "File types and menu entry registered in ${igo_share}")
      else()
        message(STATUS "To register the file types and the menu entry of this tree:
"
          "   update-mime-database ${igo_share}/mime
"
          "   update-desktop-database ${igo_share}/applications
"
          " and add ${igo_share} to XDG_DATA_DIRS (a prefix of ~/.local does both itself).")
      endif()
    endif()
  ]])
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME igo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "碁天丸 developers <igo@gotenmaru.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Go (igo) game with a Japanese interface and computer players")
set(CPACK_PACKAGE_DESCRIPTION
  "碁天丸 plays the board game Go on 9, 13 or 19 lines, with a Japanese\n"
  "interface: a human or one of three rule-based computer players for each\n"
  "colour, handicaps, take-back and ko, game records (.kf1, .kif and SGF)\n"
  "and positions (.ban), record replay, position editing, a territory\n"
  "overlay and an end-of-game judgement.  It remembers its settings and\n"
  "recent files and can be played from the keyboard alone.\n"
  "\n"
  "igo-gtp offers the same game logic as a Go Text Protocol engine.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# MIT, as LICENSE says; data/copyright carries it into the package.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gnugo)
# Qt's own texts (the file dialogs) in Japanese; fonts for the Korean and
# Chinese names and comments of SGF records.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-nanum, fonts-droid-fallback")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_games.cmake)
include(CPack)
