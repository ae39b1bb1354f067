# Lays out the folder that the programs read, ${VAULTRIX_CONTENT_DIR}: links to what is in content/,
# so that an edit shows without a build, beside copies of the system's fonts and flags.

set(VAULTRIX_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${VAULTRIX_CONTENT_DIR})

file(GLOB authored CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
foreach(entry IN LISTS authored)
  cmake_path(GET entry FILENAME name)
  file(CREATE_LINK ${entry} ${VAULTRIX_CONTENT_DIR}/${name} SYMBOLIC COPY_ON_ERROR)
endforeach()

find_file(VAULTRIX_MAIN_FONT LeagueSpartan-ExtraBold.otf REQUIRED
  PATH_SUFFIXES share/fonts/opentype/league-spartan)
find_file(VAULTRIX_FALLBACK_FONT DejaVuSans-Bold.ttf REQUIRED
  PATH_SUFFIXES share/fonts/truetype/dejavu)
file(COPY ${VAULTRIX_MAIN_FONT} ${VAULTRIX_FALLBACK_FONT}
  DESTINATION ${VAULTRIX_CONTENT_DIR}/fonts FOLLOW_SYMLINK_CHAIN)

# One picture per two-letter region code.
find_path(VAULTRIX_FLAGS_DIR us.png REQUIRED PATH_SUFFIXES share/iso-flags-png-320x240)
file(GLOB flags ${VAULTRIX_FLAGS_DIR}/??.png)
file(COPY ${flags} DESTINATION ${VAULTRIX_CONTENT_DIR}/flags FOLLOW_SYMLINK_CHAIN)
