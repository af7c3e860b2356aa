# How the client is installed and packaged: the desktop entry and icons on Linux, the .deb through
# CPack, and the application bundle on macOS. The executable and the example Tests bring their own
# install rules; this file adds what a desktop and a package manager need around them.
include(${PROJECT_SOURCE_DIR}/packaging/macos/InfoPlist.cmake)

set(VQ_EXECUTABLE_NAME VeltClient)
set(VQ_ICON_NAME veltclient)
set(VQ_PACKAGE_MAINTAINER "${VQ_SUITE_NAME} <${VQ_AUTHOR_URL}>" CACHE STRING "Maintainer of the .deb package")
set(VQ_PACKAGING_BUILD_DIR ${PROJECT_BINARY_DIR}/packaging)

# "https://www.veltro.example/" gives "example.veltro": the author's domain, reversed, prefixes the
# bundle identifier.
function(vq_reversed_domain url out)
    string(REGEX REPLACE "^[A-Za-z]+://(www\\.)?([^/:?#]+).*$" "\\2" host "${url}")
    string(TOLOWER "${host}" host)
    string(REPLACE "." ";" labels "${host}")
    list(REVERSE labels)
    list(JOIN labels "." reversed)
    set(${out} "${reversed}" PARENT_SCOPE)
endfunction()

# The information list is written on every platform, so its values are checked where macOS is not at hand.
vq_reversed_domain("${VQ_AUTHOR_URL}" author_domain)
set(VQ_INFO_PLIST ${VQ_PACKAGING_BUILD_DIR}/Info.plist)
vq_configure_info_plist(OUTPUT ${VQ_INFO_PLIST}
    EXECUTABLE ${VQ_EXECUTABLE_NAME}
    IDENTIFIER "${author_domain}.${VQ_ICON_NAME}"
    VERSION ${PROJECT_VERSION}
    SUITE "${VQ_SUITE_NAME}"
    PRODUCT "${VQ_PRODUCT_NAME}"
    AUTHOR_URL "${VQ_AUTHOR_URL}"
    COPYRIGHT "${VQ_COPYRIGHT}")

# The icon as a fixed-size picture too, for the icon themes and docks that do not draw SVG.
set(VQ_APP_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/pictures/AppIcon.svg)
set(VQ_APP_ICON_PNG ${VQ_PACKAGING_BUILD_DIR}/${VQ_ICON_NAME}.png)
add_executable(render-icon ${PROJECT_SOURCE_DIR}/packaging/icon/render-icon.cpp)
target_link_libraries(render-icon PRIVATE Qt6::Gui Qt6::Svg vq_warnings)
add_custom_command(
    OUTPUT ${VQ_APP_ICON_PNG}
    COMMAND render-icon ${VQ_APP_ICON_SVG} 256 ${VQ_APP_ICON_PNG}
    DEPENDS render-icon ${VQ_APP_ICON_SVG}
    COMMENT "Rendering the application icon at 256 pixels"
    VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${VQ_APP_ICON_PNG})

if(APPLE)
    # The bundle carries the example Tests in Contents/Resources, where the client looks for them.
    set(bundle_resources)
    foreach(language en it pt)
        list(APPEND bundle_resources ${VQ_RESOURCES_BUILD_DIR}/prova_${language}.vqty)
    endforeach()
    target_sources(VeltClient PRIVATE ${bundle_resources})
    set_source_files_properties(${bundle_resources} TARGET_DIRECTORY VeltClient PROPERTIES
        GENERATED ON
        MACOSX_PACKAGE_LOCATION Resources)
    set_target_properties(VeltClient PROPERTIES
        MACOSX_BUNDLE ON
        MACOSX_BUNDLE_INFO_PLIST ${VQ_INFO_PLIST})
elseif(UNIX)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/veltclient.desktop.in
        ${VQ_PACKAGING_BUILD_DIR}/${VQ_ICON_NAME}.desktop @ONLY)
    install(FILES ${VQ_PACKAGING_BUILD_DIR}/${VQ_ICON_NAME}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VQ_APP_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VQ_ICON_NAME}.svg)
    install(FILES ${VQ_APP_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

# cpack -G DEB from the build folder.
set(CPACK_PACKAGE_NAME veltclient)
set(CPACK_PACKAGE_VENDOR "${VQ_SUITE_NAME}")
set(CPACK_PACKAGE_CONTACT "${VQ_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VQ_AUTHOR_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "${VQ_SUITE_NAME} ${VQ_PRODUCT_NAME}: the student workstation for classroom Tests")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "The student workstation of a classroom test system. It receives a Test from"
    "the teacher's server on the local network or by its code, shows its questions"
    "one at a time within their time limits, and sends the answers back. Three"
    "example Tests come with it for practice.")
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    # dpkg-shlibdeps finds the libraries the client and the QR scanner's module link; the SVG pictures
    # are drawn by Qt's SVG plugins, which are loaded, not linked, and the interface's font is a plain
    # file. Qt Multimedia reaches
    # the camera through GStreamer elements that its own package does not bring: the camera source
    # (v4l2src, "good" set) and the conversion to frames (videoconvert, appsink, "base" set).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-lato)
endif()
include(CPack)
