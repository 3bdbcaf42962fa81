# What `cmake --install` puts where: the two programs in bin/, the template in the data folder
# that the programs look for beside them or in share/velloran/data.
install(TARGETS velloran-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(VELLORAN_BUILD_WINDOW)
  install(TARGETS velloran RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
install(FILES "${VELLORAN_TEMPLATE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/velloran/data")
