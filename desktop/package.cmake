# The Debian package, made by `cpack -G DEB` from the Release build: rondelix_<version>_<arch>.deb. Its
# Depends are worked out from the program's libraries (dpkg-shlibdeps) and joined by what the program opens
# as it runs: the soundfont its tunes are played with and the fonts it writes in. It carries no maintainer
# script: removing it leaves the player's record in the data folder of the player's home.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rondelix)
set(CPACK_PACKAGE_VENDOR "Rondelix team")
set(CPACK_PACKAGE_CONTACT "Rondelix team <rondelix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ice hockey played with cards, in French")
# The summary above is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop game of ice hockey played with cards, in French. Your team meets a
computer team, or a friend at the same screen, on an animated rink seen from
above: each side holds cards drawn from a deck of 144 (33 kinds of hockey
actions) and plays them in turns of up to three cards.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_STRIP_FILES ON)
include(CPack)
