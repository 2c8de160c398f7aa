# The game's own asset generators: host programs built here and run by the build
# to draw the logo and compose the music and sound files. Nothing is downloaded;
# every generated file is laid beside the executable like the fonts.

find_program(GLOTOVOR_LAME lame)
if(NOT GLOTOVOR_LAME)
  message(FATAL_ERROR "lame not found (it encodes the generated music): run scripts/setup")
endif()

# Host tools that run during the build: always optimised and never instrumented
# (the sanitizer build would only make every build slower), whatever the preset.
function(glotovor_herramienta destino)
  foreach(propiedad COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(opciones ${destino} ${propiedad})
    if(opciones)
      list(FILTER opciones EXCLUDE REGEX "^-fsanitize|^-fno-sanitize|^-fno-omit-frame-pointer")
      set_target_properties(${destino} PROPERTIES ${propiedad} "${opciones}")
    endif()
  endforeach()
  target_compile_options(${destino} PRIVATE -O2)
endfunction()

add_executable(glotovor_generar_sonido
  ${CMAKE_SOURCE_DIR}/tools/generar_sonido.cpp
  ${CMAKE_SOURCE_DIR}/tools/pistas.cpp
  ${CMAKE_SOURCE_DIR}/tools/efectos.cpp
  ${CMAKE_SOURCE_DIR}/tools/sintesis.cpp)
target_include_directories(glotovor_generar_sonido PRIVATE ${CMAKE_SOURCE_DIR})
glotovor_herramienta(glotovor_generar_sonido)

add_executable(glotovor_generar_logotipo ${CMAKE_SOURCE_DIR}/tools/generar_logotipo.cpp)
glotovor_herramienta(glotovor_generar_logotipo)
target_link_libraries(glotovor_generar_logotipo PRIVATE SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2::SDL2)

# The logo, drawn with the heavy font the build lays beside the game.
add_custom_command(OUTPUT ${GLOTOVOR_ASSET_DIR}/logotipo.png
  COMMAND glotovor_generar_logotipo ${GLOTOVOR_ASSET_DIR}/Nunito-Black.ttf ${GLOTOVOR_ASSET_DIR}/logotipo.png.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${GLOTOVOR_ASSET_DIR}/logotipo.png.tmp ${GLOTOVOR_ASSET_DIR}/logotipo.png
  DEPENDS glotovor_generar_logotipo ${GLOTOVOR_ASSET_DIR}/Nunito-Black.ttf
  COMMENT "Drawing logotipo.png" VERBATIM)
set_property(GLOBAL APPEND PROPERTY GLOTOVOR_ASSETS ${GLOTOVOR_ASSET_DIR}/logotipo.png)

# A sound: the generator checks and writes a WAV, lame encodes it (with the
# LAME tag, so decoders can drop the encoder delay and a track loops without a gap).
function(glotovor_generar_mp3 nombre)
  set(wav ${CMAKE_BINARY_DIR}/generados/${nombre}.wav)
  set(mp3 ${GLOTOVOR_ASSET_DIR}/${nombre}.mp3)
  add_custom_command(OUTPUT ${mp3}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generados
    COMMAND glotovor_generar_sonido ${nombre} ${wav}
    COMMAND ${GLOTOVOR_LAME} --quiet --noreplaygain -b 192 -m j ${wav} ${mp3}.tmp
    COMMAND ${CMAKE_COMMAND} -E rename ${mp3}.tmp ${mp3}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${wav}
    DEPENDS glotovor_generar_sonido
    COMMENT "Composing ${nombre}.mp3" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY GLOTOVOR_ASSETS ${mp3})
endfunction()

foreach(sonido musica_portada tema1 tema2 tema3 tema4 tema5 tema7 tema11 tema13 explosion game_over)
  glotovor_generar_mp3(${sonido})
endforeach()
