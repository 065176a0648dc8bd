# Compiles through ccache when it is installed. Paths below the source folder are hashed relative
# to it and the build folder is left out of the hash, so a clone in another folder (CI's, a
# second work tree) reuses what this one compiled.
option(BRAKKEL_CCACHE "Compile through ccache when it is installed" ON)
find_program(BRAKKEL_CCACHE_PROGRAM ccache)
if(BRAKKEL_CCACHE AND BRAKKEL_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(brakkel_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    ${BRAKKEL_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${brakkel_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${brakkel_launcher})
endif()

# mold links the many executables that take every module whole several times faster than ld.
option(BRAKKEL_MOLD "Link with mold when it is installed" ON)
find_program(BRAKKEL_MOLD_PROGRAM mold)
if(BRAKKEL_MOLD AND BRAKKEL_MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()
