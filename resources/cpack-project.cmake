# Included by CPack when it makes the package: the package's description, whose counts the build filled in from the
# program's tables (share/description).
if(NOT EXISTS "${CPACK_QUILLET_DESCRIPTION_FILE}")
    message(FATAL_ERROR "${CPACK_QUILLET_DESCRIPTION_FILE} is missing: build the project before packaging it")
endif()
file(READ "${CPACK_QUILLET_DESCRIPTION_FILE}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
