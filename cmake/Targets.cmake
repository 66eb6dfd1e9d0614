# How the project's own libraries and programs are built.

# The platform's folders have generic names, such as Mox, so they install inside the project's own folder.
# Callers still include its headers by those names, as <Mox/Registry.h>.
set(platform_include_subdir VorlTunnel/platform)

function(vorl_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wnon-virtual-dtor
        $<$<BOOL:${VORLTUNNEL_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# vorl_library(<name> <include root> <source>...)
function(vorl_library name include_root)
    add_library(${name} SHARED ${ARGN})
    add_library(VorlTunnel::${name} ALIAS ${name})
    vorl_warnings(${name})
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${include_root}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${platform_include_subdir}>)
    # Type objects and trace facilities last as long as the process, so dlclose must not unmap them.
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        VISIBILITY_INLINES_HIDDEN ON
        INSTALL_RPATH $ORIGIN)
    install(TARGETS ${name} EXPORT VorlTunnelTargets)
endfunction()

# vorl_program(<name> <source>...)
function(vorl_program name)
    add_executable(${name} ${ARGN})
    vorl_warnings(${name})
    target_link_libraries(${name} PRIVATE VorlTunnel::VorlTunnel)
endfunction()
