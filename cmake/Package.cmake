# What `cmake --install` lays down besides the libraries. Nothing in it names the prefix, which may be moved.
include(CMakePackageConfigHelpers)

install(DIRECTORY VorlTunnel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN "Encoder.h" EXCLUDE PATTERN "TypeList.h" EXCLUDE PATTERN "Types.h" EXCLUDE)
install(DIRECTORY platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${platform_include_subdir}
    FILES_MATCHING PATTERN "*.h" PATTERN "LogRecord.h" EXCLUDE)

# A program that reaches libVorlTunnel only through the registry, such as one that includes no more than
# <Mox/Registry.h>, names none of its symbols: --as-needed would drop it, and with it the types that it
# registers while it loads. An -u option would not keep it, since linkers count only references from objects.
target_link_options(VorlTunnel INTERFACE
    "LINKER:--push-state,--no-as-needed,$<TARGET_LINKER_FILE:VorlTunnel::VorlTunnel>,--pop-state")

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/VorlTunnel)
install(EXPORT VorlTunnelTargets NAMESPACE VorlTunnel:: FILE VorlTunnelConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VorlTunnelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VorlTunnelConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH includedir_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/VorlTunnel.pc.in VorlTunnel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/VorlTunnel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
