# Run by cpack after the temporary install: Debian keeps the programs of games
# in /usr/games.  The pictures are still found, in ../share/igo from there.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games")
foreach(p ${programs})
  get_filename_component(name ${p} NAME)
  file(RENAME ${p} "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/${name}")
endforeach()
file(REMOVE_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
