# Gives VelaDraw::veladraw, and with COMPONENTS qt also VelaDraw::qt.
include(${CMAKE_CURRENT_LIST_DIR}/VelaDrawTargets.cmake)

if("qt" IN_LIST VelaDraw_FIND_COMPONENTS)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/VelaDrawQtTargets.cmake)
        include(CMakeFindDependencyMacro)
        find_dependency(Qt6 COMPONENTS Widgets)
        include(${CMAKE_CURRENT_LIST_DIR}/VelaDrawQtTargets.cmake)
        set(VelaDraw_qt_FOUND TRUE)
    elseif(VelaDraw_FIND_REQUIRED_qt)
        set(VelaDraw_FOUND FALSE)
        set(VelaDraw_NOT_FOUND_MESSAGE "VelaDraw was built without Qt.")
    endif()
endif()
