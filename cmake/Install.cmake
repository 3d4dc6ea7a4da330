# The libraries, the public headers, the host, and a package for find_package(VelaDraw).
include(CMakePackageConfigHelpers)

set(libraries veladraw veladraw_platform)
set_target_properties(veladraw_platform PROPERTIES EXPORT_NAME platform)
if(VELADRAW_QT)
    list(APPEND libraries veladraw_qt)
    set_target_properties(veladraw_qt PROPERTIES EXPORT_NAME qt)
endif()
set_target_properties(${libraries} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH $ORIGIN)
file(RELATIVE_PATH to_libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(veladraw-host PROPERTIES INSTALL_RPATH $ORIGIN/${to_libraries})

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VelaDraw)
install(TARGETS veladraw veladraw_platform EXPORT VelaDrawTargets)
install(EXPORT VelaDrawTargets NAMESPACE VelaDraw:: DESTINATION ${package})
install(TARGETS veladraw-host)
install(DIRECTORY include/veladraw TYPE INCLUDE PATTERN qt EXCLUDE)
if(VELADRAW_QT)
    install(TARGETS veladraw_qt EXPORT VelaDrawQtTargets)
    install(EXPORT VelaDrawQtTargets NAMESPACE VelaDraw:: DESTINATION ${package})
    install(DIRECTORY include/veladraw/qt DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/veladraw)
endif()

write_basic_package_version_file(VelaDrawConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VelaDrawConfig.cmake ${PROJECT_BINARY_DIR}/VelaDrawConfigVersion.cmake DESTINATION ${package})
