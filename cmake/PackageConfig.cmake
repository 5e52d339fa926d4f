# What find_package(vevidiri_config_datamodel) reads. It defines vevidiri::config_datamodel, and
# vevidiri::hobj for a program that loads the library as a plug-in.

include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)
find_dependency(Threads)

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
