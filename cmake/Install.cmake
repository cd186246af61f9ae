# Installing Qorivo: the programs under bin/, the libraries the program loads under
# <libdir>/qorivo, the read-only Data folder under share/qorivo/Data (the program finds both from
# its own location, so any prefix works), the desktop entry, the icons and the AppStream metadata.
# `cpack -G DEB` in the build folder makes the Debian package.
include(GNUInstallDirs)

install(TARGETS qorivo qorivo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The libraries the program loads from bin/../<libdir>/qorivo: the program itself, once the splash
# shows, and the web view, the sound, the printing and the chart libraries when first needed.
install(TARGETS qorivo-program qorivo-webview qorivo-sound qorivo-print qorivo-chart LIBRARY DESTINATION ${QORIVO_LIBRARY_INSTALL_DIR})
# The pupil's own files are never installed from a build that may have been used: the clean
# seeds the builder wrote are under Data/self and are copied to the user's folder on first start.
install(DIRECTORY ${QORIVO_OUT}/Data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qorivo/Data
  PATTERN "*.write-probe" EXCLUDE)
install(FILES packaging/io.qorivo.Qorivo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.qorivo.Qorivo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/io.qorivo.Qorivo.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${QORIVO_OUT}/Data/icons/qorivo-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME io.qorivo.Qorivo.png)
endforeach()

set(CPACK_PACKAGE_NAME qorivo)
set(CPACK_PACKAGE_VENDOR "The Qorivo developers")
set(CPACK_PACKAGE_CONTACT "The Qorivo developers <team@qorivo.io>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study companion for primary-school mathematics (grades 1-6)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: the CJK fonts, the QML modules the movies import, the SQLite
# driver, and the X platform plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-noto-cjk, libqt6sql6-sqlite, qt6-qpa-plugins, qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtqml-workerscript, qt6-translations-l10n")
include(CPack)
