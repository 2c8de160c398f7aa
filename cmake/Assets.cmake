# Assets the game opens at run time, laid beside the executable by the build.
# Fonts are copied from Debian font packages under the names the game opens.

set(GLOTOVOR_ASSET_DIR ${CMAKE_BINARY_DIR})

function(glotovor_copiar_fuente nombre origen)
  if(NOT EXISTS ${origen})
    message(FATAL_ERROR "Font ${origen} not found: run scripts/setup")
  endif()
  add_custom_command(OUTPUT ${GLOTOVOR_ASSET_DIR}/${nombre}
    COMMAND ${CMAKE_COMMAND} -E copy ${origen} ${GLOTOVOR_ASSET_DIR}/${nombre}
    DEPENDS ${origen} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY GLOTOVOR_ASSETS ${GLOTOVOR_ASSET_DIR}/${nombre})
endfunction()

# Each stands in for the face the game was designed with and keeps its widths
# (README, "Assets", has the measurements behind the choice).
glotovor_copiar_fuente(FiraMono-regular.ttf /usr/share/fonts/truetype/noto/NotoMono-Regular.ttf)
glotovor_copiar_fuente(ShareTechMono-regular.ttf /usr/share/fonts/truetype/mononoki/mononoki-Regular.ttf)
glotovor_copiar_fuente(Nunito-Black.ttf /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf)

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/Generadores.cmake)
  include(${CMAKE_SOURCE_DIR}/tools/Generadores.cmake)
endif()

get_property(_assets GLOBAL PROPERTY GLOTOVOR_ASSETS)
add_custom_target(glotovor_assets ALL DEPENDS ${_assets})
add_dependencies(glotovor glotovor_assets)
