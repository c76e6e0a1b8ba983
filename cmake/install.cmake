# The program looks for its files in ../share/sandspike, wherever the prefix is and wherever it is started from.
install(TARGETS sandspike RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/baked DESTINATION share/sandspike)
install(FILES ${PROJECT_SOURCE_DIR}/assets/images/brand/app_icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME sandspike.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sandspike.desktop DESTINATION share/applications)
