# vq_configure_info_plist(OUTPUT file EXECUTABLE name IDENTIFIER id VERSION x.y.z
#                         SUITE text PRODUCT text AUTHOR_URL address COPYRIGHT text)
# Writes the bundle's information list. The values go into XML text, so markup characters in them
# (an "&" in a copyright line or an address) are escaped rather than breaking the list.
function(vq_configure_info_plist)
    set(fields EXECUTABLE IDENTIFIER VERSION SUITE PRODUCT AUTHOR_URL COPYRIGHT)
    cmake_parse_arguments(PLIST "" "OUTPUT;${fields}" "" ${ARGN})
    foreach(field IN LISTS fields)
        string(REPLACE "&" "&amp;" text "${PLIST_${field}}")
        string(REPLACE "<" "&lt;" text "${text}")
        string(REPLACE ">" "&gt;" PLIST_${field} "${text}")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Info.plist.in ${PLIST_OUTPUT} @ONLY)
endfunction()
