# What the Debian package holds besides the programs and the window's resources: the manual
# pages and the AppStream metainfo; then CPack's DEB generator, which scripts/package runs on
# a Release build configured for the prefix /usr.

# --- Manual pages -----------------------------------------------------------------------------
# The pages carry the project's version and are installed compressed, as Debian policy asks:
# gzip -9n leaves out the name and time stamp, so that the same page gives the same bytes.
find_program(HEAPDEMO_GZIP gzip REQUIRED)
set(man_pages heapdemo-cli.1)
if(TARGET heapdemo)
  list(APPEND man_pages heapdemo.1)
endif()
set(man_outputs)
foreach(page IN LISTS man_pages)
  set(page_file ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/res/man/${page} ${page_file} @ONLY)
  add_custom_command(
    OUTPUT ${page_file}.gz
    COMMAND ${HEAPDEMO_GZIP} -9nkf ${page_file}
    DEPENDS ${page_file}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND man_outputs ${page_file}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_outputs})
install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- AppStream metainfo -----------------------------------------------------------------------
# Installed under its component id, as software centres look it up.
if(TARGET heapdemo)
  install(FILES res/heapdemo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME io.github.heapdemo.metainfo.xml)
endif()

set(HEAPDEMO_PACKAGE_MAINTAINER "heapdemo maintainers <maintainers@heapdemo.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

# --- Copyright file ---------------------------------------------------------------------------
# Debian's machine-readable copyright file, made from LICENSE so that the two never differ:
# the notice's first line gives the Copyright field, the rest is the licence's full text,
# indented by one space with " ." for an empty line, as the format asks.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines ENCODING UTF-8)
list(POP_FRONT license_lines license_notice)
string(REGEX REPLACE "^Copyright \\(c\\) " "" license_holders "${license_notice}")
list(POP_FRONT license_lines)  # the empty line after the notice
set(license_text "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND license_text " .\n")
  else()
    string(APPEND license_text " ${line}\n")
  endif()
endforeach()
set(copyright_file ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(WRITE ${copyright_file}.new
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: heapdemo\n"
  "Upstream-Contact: ${HEAPDEMO_PACKAGE_MAINTAINER}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${license_holders}\n"
  "License: MIT\n"
  "\n"
  "License: MIT\n"
  "${license_text}")
configure_file(${copyright_file}.new ${copyright_file} COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${copyright_file} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- Debian package ---------------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME heapdemo)
set(CPACK_PACKAGE_VENDOR "heapdemo maintainers")
set(CPACK_PACKAGE_CONTACT "${HEAPDEMO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching demonstration of priority heaps")
set(CPACK_PACKAGE_DESCRIPTION [=[
heapdemo shows how priority heaps work, in Russian first and in English. A
student types keys and applies add, find-min, delete-min, increase-key and
decrease-key to a binary heap, a 3-ary d-heap, a binomial heap or a Fibonacci
heap; after every operation the heap is drawn again as a tree with the result
highlighted, and a steps window replays the operation frame by frame with its
pseudocode.

Pictures are saved as PNG, SVG or PDF and demonstrations as scripts, which the
command heapdemo-cli also runs without a window, for slides and handouts. Help
pages in both languages describe every heap kind.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HEAPDEMO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the libraries the programs link; these are loaded at run time only:
# the SQLite driver of the help engine's database, the platform plugins beyond those of
# libqt6gui6, and Qt's own translations of its dialogs and help viewer.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, qt6-translations-l10n")
# Without it the window runs through XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
