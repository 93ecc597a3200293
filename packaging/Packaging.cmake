# Installing Tiskal as a desktop application (GNUInstallDirs layout) and packaging it with
# CPack: `cpack -G DEB` for Debian and Ubuntu, `cpack -G TGZ` for a portable archive that keeps
# its settings next to the program wherever it is unpacked.
include(GNUInstallDirs)

set(TISKAL_APP_ID org.tiskal.Tiskal)
set(TISKAL_ICON_NAME tiskal)
set(TISKAL_HOMEPAGE "https://tiskal.example.org" CACHE STRING
    "Home page named in the AppStream metainfo (its screenshot lies below it)")
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

# The icons are drawn by the same code as the windows' icon, at build time.
qt_add_executable(tiskal_icons ${packaging_dir}/icons.cpp)
target_link_libraries(tiskal_icons PRIVATE tiskal_shell_ui tiskal_warnings)
# The hicolor PNG sizes; the tool draws exactly these.
set(icon_sizes 16 22 32 48 64 128 256)
set(icon_files ${packaging_out}/icons/scalable/apps/${TISKAL_ICON_NAME}.svg)
foreach(size IN LISTS icon_sizes)
    list(APPEND icon_files ${packaging_out}/icons/${size}x${size}/apps/${TISKAL_ICON_NAME}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:tiskal_icons> ${packaging_out}/icons ${TISKAL_ICON_NAME} ${icon_sizes}
    DEPENDS tiskal_icons
    COMMENT "Drawing the program icons")

configure_file(${packaging_dir}/${TISKAL_APP_ID}.metainfo.xml.in
               ${packaging_out}/${TISKAL_APP_ID}.metainfo.xml @ONLY)

find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(OUTPUT ${packaging_out}/tiskal.1.gz
    COMMAND ${GZIP_EXECUTABLE} -9nc ${packaging_dir}/tiskal.1 > ${packaging_out}/tiskal.1.gz
    DEPENDS ${packaging_dir}/tiskal.1
    COMMENT "Compressing the manual page")

add_custom_target(tiskal_desktop_files ALL DEPENDS ${icon_files} ${packaging_out}/tiskal.1.gz)

install(FILES ${packaging_dir}/${TISKAL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${TISKAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/tiskal.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${packaging_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The user guide with its pictures; the program has it compiled in as well (F1).
install(FILES ${PROJECT_SOURCE_DIR}/docs/podrecznik.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tiskal)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/images DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tiskal
    FILES_MATCHING PATTERN "*.png")

# --- CPack ---
set(CPACK_PACKAGE_NAME tiskal)
set(CPACK_PACKAGE_VENDOR "Tiskal")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators for print shops and prepress studios")
set(CPACK_PACKAGE_CONTACT "Tiskal maintainers <tiskal@example.org>" CACHE STRING
    "Maintainer line of the packages")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The measurement history opens its database through Qt's SQLite driver, a plugin that
# dpkg-shlibdeps cannot see in the program's libraries; CPack merges the computed dependencies
# with this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6sql6-sqlite)
# The long description; the package's first description line is the summary above.
set(CPACK_PACKAGE_DESCRIPTION
    "Tiskal (Polish user interface) opens seven calculators from a small tool\npalette: tone values and dot gain, ink trapping, paper lots and their price,\nsheet formats with imposition, measures with scan sizes and prices, colour\nmeasurement against ISO 12647-2, and the paper and ink to order for a job.\nA Polish user guide is included.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TISKAL_HOMEPAGE}")

# The Debian package installs where the build was configured to install (/usr with
# -DCMAKE_INSTALL_PREFIX=/usr), since that is how the program knows it is installed. The archive
# unpacks anywhere as bin/ and share/: run from there, the program is a portable copy.
configure_file(${packaging_dir}/CPackOptions.cmake.in ${PROJECT_BINARY_DIR}/CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackOptions.cmake)
include(CPack)
