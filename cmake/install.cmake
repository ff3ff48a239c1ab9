# The game finds its assets by this layout; see Assets::Locate.
install(TARGETS fangrove DESTINATION bin)
install(DIRECTORY assets DESTINATION share/fangrove)
install(FILES packaging/fangrove.desktop DESTINATION share/applications)
install(FILES assets/interface/icon.png DESTINATION share/icons/hicolor/256x256/apps
    RENAME fangrove.png)
