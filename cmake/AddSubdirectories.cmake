# Adds every directory below the current one that has a CMakeLists.txt of its own,
# so that each area of the tree keeps its sources in its own list.
function(thrumwicks_add_nested_subdirectories)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS
        RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list IN LISTS lists)
        get_filename_component(dir ${list} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()
