# The game reads every resource from one folder: build/assets. It holds a copy of the source
# assets/, the baked models (tools/bake) and the fonts taken from their packages.
set(LAMPLIGHT_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(LAMPLIGHT_FONT_FILES
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
add_custom_target(game_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${LAMPLIGHT_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LAMPLIGHT_ASSETS}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LAMPLIGHT_FONT_FILES} ${LAMPLIGHT_ASSETS}/fonts
  COMMENT "Gathering the game's resources"
  VERBATIM)
