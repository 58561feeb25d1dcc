# Installing the game like any other program: the program in KOL_BIN_DIR, its media and help in
# KOL_DATA_DIR (cmake/install_dirs.cmake; the program looks there, from its own folder, when the
# media are not beside it), a desktop entry, the generated icon at four sizes, the AppStream
# metadata, the manual page, the copyright and the changelog. `cpack -G DEB` packs the same tree
# into a Debian package.
#
# The media are installed from the game folder, so the build must have made or linked them.

set(KOL_APP_ID fi.kolmurska.Kolmurska)
set(KOL_MEDIA_FOLDERS anim animation background musics objects valikuvat)
set(KOL_ICON_SIZES 48 64 128 256)

install(TARGETS kolmurska RUNTIME DESTINATION ${KOL_BIN_DIR})

# A build that shares another build's media has links in its game folder, and install would
# copy the links: take what they point to. Only the media are taken, never the rest of the game
# folder (a saved game, say).
file(REAL_PATH ${KOL_GAME_DIR}/icons KOL_ICON_SOURCE)
foreach(folder IN LISTS KOL_MEDIA_FOLDERS)
  file(REAL_PATH ${KOL_GAME_DIR}/${folder} source)
  install(DIRECTORY ${source}/ DESTINATION ${KOL_DATA_DIR}/${folder}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
file(REAL_PATH ${KOL_GAME_DIR}/vempu.HLP help)
install(FILES ${help} DESTINATION ${KOL_DATA_DIR} RENAME vempu.HLP)
# The mark by which the game knows its installed data folder, wherever it lies: saved games
# go to the player's own folder, never among the installed files (which removing the package
# would leave behind).
install(FILES ${CMAKE_SOURCE_DIR}/dist/INSTALLED DESTINATION ${KOL_DATA_DIR})

foreach(size IN LISTS KOL_ICON_SIZES)
  install(FILES ${KOL_ICON_SOURCE}/${size}x${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${KOL_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/kolmurska.desktop
  DESTINATION share/applications RENAME ${KOL_APP_ID}.desktop)
install(FILES ${CMAKE_SOURCE_DIR}/dist/kolmurska.metainfo.xml
  DESTINATION share/metainfo RENAME ${KOL_APP_ID}.metainfo.xml)

# The manual page and the changelog are installed compressed, as Debian's tools leave them;
# `gzip -n` keeps the file's name and time out, so the same text gives the same bytes.
function(kol_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(packed ${CMAKE_BINARY_DIR}/dist/${name}.gz)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${packed} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${packed} DESTINATION ${destination})
endfunction()
kol_install_gzipped(${CMAKE_SOURCE_DIR}/dist/kolmurska.6 share/man/man6)
kol_install_gzipped(${CMAKE_SOURCE_DIR}/dist/changelog share/doc/kolmurska)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION share/doc/kolmurska)

# The Debian package. Its library dependencies come from the program itself; the font and the
# X core fonts (for the window system's message boxes) are files it opens at run time.
set(KOL_MAINTAINER "Kolmurska developers <kolmurska@example.org>" CACHE STRING "The package's maintainer")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolmurska)
set(CPACK_PACKAGE_VERSION 0.9.2~beta)
set(CPACK_PACKAGE_VENDOR "Kolmurska developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure in a small Finnish town")
# Lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Vempu walks through eleven places of a small town: take, look, use and talk\nwith the verbs of the bottom bar and combine what he carries. All text is in\nFinnish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KOL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-freefont-ttf | fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
include(CPack)
