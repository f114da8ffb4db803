# The two layers of the tree: each subsystem folder keeps its computing code (standard C++ only) at its top and its
# window code in its ui/ subfolder. The program, the tests' builds and the fuzz targets all find their sources here.
# cutting/'s solver (cutting/solver/) is a library of its own, linked with CLP; only the top of cutting/ is core.
set(QUILLET_SUBSYSTEMS app common units materials shapes profiles prices items totals lists sizecalc conversion cutting)

# quillet_core's sources in the tree at `root`: the top of every subsystem folder, without the program's main().
function(quillet_core_sources root out)
    set(patterns)
    foreach(folder ${QUILLET_SUBSYSTEMS})
        list(APPEND patterns ${root}/${folder}/*.cpp)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    list(REMOVE_ITEM sources ${root}/app/main.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quillet_ui's sources: every subsystem's ui/ folder.
function(quillet_ui_sources root out)
    set(patterns)
    foreach(folder ${QUILLET_SUBSYSTEMS})
        list(APPEND patterns ${root}/${folder}/ui/*.cpp ${root}/${folder}/ui/*.h)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
