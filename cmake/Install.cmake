# The installed tree: the libraries, their headers and a CMake package. It can be moved.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The three include roots become one, which has its own folder because names like qx/ are short.
set(headers ${CMAKE_INSTALL_INCLUDEDIR}/${PROJECT_NAME})
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})

get_property(libraries GLOBAL PROPERTY vevidiri_libraries)
set_target_properties(${libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
foreach(library IN LISTS libraries)
  string(REGEX REPLACE "^vevidiri_" "" name ${library})
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${name})
endforeach()
install(TARGETS ${libraries} EXPORT ${PROJECT_NAME} INCLUDES DESTINATION ${headers})

# Left out: the framework's private classes, and the wrappers, which only the host reaches.
install(DIRECTORY platform/ siblings/ src/ DESTINATION ${headers}
        FILES_MATCHING PATTERN "*.h"
        REGEX "/kd/zero/(Alliance|ChangeRecorder|LiveModels)\\.h$" EXCLUDE
        REGEX "/vevidiri[a-z_]*/bindings$" EXCLUDE)

install(EXPORT ${PROJECT_NAME} NAMESPACE vevidiri:: FILE Targets.cmake DESTINATION ${package})
write_basic_package_version_file(${PROJECT_NAME}ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${PROJECT_NAME}ConfigVersion.cmake DESTINATION ${package})
install(FILES cmake/PackageConfig.cmake RENAME ${PROJECT_NAME}Config.cmake DESTINATION ${package})
